// A file that the device alone holds, kept in two copies that are written one after the other, each with a check in a
// file of its own beside it, so that any one damaged, cut or missing file loses nothing. A copy is good when its check
// file holds exactly the check of its bytes. A copy that is not good is never written over one that is.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

class KeptFile {
 public:
  struct Copy {
    std::string data;
    std::string check;
  };
  // The check of a copy's bytes: a digest that changes with any change of the bytes.
  using Checker = std::function<std::string(std::string_view bytes)>;

  KeptFile(std::array<Copy, 2> copies, Checker checker);

  // The bytes of the first good copy. When only one copy is good, or the two differ after a write was broken off, the
  // other is written anew from it, so that a second damage later still finds a good copy; a failure of that write is
  // left for the next one.
  std::optional<std::string> Read() const;
  // The bytes of one copy when it is good.
  std::optional<std::string> Good(size_t copy) const;
  // The bytes of one copy's data file, good or not.
  std::optional<std::string> Raw(size_t copy) const;
  // Only the first copy's data exists, as a file written before copies were kept has it.
  bool IsUnchecked() const;
  // Any of the four files exists.
  bool Exists() const;
  // The first copy, its bytes and then its check, then the second: a write broken off anywhere leaves one copy good,
  // either the old or the new. So when it throws, the next read finds either the old content or the new one, never
  // neither: the new one when the first copy was written whole before the second failed, and that read mends the
  // second from it. Throws std::system_error, or std::runtime_error when the checker fails.
  void Write(std::string_view bytes) const;
  void WriteCopy(size_t copy, std::string_view bytes) const;
  // Deletes every file that exists.
  void Remove() const;

 private:
  std::array<Copy, 2> copies_;
  Checker checker_;
};

}  // namespace morvane
