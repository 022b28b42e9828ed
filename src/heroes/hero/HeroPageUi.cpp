/*
 * Shows the main hero on a stage above a grid of hero boxes, each with its level, soul stones and
 * a badge. The first OnShowPage gives the boxes their hero numbers; after that, showing the page
 * redraws the stage and the boxes, and leaving it freezes the rig and makes the page transparent.
 * A tap on a known hero opens the overlay, whose callbacks hide the page and bring it back.
 * needUpdate_ makes the stage redraw even when the main hero is still the same.
 */
#include "heroes/hero/HeroPageUi.h"

#include "config/GameData.h"
#include "config/characters/CharacterConfigs.h"
#include "config/characters/LevelUpCost.h"
#include "engine/base/TextFormat.h"
#include "frame/ui/dialogs/OverlayDialogUI.h"
#include "heroes/hero/HeroOverlayDialog.h"
#include "heroes/model/HeroScreenServices.h"
#include "heroes/model/ItemSprites.h"
#include "heroes/templars/TemplarsDetailDialog.h"
#include "heroes/widgets/HeroCharView.h"
#include "heroes/widgets/LevelPill.h"
#include "heroes/widgets/SoulStoneBarUI.h"
#include "net/client/NetClientLogic.h"
#include "net/player/HeroRecords.h"

