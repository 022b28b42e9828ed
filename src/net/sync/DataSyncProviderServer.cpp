#include "net/sync/DataSyncProviderServer.h"

#include "config/GameData.h"
#include "engine/host/Device.h"
#include "engine/scene/Engine.h"
#include "frame/data/DataFileManager.h"
#include "frame/time/TimeManager.h"
#include "net/player/HeroRecords.h"
#include "net/player/UserDbSetBuilder.h"
#include "net/transport/NetTransferManager.h"

namespace morvane {
namespace {

// The heroes that have joined the player, for the gold dungeon's roll; a hero of level 0 only collects soul stones.
GoldDungeonRoll::OwnedHeroes OwnedHeroesOf(const UserNetDbSet& db) {
  GoldDungeonRoll::OwnedHeroes owned{};
  db.UserHeroes.ForEach([&owned](const UserGameHeroInfo& hero) {
    const int at = hero.HeroUniqNumber - 1;
    if (hero.HeroLevel > 0 && at >= 0 && at < std::ssize(owned)) owned[static_cast<size_t>(at)] = true;
  });
  return owned;
}

constexpr std::string_view kLoginErrorKey = "error/msg/login error";
constexpr std::string_view kDefaultErrorKey = "message/error/default";

struct PreLoginScreen {
  PRE_LOGIN_RESULT result;
  std::string_view title;
  std::string_view message;
};

constexpr PreLoginScreen kPreLoginScreens[] = {
    {PRE_LOGIN_RESULT::INVAILD, kDefaultErrorKey, kLoginErrorKey},
    {PRE_LOGIN_RESULT::NOT_MATCH_CONFIG_HASH, kDefaultErrorKey, "error/msg/invalid config"},
    {PRE_LOGIN_RESULT::EMPTY_USER, kLoginErrorKey, "error/msg/empty user"},
    {PRE_LOGIN_RESULT::NOT_MATCH_PASSWORD, kLoginErrorKey, "error/msg/invalid  user"},
    {PRE_LOGIN_RESULT::BAN_USER, kLoginErrorKey, "error/msg/send mail"},
};

template <class Result>
void Fail(const ResultCallback<Result>& callback) {
  Result failed;
  failed.SetCode(NetTransfeErrorCode::INVAILD);
  callback(&failed);
}

const Device* FindDevice() { return Engine::Current().FindService<Device>(); }

}  // namespace

namespace SyncProviderExtensions {

std::unique_ptr<IDataSyncProvider> GetDataSyncProvider() { return std::make_unique<DataSyncProviderServer>(); }

}  // namespace SyncProviderExtensions

void DataSyncProviderServer::TryInit(GameData& gameData) {
  gameConfigData_ = &gameData;
  netTransfer_ = &NetTransferManager::Instance();
  userCurrentLoginType_ = LoginProvider::None;

  std::optional<UserNetDbSet> stored = DataFileManager::Instance().ReadJsonFile<UserNetDbSet>(UserDbSetFn);
  if (!stored) return;
  localDbSet_ = std::move(*stored);

  const UserInfo& account = localDbSet_.GameUserInfo;
  std::string_view proof;
  switch (account.LoginType) {
    case UserLoginType::Guest:
      if (account.AuthNumber <= 0 || account.GameUserNum <= 0) return;
      proof = account.Password;
      break;
    case UserLoginType::Facebook:
    case UserLoginType::Google: proof = account.UserID; break;
    default: return;
  }
  if (!proof.empty()) userCurrentLoginType_ = static_cast<LoginProvider>(account.LoginType);
}

void DataSyncProviderServer::SaveUserLocalGameDb() {
  try {
    DataFileManager::Instance().WriteJsonFile(UserDbSetFn, localDbSet_);
  } catch (const std::exception& error) {
    LogError(std::string("The player file could not be saved: ") + error.what());
  }
}

void DataSyncProviderServer::Send(WireCall call) { netTransfer_->SendServerMessage(std::move(call)); }

bool DataSyncProviderServer::IsValidResult(const ISyncResult* sync) {
  if (!sync) return false;
  if (sync->Code() == NetTransfeErrorCode::SERVER_MAINTENANCE) {
    netTransfer_->OpenFatalErrorScreen("error/type/notice", "error/msg/maintenance");
    return false;
  }
  return sync->IsAccepted();
}

void DataSyncProviderServer::TryLogin(ILoginProvider& provider, ResultCallback<ResultLogin> callback) {
  const UserInfo& account = localDbSet_.GameUserInfo;
  if (!account.IsValid() || !provider.IsLoginActive()) return Fail(callback);

  const QueryPreLogin query{.AuthNumber = account.AuthNumber,
                            .GameUserNum = account.GameUserNum,
                            .Password = account.Password,
                            .ConfigHash = gameConfigData_->ConfigFileHash(),
                            .IdentityAssertion = provider.IdentityAssertion()};
  // The login that follows at once shows the same assertion.
  Send(MakeWireCall(Api::kPreLogin, query,
                    Bind(this, [this, callback, assertion = query.IdentityAssertion](const ResultPreLogin* result) {
                      OnPreLogin(result, assertion, callback);
                    })));
}

void DataSyncProviderServer::OnPreLogin(const ResultPreLogin* result, const std::string& assertion,
                                        const ResultCallback<ResultLogin>& callback) {
  if (!IsValidResult(result)) {
    if (!result || result->Code() != NetTransfeErrorCode::SERVER_MAINTENANCE) Fail(callback);
    return;
  }
  const auto code = static_cast<PRE_LOGIN_RESULT>(result->Result);
  if (code != PRE_LOGIN_RESULT::VAILD) {
    for (const PreLoginScreen& screen : kPreLoginScreens) {
      if (screen.result == code) return netTransfer_->OpenFatalErrorScreen(screen.title, screen.message);
    }
    return Fail(callback);
  }
  // A valid pre-login without a token cannot go on: the login needs it.
  if (!result->Token || result->Token->Token.empty()) return Fail(callback);

  TimeManager::Instance().OnUpdateTimeFromServer(result->ServerTime);
  OnUpdateAccessToken(*result->Token);

  const UserInfo& account = localDbSet_.GameUserInfo;
  const Device* device = FindDevice();
  const QueryLogin query{.AuthNumber = account.AuthNumber,
                         .GameUserNum = account.GameUserNum,
                         .Password = account.Password,
                         .DeviceId = device ? device->identifier : "",
                         .Deviece = device ? device->model : "",
                         .OsInfo = device ? device->operatingSystem : "",
                         .IdentityAssertion = assertion};
  Send(MakeWireCall(Api::kLogin, query,
                    Bind(this, [this, callback](const ResultGetUserDbSet* login) { OnLogin(login, callback); })));
}

void DataSyncProviderServer::OnLogin(const ResultGetUserDbSet* result, const ResultCallback<ResultLogin>& callback) {
  if (!IsValidResult(result)) {
    if (!result || result->Code() != NetTransfeErrorCode::SERVER_MAINTENANCE) Fail(callback);
    return;
  }
  if (!result->DbSet) return Fail(callback);
  // A damaged data set is refused whole; the player is told, as with every other refused login.
  if (!BuildUserDbSet(localDbSet_, *result->DbSet)) {
    return netTransfer_->OpenFatalErrorScreen(kDefaultErrorKey, kLoginErrorKey);
  }
  SaveUserLocalGameDb();

  ResultLogin login;
  login.SetCode(NetTransfeErrorCode::VAILD);
  login.DbContext = &localDbSet_;
  login.UserMailBoxCount = result->UserMailBoxCount;
  callback(&login);
}

void DataSyncProviderServer::ExecRegisterUserAccount(ILoginProvider& provider,
                                                     ResultCallback<ResultRegisterUser> callback) {
  if (!provider.IsLoginActive()) return Fail(callback);

  const LoginProvider kind = provider.Provider();
  QueryRegisterPlayer query{
      .UserID = provider.UserId(), .AuthNumber = 0, .IdentityAssertion = provider.IdentityAssertion()};
  query.SetLoginType(kind == LoginProvider::Facebook || kind == LoginProvider::Google ? static_cast<UserLoginType>(kind)
                                                                                      : UserLoginType::Guest);
  Send(MakeWireCall(Api::kRegisterUserAccount, query, Bind(this, [this, callback](const ResultRegisterUser* reply) {
                      const bool known = reply && reply->LoginType >= static_cast<int>(UserLoginType::Guest) &&
                                         reply->LoginType < static_cast<int>(UserLoginType::NumValues);
                      if (!reply || !reply->IsAccepted() || !known || reply->AuthNumber <= 0 ||
                          reply->GameUserNum <= 0) {
                        return Fail(callback);
                      }
                      UserInfo& account = localDbSet_.GameUserInfo;
                      account = UserInfo{.CreatedAt = reply->CreatedAt,
                                         .AuthNumber = reply->AuthNumber,
                                         .GameUserNum = reply->GameUserNum,
                                         .Password = reply->Password,
                                         .UserID = reply->UserID,
                                         .LoginType = static_cast<UserLoginType>(reply->LoginType)};
                      userCurrentLoginType_ = static_cast<LoginProvider>(reply->LoginType);
                      SaveUserLocalGameDb();
                      callback(reply);
                    })));
}

void DataSyncProviderServer::OnUpdateAccessToken(const NetUserAccessToken& token) {
  netTransfer_->SetAccessToken(token);
  const UserInfo& account = localDbSet_.GameUserInfo;
  const QueryTokenRevalidate query{
      .AuthNumber = account.AuthNumber, .Password = account.Password, .ClientId = token.ClientId};
  netTransfer_->SetAuthorizationRequestInfo(
      {.Url = std::string(Api::kTokenRevalidate.Path),
       .Body = JsonWriter::WriteToString(query, BindingFlags::Public),
       .CallBack = Bind(this, [this](const NetUserAccessToken& renewed) { OnUpdateAccessToken(renewed); })});
}

void DataSyncProviderServer::ExecuteGetGoldDungeonInfo(const QueryGoldDungeonEnter& query,
                                                       ResultCallback<ResultGoldDungeonInfoForClient> callback) {
  if (TimeManager::IsOneDayPasses(localDbSet_.GoldDungeonSlotBuildTime)) {
    localDbSet_.GoldDungeonSlot = GameData::BuildGoldDungeonSlotData(OwnedHeroesOf(localDbSet_));
    localDbSet_.GoldDungeonSlotBuildTime = TimeManager::NowToSeconds();
    SaveUserLocalGameDb();
  }
  Send(MakeWireCall(Api::kGetGoldDungeonInfo, query, Bind(this, [this, callback](const ResultGoldDungeonInfo* reply) {
                      // A refused or missing reply is answered too: a screen waits on this callback.
                      if (!reply) return callback(nullptr);
                      ResultGoldDungeonInfoForClient result;
                      if (!reply->IsValid()) {
                        result.ErrorNum = reply->ErrorNum;
                        return callback(&result);
                      }
                      const std::vector<GoldDungeonPlayerSlot>& local = localDbSet_.GoldDungeonSlot;
                      result.SetCode(NetTransfeErrorCode::VAILD);
                      result.Dungeon.UpdateTime = reply->Dungeon.UpdateTime;
                      result.Dungeon.NumMaxKilled = reply->Dungeon.NumMaxKilled;
                      // Paired by position; entries beyond the slots that the client rolled have nothing to join.
                      const size_t count = std::min(reply->Dungeon.SlotData.size(), local.size());
                      for (size_t i = 0; i < count; ++i) {
                        const NetUserGoldDungeonSlotData& entry = reply->Dungeon.SlotData[i];
                        result.Dungeon.SlotData.push_back({.DungeonId = local[i].DungeonId,
                                                           .FightHeroIDs = local[i].FightHeroIDs,
                                                           .NumBuyTryCount = entry.NumBuyEnterCoin,
                                                           .NumCurrentTicket = entry.NumEnterCoin});
                      }
                      callback(&result);
                    })));
}

void DataSyncProviderServer::ExecuteFightGoldDungeonResult(const QueryFightGoldResult& query,
                                                           ResultCallback<ResultFightGoldResult> callback) {
  const int index = query.StageIndex;
  Send(MakeWireCall(Api::kFightGoldDungeonResult, query,
                    Bind(this, [this, callback, index](const ResultFightGoldResult* reply) {
                      if (!reply || !reply->IsValid()) return callback(reply);
                      ResultFightGoldResult result = *reply;
                      std::vector<GoldDungeonPlayerSlot>& slots = localDbSet_.GoldDungeonSlot;
                      const GoldDungeonPlayerSlot* current = localDbSet_.GoldDungeonData.GetSlotAt(index);
                      // Without the database's slot there are no counts to give the new one, so none is given.
                      if (index >= 0 && index < std::ssize(slots) &&
                          GameData::ReBuildGoldDungeonPlayerSlot(index, slots, OwnedHeroesOf(localDbSet_)) && current) {
                        result.Slot = NetGoldDungeonSlot{.DungeonId = slots[index].DungeonId,
                                                         .FightHeroIDs = slots[index].FightHeroIDs,
                                                         .NumBuyTryCount = current->NumBuyTryCount,
                                                         .NumCurrentTicket = current->NumCurrentTicket};
                      }
                      SaveUserLocalGameDb();
                      callback(&result);
                    })));
}

}  // namespace morvane
