/*
 * Shows the stone or stone group equipped for one symbol, and what could take its place.
 * InitNinestoneOverlayUI chooses the plain or the group layout from the stone in the slot.
 * OnUpdateView then hides all boxes and rows and fills them again from the player's records and
 * the config. Boxes and rows are built on demand and reused, so a redraw must activate the ones it
 * needs. While enabled, the overlay also redraws on each equip event. Taps lead to the detail
 * dialog, and a group's button leads to the dialog that asks for the price.
 */
#include "heroes/stone/NineStoneOverlayDialog.h"

#include <algorithm>

#include "config/GameData.h"
#include "config/items/NineStoneConfigs.h"
#include "engine/base/TextFormat.h"
#include "engine/rig/RigGraphic.h"
#include "engine/scene/Engine.h"
#include "frame/data/Translations.h"
#include "frame/layout/ScreenLayout.h"
#include "frame/ui/popups/CommonGuidPopupDialog.h"
#include "heroes/model/HeroScreenServices.h"
#include "heroes/model/ItemSprites.h"
#include "heroes/stone/NineStoneDetailDialog.h"
#include "heroes/stone/NineStoneEquipCancelDialog.h"
#include "heroes/stone/StoneItemBoxUI.h"
#include "heroes/widgets/DialogWindow.h"
#include "net/client/NetClientLogic.h"
#include "net/player/NineStoneRecords.h"