namespace morvane {
namespace {

constexpr float kFocusPulseSeconds = 1;
// A hero's box in the list, and its portrait.
constexpr float kBoxPadding = 8;
constexpr float kBoxPortrait = 190;
// The leading hero on the stage stands clear of the name plate at its foot.
constexpr Insets kLeaderInset{60, 8, 60, 96};
// Narrow enough to leave the templars' status beside it, at the stage's top left, on a low stage.
constexpr float kPlateWidth = 420;
constexpr float kPlateHeight = 110;

Routine PulseFocus(Image& mark) {
  float t = 0;
  while (true) {
    co_await NextFrame{};
    t += FrameDelta();
    const float phase = std::fmod(t, 2 * kFocusPulseSeconds) / kFocusPulseSeconds;
    mark.SetAlpha(1 - 0.5f * (phase <= 1 ? phase : 2 - phase));
  }
}

HeroBoxUI& BuildHeroBox(const Box parent, int index) {
  const Widget<Image> card =
      parent.Panel(FormatText("HeroBox-{0}", index + 1), PanelStyle::Card).Gap(theme::kTextGap).Padding(kBoxPadding);
  const Box top = card.Stack("Portrait").Size(kBoxPortrait, kBoxPortrait);
  Image& portrait = *top.Picture("Image", ItemSprites::UnknownHero(), Image::Fit::Contain);
  Image& focus = *top.Picture("Focus", theme::kOutline).Tint(theme::kGold);
  focus.Object().SetActive(false);
  const Box badge = top.Badge("Badge");
  Label& level = BuildLevelPill(top, 0, 1);
  HeroCostProgessUI& progress = HeroCostProgessUI::Build(card, "SoulStones");
  ButtonControl& button = card.Tappable();
  return card.Add<HeroBoxUI>(HeroBoxUI::View{button, portrait, focus, level, progress, badge.Object()});
}

}  // namespace

void HeroBoxUI::OnCreate() {
  view_.button.action = [this] {
    if (onClick) onClick(*this);
  };
}

void HeroBoxUI::DoCleanup() {
  // With the number back at -1, a later Init for the same hero is no longer skipped as a repeat.
  hero_ = -1;
  view_.progress.DoCleanup();
}

void HeroBoxUI::Init(int hero) {
  if (hero == hero_) return;
  hero_ = hero;
  const GameData* data = Data();
  // A hero is known when the game data has a configuration for its number. Other boxes get the
  // placeholder portrait and can't be tapped.
  const bool known = data && data->GetHeroCharConfig(hero);
  view_.button.SetInteractable(known);
  unknown_ = !known;
  if (known) {
    view_.progress.HeroNum = hero;
    view_.progress.Object().SetActive(true);
    view_.portrait.SetSprite(ItemSprites::HeroPortrait(hero));
  } else {
    view_.portrait.SetSprite(ItemSprites::UnknownHero());
    // The level label sits inside its pill, so the parent is switched off to hide the whole pill.
    view_.level.Object().Parent()->SetActive(false);
    view_.progress.Object().SetActive(false);
  }
  OnUpdateView();
}

void HeroBoxUI::OnUpdateView() {
  // Init has already given an unknown box its final look, and there is no record to draw from.
  if (unknown_) return;
  const NetClientLogic* net = Net();
  const UserGameHeroInfo* record = net ? net->GetHeroCharInfo(hero_) : nullptr;
  const bool owned = record && record->HeroLevel > 0;
  view_.portrait.SetGrey(!owned);
  // A record is enough to show the pill, so a hero not yet joined reads "Lv.0" over a grey
  // portrait.
  view_.level.Object().Parent()->SetActive(record != nullptr);
  view_.level.SetText(FormatText("Lv.{0}", record ? record->HeroLevel : 0));

  const bool focused = net && net->GetMainSelectedHeroCharNum() == hero_;
  view_.focusMark.Object().SetActive(focused);
  // Started only when it isn't running, so that redrawing the box doesn't throw the pulse back to
  // its beginning.
  if (focused && !focusPulse_.IsRunning()) focusPulse_ = StartRoutine(PulseFocus(view_.focusMark));
  if (!focused) focusPulse_.Stop();

  const int soulStones = record ? record->SoulStone : 0;
  const GameData* data = Data();
  // Looks up the next level's cost: level 1 for a hero without a record, level 8 for one at level
  // 7.
  const LevelUpCost* cost = data ? data->GetHeroLevelUpCostInfo((record ? record->HeroLevel : 0) + 1) : nullptr;
  view_.progress.SetGrayMaterial(!owned);
  view_.progress.SetProgress(soulStones, cost ? cost->Cost : 0);

  // A hero not yet joined shows it too once its soul stones and the price are there, so that a new player finds it.
  const bool alarm =
      record && net &&
      (record->IsEnableLevelUp() || (owned && (record->IsEnableSkillLevelUp() || net->IsEnableCreatePartsItem(hero_))));
  // At level 0 only a possible hero level-up lights the badge; from level 1 a skill level-up or a
  // part that can be made does so too.
  view_.badge.SetActive(alarm);
}

void HeroPageUi::Build(Box page) {
  const Box column = page.Column("HeroPage")
                         .Padding(theme::kMargin, theme::kPagePadding, theme::kMargin, theme::kPagePadding)
                         .Gap(theme::kGap);
  const Widget<Image> stage = column.Panel("MainHero", PanelStyle::Inset).Grow().AsStack();
  stage.Picture("Glow", theme::kGlow, Image::Fit::Contain).Tint(theme::kHeroGlowTint);
  HeroCharView& heroView = HeroCharView::Build(stage, "HeroView");
  Box(*heroView.Object().Ui()).Margin(kLeaderInset);
  TemplarsStatusControl::Build(stage).Object().Ui()->EditStyle().anchor = {0, 0.03f};
  const Box plate =
      stage.Panel("Plate", PanelStyle::Ribbon).Anchor(0.5f, 1).Width(kPlateWidth).Height(kPlateHeight).Gap(0);
  Label& name = *plate.Text("Name", "", TextRole::Title);
  const Box line = plate.Row("Line").Justify(0.5f);
  Label& level = *line.Text("Level", "", TextRole::Value).Tint(theme::kGold);
  Label& nickName = *line.Text("NickName", "", TextRole::Caption).Tint(theme::kMuted);

  const Box grid = column.Grid("HeroBoxes", 3).Gap(theme::kRowGap);
  std::vector<HeroBoxUI*> boxes;
  boxes.reserve(kHeroBoxCount);
  for (int i = 0; i < kHeroBoxCount; ++i) boxes.push_back(&BuildHeroBox(grid, i));
  page.Add<HeroPageUi>(View{heroView, level, name, nickName, std::move(boxes)});
}

void HeroPageUi::OnCreate() {
  // The base page sets itself up first, then each box's tap is routed to the one handler, which is
  // told which box it was.
  LobbyPageUI::OnCreate();
  for (size_t i = 0; i < view_.boxes.size(); ++i) {
    view_.boxes[i]->onClick = [this](HeroBoxUI& box) { OnSelectHeroBoxUi(box); };
  }
}

void HeroPageUi::OnDestroy() {
  mainHeroShown_ = -1;
  for (HeroBoxUI* box : view_.boxes) box->DoCleanup();
}

void HeroPageUi::OnShowPage(bool isCurrent) {
  // The boxes are set up once, on the first showing, with hero numbers from 1 to kHeroBoxCount.
  // Later showings just redraw them.
  if (!initialized_) {
    initialized_ = true;
    needUpdate_ = true;
    for (size_t i = 0; i < view_.boxes.size(); ++i) view_.boxes[i]->Init(static_cast<int>(i) + 1);
  }
  isCurrent ? ActivatePageView() : DeactivatePageView();
}

void HeroPageUi::ShowMainHero() {
  const NetClientLogic* net = Net();
  const GameData* data = Data();
  if (!net || !data) return;
  const int hero = net->GetMainSelectedHeroCharNum();
  // Skips the work when the same hero is already on the stage and nothing asked for a refresh.
  if (hero == mainHeroShown_ && !needUpdate_) return;
  const HeroCharacterConfig* config = data->GetHeroCharConfig(hero);
  const UserGameHeroInfo* record = net->GetHeroCharInfo(hero);
  // Returns with needUpdate_ and mainHeroShown_ unchanged, so the next showing tries again.
  if (!config || !record) return;
  mainHeroShown_ = hero;
  view_.level.SetText(FormatText("Lv.{0}", record->HeroLevel));
  view_.name.SetText(config->Name);
  view_.nickName.SetText(config->NickName);
  view_.heroView.UpdateCharAnim(hero);
  needUpdate_ = false;
}

void HeroPageUi::ActivatePageView() {
  Object().GetOrAdd<CanvasGroup>().SetAlpha(1);
  ShowMainHero();
  // The name plate stays hidden until a main hero has been shown, as mainHeroShown_ is -1 before
  // that.
  view_.name.Object().Parent()->SetActive(mainHeroShown_ >= 0);
  if (view_.heroView.HasInstance()) {
    // DeactivatePageView froze the rig, so it is released before the idle animation starts again.
    view_.heroView.SetAnimainFreeze(false);
    view_.heroView.SetAnimation("idle", true);
  }
  for (HeroBoxUI* box : view_.boxes) box->OnUpdateView();
}

void HeroPageUi::DeactivatePageView() {
  view_.heroView.SetAnimainFreeze(true);
  // The page object stays active and is merely transparent, so its rig and boxes are kept for the
  // return.
  Object().GetOrAdd<CanvasGroup>().SetAlpha(0);
}

void HeroPageUi::OnSelectHeroBoxUi(HeroBoxUI& box) {
  if (box.UnknownHeroChar()) return;
  const int hero = box.HeroUniqNumber();
  HeroOverlayDialog::Open(hero, Bind(this, [this] { DeactivatePageView(); }), Bind(this, [this] {
                            // The hero may have gained levels in the overlay while remaining the
                            // main hero, and without this flag ShowMainHero would keep the old
                            // level on the plate.
                            needUpdate_ = true;
                            ActivatePageView();
                          }));
}

}  // namespace morvane
