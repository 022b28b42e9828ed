// The provider that talks to the game server. It owns the player database and its local file, runs the account flows
// (pre-login, login, registration, the token and its renewal) and keeps the gold dungeon's slots, which only the
// client rolls. Every other operation goes to the server and comes back as it was received.
#pragma once

#include "engine/base/Tracked.h"
#include "net/player/UserNetDbSet.h"
#include "net/sync/IDataSyncProvider.h"

namespace morvane {

class NetTransferManager;
struct NetUserAccessToken;

class DataSyncProviderServer : public IDataSyncProvider, public Tracked {
 public:
  static constexpr std::string_view UserDbSetFn = "UserNetDbset";

  void TryInit(GameData& gameData) override;
  LoginProvider UserCurrentLoginType() const override { return userCurrentLoginType_; }

  void TryLogin(ILoginProvider& provider, ResultCallback<ResultLogin> callback) override;
  void ExecRegisterUserAccount(ILoginProvider& provider, ResultCallback<ResultRegisterUser> callback) override;

  void ExecuteGetGoldDungeonInfo(const QueryGoldDungeonEnter& query,
                                 ResultCallback<ResultGoldDungeonInfoForClient> callback) override;
  void ExecuteFightGoldDungeonResult(const QueryFightGoldResult& query,
                                     ResultCallback<ResultFightGoldResult> callback) override;

  UserNetDbSet& LocalDbSet() { return localDbSet_; }
  void SaveUserLocalGameDb();
  // Installs a token and arms its renewal with the stored account.
  void OnUpdateAccessToken(const NetUserAccessToken& token);

 protected:
  void Send(WireCall call) override;

 private:
  // False, after the maintenance screen for code 2, unless the code is 1.
  bool IsValidResult(const ISyncResult* sync);
  void OnPreLogin(const ResultPreLogin* result, const std::string& assertion,
                  const ResultCallback<ResultLogin>& callback);
  void OnLogin(const ResultGetUserDbSet* result, const ResultCallback<ResultLogin>& callback);

  NetTransferManager* netTransfer_ = nullptr;
  GameData* gameConfigData_ = nullptr;
  UserNetDbSet localDbSet_;
  LoginProvider userCurrentLoginType_ = LoginProvider::None;
};

}  // namespace morvane
