// The messages of the gateway, registration, login and token renewal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/json/JsonMembers.h"
#include "frame/util/DateTime.h"
#include "net/wire/ItemData.h"
#include "net/wire/ProgressData.h"

namespace morvane {

// The version text that the client reports and the gateway must accept.
inline constexpr std::string_view kApplicationVersion = MORVANE_VERSION;

// `possessions` is indexed by PossessionType.
struct NetUserGameInfoData {
  std::string nickName{};
  int SelectedHeroNumber = 0;
  std::vector<int> possessions{};

  // The quoted keys are what travels in the JSON. A member can be renamed freely, but a changed
  // key has to change on client and server together.
  void Members(JsonMembers& m) {
    m("name", nickName);
    m("hero", SelectedHeroNumber);
    m("possessions", possessions);
  }
};

// The player's whole state, as the login reply carries it. A list that is absent leaves the client's list alone.
struct NetUserSyncDbSet {
  // Records without optional, such as this one, have no absent state: a reader of this set cannot
  // tell a missing record from one holding default values. The optional lists can, and an empty
  // list that is present differs from a missing one.
  NetUserGameInfoData GameInfo{};
  std::optional<std::vector<NetUserHeroCharInfo>> HeroInfos{};
  std::optional<std::vector<NetUserHeroPartsData>> HeroParts{};
  std::optional<std::vector<NetUserConsumableItem>> ConsumableItems{};
  std::optional<std::vector<NetUserUsingItem>> FightUsingItems{};
  std::optional<std::vector<NetUserBuffItem>> FightBuffItems{};
  std::optional<std::vector<NetUserRelicItem>> RelicItems{};
  std::optional<std::vector<NetUserRelicItemSlotData>> RelicDeck{};
  std::optional<std::vector<NetUserAchievementsData>> Achievements{};
  std::optional<std::vector<NetUserNineStoneItem>> NineStoneItems{};
  NetUserNineStoneDeck NineStoneDeck{};
  NetNormalDungeonData NormalDungeon{};
  NetUserDailyRewardInfo DailyReward{};
  NetChestInfo ChestInfo{};
  std::optional<std::vector<NetQuestData>> QuestInfo{};
  std::optional<std::vector<NetQuestGroupData>> QuestGroupInfo{};
  std::optional<std::vector<NetUserAdsInfo>> AdsInfo{};
  std::optional<std::vector<NetUserTemplarsData>> TemplarsInfo{};
  NetMultiPurposePoints MultiPoint{};
  std::optional<std::vector<NetEventLoginInfo>> EventLoginInfo{};

  void Members(JsonMembers& m) {
    m("gameinfo", GameInfo);
    m("hero", HeroInfos);
    m("parts", HeroParts);
    m("consumitem", ConsumableItems);
    m("using", FightUsingItems);
    m("buff", FightBuffItems);
    m("relic", RelicItems);
    m("deck", RelicDeck);
    m("achievements", Achievements);
    m("ninestone", NineStoneItems);
    m("nsdeck", NineStoneDeck);
    m("normaldg", NormalDungeon);
    m("daily", DailyReward);
    m("chest", ChestInfo);
    m("quest", QuestInfo);
    m("questgroup", QuestGroupInfo);
    m("ads", AdsInfo);
    m("templars", TemplarsInfo);
    m("point", MultiPoint);
    m("eventlogin", EventLoginInfo);
  }
};

// Goes out without a bearer token, so the body itself has to identify the account. The reply
// brings the token that the login then needs.
struct QueryPreLogin {
  int64_t AuthNumber = 0;
  int64_t GameUserNum = 0;
  std::string Password{};
  std::string ConfigHash{};

  // The outside sign-in's signed statement of who is signed in; empty for a guest.
  std::string IdentityAssertion{};

  void Members(JsonMembers& m) {
    m("auth", AuthNumber);
    m("usernum", GameUserNum);
    m("password", Password);
    m("hash", ConfigHash);
    m("assertion", IdentityAssertion);
  }
};

struct NetUserAccessToken {
  std::string Token{};
  int64_t ExpiresSeconds = 0;
  std::string ClientId{};

  void Members(JsonMembers& m) {
    m("token", Token);
    m("expires", ExpiresSeconds);
    m("client", ClientId);
  }
};

struct ResultPreLogin : ISyncResult {
  int Result = 0;  // PRE_LOGIN_RESULT
  // Empty when the reply holds no token, so test it before reading the token. There is no helper
  // for this here, unlike in ResultTokenRevalidate.
  std::optional<NetUserAccessToken> Token{};
  std::string ConfigsFileHash{};
  DateTime ServerTime{};

  void Members(JsonMembers& m) {
    m("result", Result);
    m("token", Token);
    m("hash", ConfigsFileHash);
    m("time", ServerTime);
    // This Members hides the one in the base, so the base has to be called by name. Without this
    // line the fields of ISyncResult would be left out of the JSON mapping.
    ISyncResult::Members(m);
  }
};

// Repeats the account number, user number and password of the pre-login even though this request
// also carries the bearer token.
struct QueryLogin {
  int64_t AuthNumber = 0;
  int64_t GameUserNum = 0;
  std::string Password{};
  std::string DeviceId{};
  // The spelling stays inside the program; the key on the wire is "device".
  std::string Deviece{};
  std::string OsInfo{};

  // The outside sign-in's signed statement of who is signed in; empty for a guest.
  std::string IdentityAssertion{};

