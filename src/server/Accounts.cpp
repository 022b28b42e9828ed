// The gateway, registration, the two-step login and the renewal of tokens.
#include <algorithm>

#include "server/AchievementProgress.h"
#include "server/Routes.h"
#include "server/Secrets.h"
#include "server/Trust.h"

namespace morvane::server {
namespace {

constexpr int64_t kTokenLifeSeconds = 3600;
// How long a renewed token still serves the requests that were already on their way with it.
constexpr int64_t kReplacedTokenGraceSeconds = 60;
constexpr int kTokenBytes = 32;
constexpr int kClientIdBytes = 16;
constexpr int kPasswordBytes = 24;

// Whole seconds, the unit of the `expires` column; an account's `created` column holds ticks
// instead.
int64_t UnixSeconds(DateTime time) { return static_cast<int64_t>(time.ToUnixSeconds()); }

struct AccountRow {
  int64_t User = 0;
  int64_t Auth = 0;
  std::string PasswordHash;
  bool Banned = false;
};

// `where` becomes part of the statement, so it must be fixed text from the code; values from a
// request belong in `keys`, one for each question mark. Only the first row found is used, and the
// order of the selected columns must match the fields of AccountRow.
std::optional<AccountRow> FindAccount(Context& context, std::string_view where, const std::vector<SqlValue>& keys) {
  const auto rows =
      context.Db.Query("SELECT user, auth, password, banned FROM accounts WHERE " + std::string(where), keys);
  if (rows.empty()) return std::nullopt;
  return AccountRow{AsInt(rows[0][0]), AsInt(rows[0][1]), AsText(rows[0][2]), AsInt(rows[0][3]) != 0};
}

// The token and its client identifier leave in plain text only in the returned value; the table
// gets their hashes. Whoever looks one up must hash it first, as Revalidate does.
NetUserAccessToken IssueToken(Context& context, int64_t user) {
  NetUserAccessToken token{
      .Token = RandomHex(kTokenBytes), .ExpiresSeconds = kTokenLifeSeconds, .ClientId = RandomHex(kClientIdBytes)};
  const int64_t now = UnixSeconds(context.Now);
  // Removes only rows that have run out, one that ends this very second included, so a new login
  // leaves the user's running tokens alone. A token that ran out can still be renewed until this
  // line deletes its row.
  context.Db.Query("DELETE FROM tokens WHERE user = ? AND expires <= ?", {user, now});
  context.Db.Query("INSERT INTO tokens (hash, user, client, expires) VALUES (?, ?, ?, ?)",
                   {Sha256Hex(token.Token), user, Sha256Hex(token.ClientId), now + kTokenLifeSeconds});
  return token;
}

// The outside identifier is the proof of such an account, so only its hash is kept.
std::string UserIdKey(std::string_view userId) { return userId.empty() ? std::string() : Sha256Hex(userId); }

bool IsOutside(UserLoginType type) { return type == UserLoginType::Facebook || type == UserLoginType::Google; }

// An outside account's identifier is believed only as its sign-in service vouches for it in a signed assertion.
bool IsVouchedFor(Context& context, UserLoginType type, std::string_view userId, std::string_view assertion) {
  const auto vouched = VerifiedIdentity(context.Options, type, assertion, context.Now);
  // An empty identifier is refused even if the assertion were to yield an empty one as well.
  return vouched && !userId.empty() && *vouched == userId;
}

// Logging in to an outside account needs a current assertion of its own outside identity, as registering does.
void RequireOwnIdentity(Context& context, int64_t user, std::string_view assertion) {
  const auto rows = context.Db.Query("SELECT login_type, user_id FROM accounts WHERE user = ?", {user});
  Require(!rows.empty());
  const auto type = static_cast<UserLoginType>(AsInt(rows[0][0]));
  // A guest has no outside service to vouch for it, so its password alone is its proof.
  if (!IsOutside(type)) return;
  const auto vouched = VerifiedIdentity(context.Options, type, assertion, context.Now);
  // The table holds only the hash of the identifier, so the vouched one is hashed the same way
  // before comparing.
  Require(vouched && UserIdKey(*vouched) == AsText(rows[0][1]));
}

RecvTransferGameServerServerInfo ServerInfo(Context& context, const ReqTransferServerInfo& query) {
  return {.DeviceType = query.DeviceType,
          .OperationType = static_cast<int>(context.Gateway.Maintenance ? EOperationStatus::Maintenance
                                                                        : EOperationStatus::Operation),
          .ServerAddr = context.Gateway.Address,
          .CurrentVersion = context.Gateway.RequiredVersion};
}

// A guest gets a new account each time, while an outside identity leads back to the account it
// already has. In both cases the answer carries a new password, and this is the one time it is
// told, because the table keeps its hash.
ResultRegisterUser Register(Context& context, const QueryRegisterPlayer& query) {
  const UserLoginType type = query.LoginType();
  Require(type == UserLoginType::Guest || type == UserLoginType::Facebook || type == UserLoginType::Google);
  Require(type == UserLoginType::Guest || IsVouchedFor(context, type, query.UserID, query.IdentityAssertion));
  // The password and its hash must come from the same place, so both are taken from the prepared
  // work or both are made here.
  const bool prepared = context.Passwords && !context.Passwords->NewHash.empty();
  const std::string password = prepared ? context.Passwords->NewPassword : RandomHex(kPasswordBytes);
  const std::string hash = prepared ? context.Passwords->NewHash : HashPassword(password);

  NetUserInfo account;
  // Guests are never looked up: nobody vouches for their identifier, and all guests without one
  // share the same empty key, so a match could be another player's account.
  const auto existing = type == UserLoginType::Guest
                            ? std::nullopt
                            : FindAccount(context, "login_type = ? AND user_id = ?",
                                          {int64_t{query.LoginTypeValue}, UserIdKey(query.UserID)});
  if (existing) {
    // Signing in again on another device finds the account and gives it a new password.
    Require(!existing->Banned);
    context.Db.Query("UPDATE accounts SET password = ? WHERE user = ?", {hash, existing->User});
    // Without their rows the earlier tokens cannot be renewed either, so a device that used the
    // account before has to sign in again.
    context.Db.Query("DELETE FROM tokens WHERE user = ?", {existing->User});
    const auto created = context.Db.QueryValue("SELECT created FROM accounts WHERE user = ?", {existing->User});
    account = {.CreatedAt = DateTime::FromTicks(AsInt(created.value_or(SqlValue{}))),
               .AuthNumber = existing->Auth,
               .GameUserNum = existing->User,
               .LoginTypeValue = query.LoginTypeValue};
  } else {
    account = CreateAccount(context, type, query.UserID, hash);
  }
  ResultRegisterUser result;
  result.SetCode(NetTransfeErrorCode::VAILD);
  result.CreatedAt = account.CreatedAt;
  result.AuthNumber = account.AuthNumber;
  result.GameUserNum = account.GameUserNum;
  result.Password = password;
  result.UserID = query.UserID;
  result.LoginType = query.LoginTypeValue;
  return result;
}

// The first step of the login. A refusal is told in Result while the code stays VAILD, and only
// the last branch hands out a token. The order matters: a ban is told only to someone who knows
// the password, and a client with another configuration learns the current hash from
// ConfigsFileHash but gets no token yet.
ResultPreLogin PreLogin(Context& context, const QueryPreLogin& query) {
  ResultPreLogin result;
  result.SetCode(NetTransfeErrorCode::VAILD);
  result.ConfigsFileHash = context.Config.ConfigFileHash();
  result.ServerTime = context.Now;
  const auto account = FindAccount(context, "user = ? AND auth = ?", {query.GameUserNum, query.AuthNumber});
  PRE_LOGIN_RESULT outcome = PRE_LOGIN_RESULT::VAILD;
  if (!account) {
    outcome = PRE_LOGIN_RESULT::EMPTY_USER;
  } else if (!CheckPassword(context, query.Password, account->PasswordHash)) {
    outcome = PRE_LOGIN_RESULT::NOT_MATCH_PASSWORD;
  } else if (account->Banned) {
    outcome = PRE_LOGIN_RESULT::BAN_USER;
  } else if (query.ConfigHash != context.Config.ConfigFileHash()) {
    outcome = PRE_LOGIN_RESULT::NOT_MATCH_CONFIG_HASH;
  } else {
    // Has to come before IssueToken, so that no token is stored for a login whose assertion fails.
    RequireOwnIdentity(context, account->User, query.IdentityAssertion);
    result.Token = IssueToken(context, account->User);
  }
  result.Result = static_cast<int>(outcome);
  return result;
}

// Wrapped in an optional because the set's lists may be absent; an empty map still gives a list
// that is present, with no entries.
template <class Map>
auto ListOf(const Map& map) {
  return std::optional(Values(map));
}

NetUserSyncDbSet BuildDbSet(const PlayerState& state) {
  NetUserSyncDbSet set;
  set.GameInfo.nickName = state.NickName;
  set.GameInfo.SelectedHeroNumber = state.SelectedHero;
  // Pushed in the order of the enum from 0 up, so the position in the list is the number of the
  // possession type.
  for (int kind = 0; kind < static_cast<int>(PossessionType::NumValues); ++kind) {
    set.GameInfo.possessions.push_back(state.Wallet.GetPossessionOf(static_cast<PossessionType>(kind)));
  }
  set.HeroInfos = ListOf(state.Heroes);
  set.HeroParts = state.Parts;
  set.ConsumableItems = ListOf(state.Consumables);
  set.FightUsingItems = ListOf(state.UsingItems);
  set.FightBuffItems = ListOf(state.Buffs);
  set.RelicItems = ListOf(state.Relics);
  set.RelicDeck.emplace();
  for (size_t slot = 0; slot < state.RelicDeck.size(); ++slot) {
    // One number tells both things about a slot: a negative one means locked, otherwise it is the
    // item. A deck of 7, 0, -1 becomes item 7, an open slot with item 0, and a locked slot with
    // item 0.
    set.RelicDeck->push_back({.SlotIndex = static_cast<int>(slot),
                              .Lock = state.RelicDeck[slot] < 0,
                              .ItemNumber = std::max(0, state.RelicDeck[slot])});
  }
  set.Achievements = ListOf(state.Achievements);
  set.NineStoneItems = ListOf(state.Stones);
  set.NineStoneDeck.ActiveItem = Values(state.StoneDeck);
  set.NormalDungeon = state.Normal;
  set.DailyReward = state.Daily;
  set.ChestInfo = state.Chest;
  // Both lists are created before the loop, which writes through them; a player without quests
  // thus gets empty lists. The quests of all groups go into one flat list.
  set.QuestInfo.emplace();
  set.QuestGroupInfo.emplace();
  for (const auto& [group, quests] : state.QuestGroups) {
    for (const auto& [sequence, quest] : quests.Quests) set.QuestInfo->push_back(quest);
    set.QuestGroupInfo->push_back({.Group = group, .Completed = quests.IsCompleted()});
  }
  set.AdsInfo = ListOf(state.Adverts);
  set.TemplarsInfo = std::vector<NetUserTemplarsData>{{.UniqNumber = state.Templar.UniqNumber,
                                                       .Level = state.Templar.Level,
                                                       .Point = state.Templar.Point,
                                                       .Using = true}};
  set.MultiPoint = state.Points;
  set.EventLoginInfo = ListOf(state.EventLogins);
  return set;
}

// The second step of the login. It repeats the checks of PreLogin, since a ban or a new password
// may have come in between, and the account must also be the one that the request runs for.
ResultGetUserDbSet Login(Context& context, const QueryLogin& query) {
  const auto account = FindAccount(context, "user = ? AND auth = ?", {query.GameUserNum, query.AuthNumber});
  Require(account && account->User == context.UserNumber && !account->Banned);
  Require(CheckPassword(context, query.Password, account->PasswordHash));
  RequireOwnIdentity(context, account->User, query.IdentityAssertion);
  Player player(context.Config, context.Dice, context.Now);
  LoadPlayer(context, account->User, player);
  // Brought up to the present and saved before the answer is built, so the client starts from the
  // same state that the table holds.
  player.CatchUp();
  SavePlayer(context, account->User, player);

  ResultGetUserDbSet result;
  result.SetCode(NetTransfeErrorCode::VAILD);
  result.DbSet = BuildDbSet(player);
  result.UserMailBoxCount = static_cast<int>(player.Mail.size());
  return result;
}

// Swaps a token for a new one with a new client identifier. At time 1000 a token that ends at 1500
// is cut to 1060, one that ends at 1020 keeps 1020, and one that ended at 900 is deleted by
// IssueToken. The emptied client column matches no hash, so the same identifier cannot renew
// twice.
ResultTokenRevalidate Revalidate(Context& context, const QueryTokenRevalidate& query) {
  const auto account = FindAccount(context, "auth = ?", {query.AuthNumber});
  Require(account && !account->Banned && CheckPassword(context, query.Password, account->PasswordHash));
  // Only the holder of the latest token's client identifier may renew it, even after it ran out.
  const auto known = context.Db.QueryValue("SELECT COUNT(*) FROM tokens WHERE user = ? AND client = ?",
                                           {account->User, Sha256Hex(query.ClientId)});
  Require(known && AsInt(*known) > 0);
  // The replaced token keeps serving for a short while, never past its own end, and its client id renews no more.
  context.Db.Query("UPDATE tokens SET client = '', expires = MIN(expires, ?) WHERE user = ? AND client = ?",
                   {UnixSeconds(context.Now) + kReplacedTokenGraceSeconds, account->User, Sha256Hex(query.ClientId)});
  ResultTokenRevalidate result;
  result.SetCode(NetTransfeErrorCode::VAILD);
  result.Token = IssueToken(context, account->User);
  return result;
}

}  // namespace

// Does the hashing ahead of Register. Register goes by NewHash, which is set last, so it takes the
// pair only when both halves are there.
void PrepareNewPassword(PasswordWork& work) {
  work.NewPassword = RandomHex(kPasswordBytes);
  work.NewHash = HashPassword(work.NewPassword);
}

// Reads from a request which password its operation will check, so that the check can be done
// ahead. Other paths give nothing, and neither does a body that cannot be read, which is no error
// here.
std::optional<PasswordClaim> PasswordClaimOf(std::string_view path, std::string_view body) {
  const auto claim = [&](const auto& operation) -> std::optional<PasswordClaim> {
    using Q = typename std::decay_t<decltype(operation)>::Query;
    try {
      const Q query = Routes::Read<Q>(body);
      // Decided at compile time, because ClientId is read only from the renewal's query.
      if constexpr (std::is_same_v<Q, QueryTokenRevalidate>) {
        return PasswordClaim{query.AuthNumber, query.Password, query.ClientId};
      } else {
        return PasswordClaim{query.AuthNumber, query.Password};
      }
    } catch (const BadRequest&) {
      return std::nullopt;
    }
  };
  if (path == Api::kPreLogin.Path) return claim(Api::kPreLogin);
  if (path == Api::kLogin.Path) return claim(Api::kLogin);
  if (path == Api::kTokenRevalidate.Path) return claim(Api::kTokenRevalidate);
  return std::nullopt;
}

// A check done ahead counts only for the same password against the same stored hash. If Register
// replaced the hash in the meantime, the comparison fails and the password is verified afresh.
bool CheckPassword(const Context& context, std::string_view password, const std::string& stored) {
  const PasswordWork* work = context.Passwords;
  if (work && work->Claim && work->Claim->Password == password && work->CheckedHash == stored) return work->Matches;
  return VerifyPassword(password, stored);
}

// The account number is drawn from seven random bytes, at most 56 bits, so it cannot turn negative
// in an int64_t and only zero is drawn again.
NetUserInfo CreateAccount(Context& context, UserLoginType type, std::string_view userId,
                          const std::string& passwordHash) {
  // The account number is a second, unguessable key beside the user number.
  int64_t auth = 0;
  while (auth <= 0) auth = static_cast<int64_t>(std::stoull(RandomHex(7), nullptr, 16));
  // The row begins with an empty state because the user number, which the player needs, exists
  // only after the insert; SavePlayer then writes the real state.
  context.Db.Query(
      "INSERT INTO accounts (auth, login_type, user_id, password, created, state) VALUES (?, ?, ?, ?, ?, '{}')",
      {auth, int64_t{static_cast<int>(type)}, UserIdKey(userId), passwordHash, context.Now.Ticks()});
  // Must be read before anything else is inserted on this connection.
  const int64_t user = context.Db.LastInsertId();
  Player player(context.Config, context.Dice, context.Now);
  player.UserNumber = user;
  player.BeginGame();
  player.CatchUp();
  SavePlayer(context, user, player);
  return {.CreatedAt = context.Now,
          .AuthNumber = auth,
          .GameUserNum = user,
          .UserID = std::string(userId),
          .LoginTypeValue = static_cast<int>(type)};
}

// Uses the same binding flags as SavePlayer, so that what one writes the other reads back.
void LoadPlayer(Context& context, int64_t userNumber, PlayerState& state) {
  const auto text = context.Db.QueryValue("SELECT state FROM accounts WHERE user = ?", {userNumber});
  Require(text.has_value());
  JsonReader::ReadFromString(AsText(*text), state, BindingFlags::All);
}

void SavePlayer(Context& context, int64_t userNumber, Player& player) {
  // Comes before the state is written out, so that the highest holdings are stored along with it.
  NoteHeld(player);
  const PlayerState& state = player;
  // The first parameter serves twice, as the new state and as the text compared with the stored
  // one. An empty nickname is stored as NULL, and IS NOT also gives a plain yes or no when the
  // stored state is NULL.
  context.Db.Query(
      "UPDATE accounts SET state = ?1, nickname = ?2, acc_kills = ?3, max_kills = ?4, templar_points = ?5, hero = ?6 "
      "WHERE user = ?7 AND state IS NOT ?1",  // the other columns follow the state; an unchanged one is not written
      {JsonWriter::WriteToString(state, BindingFlags::All),
       state.NickName.empty() ? SqlValue{nullptr} : SqlValue{state.NickName}, state.Normal.NumAccumulatedKilled,
       state.Normal.NumMaxKilled, state.TemplarTotal, int64_t{state.SelectedHero}, userNumber});
}

// The three operations that check a password also have a branch in PasswordClaimOf. One without a
// branch would still work, as CheckPassword then verifies on the spot.
void AddAccountRoutes(Routes& routes) {
  routes.Add(Api::kServerInfo, &ServerInfo);
  routes.Add(Api::kRegisterUserAccount, &Register);
  routes.Add(Api::kPreLogin, &PreLogin);
  routes.Add(Api::kLogin, &Login);
  routes.Add(Api::kTokenRevalidate, &Revalidate);
}

}  // namespace morvane::server
