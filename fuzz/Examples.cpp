// Under libFuzzer: writes the target's examples into the folder named by MORVANE_FUZZ_EXAMPLES before the run, so
// that the corpus there starts from inputs that the code accepts.
#include <cstdlib>
#include <filesystem>

#include "engine/base/Files.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  const char* folder = std::getenv("MORVANE_FUZZ_EXAMPLES");
  if (!folder) return 0;
  std::filesystem::create_directories(folder);
  int number = 0;
  for (const std::string& example : morvane::fuzz::Examples()) {
    morvane::WriteFileAtomically((std::filesystem::path(folder) / ("example-" + std::to_string(++number))).string(),
                                 example);
  }
  return 0;
}
