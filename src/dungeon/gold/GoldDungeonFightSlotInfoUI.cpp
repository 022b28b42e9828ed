/*
 * Fills, shows and fades one slot's card. The card stores only the slot's index and lock state and
 * looks up the player's slot through the host at each use, so tickets and heroes are as fresh as
 * the last update call. Init and SetSlotInfo must come before the updates, which otherwise do
 * nothing, and UpdateFightHeroInfo also needs OnEnableUI first. Taps are passed on to the scene
 * context; nothing here changes a slot.
 */
#include "dungeon/gold/GoldDungeonFightSlotInfoUI.h"

#include "config/ConfigLookups.h"
#include "config/dungeons/DungeonConfigs.h"
#include "dungeon/gold/GoldDungeonHost.h"
#include "dungeon/gold/IGoldDungeonContexts.h"
#include "engine/base/TextFormat.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "fight/FightServices.h"
#include "frame/data/Translations.h"
#include "frame/layout/Theme.h"
#include "frame/ui/ButtonControl.h"
#include "net/player/DungeonRecords.h"
#include "net/player/HeroRecords.h"

namespace morvane {
namespace {

std::string SpriteOr(std::string path, std::string_view fallback) {
  return Engine::Current().Service<SpriteLibrary>().Exists(path) ? path : std::string(fallback);
}

}  // namespace

// Keeps addresses only, so all three objects must outlive the card's use of them.
void GoldDungeonFightSlotInfoUI::Init(IGoldDungeonSceneLogicContext& context, IGoldDungeonHost& host,
                                      const FightServices& services) {
  context_ = &context;
  host_ = &host;
  services_ = &services;
}

void GoldDungeonFightSlotInfoUI::OnCreate() {
  // Binds the entry's number, not a hero, so a tap finds whichever hero the slot holds at that
  // moment.
  for (int i = 0; i < kHeroEntries; ++i) view_.heroes[i].button.action = [this, i] { OnHeroSelectedAction(i); };
  view_.buyTicket.action = [this] { OnClickBuyTicket(); };
  view_.group.SetAlpha(0);
  view_.group.SetInteractable(false);
}

// A result other than nullptr also proves that `host_` and `info_` are set, which the callers rely
// on when they use them unchecked.
const GoldDungeonPlayerSlot* GoldDungeonFightSlotInfoUI::Slot() const {
  return host_ && info_ ? host_->Slot(info_->Index) : nullptr;
}

void GoldDungeonFightSlotInfoUI::OnEnableUI() {
  // A fade still running would go on to dim the card and switch its object off after it was shown
  // again.
  StopAllRoutines();
  isActiveView_ = true;
  Object().SetActive(true);
  view_.group.SetAlpha(1);
  for (CanvasGroup* part : view_.content) part->SetAlpha(1);
  view_.group.SetInteractable(true);
}

// Touches stop at once, not when the fade ends, so a tap on the fading card cannot enter a fight.
// Older routines are stopped before the new fades start, so that no two work on the same alpha.
void GoldDungeonFightSlotInfoUI::OnDisableUI() {
  isActiveView_ = false;
  view_.group.SetInteractable(false);
  StopAllRoutines();
  view_.group.SetAlpha(1);
  for (CanvasGroup* part : view_.content) StartRoutine(Tween::Fade(part, 0.0f, kContentFadeSeconds, Ease::Smooth));
  StartRoutine(FadeOut());
}

Routine GoldDungeonFightSlotInfoUI::FadeOut() {
  co_await Tween::Fade(&view_.group, 0.0f, kFadeSeconds, Ease::Smooth);
  view_.group.SetAlpha(0);
  // Reached only if the fade runs to its end; OnEnableUI stops the routine before that and so
  // keeps the object active.
  Object().SetActive(false);
}

void GoldDungeonFightSlotInfoUI::UpdateDungeonInfo() {
  const GoldDungeonPlayerSlot* slot = Slot();
  if (!slot || !services_) return;
  const int stage = slot->DungeonId;
  view_.name.SetText(Translations::Instance().GetTextValuef("dungeon/name/{0}", stage));
  // Stage 7 asks for "fight/bg/bg-007"; a stage without a picture of its own shows the first one.
  view_.picture.SetSprite(SpriteOr(FormatText("fight/bg/bg-{0:000}", stage), "fight/bg/bg-001"));
  view_.lockView.Object().SetActive(info_->IsLock);
  view_.activeView.Object().SetActive(!info_->IsLock);
  if (info_->IsLock) {
    view_.lockMessage.SetText(Translations::Instance().Format(
        "fight/gold/unlock count fmt", services_->Config.GoldDungeonConfig().GetUnLockCount(info_->Index)));
  }
}

void GoldDungeonFightSlotInfoUI::UpdateFightHeroInfo() {
  const GoldDungeonPlayerSlot* slot = Slot();
  if (!slot || !services_ || !isActiveView_ || info_->IsLock) return;
  const int tickets = slot->NumCurrentTicket;
  view_.tickets.SetText(Translations::Instance().Format("fight/gold/dungeon enter count", tickets,
                                                        services_->Config.GoldDungeonConfig().MaxTicketCount));
  view_.tickets.SetColor(tickets <= 0 ? theme::kBad : theme::kPlainText);
  view_.buyTicket.Object().SetActive(tickets <= 0);
  // The button shows only at zero tickets, and the host then decides whether a purchase is still
  // allowed.
  if (tickets <= 0) view_.buyTicket.SetInteractable(host_->CanBuyTicket(info_->Index));
  for (int i = 0; i < kHeroEntries; ++i) {
    HeroEntry& entry = view_.heroes[i];
    const int hero = HeroAt(i);
    entry.icon.Object().SetActive(hero > 0);
    if (hero <= 0) continue;
    entry.icon.SetSprite(SpriteOr(FormatText("sprites/hero/hero{0:000}", hero), "sprites/hero/unknown"));
    // A hero of level 0 has a record but has not joined the player yet.
    const UserGameHeroInfo* info = services_->Player.GetHeroCharInfo(hero);
    const UserGameHeroInfo* owned = info && info->HeroLevel > 0 ? info : nullptr;
    entry.levelGroup.SetAlpha(1);
    entry.level.SetText(owned ? Translations::Instance().Format("fight/gold/hero level", owned->HeroLevel)
                              : Tr("fight/gold/hero not joined"));
    // Tickets play no part here: with none left a hero stays tappable, and OnHeroSelectedAction
    // turns the tap into a request for a ticket.
    const bool enable = owned && context_ && context_->IsEnableFightHero(hero);
    entry.icon.SetGrey(!enable);
    entry.button.SetInteractable(enable);
  }
}

// Gives 0 for no hero, also when the slot lists fewer heroes than the card has entries: with one
// hero, entry 1 gives 0 and its icon is hidden.
int GoldDungeonFightSlotInfoUI::HeroAt(int entry) const {
  const GoldDungeonPlayerSlot* slot = Slot();
  if (!slot || entry < 0 || entry >= static_cast<int>(slot->FightHeroIDs.size())) return 0;
  return slot->FightHeroIDs[static_cast<size_t>(entry)];
}

void GoldDungeonFightSlotInfoUI::OnHeroSelectedAction(int entry) {
  const GoldDungeonPlayerSlot* slot = Slot();
  const int hero = HeroAt(entry);
  if (!slot || hero <= 0 || !context_) return;
  // Tested against the slot as it is now, since the count may have changed since the card was last
  // updated, and before the context is asked about entering.
  if (slot->NumCurrentTicket <= 0) return OnClickBuyTicket();
  if (context_->IsEnterFight(info_->Index, hero)) context_->OnEnterFight(info_->Index, hero);
}

void GoldDungeonFightSlotInfoUI::OnClickBuyTicket() {
  if (context_ && info_) context_->OnNeedDungeonTicket(info_->Index);
}

}  // namespace morvane
