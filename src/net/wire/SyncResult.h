// The bases of the protocol's messages: the result code of every reply, and the currency map that many messages carry.
#pragma once

#include <map>
#include <optional>

#include "config/enums/Enums.h"
#include "frame/json/JsonMembers.h"
#include "net/wire/WireEnums.h"

namespace morvane {

// Amounts keyed by the number of an enumeration's value; negative kinds are never stored.
template <class Kind>
void SetAmount(std::map<int, int>& amounts, Kind kind, int value) {
  if (static_cast<int>(kind) >= 0) amounts[static_cast<int>(kind)] = value;
}

template <class Kind>
std::optional<int> FindAmount(const std::map<int, int>& amounts, Kind kind) {
  const auto found = amounts.find(static_cast<int>(kind));
  return found == amounts.end() ? std::nullopt : std::optional(found->second);
}

template <class Kind>
bool ReadAmount(const std::map<int, int>& amounts, Kind kind, int& value) {
  const std::optional<int> amount = FindAmount(amounts, kind);
  value = amount.value_or(0);
  return amount.has_value();
}

// A reply without a code reads as 0, which is a failure.
struct ISyncResult {
  int ErrorNum = 0;

  NetTransfeErrorCode Code() const { return static_cast<NetTransfeErrorCode>(ErrorNum); }
  void SetCode(NetTransfeErrorCode code) { ErrorNum = static_cast<int>(code); }
  bool IsAccepted() const { return Code() == NetTransfeErrorCode::VAILD; }
  void Members(JsonMembers& m) { m("error", ErrorNum); }
};

// Amounts by PossessionType. In a fight's query they are what the fight has gained.
struct NetPossessionsInfo {
  std::map<int, int> Possessions{};

  void SetPossessionOf(PossessionType kind, int value) { SetAmount(Possessions, kind, value); }
  int GetPossessionOf(PossessionType kind) const { return FindAmount(Possessions, kind).value_or(0); }
  bool GetPossessionOf(PossessionType kind, int& value) const { return ReadAmount(Possessions, kind, value); }
  void Members(JsonMembers& m) { m("possessions", Possessions); }
};

// A reply that carries the player's new total of every currency that the operation changed.
struct SyncPossessionsResult : ISyncResult, NetPossessionsInfo {
  void Members(JsonMembers& m) {
    ISyncResult::Members(m);
    NetPossessionsInfo::Members(m);
  }
};

}  // namespace morvane
