/*
 * Moves each of the three slots through phase_: Free, Entering while the host asks for entry,
 * Fighting, Sending while the result is out, and Free again. A refused entry goes back to Free and
 * a failed send goes back to Fighting. fightHero_ changes together with the phase, so a hero stays
 * taken until its slot is free. The cards and fights call back into the scene through its two
 * context interfaces, and the host answers each request with a bool. services_ stays empty when
 * the host cannot start the dungeon, and the entry checks then refuse everything.
 */
#include "dungeon/gold/GoldDungeonScene.h"

#include "config/ConfigLookups.h"
#include "config/GameData.h"
#include "config/dungeons/DungeonConfigs.h"
#include "dungeon/fight/FightView.h"
#include "dungeon/gold/GoldDungeonFightSlotInfoUI.h"
#include "dungeon/gold/GoldDungeonHost.h"
#include "dungeon/gold/GoldFightSceneLogic.h"
#include "dungeon/slot/SlotMissionRewardPopup.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/audio/BGMControl.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "frame/scene/LoadingScene.h"
#include "frame/time/QORTime.h"
#include "frame/time/TimeManager.h"
#include "frame/ui/ButtonControl.h"
#include "lobby/pages/LobbyPages.h"
#include "lobby/services/PowerSavingModeLogic.h"
#include "net/player/DungeonRecords.h"
#include "net/player/HeroRecords.h"

