/*
 * Builds the hero's page and keeps it in step with the player's record. Open passes in the hero
 * number, OnWillOpen fills the page from it, and Record and the game data are looked up again at
 * each redraw rather than stored. HeroStats works out the skill entries and attributes that the
 * skill slots and the stat panel show. The commands for levels, skills and the main hero send a
 * request and redraw the parts concerned once it succeeds, while changes to the hero's parts
 * arrive through an event of the client logic.
 */
#include "heroes/hero/HeroOverlayDialog.h"

#include "config/GameData.h"
#include "config/characters/CharacterConfigs.h"
#include "config/characters/LevelUpCost.h"
#include "config/characters/SkillConfigs.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/Engine.h"
#include "engine/ui/ScrollView.h"
#include "frame/data/Translations.h"
#include "frame/layout/ScreenLayout.h"
#include "frame/layout/Theme.h"
#include "frame/ui/anim/AniUtil.h"
#include "heroes/hero/HeroAbilitiesUI.h"
#include "heroes/hero/HeroPartsItemGroupUI.h"
#include "heroes/hero/HeroPartsItemListUI.h"
#include "heroes/hero/HeroSkillInfoSlotUI.h"
#include "heroes/hero/HeroStats.h"
#include "heroes/model/HeroScreenServices.h"
#include "heroes/model/ItemSprites.h"
#include "heroes/widgets/DialogWindow.h"
#include "heroes/widgets/HeroCharView.h"
#include "heroes/widgets/PriceButton.h"
#include "heroes/widgets/SoulStoneBarUI.h"
#include "net/client/NetClientLogic.h"
#include "net/player/HeroRecords.h"