  void Members(JsonMembers& m) {
    m("auth", AuthNumber);
    m("usernum", GameUserNum);
    m("password", Password);
    m("deviceid", DeviceId);
    m("device", Deviece);
    m("os", OsInfo);
    m("assertion", IdentityAssertion);
  }
};

struct ResultGetUserDbSet : ISyncResult {
  // There are two levels of absence. If this is empty, no player state came at all; if it is set,
  // single lists inside it may still be missing. Test this one first.
  std::optional<NetUserSyncDbSet> DbSet{};
  int UserMailBoxCount = 0;

  void Members(JsonMembers& m) {
    m("dbset", DbSet);
    m("mail", UserMailBoxCount);
    ISyncResult::Members(m);
  }
};

// What an outside sign-in service states in a signed identity assertion: the assertion is "claims.signature", both
// in URL-safe base64, the claims being this record as JSON.
struct IdentityClaims {
  // Covers the claims half only. The signature is not a member, so a filled record says nothing
  // about whether the signature matched.
  std::string Issuer{};
  // The outside user identifier.
  std::string Subject{};
  // The application that the statement is meant for.
  std::string Audience{};
  // A point in time counted from the Unix epoch, not a duration. The 64-bit type keeps it valid
  // past 2147483647, which a 32-bit count reaches in 2038.
  int64_t ExpiresUnixSeconds = 0;

  void Members(JsonMembers& m) {
    m("issuer", Issuer);
    m("subject", Subject);
    m("audience", Audience);
    m("expires", ExpiresUnixSeconds);
  }
};

struct QueryRegisterPlayer {
  int LoginTypeValue = 0;  // UserLoginType
  std::string UserID{};
  int64_t AuthNumber = 0;

  // The outside sign-in's signed statement of who is signed in; empty for a guest.
  std::string IdentityAssertion{};

  // The number travels as a plain int and is cast here without a range check. Code that switches
  // on the result has to expect values with no matching enumerator.
  UserLoginType LoginType() const { return static_cast<UserLoginType>(LoginTypeValue); }
  void SetLoginType(UserLoginType type) { LoginTypeValue = static_cast<int>(type); }
  void Members(JsonMembers& m) {
    m("logintype", LoginTypeValue);
    m("userID", UserID);
    m("auth", AuthNumber);
    m("assertion", IdentityAssertion);
  }
};

// The account number, user number and password here are the values that QueryPreLogin and
// QueryLogin ask for, so the client needs to keep them for its next sign-in.
struct ResultRegisterUser : ISyncResult {
  DateTime CreatedAt{};
  int64_t AuthNumber = 0;
  int64_t GameUserNum = 0;
  std::string Password{};
  std::string UserID{};
  int LoginType = 0;  // UserLoginType

  void Members(JsonMembers& m) {
    m("created", CreatedAt);
    m("auth", AuthNumber);
    m("usernum", GameUserNum);
    m("password", Password);
    m("userID", UserID);
    m("logintype", LoginType);
    ISyncResult::Members(m);
  }
};

// Renewal proves the account by number and password, because its request is sent without a bearer
// token. ClientId has a counterpart of the same name in NetUserAccessToken.
struct QueryTokenRevalidate {
  int64_t AuthNumber = 0;
  std::string Password{};
  std::string ClientId{};

  void Members(JsonMembers& m) {
    m("auth", AuthNumber);
    m("password", Password);
    m("client", ClientId);
  }
};

struct ResultTokenRevalidate : ISyncResult {
  std::optional<NetUserAccessToken> Token{};

  // An accepted reply that lacks a token counts as a failure, so after true the token can be read
  // without a further test.
  bool IsVaild() const { return IsAccepted() && Token.has_value(); }
  void Members(JsonMembers& m) {
    m("token", Token);
    ISyncResult::Members(m);
  }
};

struct NetUserInfo {
  DateTime CreatedAt{};
  int64_t AuthNumber = 0;
  int64_t GameUserNum = 0;
  std::string Password{};
  std::string UserID{};
  int LoginTypeValue = 0;  // UserLoginType

  UserLoginType LoginType() const { return static_cast<UserLoginType>(LoginTypeValue); }
  void SetLoginType(UserLoginType type) { LoginTypeValue = static_cast<int>(type); }
  void Members(JsonMembers& m) {
    m("created", CreatedAt);
    m("auth", AuthNumber);
    m("usernum", GameUserNum);
    m("password", Password);
    m("userID", UserID);
    // The key is "type" here but "logintype" in the registration messages, so JSON written from
    // one record does not fill this field in the other.
    m("type", LoginTypeValue);
  }
};

struct ReqTransferServerInfo {
  int DeviceType = 0;  // UserDeviceType
  std::string Version{};

  void Members(JsonMembers& m) {
    // The gateway messages use capitalised keys that match the member names, unlike the short
    // lower-case keys of the account messages above.
    m("DeviceType", DeviceType);
    m("Version", Version);
  }
};

struct RecvTransferGameServerServerInfo {
  int DeviceType = 0;
  int OperationType = 0;  // EOperationStatus
  std::string ServerAddr{};
  std::string CurrentVersion{};

  EOperationStatus Operation() const { return static_cast<EOperationStatus>(OperationType); }
  UserDeviceType Device() const { return static_cast<UserDeviceType>(DeviceType); }
  // Compares the whole text, with no ordering of versions: "1.2" and "1.2.0" differ, and a newer
  // version fails just as an older one does.
  bool CompareVersion() const { return CurrentVersion == kApplicationVersion; }
  // Rules out just the Unknown status and a differing version. Every other status passes, so a
  // caller still has to look at Operation() before going on.
  bool IsValid() const { return Operation() != EOperationStatus::Unknown && CompareVersion(); }
  void Members(JsonMembers& m) {
    m("DeviceType", DeviceType);
    m("OperationType", OperationType);
    m("ServerAddr", ServerAddr);
    m("CurrentVersion", CurrentVersion);
  }
};

}  // namespace morvane