namespace morvane {
namespace {

// Also the wait before a failed day renewal is asked for again.
constexpr float kDayCheckSeconds = 1;

}  // namespace

GoldDungeonScene::~GoldDungeonScene() = default;

void GoldDungeonScene::Load(SceneLogic* fromScene) { LoadingScene::LoadLevel(fromScene, std::string(SceneName)); }

std::vector<LoadingScene::PreparationStep> GoldDungeonScene::Preparation() {
  const IGoldDungeonHost* host = Engine::Current().FindService<IGoldDungeonHost>();
  const GameData* data = AppContext::GameConfigData();
  // With no host or no config there is nothing to draw ahead, and an empty list gives the loading
  // screen no steps from here.
  if (!host || !data) return {};
  return Rehearsal(*data, *host);
}

std::vector<LoadingScene::PreparationStep> GoldDungeonScene::Rehearsal(const ConfigLookups& config,
                                                                       const IGoldDungeonHost& host) {
  // Three fields share the screen, each lower than half its width.
  FightView::Cast cast;
  cast.fieldHeight = kReferenceSize.x / 2;
  for (int index = 0; index < SlotMaxCount; ++index) {
    const GoldDungeonPlayerSlot* slot = host.Slot(index);
    if (!slot) continue;
    cast.heroResIds.insert(cast.heroResIds.end(), slot->FightHeroIDs.begin(), slot->FightHeroIDs.end());
    // The waves of a slot are the config rows whose Stage equals its DungeonId. Duplicates are
    // kept, so two slots on the same dungeon add its rows and its background twice.
    for (const GoldDungeonMonsterConfig& row : config.GoldDungeonMonsterConfigs()) {
      if (row.Stage == slot->DungeonId) cast.waves.push_back(&row);
    }
    cast.backgrounds.push_back(slot->DungeonId);
  }
  return FightView::Rehearsal(config, cast);
}

void GoldDungeonScene::OnStart() {
  DungeonScene::OnStart();
  if (!view_) return;
  PlayMusic("bgm/fight_hero");
  host_ = Engine::Current().FindService<IGoldDungeonHost>();
  if (std::optional<FightServices> services = host_ ? host_->StartGoldDungeon() : std::nullopt) {
    services_.emplace(*services);
  }
  // Wired before the services check, so that the player can still leave a scene that has nothing
  // to fight with.
  view_->back.action = [this] { OnBackBtn(); };
  if (!services_) return TellCannotStart("The gold dungeon has nothing to fight with");
  for (int i = 0; i < SlotMaxCount; ++i) {
    // The scene passes itself as the context of both: cards ask it whether a hero may enter, and
    // fights hand it their results.
    view_->cards[i]->Init(*this, *host_, *services_);
    view_->fights[i]->Init(*services_, *this);
  }
  view_->ticket.buy.action = [this] { OnBuyTicket(); };
  view_->ticket.close.action = [this] { CloseTicketDialog(); };
  // OnBackBtn paused the fights when it opened this popup, so staying has to resume them.
  view_->exit.stay.action = [this] {
    view_->exit.root.Object().SetActive(false);
    SetGamePaused(false);
  };
  view_->exit.leave.action = [this] { OnExitFightScene(); };
  // Must be set before WatchDay starts, which measures the passing of a day from this time.
  fetchedAt_ = TimeManager::Now();
  UpdateDungeonData();
  StartRoutine(WatchDay());
  RehearseTexts();
}

Routine GoldDungeonScene::WatchDay() {
  for (;;) {
    co_await Seconds{kDayCheckSeconds};
    // renewing_ keeps a single request out at a time. After a failure fetchedAt_ keeps its old
    // value, so the next check finds the day passed and asks again.
    if (renewing_ || IsActiveFight() || !TimeManager::IsOneDayPasses(fetchedAt_)) continue;
    renewing_ = true;
    host_->RenewDay(Bind(this, [this](bool ok) {
      renewing_ = false;
      if (!ok) return;
      fetchedAt_ = TimeManager::Now();
      // A ticket offer of yesterday's slot no longer holds.
      CloseTicketDialog();
      UpdateDungeonData();
    }));
  }
}

GoldFightSceneLogic* GoldDungeonScene::GetFightLogic(int index) const {
  // Null before SetView and for an index outside 0 to 2.
  return view_ && index >= 0 && index < SlotMaxCount ? view_->fights[index] : nullptr;
}

GoldDungeonFightSlotInfoUI* GoldDungeonScene::GetFightSlotInfoUI(int index) const {
  return view_ && index >= 0 && index < SlotMaxCount ? view_->cards[index] : nullptr;
}

SceneLogic::ToastPlace GoldDungeonScene::ToastPlacement() const {
  if (!view_ || !view_->toastBand) return {};
  // A dimmed screen draws nothing but its overlay, and the exit popup's shade lies over the band; toasts show once
  // they have gone.
  if (view_->powerSaving && view_->powerSaving->IsActivePowerSavingMode()) return {.waits = true};
  if (view_->exit.root.Object().IsActive()) return {.waits = true};
  return {.band = view_->toastBand};
}

bool GoldDungeonScene::IsActiveFight() const {
  // Entering and Sending count as active too, so a day change waits for their replies and the back
  // button asks before leaving.
  for (SlotPhase phase : phase_) {
    if (phase != SlotPhase::Free) return true;
  }
  return false;
}

void GoldDungeonScene::UpdateDungeonData() {
  if (!host_ || !services_) return;
  const GoldDungeonFightConfig& config = services_->Config.GoldDungeonConfig();
  const int64_t best = host_->BestNormalKills();
  for (int i = 0; i < SlotMaxCount; ++i) {
    GoldDungeonFightSlotInfoUI& card = *view_->cards[i];
    // Reaching the count exactly opens the slot: with an unlock count of 100, a best of 99 is
    // locked and 100 is not.
    card.SetSlotInfo({.Index = i, .IsLock = best < config.GetUnLockCount(i)});
    // A slot can be entered while RenewDay is still waiting for its reply, so a busy slot gets
    // only its lock state here and its card is not enabled under the fight.
    if (phase_[i] != SlotPhase::Free) continue;
    card.OnEnableUI();
    card.UpdateDungeonInfo();
    card.UpdateFightHeroInfo();
  }
}

// Covers every card, not just the one that changed, because a hero taken or freed by one slot
// changes what IsEnableFightHero answers for the others.
void GoldDungeonScene::RefreshCards() {
  for (GoldDungeonFightSlotInfoUI* card : view_->cards) {
    card->UpdateDungeonInfo();
    card->UpdateFightHeroInfo();
  }
}

bool GoldDungeonScene::IsEnableFightHero(int heroNumber) const {
  if (!services_) return false;
  const UserGameHeroInfo* hero = services_->Player.GetHeroCharInfo(heroNumber);
  // A hero record at level 0 does not count as usable, and a hero held by any slot is refused
  // until that slot is free.
  return hero && hero->HeroLevel > 0 && !fightHero_.contains(heroNumber);
}

// Only a check, without side effects. OnEnterFight runs it again before it takes the slot, so a
// caller's earlier answer may be out of date without harm.
bool GoldDungeonScene::IsEnterFight(int slotIndex, int heroNumber) const {
  if (slotIndex < 0 || slotIndex >= SlotMaxCount || phase_[slotIndex] != SlotPhase::Free) return false;
  const GoldDungeonPlayerSlot* slot = host_ ? host_->Slot(slotIndex) : nullptr;
  return IsEnableFightHero(heroNumber) && slot && slot->NumCurrentTicket > 0;
}

void GoldDungeonScene::OnEnterFight(int slotIndex, int heroNumber) {
  if (!IsEnterFight(slotIndex, heroNumber)) return;
  // Held from the request on, so that nothing can enter this slot or take this hero until the reply.
  phase_[slotIndex] = SlotPhase::Entering;
  fightHero_.insert(heroNumber);
  GoldDungeonFightSlotInfoUI& card = *view_->cards[slotIndex];
  card.OnDisableUI();
  // Runs after the hero is inserted, so that the cards read it as taken.
  RefreshCards();
  host_->EnterSlot(slotIndex,
                   Bind(this, [this, slotIndex, heroNumber](bool ok) { OnEnterReply(slotIndex, heroNumber, ok); }));
}

void GoldDungeonScene::OnEnterReply(int slotIndex, int heroNumber, bool ok) {
  const GoldDungeonPlayerSlot* slot = host_->Slot(slotIndex);
  // StartFight is reached only with an accepted request and a slot to read the stage from. If it
  // returns false, the slot and hero are freed just as on a refusal.
  if (ok && slot &&
      view_->fights[slotIndex]->StartFight({.StageIndex = slot->DungeonId, .Index = slotIndex, .HeroId = heroNumber})) {
    phase_[slotIndex] = SlotPhase::Fighting;
    RefreshCards();
    return;
  }
  phase_[slotIndex] = SlotPhase::Free;
  fightHero_.erase(heroNumber);
  view_->cards[slotIndex]->OnEnableUI();
  RefreshCards();
}

void GoldDungeonScene::OnExitFight(int slotIndex, int heroNumber, const FightData& fightData) {
  // Only a slot in Fighting may send, so another call while the first result is still on its way
  // does nothing.
  if (slotIndex < 0 || slotIndex >= SlotMaxCount || phase_[slotIndex] != SlotPhase::Fighting) return;
  // Set before the request, so that a reply given at once would not have its phase overwritten
  // here.
  phase_[slotIndex] = SlotPhase::Sending;
  host_->SendResult(slotIndex, fightData,
                    Bind(this, [this, slotIndex, heroNumber](bool ok) { OnResultReply(slotIndex, heroNumber, ok); }));
}

void GoldDungeonScene::OnResultReply(int slotIndex, int heroNumber, bool ok) {
  GoldFightSceneLogic& fight = *view_->fights[slotIndex];
  if (!ok) {
    // The record is kept; OK on the panel sends it again.
    phase_[slotIndex] = SlotPhase::Fighting;
    fight.OnResultFailed();
    return;
  }
  phase_[slotIndex] = SlotPhase::Free;
  fightHero_.erase(heroNumber);
  // The fight is cleaned up only once its result is taken, since a resend reads the record from
  // the same fight.
  fight.DoCleanupCurrentGame();
  view_->cards[slotIndex]->OnEnableUI();
  RefreshCards();
}

void GoldDungeonScene::OnNeedDungeonTicket(int slotIndex) {
  if (!host_ || !host_->Slot(slotIndex)) return;
  ticketSlot_ = slotIndex;
  const std::optional<DungeonCoinPaymentConfig> price = host_->TicketPrice(slotIndex);
  // An offer needs both the host's consent and a price; otherwise the dialog still opens, with the
  // price hidden and the buy button disabled.
  const bool canBuy = host_->CanBuyTicket(slotIndex) && price;
  const GoldDungeonFightConfig& config = services_->Config.GoldDungeonConfig();
  view_->ticket.text.SetText(
      canBuy ? Translations::Instance().Format("fight/gold/ticket buy message fmt", config.MaxTicketCount)
             : Tr("fight/gold/buy ticket/none left"));
  // Purchases left today, never below zero: a daily limit of 5 with 3 bought shows 2, and a count
  // above the limit shows 0.
  view_->ticket.left.SetText(Translations::Instance().Format(
      "fight/boss/buy enter coin count fmt",
      std::max(0, config.MaxDailyReChargeCount - host_->Slot(slotIndex)->NumBuyTryCount)));
  view_->ticket.priceIcon.Object().SetActive(canBuy);
  view_->ticket.price.Object().SetActive(canBuy);
  if (price) {
    view_->ticket.priceIcon.SetSprite(SlotMissionRewardPopup::PossessionSprite(price->priceUnit));
    view_->ticket.price.SetText(FormatAmount(price->Price));
  }
  view_->ticket.buy.SetInteractable(canBuy);
  view_->ticket.root.Object().SetActive(true);
}

bool GoldDungeonScene::IsTicketDialogOpen() const { return view_ && view_->ticket.root.Object().IsActive(); }

void GoldDungeonScene::OnBuyTicket() {
  // ticketSlot_ is -1 while no dialog is open, and buying_ holds back a second purchase until the
  // first is answered.
  if (buying_ || ticketSlot_ < 0 || !host_) return;
  buying_ = true;
  view_->ticket.buy.SetInteractable(false);
  host_->BuyTicket(ticketSlot_, Bind(this, [this](bool ok) {
                     buying_ = false;
                     if (ok) {
                       CloseTicketDialog();
                       RefreshCards();
                     } else {
                       view_->ticket.text.SetText(Tr("fight/gold/buy ticket/failed"));
                       view_->ticket.buy.SetInteractable(host_->CanBuyTicket(ticketSlot_));
                     }
                   }));
}

void GoldDungeonScene::CloseTicketDialog() {
  view_->ticket.root.Object().SetActive(false);
  // Clearing the slot makes a late press on the buy button do nothing.
  ticketSlot_ = -1;
}

void GoldDungeonScene::OnPauseChanged(bool paused) {
  for (GoldFightSceneLogic* fight : view_->fights) fight->SetGamePaused(paused);
}

bool GoldDungeonScene::OnBackBtn() {
  // The inherited handler gets the press first. After it, one press undoes one layer: the ticket
  // dialog, then the exit popup, then a pause with the exit popup if any slot is busy. Only with
  // none of these does the press leave the scene.
  if (QORSceneLogic::OnBackBtn()) {
    SetGamePaused(false);
    return true;
  }
  if (!view_) return false;
  if (IsTicketDialogOpen()) {
    CloseTicketDialog();
    return true;
  }
  if (view_->exit.root.Object().IsActive()) {
    view_->exit.root.Object().SetActive(false);
    SetGamePaused(false);
    return true;
  }
  if (IsActiveFight()) {
    SetGamePaused(true);
    view_->exit.root.Object().SetActive(true);
    return true;
  }
  OnExitFightScene();
  return true;
}

void GoldDungeonScene::OnExitFightScene() {
  // Slots still fighting are abandoned; their tickets stay spent.
  if (!BeginExit()) return;
  // Can happen because the back button works even when no host was found; the scene then loads the
  // lobby itself.
  if (!host_) return LoadLobbyScene(this);
  host_->OnExitFightScene();
}

}  // namespace morvane