namespace morvane {
namespace {

constexpr int kSkillSlots = 5;
constexpr float kEffectSeconds = 0.9f;
// The hero's portrait at the top of the page.
constexpr float kHeroPortrait = 230;
// The hero inside the portrait's frame, standing a little low.
constexpr Insets kPortraitInset{14, 14, 14, 10};

SceneObject& BuildHeroOverlay(SceneObject& parent) {
  const auto [screen, column, top, back] = BuildOverlayFrame(parent, HeroOverlayDialog::kName);
  top.TitleBar("Ribbon", Tr("main/page/hero/title"));
  top.Stack("Balance").Width(theme::kTouchSize);

  const Box body = column.Stack("Body").Grow();
  const Widget<ScrollView> list = body.List("Content");
  const Box content = ContentOf(*list).Gap(theme::kGap);

  const Widget<Image> header = content.Panel("Header", PanelStyle::Card).AsRow().Gap(theme::kPortraitGap);
  const Widget<Image> frame = header.Icon("PortraitFrame", theme::kRounded, kHeroPortrait).Tint(theme::kWell);
  HeroCharView& heroView = HeroCharView::Build(frame, "HeroView");
  Box(*heroView.Object().Ui()).Margin(kPortraitInset);
  Image& effect = *frame.Picture("LevelUpEffect", ItemSprites::Burst(), Image::Fit::Contain).Floating();
  // Hidden until PlayLevelUpEffect shows it after a successful level-up.
  effect.Object().SetActive(false);
  const Box info = header.Column("Info").Grow().Gap(theme::kTextGap);
  Label& name = *info.Text("Name", "", TextRole::Title).Left();
  Label& nickName = *info.Text("NickName", "", TextRole::Caption).Left().Tint(theme::kMuted);
  Label& level = *info.Text("Level", "", TextRole::Value).Left().Tint(theme::kGold);
  HeroCostChangeProgessUI& progress = HeroCostChangeProgessUI::Build(info);
  const Box buttons = info.Row("Buttons").Gap(theme::kGap);
  PriceUnitButton& levelUp = BuildPriceButton(buttons, "LevelUp", ButtonStyle::Positive, Tr("main/page/hero/level up"));
  levelUp.Object().Ui()->EditStyle().grow = 1;
  const Widget<ButtonControl> select =
      buttons.Button("SelectHero", Tr("main/page/hero/select"), ButtonStyle::Info).Grow();

  content.Text("PartsTitle", Tr("main/page/hero/parts"), TextRole::Heading).Left();
  HeroPartsItemGroupUI& parts = HeroPartsItemGroupUI::Build(content);
  content.Text("SkillsTitle", Tr("main/page/hero/skills"), TextRole::Heading).Left();
  std::vector<HeroSkillInfoSlotUI*> skills;
  // Skill slots are numbered from 1, as in OnWillOpen, where the loop index i becomes slot i + 1.
  for (int i = 1; i <= kSkillSlots; ++i) skills.push_back(&HeroSkillInfoSlotUI::Build(content, i));
  HeroAbilitiesUI& abilities = HeroAbilitiesUI::Build(content);

  // Built into the body beside the scrolling list and not into its content, so the parts list
  // doesn't move with the page.
  HeroPartsItemListUI& partsList = HeroPartsItemListUI::Build(body);
  const UiRect& toastBand = BuildToastBand(column);
  screen
      .Add<HeroOverlayDialog>(HeroOverlayDialog::View{heroView, effect, level, name, nickName, progress, levelUp,
                                                      *select, parts, partsList, std::move(skills), abilities, *list,
                                                      *back})
      .SetToastBand(toastBand);
  return screen.Object();
}

}  // namespace

HeroOverlayDialog::HeroOverlayDialog(View view) : view_(std::move(view)) {}
// Defined here because stats_ is a unique_ptr to HeroStats, which the header only declares;
// deleting it needs the full type.
HeroOverlayDialog::~HeroOverlayDialog() = default;

SceneObject& HeroOverlayDialog::Build(SceneObject& parent) { return BuildHeroOverlay(parent); }

// OnWillOpen reads hero_ for everything it shows, so the setup callback has to store the number
// before the overlay fills itself.
void HeroOverlayDialog::Open(int hero, std::function<void()> fillIn, std::function<void()> onClose) {
  OpenOverlay<HeroOverlayDialog>(
      std::move(fillIn), [hero](HeroOverlayDialog& overlay) { overlay.InitHeroOverlayUi(hero); }, std::move(onClose));
}

void HeroOverlayDialog::OnCreate() {
  // Stands in for the configuration when no game data is there. It is static so that a reference
  // to it stays valid after this method returns.
  static const ConfigLookups kNoConfig;
  const GameData* data = Data();
  stats_ = std::make_unique<HeroStats>(data ? static_cast<const ConfigLookups&>(*data) : kNoConfig);
  view_.back.action = [this] { CloseDialog(); };
  view_.selectHero.action = [this] { OnClickSelectedMainHero(); };
  view_.levelUp.action = [this] { OnHeroLevelUp(); };
  // A tap on a part slot scrolls the page to its top and sets the list up for that hero and part
  // before drawing it. The close action is set on each tap and takes the selection off the slot
  // again.
  view_.parts.OnSelectAction = [this](HeroPartsItemBoxUI& box) {
    view_.scroll.SetOffset(0);
    view_.partsList.Setup(hero_, box.PartsItemId);
    view_.partsList.OnCloseUIAction = [this] {
      view_.scroll.SetOffset(0);
      view_.parts.OnNoneSelectPartItem();
    };
    view_.partsList.OnUpdateView();
  };
  for (HeroSkillInfoSlotUI* slot : view_.skills) {
    slot->OnLevelUpAction = [this](HeroSkillInfoSlotUI& tapped) { OnSkillLevelUp(tapped); };
  }
  // A folded stat panel may leave the page shorter than where it was scrolled to.
  view_.abilities.onContentSizeChanged.Subscribe(this, [this] { view_.scroll.SetOffset(view_.scroll.Offset()); });
}

void HeroOverlayDialog::OnEnable() {
  // The parts list starts closed whenever the page is enabled. The subscription made here ends in
  // OnDisable, so a disabled page doesn't redraw for part changes.
  view_.partsList.CloseUi();
  if (NetClientLogic* net = Net()) net->OnUpdateHeroPartsItem().Subscribe(this, [this] { UpdateParts(); });
}

void HeroOverlayDialog::OnDisable() {
  if (NetClientLogic* net = Net()) net->OnUpdateHeroPartsItem().Unsubscribe(this);
}

void HeroOverlayDialog::InitHeroOverlayUi(int hero) { hero_ = hero; }

// Null when there is no client logic or when it has no record for this hero. Callers have to allow
// for both.
const UserGameHeroInfo* HeroOverlayDialog::Record() const {
  const NetClientLogic* net = Net();
  return net ? net->GetHeroCharInfo(hero_) : nullptr;
}

void HeroOverlayDialog::OnWillOpen() {
  // The entries come first because the loop below gives each skill slot a pointer to its own.
  RebuildSkillEntries();
  view_.scroll.SetOffset(0);
  view_.parts.InitPartItemGroupUI(hero_);
  for (size_t i = 0; i < view_.skills.size(); ++i) {
    const auto& entries = stats_->SkillEntries();
    // Index 0 fills slot 1. A hero with three entries leaves null for slots 4 and 5.
    view_.skills[i]->InitSkillConfig(hero_, static_cast<int>(i) + 1, i < entries.size() ? &entries[i] : nullptr);
  }
  UpdateStats();
  Redraw();
  // The hero stands idle from the first frame of the fade-in rather than appearing once it has ended.
  view_.heroView.UpdateCharAnim(hero_, "idle", true);
}

// Gives back what the opening set up: the rig, the parts list, the scroll position, the stat
// panel's rows and the computed stats.
void HeroOverlayDialog::OnWillClose() {
  view_.heroView.DoCleanup();
  view_.partsList.CloseUi();
  view_.scroll.SetOffset(0);
  view_.abilities.DoCleanup();
  stats_->DoCleanup();
}

void HeroOverlayDialog::Redraw() {
  UpdateShortInfo();
  view_.parts.OnUpdateView();
  for (HeroSkillInfoSlotUI* slot : view_.skills) slot->UpdateView();
}

// The cost is looked up for the level to be reached, so a hero at level 4 is measured against the
// entry for level 5. The soul stones must cover Cost; Price is not compared here.
bool HeroOverlayDialog::CanLevelUp() const {
  const UserGameHeroInfo* record = Record();
  const GameData* data = Data();
  const LevelUpCost* cost = record && data ? data->GetHeroLevelUpCostInfo(record->HeroLevel + 1) : nullptr;
  return cost && cost->IsValid() && record->SoulStone >= cost->Cost;
}

// Tells three cases apart: no record, a record at level 0 for a hero not yet joined, and a joined
// hero from level 1 up. The portrait and the progress bar stay grey in the first two.
void HeroOverlayDialog::UpdateShortInfo() {
  const GameData* data = Data();
  const UserGameHeroInfo* record = Record();
  const bool owned = record && record->HeroLevel > 0;
  view_.heroView.SetGrayColor(!owned);
  view_.progress.InitHeroNumber(hero_);
  view_.progress.SetGrayMaterial(!owned);
  const int level = record ? record->HeroLevel : 0;
  // A hero without a record counts as level 0, so the bar shows the soul stones needed for level
  // 1. Without a cost entry its target is 0.
  const LevelUpCost* cost = data ? data->GetHeroLevelUpCostInfo(level + 1) : nullptr;
  view_.progress.SetProgress(record ? record->SoulStone : 0, cost ? cost->Cost : 0);
  if (const HeroCharacterConfig* config = data ? data->GetHeroCharConfig(hero_) : nullptr) {
    view_.name.SetText(config->Name);
    view_.nickName.SetText(config->NickName);
  }
  const NetClientLogic* net = Net();
  // Without a record there is nothing to level up or select, so the level and both buttons go. The
  // name and portrait set above remain.
  if (!record) {
    view_.level.Object().SetActive(false);
    view_.levelUp.Object().SetActive(false);
    view_.selectHero.Object().SetActive(false);
    return;
  }
  view_.level.Object().SetActive(true);
  view_.level.SetText(level > 0 ? FormatText("Lv. {0}", level) : Tr("main/page/hero/not joined"));
  // Without a valid cost for the next level the button disappears instead of showing an empty
  // price.
  const bool levelShown = cost && cost->IsValid();
  view_.levelUp.Object().SetActive(levelShown);
  if (levelShown) SetPrice(view_.levelUp, cost->PriceUnit, cost->Price, CanLevelUp());
  const bool selectable = level > 0 && net && net->GetMainSelectedHeroCharNum() != hero_;
  view_.selectHero.Object().SetActive(true);
  view_.selectHero.SetInteractable(selectable);
  view_.selectHero.Object().Get<Image>()->SetGrey(!selectable);
  // The main hero reads "selected" on a grey button. A hero at level 0 is grey too but keeps the
  // word "select", since it has not been chosen.
  LabelOf(view_.selectHero).SetText(Tr(level > 0 && !selectable ? "main/page/hero/selected" : "main/page/hero/select"));
}

void HeroOverlayDialog::RebuildSkillEntries() {
  const GameData* data = Data();
  stats_->BuildSkillEntries(data ? data->GetHeroCharConfig(hero_) : nullptr, Record());
}

// Works the stats out again and hands them to the panel. The attributes must be passed on before
// the panel is drawn, because it draws from its own copy.
void HeroOverlayDialog::UpdateStats() {
  const GameData* data = Data();
  stats_->Build(data ? data->GetHeroCharConfig(hero_) : nullptr, Record(), Net());
  view_.abilities.UpdateAttributes(stats_->Attributes());
  view_.abilities.OnUpdateView();
}

// Runs on the part event and after a hero level-up. The parts list is redrawn just while it is
// open; the stats follow because parts and level feed into them.
void HeroOverlayDialog::UpdateParts() {
  view_.parts.OnUpdateView();
  if (view_.partsList.Object().IsActive()) view_.partsList.OnUpdateView();
  UpdateStats();
}

void HeroOverlayDialog::OnHeroLevelUp() {
  NetClientLogic* net = Net();
  // Checks for a record but not for the cost; the `ok` of the reply decides whether anything
  // changes on the page.
  if (!net || !Record()) return;
  net->ExecuteHeroLevelUpAsync(hero_, Bind(this, [this](bool ok) {
                                 if (!ok) return;
                                 PlayLevelUpEffect();
                                 // Rebuilt before the skill slots are redrawn further down, so
                                 // that they draw from entries made for the new level.
                                 RebuildSkillEntries();
                                 UpdateShortInfo();
                                 for (HeroSkillInfoSlotUI* slot : view_.skills) slot->UpdateView();
                                 UpdateParts();
                               }));
}

void HeroOverlayDialog::OnClickSelectedMainHero() {
  NetClientLogic* net = Net();
  if (!net) return;
  net->ExecuteMainSelectedHeroAsync(hero_, Bind(this, [this](bool ok) {
                                      // The hero's level, parts and stats are untouched by this
                                      // choice, so redrawing the short info is enough.
                                      if (ok) UpdateShortInfo();
                                    }));
}

void HeroOverlayDialog::OnSkillLevelUp(HeroSkillInfoSlotUI& slot) {
  NetClientLogic* net = Net();
  const UserGameHeroInfo* record = Record();
  // A skill stays shut below its unlock level; the operation checks the rest.
  if (!net || !record || !slot.Config || record->HeroLevel < slot.Config->UnLockLevel) return;
  // The reply comes later, so the slot is held through a Handle and tested before use instead of
  // being captured by reference.
  Handle<HeroSkillInfoSlotUI> target(slot);
  net->ExecuteHeroSkillLevelUpAsync(hero_, slot.HeroSkillIndex, Bind(this, [this, target](bool ok) {
                                      if (!ok) return;
                                      // The entries must be up to date before the slot is told of
                                      // its new level, and the stats follow from the same record.
                                      RebuildSkillEntries();
                                      if (target) target->OnFireLevelUp();
                                      UpdateStats();
                                    }));
}

void HeroOverlayDialog::PlayLevelUpEffect() {
  Image& effect = view_.levelUpEffect;
  effect.Object().SetActive(true);
  // Ends a fade still running from an earlier level-up, whose last step would otherwise hide the
  // image in the middle of the new one. The alpha falls from 1 to 0, so t = 0.25 gives 0.75.
  effect_.Stop();
  effect_ = AniUtil::StartSmoothLerp(
      *this, kEffectSeconds, [&effect](float t) { effect.SetAlpha(1 - t); },
      [&effect] { effect.Object().SetActive(false); });
}

}  // namespace morvane
