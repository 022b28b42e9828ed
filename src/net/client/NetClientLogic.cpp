/*
 * Carries the player's session over a data provider: Initialize installs the provider and an empty
 * database, the login fills that database from the server's reply, and entering the main scene
 * refreshes the mail count when it is old. Callbacks are bound to run_, so resetting it drops the
 * replies of the run before. IsValidResult turns result codes into messages, KnownItems screens
 * item lists, and the possession helpers store totals before telling listeners. The fight item
 * sync reaches the player's items through the overrides near the end.
 */
#include "net/client/NetClientLogic.h"

#include <numeric>

#include "config/GameData.h"
#include "config/Records.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/host/Preferences.h"
#include "engine/scene/Engine.h"
#include "frame/data/Translations.h"
#include "frame/time/QORTime.h"
#include "frame/time/TimeManager.h"
#include "net/client/Operation.h"
#include "net/client/PlayerListeners.h"
#include "net/player/UserGameDbSetAccessHelper.h"
#include "net/transport/NetTransferManager.h"
#include "net/wire/Wire.h"

namespace morvane {

namespace {

constexpr double kRestartAfterPauseMinutes = 10.0;
constexpr double kMailCountRefreshMinutes = 5.0;
constexpr double kSecondsPerMinute = 60.0;

// Subtracting two times gives seconds, so 150 seconds come out as 2.5 minutes.
double MinutesSince(DateTime then) { return (TimeManager::Now() - then) / kSecondsPerMinute; }

}  // namespace

// The database exists from the start, so the getters that go through db_ can be called before
// Initialize.
NetClientLogic::NetClientLogic() : db_(std::make_unique<UserGameDbSetAccessHelper>()), fightItemSync_(*this) {}

// Defined here because the header only forward-declares types held by unique_ptr, and destroying
// them needs their full definitions.
NetClientLogic::~NetClientLogic() = default;

void NetClientLogic::OnStartup() { isActiveLogic_ = false; }

void NetClientLogic::Initialize(const Done& callback) {
  // Without the hook the provider is null. The initialisation still completes, and the start road
  // then reports that it has no account.
  Initialize(hooks_.MakeProvider ? hooks_.MakeProvider() : nullptr, callback);
}

void NetClientLogic::Initialize(std::unique_ptr<IDataSyncProvider> provider, const Done& callback) {
  // Comes first, so that a late reply of the earlier run cannot write into the new database.
  run_.Reset();
  isRestarting_ = false;
  db_ = std::make_unique<UserGameDbSetAccessHelper>();
  provider_ = std::move(provider);
  if (provider_) {
    if (GameData* config = GameData::Current()) provider_->TryInit(*config);
  }
  userDungeonSignin_.Clear();
  fightItemSync_.InitLogic();
  ResetRunCounters();
  isActiveLogic_ = true;
  // Reports true even without a provider; it says that the state is ready, not that a server can
  // be reached.
  if (callback) callback(true);
}

void NetClientLogic::ResetRunCounters() {
  // At 0 the restart check in OnPauseChanged stays off until the lobby is entered again.
  enterMainSceneCount_ = 0;
  // Means that no slot is remembered, since 0 is a real slot.
  readyOpenRelicSlotIndex_ = -1;
  updateBossDungeonCount_ = 0;
}

void NetClientLogic::OnFireRestartApplication() {
  ResetRunCounters();
  // The provider stays until the next Initialize, for screens that close still read its database; replies of this
  // run are dropped.
  run_.Reset();
  isRestarting_ = true;
}

void NetClientLogic::Update() {
  if (provider_) provider_->UpdateFrame(QORTime::DeltaTime());
}

void NetClientLogic::OnFocusChanged(bool focus) {
  if (provider_) provider_->NotifyFocus(focus);
}

void NetClientLogic::OnPauseChanged(bool pause) {
  if (!isActiveLogic_) return;
  if (pause) applicationPauseTime_ = TimeManager::Now();
  // Only a resume that follows a recorded pause counts, for otherwise the pause time would be
  // stale or unset.
  if (!pause && isApplicationPause_ && enterMainSceneCount_ >= 1) {
    // Without the hook the token counts as valid, so only the length of the pause can cause a
    // restart.
    const bool tokenExpired = hooks_.IsAccessTokenValid && !hooks_.IsAccessTokenValid();
    // A pause of 9 minutes with a valid token goes on, while one of exactly 10 restarts. An
    // expired token restarts after a pause of whatever length.
    if (MinutesSince(applicationPauseTime_) >= kRestartAfterPauseMinutes || tokenExpired) {
      if (hooks_.RestartApplication) hooks_.RestartApplication();
      return;
    }
  }
  isApplicationPause_ = pause;
  if (provider_) provider_->NotifyPause(pause);
}

// Marks the event that fits the reward but does not fire it; the caller may fire the returned
// handler. Null means that this reward type has no event here.
NetClientEventHandler* NetClientLogic::CheckNotifyEventByReward(const QORRewardInfo& reward) {
  switch (reward.TypeId) {
    case RewardItemType::Jewel:
    case RewardItemType::HeroMedal:
    case RewardItemType::TimePiece: return &events_.OnNeedUpdate(EventType::UpdatePossessions);
    case RewardItemType::PartsConsumItem: return &events_.OnNeedUpdate(EventType::UpdatePartsConumItem);
    case RewardItemType::FightUsingItem: return &events_.OnNeedUpdate(EventType::UpdateFightUsingItem);
    case RewardItemType::FightBuffItem: return &events_.OnNeedUpdate(EventType::UpdateFightBuffItem);
    default: return nullptr;
  }
}

void NetClientLogic::CheckNotifyEventByReward(const std::vector<QORRewardInfo>& rewards) {
  // The handlers are dropped, so the marks wait for OnFireEventNotify. Several rewards of one type
  // mark the same event.
  for (const QORRewardInfo& reward : rewards) CheckNotifyEventByReward(reward);
}

void NetClientLogic::ShowMessage(std::string_view key) {
  // The hook gets the key and translates it itself, while the log gets the translated text.
  if (hooks_.ShowOKMessage) {
    hooks_.ShowOKMessage(std::string(key));
  } else {
    LogWarning("Server message: " + Tr(key));
  }
}

bool NetClientLogic::IsValidResult(std::optional<int> errorNum, bool showMessage) {
  if (!errorNum) {
    if (showMessage) ShowMessage("error/msg/default");
    return false;
  }
  // Recorded before the switch, so a code without a case of its own is kept too. A missing reply
  // leaves the last code as it was.
  lastSyncError_ = static_cast<NetTransfeErrorCode>(*errorNum);
  switch (lastSyncError_) {
    case NetTransfeErrorCode::VAILD: return true;
    case NetTransfeErrorCode::INVAILD:
      if (showMessage) ShowMessage("error/msg/default");
      break;
    case NetTransfeErrorCode::SERVER_MAINTENANCE:
      if (hooks_.OpenFatalErrorScreen) {
        hooks_.OpenFatalErrorScreen(Tr("error/type/notice"), Tr("error/msg/maintenance"));
      } else {
        LogError("The server is under maintenance");
      }
      break;
    case NetTransfeErrorCode::FIGHT_SIGIN_ERROR: ShowMessage("error/msg/certification"); break;
    case NetTransfeErrorCode::NOT_ENOUGH_COST_PRICE: ShowMessage("error/msg/not enough price"); break;
    // Other codes are refused without a message, even when showMessage is true.
    default: break;
  }
  return false;
}

void NetClientLogic::FirePossessions(const std::map<int, int>& totals) {
  // The totals are stored before the event, so listeners read the new amounts.
  if (db_->UserGameInfo().UpdatePossessionForServer(totals)) Fire(EventType::UpdatePossessions);
}

void NetClientLogic::MarkPossessions(const std::map<int, int>& totals) {
  // Leaves the event marked but not fired, for a screen that first has something to show.
  if (db_->UserGameInfo().UpdatePossessionForServer(totals)) events_.OnNeedUpdate(EventType::UpdatePossessions);
}

bool NetClientLogic::KnownItems(const std::vector<NetUserItemInfo>& items) const {
  const GameData* config = GameData::Current();
  // Without a configuration nothing can be compared, so the list is accepted.
  if (!config) return true;
  for (const NetUserItemInfo& item : items) {
    const int id = item.IdentityNumber;
    bool known = true;
    switch (item.Position()) {
      case ItemPosition::Relic: known = config->GetRelicItemConfig(id) != nullptr; break;
      case ItemPosition::Consumable: known = config->GetPartsConsumableItem(id) != nullptr; break;
      case ItemPosition::PartsBuildBuff: known = config->GetHeroPartsBuildBuffItem(id) != nullptr; break;
      case ItemPosition::FightBuff: known = config->GetFightBuffItem(id) != nullptr; break;
      case ItemPosition::FightUsing: known = config->GetFightUsingItem(id) != nullptr; break;
      // A soul stone is identified by its hero's number, so it is looked up among the heroes.
      case ItemPosition::SoulStone: known = config->GetHeroCharConfig(id) != nullptr; break;
      case ItemPosition::NineStone: known = config->GetNineStoneItemConfig(id) != nullptr; break;
      // Positions without a table here count as known.
      default: break;
    }
    if (!known) {
      LogError("A reply names an item that the configuration does not know: " + std::to_string(id));
      // One unknown item rejects the whole list, so a caller never applies part of it.
      return false;
    }
  }
  return true;
}

// The start road.

void NetClientLogic::TryConnectionServer(Done callback) {
  NetTransferManager::Instance().OnStartup(
      Bind(&run_, [callback = std::move(callback)](const RecvTransferGameServerServerInfo* info) {
        if (callback) callback(info && info->IsValid());
      }));
}

bool NetClientLogic::IsNeedRegisterOrFindAccount() const {
  // Having no provider counts as having no account.
  return !provider_ || provider_->IsNeedRegisterOrFindAccount();
}

LoginProvider NetClientLogic::UserCurrentLoginType() const {
  return provider_ ? provider_->UserCurrentLoginType() : LoginProvider::None;
}

ILoginProvider* NetClientLogic::GetLoginProvider(LoginProvider kind) {
  // Each kind is made once and then reused. The map owns it and is not emptied by Initialize, so
  // the returned pointer outlives a run.
  if (const auto found = loginProviders_.find(kind); found != loginProviders_.end()) return found->second.get();
  std::unique_ptr<ILoginProvider> made = kind == LoginProvider::None ? nullptr : MakeLoginProvider(kind);
  // A failed attempt is not stored, so the next call tries again.
  if (!made) return nullptr;
  return loginProviders_.emplace(kind, std::move(made)).first->second.get();
}

void NetClientLogic::ExecUserAccountLogin(LoginProvider kind, Callback<ILoginProvider*, bool> callback) {
  ILoginProvider* provider = GetLoginProvider(kind);
  if (!provider) {
    if (callback) callback(nullptr, false);
    return;
  }
  provider->TryLogin(Bind(&run_, [provider, callback = std::move(callback)](bool signedIn) {
    if (callback) callback(provider, signedIn);
  }));
}

void NetClientLogic::ExecRegisterUserAccountAsync(LoginProvider kind, Done callback) {
  ExecUserAccountLogin(kind, [this, callback = std::move(callback)](ILoginProvider* login, bool signedIn) {
    // The provider is tested only now because the sign-in may finish much later than the call.
    if (!signedIn || !login || !provider_) {
      if (callback) callback(false);
      return;
    }
    provider_->ExecRegisterUserAccount(*login, Bind(&run_, [this, callback](const ResultRegisterUser* result) {
      // A null reply becomes an empty code, which IsValidResult reports with the general message.
      const bool valid = IsValidResult(result ? std::optional(result->ErrorNum) : std::nullopt, true);
      if (callback) callback(valid);
    }));
  });
}

void NetClientLogic::TryUserLoginAsync(Done callback) {
  const LoginProvider kind = UserCurrentLoginType();
  // Without an earlier login there is nothing to repeat, and the caller gets false at once.
  if (kind == LoginProvider::None) {
    if (callback) callback(false);
    return;
  }
  ExecUserAccountLogin(kind, [this, callback = std::move(callback)](ILoginProvider* login, bool signedIn) {
    if (!signedIn || !login || !provider_) {
      if (callback) callback(false);
      return;
    }
    provider_->TryLogin(*login, Bind(&run_, [this, callback](const ResultLogin* result) {
      bool valid = IsValidResult(result ? std::optional(result->ErrorNum) : std::nullopt, true);
      // The database is built only after a valid code, and a reply without its data fails like one
      // that cannot be indexed.
      if (valid && (!result->DbContext || !db_->TryBuildForClientData(*result->DbContext))) {
        // Data that cannot be indexed keeps the player out; say so rather than leave the start screen silent.
        valid = false;
        if (hooks_.OpenFatalErrorScreen) {
          hooks_.OpenFatalErrorScreen(Tr("message/error/default"), Tr("error/msg/login error"));
        }
      }
      if (valid) {
        db_->MailBoxService().UpdateMailBoxCountFromServer(result->UserMailBoxCount);
        // The login already brought the mail count, so entering the lobby within the next 5
        // minutes does not ask for it again.
        updateUserMailCountTime_ = TimeManager::Now();
        if (hooks_.RestorePurchases) hooks_.RestorePurchases();
      }
      if (callback) callback(valid);
    }));
  });
}

void NetClientLogic::OnEnterMainScene() {
  ++enterMainSceneCount_;
  if (MinutesSince(updateUserMailCountTime_) >= kMailCountRefreshMinutes) ExecuteUserMailBoxCountAsyc();
  if (achievementListener_) achievementListener_->OnEnterMainScene();
  if (gameServiceListener_) gameServiceListener_->OnEnterMainScene();
}

// The account.

const UserInfo* NetClientLogic::AppUserInfo() const { return db_->HasDatabase() ? &db_->UserAppInfo() : nullptr; }

std::string NetClientLogic::UserNickname() const {
  const std::string& name = db_->UserGameInfo().NickName;
  // A player without a name is shown by number: user 42 appears as QORUser42.
  return name.empty() ? FormatText("QORUser{0}", db_->UserAppInfo().GameUserNum) : name;
}

// A name can be chosen only while none is set.
bool NetClientLogic::IsUpdateableUserNickName() const { return db_->UserGameInfo().NickName.empty(); }

int NetClientLogic::GetUserPossessionOf(PossessionType type) const { return db_->UserGameInfo().GetPossessionOf(type); }

int NetClientLogic::GetUserMultiPointOf(MultiPurposePoint kind) const { return db_->MultiPoints().GetPointOf(kind); }

void NetClientLogic::RemoveDeviceData() {
  LogInfo("Reset All!! ..");
  if (Engine::Exists()) {
    if (Preferences* preferences = Engine::Current().FindService<Preferences>()) preferences->Clear();
  }
  if (hooks_.WipeDeviceData) hooks_.WipeDeviceData();
  // Quitting comes last, after the preferences and the local files have been cleared.
  if (Engine::Exists()) Engine::Current().RequestQuit();
}

// The fight item sync's way into the player's items.

UserFightBuffItem* NetClientLogic::FindFightBuffItem(int itemNumber) { return db_->FindBuffItem(itemNumber); }

UserFightUsingItem* NetClientLogic::FindFightUsingItem(int itemNumber) { return db_->FindUsingItem(itemNumber); }

void NetClientLogic::CheckDeleteUsingItem(int itemNumber) {
  // The event fires only when the item was really removed, so listeners are not woken for one that
  // stays.
  if (db_->CheckDeleteUsingItem(itemNumber)) Fire(EventType::UpdateFightUsingItem);
}

void NetClientLogic::CheckDeleteBuffItem(int itemNumber) {
  if (db_->CheckDeleteBuffItem(itemNumber)) Fire(EventType::UpdateFightBuffItem);
}

// Gives the batch callback the items of the reply, or null when the reply is lost, refused or
// names an unknown item. The pointer leads into the reply, so the callback must copy what it wants
// to keep. The general error message is switched off for this query.
Dispatch NetClientLogic::ExecuteUseItemSyncAsyc(std::vector<NetUserItemInfo> items, BatchCallback callback) {
  return Send(
      &IDataSyncProvider::ExecuteFightUseItemList, QueryFightItemUse{.UseItem = std::move(items)},
      [this, callback = std::move(callback)](const ResultFightItemUse* result) {
        const bool usable = result && KnownItems(result->item);
        if (callback) callback(usable ? &result->item : nullptr);
      },
      false);
}

void NetClientLogic::SetAchievementListener(IAchievementListener* listener) { achievementListener_ = listener; }

void NetClientLogic::SetGameServiceListener(IGameServiceListener* listener) { gameServiceListener_ = listener; }

}  // namespace morvane
