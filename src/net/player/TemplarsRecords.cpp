/*
 * Keeps the player's templars up to date from two kinds of server record: the short one carries
 * level and points, the full one also says which templar is in use. The mark and the pointer to
 * the templar in use change together.
 */
#include "net/player/TemplarsRecords.h"

#include "config/GameData.h"
#include "config/Records.h"
#include "net/player/PlayerWallet.h"
#include "net/wire/Wire.h"

namespace morvane {

const TemplarsConfig* UserTemplarsInfo::Config() const {
  const GameData* config = PlayerConfig();
  return config ? config->GetTemplarsConfig(UniqNumber) : nullptr;
}

NetUserTemplarsShortData UserTemplarsInfo::ConvertShortData() const { return {UniqNumber, Level, Point}; }

void UserTemplarsManagement::OnUpdateInfo(const NetUserTemplarsShortData& info) {
  if (!info.IsValid()) return;
  UserTemplarsInfo& templar = db_.FindOrAdd({.UniqNumber = info.UniqNumber});
  templar.Level = info.Level;
  templar.Point = info.Point;
}

void UserTemplarsManagement::OnUpdateInfo(const NetUserTemplarsData& info) {
  if (!info.IsValid()) return;
  UserTemplarsInfo& templar = db_.FindOrAdd({.UniqNumber = info.UniqNumber});
  templar.Level = info.Level;
  templar.Point = info.Point;
  if (info.Using && using_ != &templar) {
    // Only the templar in use carries the mark.
    if (using_) using_->Using = false;
    using_ = &templar;
  }
  // A full record without the mark does not take the current templar out of use.
  templar.Using = using_ == &templar;
}

void UserTemplarsManagement::Clear() {
  // Cleared records stay readable through old pointers, so their marks must go first.
  db_.ForEach([](UserTemplarsInfo& templar) { templar.Using = false; });
  db_.Clear();
  using_ = nullptr;
}

}  // namespace morvane