namespace morvane {
namespace {

constexpr float kTitleSize = 64;
constexpr float kScoreHeight = 64;
constexpr float kAuraScale = 1.8f;
constexpr float kGuideIconShare = 0.56f;
constexpr const char* kAuraRig = "sprites/ninestone/aura";
constexpr const char* kGroupGuideKey = "main/page/stone/group guide";

SceneObject& BuildStoneOverlay(SceneObject& parent) {
  const auto [screen, column, top, back] = BuildOverlayFrame(parent, NineStoneOverlayDialog::kName);
  const Widget<Image> ribbon = top.TitleBar("Ribbon").AsRow().Justify(0.5f);
  const Box titleArt = ribbon.Stack("TitleArt").Size(kTitleSize, kTitleSize);
  // The aura comes before the title image in the stack so that it lies behind it.
  const Box aura = titleArt.Stack("Skeleton").Floating();
  aura.Object().scale = {kAuraScale, kAuraScale};
  RigGraphic& skeleton = aura.Add<RigGraphic>();
  skeleton.Load(kAuraRig, "glow");
  Image& title = *titleArt.Icon("TitleImage", "", kTitleSize).Anchor(0.5f, 0.5f);
  Label& groupName = *ribbon.Text("GroupName", "", TextRole::Title);
  // The guide button's place stays when it is hidden, so the title keeps the middle.
  const Box corner = top.Stack("Balance").Width(theme::kTouchSize);
  const Box guideFace = corner.Icon("GuideButton", "sprites/ui/button_round", theme::kTouchSize);
  guideFace.Icon("Icon", "sprites/ui/icon/help", theme::kTouchSize * kGuideIconShare);
  ButtonControl& guide = guideFace.Add<CommonGuideButton>(kGroupGuideKey);
  // What the number is: every line of this kind scores it on the slot machine.
  const Widget<Image> scorePanel =
      column.Panel("Score", PanelStyle::Pill).Height(kScoreHeight).AsRow().Justify(0.5f).Gap(theme::kGap);
  scorePanel.Text("Caption", Tr("main/page/stone/line score"), TextRole::Body).Tint(theme::kMuted);
  Label& score = *scorePanel.Text("Text", "", TextRole::Large).Tint(theme::kGold);

  const Box content = ContentOf(*column.List("Content")).Gap(theme::kGap);
  const Widget<Image> equippedPanel = content.Panel("Equipped", PanelStyle::Card);
  equippedPanel.Text("Title", Tr("main/page/stone/equipped"), TextRole::Heading).Left();
  const Box equipped = equippedPanel.Row("Boxes").Justify(0.5f).Gap(theme::kPortraitGap);

  // Both layouts are built here, the plain one and the group one below; OnUpdateView shows one of
  // them according to isDependency_.
  const Widget<Image> plain = content.Panel("NoneDependencyView", PanelStyle::Card);
  plain.Text("Title", Tr("main/page/stone/owned"), TextRole::Heading).Left();
  const Box available = plain.Grid("Boxes", 4).Gap(theme::kRowGap);

  const Box dependency = content.Column("DependencyView").Gap(theme::kGap);
  dependency.Text("Title", Tr("main/page/stone/groups"), TextRole::Heading).Left();
  const Box groups = dependency.Column("Groups").Gap(theme::kGap);
  const UiRect& toastBand = BuildToastBand(column);
  screen
      .Add<NineStoneOverlayDialog>(NineStoneOverlayDialog::View{title, groupName, score, equipped, available, groups,
                                                                dependency.Object(), plain.Object(), *back, guide,
                                                                skeleton})
      .SetToastBand(toastBand);
  return screen.Object();
}

}  // namespace

StoneGroup& StoneGroup::Build(const BoxParent& parent, std::string name) {
  const Widget<Image> row = parent.Panel(std::move(name), PanelStyle::Card).AsRow().Gap(theme::kGap);
  std::vector<StoneItemBoxUI*> boxes;
  boxes.reserve(kGroupBoxes);
  // The row has a fixed three boxes; OnUpdateView hides those that a smaller group does not need.
  for (int i = 0; i < kGroupBoxes; ++i) {
    boxes.push_back(
        &StoneItemBoxUI::Build(row, FormatText("Stone{0}", i), StoneItemBoxUI::Kind::Group, theme::kGroupStoneBox));
  }
  const Widget<ButtonControl> equip =
      row.Button("Equip", Tr("main/page/stone/equip group"), ButtonStyle::Primary).Grow();
  return row.Add<StoneGroup>(View{*equip, std::move(boxes)});
}

void StoneGroup::OnCreate() {
  // The owner's handler runs first, then the row redraws itself without waiting for any dialog the
  // handler has opened.
  view_.equip.action = [this] {
    if (OnEquipAction) OnEquipAction(*this);
    OnUpdateView();
  };
  for (StoneItemBoxUI* box : view_.boxes) {
    // OnSelectAction is looked up at the time of the tap, so the owner can set it after Build, as
    // UpdateDependency does.
    box->OnSelectAction = [this](StoneItemBoxUI& tapped) {
      if (OnSelectAction) OnSelectAction(tapped);
    };
  }
}

// Fills the row from the group's member list. The equip button works only if the group is known
// and each stone shown is ACTIVE: with two ACTIVE stones out of three, it is grey and takes no
// taps.
void StoneGroup::OnUpdateView() {
  bool canEquip = true;
  const GameData* data = Data();
  const NineStoneDependencyGroup* group = data ? data->GetNineStoneDependencyGroup(DependencyGroupNum) : nullptr;
  size_t i = 0;
  if (group) {
    for (const int number : group->Dependency) {
      if (i >= view_.boxes.size()) break;
      StoneItemBoxUI& box = *view_.boxes[i++];
      box.Object().SetActive(true);
      box.InitItem(number);
      box.OnUpdateView();
      if (box.StoneState != StoneItemBoxUI::STONESTATE::ACTIVE) canEquip = false;
    }
  }
  // Hides the boxes past the last member. For an unknown group i is still 0, so all three go.
  for (; i < view_.boxes.size(); ++i) view_.boxes[i]->Object().SetActive(false);
  // canEquip starts as true and stays so when no group was found, which is why the group itself is
  // tested too.
  view_.equip.SetInteractable(group && canEquip);
  view_.equip.Object().Get<Image>()->SetGrey(!(group && canEquip));
}

// Turns the row into a placeholder. The number -1 makes OnEquipGroupStone return early, and the
// boxes are activated again because a reused row may have had some hidden by OnUpdateView.
void StoneGroup::SetEmptyGroup() {
  DependencyGroupNum = -1;
  view_.equip.SetInteractable(false);
  view_.equip.Object().Get<Image>()->SetGrey(true);
  for (StoneItemBoxUI* box : view_.boxes) {
    box->Object().SetActive(true);
    box->InitItem(-1);
    box->OnUpdateView();
  }
}

SceneObject& NineStoneOverlayDialog::Build(SceneObject& parent) { return BuildStoneOverlay(parent); }

void NineStoneOverlayDialog::Open(NineStoneIds id, std::function<void()> fillIn, std::function<void()> onClose) {
  // The kind must be set before OnWillOpen draws the overlay, since OnUpdateView reads kind_ and
  // isDependency_.
  OpenOverlay<NineStoneOverlayDialog>(
      std::move(fillIn), [id](NineStoneOverlayDialog& overlay) { overlay.InitNinestoneOverlayUI(id); },
      std::move(onClose));
}

void NineStoneOverlayDialog::OnCreate() {
  view_.back.action = [this] { CloseDialog(); };
  // The guide stays hidden until OnUpdateView finds that the group layout is in use.
  view_.guide.Object().SetActive(false);
  view_.skeleton.SetEnabled(false);
}

void NineStoneOverlayDialog::OnEnable() {
  view_.skeleton.SetEnabled(false);
  // The subscription is keyed by this object, and OnDisable removes it with the same key, so a
  // disabled overlay gets no redraws.
  if (NetClientLogic* net = Net()) net->OnUpdateNineStoneItemEquip().Subscribe(this, [this] { OnUpdateView(); });
}

void NineStoneOverlayDialog::OnOpen() { view_.skeleton.SetEnabled(true); }

void NineStoneOverlayDialog::OnWillClose() { view_.skeleton.SetEnabled(false); }

void NineStoneOverlayDialog::OnDisable() {
  view_.skeleton.SetEnabled(false);
  HideAll();
  if (NetClientLogic* net = Net()) net->OnUpdateNineStoneItemEquip().Unsubscribe(this);
}

// Boxes and rows are hidden, not destroyed. BoxAt and the row helper in UpdateDependency activate
// again the ones a redraw uses, so no old stone stays visible when there are fewer than before.
void NineStoneOverlayDialog::HideAll() {
  for (StoneItemBoxUI* box : equippedBoxes_) box->Object().SetActive(false);
  for (StoneItemBoxUI* box : availableBoxes_) box->Object().SetActive(false);
  for (StoneGroup* row : groupRows_) row->Object().SetActive(false);
}

// Settles the layout for this opening; OnUpdateView reuses the answer and does not work it out
// again. A slot without a stone, or a stone without a config, gets the plain layout.
void NineStoneOverlayDialog::InitNinestoneOverlayUI(NineStoneIds id) {
  kind_ = id;
  const NetClientLogic* net = Net();
  const GameData* data = Data();
  IUserNineStoneItem* stone = net ? net->GetNineStoneItemAtSlot(id) : nullptr;
  const NineStoneItemConfig* config = stone && data ? data->GetNineStoneItemConfig(stone->ItemNumber) : nullptr;
  isDependency_ = config && config->IsDependency();
}

// Returns the box at a position in the list, building boxes until that position exists. With two
// boxes and index 3 it builds Stone2 and Stone3 and returns Stone3. Only the returned box is
// activated, so callers ask for each position they want shown. The index is a place in the list,
// not an item number.
StoneItemBoxUI& NineStoneOverlayDialog::BoxAt(std::vector<StoneItemBoxUI*>& boxes, Box parent, size_t index) {
  while (boxes.size() <= index) {
    StoneItemBoxUI& box = StoneItemBoxUI::Build(parent, FormatText("Stone{0}", boxes.size()),
                                                StoneItemBoxUI::Kind::Group, theme::kListStoneBox);
    box.OnSelectAction = [this](StoneItemBoxUI& tapped) { OnStone(tapped); };
    boxes.push_back(&box);
  }
  StoneItemBoxUI& box = *boxes[index];
  box.Object().SetActive(true);
  return box;
}

void NineStoneOverlayDialog::OnUpdateView() {
  HideAll();
  view_.title.SetSprite(ItemSprites::NineStoneTitle(kind_));
  view_.groupName.SetText(GameData::GetNineStoneGroupName(kind_));
  view_.dependencyView.SetActive(isDependency_);
  view_.plainView.SetActive(!isDependency_);
  view_.guide.Object().SetActive(isDependency_);
  const NetClientLogic* net = Net();
  const GameData* data = Data();
  IUserNineStoneItem* stone = net ? net->GetNineStoneItemAtSlot(kind_) : nullptr;
  const NineStoneItemConfig* config = stone && data ? data->GetNineStoneItemConfig(stone->ItemNumber) : nullptr;
  // The title, name and layout are already set, so an empty slot still shows its symbol, with no
  // boxes below. Past this check net and data cannot be null, because stone was found through net
  // and config through data.
  if (!stone || !config) return;
  isDependency_ ? UpdateDependency(*net, *data, *config) : UpdatePlain(*net, *stone, *config);
}

void NineStoneOverlayDialog::UpdatePlain(const NetClientLogic& net, const IUserNineStoneItem& stone,
                                         const NineStoneItemConfig& config) {
  // The score adds the stone's value for its grade to the bonus of the kind: 10 and 3 would show
  // as "x 13".
  view_.score.SetText(FormatText("x {0}", config.GetLineScore(stone.Grade()) + net.GetNineStoneBonusLineScore(kind_)));
  StoneItemBoxUI& equipped = BoxAt(equippedBoxes_, view_.equipped, 0);
  equipped.InitItem(stone.ItemNumber);
  equipped.OnUpdateView();
  size_t shown = 0;
  net.ForEachNineStoneItem(kind_, [&](IUserNineStoneItem& owned) {
    // The stone in use already has its own box above, so it is left out of this list.
    if (owned.Using) return;
    StoneItemBoxUI& box = BoxAt(availableBoxes_, view_.available, shown++);
    box.InitItem(owned.ItemNumber);
    box.OnUpdateView();
  });
  // Fills the list up to four places with empty boxes. One spare stone gets three of them; four or
  // more get none.
  while (shown < static_cast<size_t>(DefaultStoneAmount)) {
    StoneItemBoxUI& box = BoxAt(availableBoxes_, view_.available, shown++);
    box.InitItem(-1);
    box.OnUpdateView();
  }
}

// Draws the equipped group, then a row for each other group. The members come from the config of
// the stone in this slot, so any stone of the group leads to the same list.
void NineStoneOverlayDialog::UpdateDependency(const NetClientLogic& net, const GameData& data,
                                              const NineStoneItemConfig& config) {
  std::vector<std::pair<const NineStoneItemConfig*, IUserNineStoneItem*>> members;
  config.ForEachDependencyItem([&](int number) {
    const NineStoneItemConfig* member = data.GetNineStoneItemConfig(number);
    IUserNineStoneItem* owned = net.GetNineStoneItem(number);
    // A member counts only if it has a config and the player owns it; the others get neither a box
    // nor a score.
    if (member && owned) members.emplace_back(member, owned);
  });
  // Sorting by kind gives a fixed order, and since boxes and scores are filled in the same loop,
  // each number stands in the order of its stone.
  std::ranges::sort(members, [](const auto& a, const auto& b) { return a.first->Id < b.first->Id; });
  std::string scores;
  for (size_t i = 0; i < members.size(); ++i) {
    StoneItemBoxUI& box = BoxAt(equippedBoxes_, view_.equipped, i);
    box.InitItem(members[i].second->ItemNumber);
    box.OnUpdateView();
    const int score = members[i].first->GetLineScore(members[i].second->Grade()) +
                      net.GetNineStoneBonusLineScore(members[i].first->Id);
    // Only the first score goes without a leading space: 10, 12 and 8 become "x10 x12 x8".
    scores += FormatText(i == 0 ? "x{0}" : " x{0}", score);
  }
  view_.score.SetText(scores);
  size_t rows = 0;
  // Hands out the next row and builds one only when all existing rows are taken. The callbacks are
  // set once, at building, and stay with the row through later redraws.
  const auto row = [this, &rows]() -> StoneGroup& {
    if (rows == groupRows_.size()) {
      StoneGroup& group = StoneGroup::Build(view_.groups, FormatText("Group{0}", rows));
      group.OnSelectAction = [this](StoneItemBoxUI& tapped) { OnStone(tapped); };
      group.OnEquipAction = [this](StoneGroup& tapped) { OnEquipGroupStone(tapped); };
      groupRows_.push_back(&group);
    }
    StoneGroup& group = *groupRows_[rows++];
    group.Object().SetActive(true);
    return group;
  };
  data.ForEachNineStoneGroupConfig([&](const NineStoneDependencyGroup& group) {
    // The equipped group is already shown above. If one other group remains, the loop after this
    // adds one empty row to reach the least number of two.
    if (group.GroupNumber == config.DependencyGroupNum) return;
    StoneGroup& shown = row();
    shown.InitStoneGroup(group.GroupNumber);
    shown.OnUpdateView();
  });
  while (rows < static_cast<size_t>(DefaultGroupAmount)) row().SetEmptyGroup();
}

void NineStoneOverlayDialog::OnStone(StoneItemBoxUI& box) {
  if (!box.ItemConfig) return;
  const NineStoneItemConfig* config = box.ItemConfig;
  // The player can level up or grade up a stone in that dialog, and the overlay itself listens
  // only for equips, so it redraws when the dialog closes. The config pointer is captured rather
  // than the box, which a redraw may give to another stone.
  NineStoneDetailDialog::Open(
      [config](NineStoneDetailDialog& dialog) { dialog.InitItem(config, StoneDisplayType::MainLobby); },
      Bind(this, [this] { OnUpdateView(); }));
}

void NineStoneOverlayDialog::OnEquipGroupStone(StoneGroup& row) {
  const GameData* data = Data();
  const NetClientLogic* net = Net();
  // A placeholder row carries -1 and stops here.
  if (row.DependencyGroupNum <= 0 || !data || !net) return;
  const NineStoneDependencyGroup* group = data->GetNineStoneDependencyGroup(row.DependencyGroupNum);
  if (!group) return;
  // The group's first stone stands for the whole group: the price dialog sees that it belongs to a
  // dependency group and asks the group's price.
  const int first = group->GetAt(0);
  if (!data->GetNineStoneItemConfig(first) || !net->GetNineStoneItem(first)) return;
  // No callback is needed, since the equip event subscribed to in OnEnable redraws the overlay.
  NineStoneEquipCancelDialog::Open(first, nullptr);
}

}  // namespace morvane
