/*
 * Shows one stone in a dialog and lets the player level it up, raise its grade or equip it.
 * InitItem only stores the stone, its grade and level and the kind of display; UpdateDialog draws
 * them when the dialog is about to open and again after each successful upgrade. In the lobby it
 * first replaces grade and level with those of the player's own record, while other displays keep
 * the stored values. GetStoneDetailCommands decides which buttons and prices appear, and
 * UpdateShortInfo finishes with the head of the window.
 */
#include "heroes/stone/NineStoneDetailDialog.h"

#include "config/GameData.h"
#include "config/characters/LevelUpCost.h"
#include "config/items/NineStoneConfigs.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/Engine.h"
#include "frame/data/Translations.h"
#include "frame/layout/Theme.h"
#include "frame/ui/anim/AniUtil.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "heroes/model/GradeText.h"
#include "heroes/model/HeroScreenServices.h"
#include "heroes/model/ItemAttrRows.h"
#include "heroes/model/ItemSprites.h"
#include "heroes/stone/NineStoneEquipCancelDialog.h"
#include "heroes/stone/StoneItemBoxUI.h"
#include "heroes/widgets/DialogWindow.h"
#include "heroes/widgets/ItemAttrRow.h"
#include "heroes/widgets/PriceButton.h"
#include "net/client/NetClientLogic.h"
#include "net/player/NineStoneRecords.h"

