// The heap as the allocator counts it, to show that coming and going leaves nothing behind: `memory mark` notes the
// bytes in use, `memory expect-flat KB` fails when they have grown by more since.
#include <fmt/core.h>

#include "tests/drive/Commands.h"
#include "tests/drive/Driver.h"

#include <malloc.h>
#include <sqlite3.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count; the compiler brings no header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace morvane {
namespace {

constexpr double kBytesPerKilobyte = 1024;

// Live allocations only: what is freed, also into the sanitizer's quarantine, does not count. The game's own server
// runs in the process, and its database's cache grows with what it stores, so that is left out.
double HeapKilobytes() {
#if defined(__SANITIZE_ADDRESS__)
  const auto bytes = static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
  const struct mallinfo2 info = mallinfo2();
  const auto bytes = static_cast<double>(info.uordblks + info.hblkhd);
#endif
  return (bytes - static_cast<double>(sqlite3_memory_used())) / kBytesPerKilobyte;
}

}  // namespace

void AddMemoryCommands(Driver& driver) {
  static double marked = 0;
  driver.AddCommand("memory", [&](const Arguments& args) {
    const std::string& what = args.Word(0);
    if (what == "mark") {
      driver.App();
      marked = HeapKilobytes();
      fmt::print("memory: {:.0f} KB in use\n", marked);
    } else if (what == "expect-flat") {
      const double now = HeapKilobytes();
      fmt::print("memory: {:.0f} KB in use, {:+.0f} KB since the mark\n", now, now - marked);
      if (now - marked > args.Number(1)) {
        throw ScriptFailure(fmt::format("the heap grew by {:.0f} KB, more than {} KB", now - marked, args.Word(1)));
      }
    } else {
      throw ScriptFailure("memory takes mark or expect-flat KB");
    }
  });
}

}  // namespace morvane
