/*
 * Shows a copy of another player's data in two sets of boxes. Open hands the data to OnUpdateInfo,
 * which stores it, and OnWillOpen then calls Redraw, which fills the header and passes one entry
 * to each box it shows. Boxes are built on demand and kept in vectors, so a later Redraw reuses
 * them and hides the surplus. A box keeps its own copy of its entry, and a tap opens the relic or
 * stone detail dialog from that copy.
 */
#include "heroes/other/OtherUserInfoDialog.h"

#include "config/GameData.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/Engine.h"
#include "frame/data/Translations.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "heroes/model/HeroScreenServices.h"
#include "heroes/model/ItemSprites.h"
#include "heroes/relic/RelicDetailInfoDialog.h"
#include "heroes/stone/NineStoneDetailDialog.h"
#include "heroes/widgets/DialogWindow.h"
#include "heroes/widgets/ItemGradeMarkUI.h"
#include "heroes/widgets/LevelPill.h"

namespace morvane {
namespace {

constexpr float kBoxSize = 116;
// The pictures inside the frames of a relic's box, over its grade mark, and of a stone's.
constexpr float kRelicIcon = kBoxSize - 26;
constexpr float kStoneIcon = kBoxSize - 30;

// Lays out the window once and gives the component references to the widgets that change. The
// stone and relic grids start empty, because the number of boxes is known only in Redraw.
SceneObject& BuildOtherUser(SceneObject& parent) {
  const auto [dialog, shell] = BuildDialogWindow(parent, OtherUserInfoDialog::kName, "Window");
  const Widget<Image> window = shell.Gap(theme::kDetailGap);
  const Box head = window.Row("Head").Gap(theme::kPortraitGap);
  Image& heroIcon = *head.Icon("HeroIcon", "", theme::kOtherHeroIcon);
  const Box texts = head.Column("Texts").Grow().Gap(theme::kTextGap);
  Label& nickName = *texts.Text("NickName", "", TextRole::Title).Left().Verbatim();
  Label& heroLevel = *texts.Text("HeroLevel", "", TextRole::Value).Left().Tint(theme::kGold);
  const Box templars = texts.Row("Templars").Gap(theme::kRowGap);
  templars.Text("Caption", Tr("main/page/other/templars"), TextRole::Caption).Tint(theme::kMuted);
  Label& templarsLevel = *templars.Text("Level", "", TextRole::Value);

  window.Text("StonesTitle", Tr("main/page/other/stones"), TextRole::Heading).Left();
  const Box stones = window.Panel("Stones", PanelStyle::Inset).Grid("Boxes", 5).Gap(theme::kBoxGap);
  window.Text("RelicsTitle", Tr("main/page/other/relics"), TextRole::Heading).Left();
  const Box relics = window.Panel("Relics", PanelStyle::Inset).Row("Boxes").Justify(0.5f).Gap(theme::kBoxGap);
  const Widget<ButtonControl> exit =
      window.Button("Exit", Tr("common/close"), ButtonStyle::Secondary).Width(theme::kDialogButtonWidth);
  dialog.Add<OtherUserInfoDialog>(
      OtherUserInfoDialog::View{heroIcon, templarsLevel, nickName, heroLevel, stones, relics, *exit});
  return dialog.Object();
}

}  // namespace

OtherUserRelicItemBoxUI& OtherUserRelicItemBoxUI::Build(const BoxParent& parent, std::string name) {
  const Box box = parent.Stack(std::move(name)).Size(kBoxSize, kBoxSize);
  // Frame, icon and grade mark hang under this node so that one switch hides them together. The
  // lock is its sibling and shows exactly when they do not.
  const Box active = box.Stack("ActiveView");
  Image& frame = *active.Picture("Frame", "", Image::Fit::Contain);
  Image& icon = *active.Icon("Icon", "", kRelicIcon).Anchor(0.5f, 0.42f);
  ItemGradeMarkUI& mark = ItemGradeMarkUI::Build(active, theme::kSmallGradeMark);
  mark.Object().Ui()->EditStyle().anchor = {0.5f, 0.86f};
  Image& lock = *box.Icon("Lock", "sprites/ui/icon/lock", theme::kBoxLockIcon).Anchor(0.5f, 0.5f);
  ButtonControl& button = box.Tappable();
  return box.Add<OtherUserRelicItemBoxUI>(View{button, active.Object(), lock, icon, frame, mark});
}

void OtherUserRelicItemBoxUI::OnCreate() {
  view_.button.action = [this] { OnSelect(); };
}

// Tells three cases apart: null is a closed slot with a lock and a dead button, an entry without a
// known relic is an open slot with a plain Normal frame, and a known relic gets its icon, mark and
// grade frame.
void OtherUserRelicItemBoxUI::OnUpdateView(const NetUserRelicShortInfo* info) {
  info_.reset();
  view_.button.SetInteractable(info != nullptr);
  view_.lock.Object().SetActive(info == nullptr);
  view_.active.SetActive(info != nullptr);
  if (!info) return;
  // Stored before the early return below, so an open slot without a relic can still be tapped and
  // is counted by OpenRelicSlots.
  info_ = *info;
  const GameData* data = Data();
  if (info->ItemNumber <= 0 || !data || !data->GetRelicItemConfig(info->ItemNumber)) {
    view_.icon.Object().SetActive(false);
    view_.gradeMark.SetPosition(0);
    view_.frame.SetSprite(ItemSprites::GradeFrame(ItemGradePosition::Normal));
    return;
  }
  const auto grade = static_cast<ItemGradePosition>(info->GradeLevel);
  view_.icon.Object().SetActive(true);
  view_.icon.SetSprite(ItemSprites::Relic(info->ItemNumber));
  view_.gradeMark.SetPosition(grade);
  view_.frame.SetSprite(ItemSprites::GradeFrame(grade));
}

void OtherUserRelicItemBoxUI::OnSelect() {
  if (!info_) return;
  const GameData* data = Data();
  // The config stays null for an open slot without a relic. The dialog is opened all the same,
  // since its Redraw copes with a null config.
  const RelicItemConfig* config = data && info_->ItemNumber > 0 ? data->GetRelicItemConfig(info_->ItemNumber) : nullptr;
  const auto grade = static_cast<ItemGradePosition>(info_->GradeLevel);
  // Captures the config pointer and the grade by value, so filling in the dialog does not depend
  // on this box or its info_.
  RelicDetailInfoDialog::Open([config, grade](RelicDetailInfoDialog& dialog) {
    dialog.InitItem(config, grade, RelicDetailInfoDialog::DisplayType::OtherUser);
  });
}

OtherUserStoneItemBoxUI& OtherUserStoneItemBoxUI::Build(const BoxParent& parent, std::string name) {
  const Box box = parent.Stack(std::move(name)).Size(kBoxSize, kBoxSize);
  Image& frame = *box.Picture("Frame", "", Image::Fit::Contain);
  Image& icon = *box.Icon("Icon", "", kStoneIcon).Anchor(0.5f, 0.45f);
  ItemGradeMarkUI& mark = ItemGradeMarkUI::Build(box, theme::kSmallGradeMark);
  mark.Object().Ui()->EditStyle().anchor = {0.5f, 0.88f};
  Label& level = BuildLevelPill(box, 0.5f, 0);
  ButtonControl& button = box.Tappable();
  return box.Add<OtherUserStoneItemBoxUI>(View{button, icon, frame, level, mark});
}

void OtherUserStoneItemBoxUI::OnCreate() {
  view_.button.action = [this] { OnSelect(); };
}

// The entry is copied, so the caller's pointer need not outlive the call. Null clears the copy and
// disables the button but leaves the pictures as they are; Redraw passes an existing entry for
// every box it shows.
void OtherUserStoneItemBoxUI::OnUpdateView(const NetUserNineStoneShortInfo* info) {
  info_.reset();
  view_.button.SetInteractable(info != nullptr);
  if (!info) return;
  info_ = *info;
  const auto grade = static_cast<ItemGradePosition>(info->GradeLevel);
  const GameData* data = Data();
  // An unknown stone loses just its icon. Frame, level and mark come from the entry itself and are
  // drawn anyway.
  const bool known = data && data->GetNineStoneItemConfig(info->ItemNumber);
  view_.icon.Object().SetActive(known);
  if (known) view_.icon.SetSprite(ItemSprites::NineStone(info->ItemNumber));
  view_.frame.SetSprite(ItemSprites::StoneGradeFrame(grade));
  view_.level.SetText(FormatText("Lv {0}", info->Level));
  view_.gradeMark.SetPosition(grade);
}

void OtherUserStoneItemBoxUI::OnSelect() {
  if (!info_) return;
  const GameData* data = Data();
  const NineStoneItemConfig* config = data ? data->GetNineStoneItemConfig(info_->ItemNumber) : nullptr;
  // Unlike a relic slot, a stone box has no empty state to show, so without a config no dialog
  // opens.
  if (!config) return;
  const auto grade = static_cast<ItemGradePosition>(info_->GradeLevel);
  const int level = info_->Level;
  NineStoneDetailDialog::Open([config, grade, level](NineStoneDetailDialog& dialog) {
    dialog.InitItem(config, grade, level, StoneDisplayType::OtherUser);
  });
}

SceneObject& OtherUserInfoDialog::Build(SceneObject& parent) { return BuildOtherUser(parent); }

void OtherUserInfoDialog::Open(const NetFightOtherUserInfo& info) {
  // The lambda holds its own copy of the info, and OnUpdateInfo copies it again into the dialog,
  // so the caller may drop its object after this call.
  DialogUISystem::Instance().OpenDialogWithTemplate<OtherUserInfoDialog>(
      kTemplate, kName, [info](OtherUserInfoDialog& dialog) { dialog.OnUpdateInfo(&info); });
}

void OtherUserInfoDialog::OnCreate() {
  view_.exit.action = [this] { CloseDialog(); };
}

// Stores the data without drawing it. It has to run before OnWillOpen, whose Redraw shows it; a
// call on a dialog that is already open needs a Redraw of its own.
void OtherUserInfoDialog::OnUpdateInfo(const NetFightOtherUserInfo* info) {
  info_ = info ? std::optional<NetFightOtherUserInfo>(*info) : std::nullopt;
}

void OtherUserInfoDialog::Redraw() {
  // Boxes from an earlier Redraw may outnumber the new entries. After five stones, a player with
  // three reuses boxes 0 to 2, while 3 and 4 stay hidden.
  for (OtherUserStoneItemBoxUI* box : stoneBoxes_) box->Object().SetActive(false);
  for (OtherUserRelicItemBoxUI* box : relicBoxes_) box->Object().SetActive(false);
  if (!info_) return;
  view_.heroIcon.SetSprite(ItemSprites::HeroRing(info_->HeroId));
  view_.templarsLevel.SetText(FormatText("{0}", info_->TemplarsLevel));
  view_.nickName.SetText(info_->NickName);
  view_.heroLevel.SetText(FormatText("HeroLv. {0}", info_->HeroLevel));
  for (size_t i = 0; i < info_->NineStone.size(); ++i) {
    // Earlier passes have filled the vector up to i, so at most one box is missing here and the
    // index below is in range. Names follow the index, Stone0 first.
    if (i == stoneBoxes_.size()) {
      stoneBoxes_.push_back(&OtherUserStoneItemBoxUI::Build(view_.stones, FormatText("Stone{0}", i)));
    }
    stoneBoxes_[i]->Object().SetActive(true);
    stoneBoxes_[i]->OnUpdateView(&info_->NineStone[i]);
  }
  const GameData* data = Data();
  // The number of slots comes from the configuration, not from the player's data, so closed slots
  // appear too. Without game data no relic box is shown.
  const int slots = data ? data->RelicSlotMaxCount() : 0;
  for (int i = 0; i < slots; ++i) {
    if (i == static_cast<int>(relicBoxes_.size())) {
      relicBoxes_.push_back(&OtherUserRelicItemBoxUI::Build(view_.relics, FormatText("Relic{0}", i)));
    }
    OtherUserRelicItemBoxUI& box = *relicBoxes_[static_cast<size_t>(i)];
    box.Object().SetActive(true);
    // Relics are keyed by slot index. A slot missing from the map is passed as null and drawn
    // locked, whereas an entry with item number 0 is an open, empty slot.
    const auto found = info_->Relic.find(i);
    box.OnUpdateView(found != info_->Relic.end() ? &found->second : nullptr);
  }
}

int OtherUserInfoDialog::ShownStones() const {
  int shown = 0;
  // Counts active boxes rather than the vector's size, which does not shrink when a player has
  // fewer stones.
  for (const OtherUserStoneItemBoxUI* box : stoneBoxes_) shown += box->Object().IsActive() ? 1 : 0;
  return shown;
}

int OtherUserInfoDialog::OpenRelicSlots() const {
  int open = 0;
  // Both tests are needed: a hidden box may still hold the entry of an earlier Redraw, and a
  // visible box without an entry is a locked slot.
  for (const OtherUserRelicItemBoxUI* box : relicBoxes_) open += box->Object().IsActive() && box->SrcItemInfo() ? 1 : 0;
  return open;
}

}  // namespace morvane