namespace morvane {
namespace {

// The tallest that the dialog grows, and the least height of the well of the stone's attributes.
constexpr float kDetailHeight = 1200;
constexpr float kAttrWellHeight = 320;

// Builds the window with empty texts and rows and hands the parts to the dialog as its View. The
// command row is passed as an object so that it can be hidden as a whole.
SceneObject& BuildStoneDetail(SceneObject& parent) {
  const auto [dialog, shell] = BuildDialogWindow(parent, NineStoneDetailDialog::kName, "Window");
  const Widget<Image> window = shell.MaxSize(theme::kDetailDialogWidth, kDetailHeight);
  const Box head = window.Row("ShortInfo").Gap(theme::kPortraitGap);
  const Box left = head.Stack("Left");
  StoneItemBoxUI& box = StoneItemBoxUI::Build(left, "Stone", StoneItemBoxUI::Kind::Plain, theme::kStoneBox);
  // The burst floats over the stone's box and starts inactive; Flash turns it on.
  Image& effect = *left.Picture("LevelUpEffect", ItemSprites::Burst(), Image::Fit::Contain).Floating();
  effect.Object().SetActive(false);
  const Box texts = head.Column("Texts").Grow().Gap(theme::kLineGap);
  Label& name = *texts.Text("Name", "", TextRole::Title).Left();
  Label& grade = *texts.Text("Grade", "", TextRole::Value).Left();
  Label& level = *texts.Text("Level", "", TextRole::Value).Left().Tint(theme::kGold);
  Label& cost = *texts.Text("Cost", "", TextRole::Caption).Left();
  Label& desc = *texts.Text("Desc", "", TextRole::Caption).Left().Wrap();

  const Box lists = ContentOf(*window.Panel("Well", PanelStyle::Inset).Grow().MinSize(0, kAttrWellHeight).List("Lists"))
                        .Gap(theme::kTextGap);
  lists.Text("BasicTitle", Tr("ninestone/detail/attr title"), TextRole::Heading).Left();
  const Box basicRows = lists.Column("BasicRows").Gap(theme::kTextGap);
  lists.Text("BonusTitle", Tr("ninestone/detail/bonus title"), TextRole::Heading).Left();
  const Box bonusRows = lists.Column("BonusRows").Gap(theme::kTextGap);
  Label& equipDesc = *window.Text("EquipDesc", "", TextRole::Caption).Wrap().Tint(theme::kMuted);
  const Box commands = window.Row("Commands").Gap(theme::kGap).Justify(0.5f);
  PriceUnitButton& levelUp =
      BuildPriceButton(commands, "LevelUp", ButtonStyle::Positive, Tr("main/page/hero/level up"));
  PriceUnitButton& gradeUp = BuildPriceButton(commands, "GradeUp", ButtonStyle::Info, Tr("main/page/relic/grade up"));
  const Widget<ButtonControl> equip = commands.Button("Equip", Tr("main/page/stone/equip"), ButtonStyle::Primary);
  for (Component* button : {static_cast<Component*>(&levelUp), static_cast<Component*>(&gradeUp)}) {
    button->Object().Ui()->EditStyle().size.x = 200;
  }
  const Widget<ButtonControl> close =
      window.Button("Close", Tr("common/close"), ButtonStyle::Secondary).Width(theme::kDialogButtonWidth);
  dialog.Add<NineStoneDetailDialog>(NineStoneDetailDialog::View{box, name, grade, level, cost, desc, basicRows,
                                                                bonusRows, equipDesc, commands.Object(), levelUp,
                                                                gradeUp, *equip, *close, window.Group(), effect});
  return dialog.Object();
}

}  // namespace

SceneObject& NineStoneDetailDialog::Build(SceneObject& parent) { return BuildStoneDetail(parent); }

void NineStoneDetailDialog::Open(std::function<void(NineStoneDetailDialog&)> fillIn, std::function<void()> onClose) {
  DialogUISystem::Instance().OpenDialogWithTemplate<NineStoneDetailDialog>(kTemplate, kName, fillIn,
                                                                           std::move(onClose));
}

void NineStoneDetailDialog::OnCreate() {
  view_.levelUp.action = [this] { OnLevelUp(); };
  view_.gradeUp.action = [this] { OnGradeUp(); };
  view_.equip.action = [this] { OnEquip(); };
  view_.close.action = [this] { CloseDialog(); };
}

// The stored stone is drawn here, as InitItem draws nothing itself. With no config set,
// UpdateDialog returns at once and leaves the parts as they were.
void NineStoneDetailDialog::OnWillOpen() {
  ShowWindowWhole(view_.main);
  UpdateDialog();
}

// Resets the display kind and hides the burst, so a fade cut short by closing does not show at the
// next opening.
void NineStoneDetailDialog::OnDisable() {
  display_ = StoneDisplayType::NumVaule;
  view_.effect.Object().SetActive(false);
}

// None and 0 are starting values. In the lobby an owned stone's record replaces them; otherwise
// the head shows the config's first grade at level 0. The screen capture is requested for the
// gacha display alone.
void NineStoneDetailDialog::InitItem(const NineStoneItemConfig* config, StoneDisplayType display) {
  display_ = display;
  config_ = config;
  grade_ = ItemGradePosition::None;
  level_ = 0;
  SetBuildScreenCapture(display == StoneDisplayType::ShopGacha);
}

void NineStoneDetailDialog::InitItem(const NineStoneItemConfig* config, ItemGradePosition grade, int level,
                                     StoneDisplayType display) {
  // This call must come first: it resets grade and level and may turn the screen capture on, and
  // the lines below then override all three.
  InitItem(config, display);
  SetBuildScreenCapture(false);
  grade_ = grade;
  level_ = level;
}

// Gives null for another player's stone, even if this player owns the same one, so that own copies
// and costs do not appear beside it. It is also null without a client or a config.
const UserNineStoneItem* NineStoneDetailDialog::UserItem() const {
  const NetClientLogic* net = Net();
  return net && config_ && display_ != StoneDisplayType::OtherUser ? net->GetNineStoneItem(config_->ItemNumber)
                                                                   : nullptr;
}

void NineStoneDetailDialog::UpdateDialog() {
  if (!config_) return;
  const UserNineStoneItem* owned = UserItem();
  // Reading the record at each redraw is what makes a new level or grade appear after an upgrade.
  // Another display, such as the gacha, keeps the grade and level it was given even when the
  // player owns the stone.
  if (owned && display_ == StoneDisplayType::MainLobby) {
    grade_ = owned->Grade();
    level_ = owned->Level;
  }
  // The rows get grade_ as it is, None included; the fallback to the first grade applies to the
  // head alone.
  const std::vector<StoneItemAttrInfo> rows = StoneBasicAttributeRows(*config_, grade_, level_);
  ShowItemAttrRows(view_.basicRows, basic_, rows.size(),
                   [&rows](StoneItemAttrSlotUI& slot, size_t i) { slot.OnUpdateViewInfo(rows[i]); });
  const std::vector<StoneBonusRow> bonus = StoneBonusRows(*config_, grade_, level_);
  ShowItemAttrRows(view_.bonusRows, bonus_, bonus.size(), [&bonus](StoneItemAttrSlotUI& slot, size_t i) {
    slot.OnUpdateLinescore(bonus[i].score, bonus[i].grade, bonus[i].locked);
  });
  view_.equipDesc.SetText(Tr("ninestone/fmt/detail/stone score message", GameData::GetNineStoneGroupName(config_->Id)));

  const GameData* data = Data();
  // The decision uses the record fetched above, which is null for a stone not owned. The result is
  // kept in commands_ and drives both the buttons' visibility and their prices.
  commands_ = data ? GetStoneDetailCommands(display_, *config_, owned, *data) : StoneDetailCommands{};
  view_.commands.SetActive(commands_.area);
  view_.equip.Object().SetActive(commands_.equip);
  view_.gradeUp.Object().SetActive(commands_.gradeUp);
  // Visibility and price are separate: a button without a price keeps the price it showed before.
  if (commands_.gradeUpPrice) {
    const StonePrice price = *commands_.gradeUpPrice;
    SetPrice(view_.gradeUp, price.unit, price.price);
  }
  view_.levelUp.Object().SetActive(commands_.levelUp);
  if (commands_.levelUpPrice) {
    const StonePrice price = *commands_.levelUpPrice;
    SetPrice(view_.levelUp, price.unit, price.price, commands_.levelUpHasCopies);
  }
  UpdateShortInfo();
}

// Relies on the caller having checked config_, which is read here without a test.
void NineStoneDetailDialog::UpdateShortInfo() {
  // A stone without a grade is drawn at its config's first grade, in the box, the colours, the
  // cost lookup and the line score alike.
  const ItemGradePosition grade = grade_ == ItemGradePosition::None ? config_->BeginGradeLevel : grade_;
  const UserNineStoneItem* owned = UserItem();
  // The box draws the grade and level the texts beside it show, which outside the lobby are not the owned ones.
  view_.box.InitItem(config_->ItemNumber, grade, level_);
  view_.box.OnUpdateView();
  const Color color = theme::GradeColor(grade);
  view_.grade.SetText(Tr("stone/grade/" + LowerName(grade)));
  view_.grade.SetColor(color);
  view_.name.SetText(config_->Name);
  view_.name.SetColor(color);
  view_.level.SetText(FormatText("Lv {0}", level_));
  const GameData* data = Data();
  // The cost is that of the next level: at level 4 the lookup asks for 5. The line is hidden when
  // the stone is not owned, data is missing or the lookup returns null.
  const LevelUpCost* cost = owned && data ? data->GetNineStoneItemLevelUpCostInfo(grade, level_ + 1) : nullptr;
  view_.cost.Object().SetActive(cost != nullptr);
  if (cost) view_.cost.SetText(Tr("ninestone/detail/desc01", owned->Count, cost->Cost));
  view_.desc.SetText(Tr("ninestone/detail/desc02", config_->GetLineScore(grade)));
}

void NineStoneDetailDialog::Flash() {
  Image& effect = view_.effect;
  effect.Object().SetActive(true);
  // An earlier fade is stopped before the new one starts, or two fades would write the same alpha
  // and the older one would hide the burst too soon. Alpha is 1 - t, so at t = 0.25 it is 0.75,
  // and the end callback switches the burst off.
  effect_.Stop();
  effect_ = AniUtil::StartSmoothLerp(
      *this, 0.9f, [&effect](float t) { effect.SetAlpha(1 - t); }, [&effect] { effect.Object().SetActive(false); });
}

void NineStoneDetailDialog::OnLevelUp() {
  NetClientLogic* net = Net();
  const UserNineStoneItem* owned = UserItem();
  if (!net || !owned) return;
  // A failed request changes nothing on screen. After a success UpdateDialog reads level, copies
  // and the next price again.
  net->ExecuteNineStoneItemLevelUpAsync(owned->ItemNumber, Bind(this, [this](bool ok) {
                                          if (!ok) return;
                                          Flash();
                                          UpdateDialog();
                                        }));
}

void NineStoneDetailDialog::OnGradeUp() {
  NetClientLogic* net = Net();
  const UserNineStoneItem* owned = UserItem();
  if (!net || !owned) return;
  net->ExecuteNineStoneItemGradeUpAsync(owned->ItemNumber, Bind(this, [this](bool ok) {
                                          if (!ok) return;
                                          // A new grade also regrows the window, which a level-up
                                          // does not, before the burst and the redraw.
                                          RegrowWindow(*this, view_.main);
                                          Flash();
                                          UpdateDialog();
                                        }));
}

void NineStoneDetailDialog::OnEquip() {
  const UserNineStoneItem* owned = UserItem();
  if (!owned) return;
  // Equipping goes on in the other dialog. The callback ignores its argument, so this dialog
  // closes whichever value it gets.
  NineStoneEquipCancelDialog::Open(owned->ItemNumber, Bind(this, [this](bool) { CloseDialog(); }));
}

}  // namespace morvane
