/*
 * Keeps the same bytes in two data files, each beside a file with its check. Read takes a copy
 * through Good, which computes the check anew, and mends the other through the WriteCopy that
 * Write uses for both. No content is held between calls, so what counts is what the files hold at
 * that moment.
 */
#include "frame/data/KeptFile.h"

#include <cstdio>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace morvane {

KeptFile::KeptFile(std::array<Copy, 2> copies, Checker checker)
    : copies_(std::move(copies)), checker_(std::move(checker)) {}

std::optional<std::string> KeptFile::Raw(size_t copy) const { return ReadWholeFile(copies_.at(copy).data); }

std::optional<std::string> KeptFile::Good(size_t copy) const {
  std::optional<std::string> bytes = Raw(copy);
  if (!bytes) return std::nullopt;
  const std::optional<std::string> check = ReadWholeFile(copies_.at(copy).check);
  // The comparison is exact: a missing check file, or one with a newline added, makes the copy
  // count as not good.
  if (!check || *check != checker_(*bytes)) return std::nullopt;
  return bytes;
}

std::optional<std::string> KeptFile::Read() const {
  const std::optional<std::string> first = Good(0);
  const std::optional<std::string> second = Good(1);
  if (!first && !second) return std::nullopt;
  // When both are good but differ, this gives 1: the first copy wins and the second is
  // overwritten.
  const size_t stale = first ? 1 : 0;
  const std::string& bytes = first ? *first : *second;
  if (!first || !second || *first != *second) {
    try {
      WriteCopy(stale, bytes);
    } catch (const std::exception& error) {
      LogWarning(std::string("A copy could not be mended: ") + error.what());
    }
  }
  return bytes;
}

bool KeptFile::IsUnchecked() const {
  return FileExists(copies_[0].data) && !FileExists(copies_[0].check) && !FileExists(copies_[1].data) &&
         !FileExists(copies_[1].check);
}

bool KeptFile::Exists() const {
  for (const Copy& copy : copies_) {
    if (FileExists(copy.data) || FileExists(copy.check)) return true;
  }
  return false;
}

void KeptFile::Write(std::string_view bytes) const {
  for (size_t copy = 0; copy < copies_.size(); ++copy) WriteCopy(copy, bytes);
}

void KeptFile::WriteCopy(size_t copy, std::string_view bytes) const {
  // Computed before either file is touched, so a checker that throws leaves this copy as it was.
  const std::string check = checker_(bytes);
  WriteFileAtomically(copies_.at(copy).data, bytes);
  WriteFileAtomically(copies_.at(copy).check, check);
}

void KeptFile::Remove() const {
  for (const Copy& copy : copies_) {
    std::remove(copy.data.c_str());
    std::remove(copy.check.c_str());
  }
}

}  // namespace morvane
