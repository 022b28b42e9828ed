/*
 * Builds the row of part slots and keeps at most one of them selected. A tap runs from the box's
 * button through the box's OnSelectAction into the group's Select, which moves the outline and
 * then tells the group's own listener. InitPartItemGroupUI has to give the boxes their hero and
 * part before they can look up a record; after that OnUpdateView redraws them from the client's
 * current data.
 */
#include "heroes/hero/HeroPartsItemGroupUI.h"

#include "config/GameData.h"
#include "config/items/HeroPartsConfigs.h"
#include "engine/base/TextFormat.h"
#include "heroes/model/HeroScreenServices.h"
#include "heroes/model/ItemSprites.h"
#include "heroes/widgets/ItemGradeMarkUI.h"
#include "net/client/NetClientLogic.h"
#include "net/player/HeroRecords.h"

namespace morvane {
namespace {

// InitPartItemGroupUI casts the slot index to HeroPartsIDs, so slot i shows the part kind whose
// enum value is i.
constexpr int kPartSlots = 5;
constexpr float kBoxSize = 118;
// The part's picture, raised above the level under it.
constexpr float kPartIcon = kBoxSize - 26;
constexpr float kLevelHeight = 30;

}  // namespace

HeroPartsItemGroupUI& HeroPartsItemGroupUI::Build(const BoxParent& parent) {
  const Box row = parent.Row("Parts").Justify(0.5f).Gap(theme::kRowGap);
  std::vector<HeroPartsItemBoxUI*> boxes;
  // Each box is 118 wide and 148 high: the square frame plus 30 for the level.
  for (int i = 0; i < kPartSlots; ++i) {
    // The frame sits at the top with the grade marks along its upper edge; the level reads below it.
    const Box box = row.Stack(FormatText("Part{0}", i)).Size(kBoxSize, kBoxSize + kLevelHeight);
    // The socket stays when the slot is empty and its frame, picture and grade marks are hidden.
    box.Panel("Socket", PanelStyle::Inset).Size(kBoxSize, kBoxSize).AnchorY(0);
    Image& frame = *box.Picture("Frame", ItemSprites::GradeFrame(ItemGradePosition::None), Image::Fit::Contain)
                        .Size(kBoxSize, kBoxSize)
                        .AnchorY(0);
    Image& icon = *box.Icon("Icon", "", kPartIcon).Anchor(0.5f, 0.3f);
    Image& select = *box.Picture("Select", theme::kOutline).Tint(theme::kGold).Size(kBoxSize, kBoxSize).AnchorY(0);
    select.Object().SetActive(false);
    ItemGradeMarkUI& mark = ItemGradeMarkUI::Build(box, theme::kPartGradeMark);
    mark.Object().Ui()->EditStyle().anchor = {0.5f, 0.03f};
    Label& level = *box.Text("LevelText", "", TextRole::Small).AnchorY(1);
    const Box badge = box.Badge("Badge");
    ButtonControl& button = box.Tappable();
    boxes.push_back(&box.Add<HeroPartsItemBoxUI>(
        HeroPartsItemBoxUI::View{button, frame, icon, select, mark, level, badge.Object()}));
  }
  return row.Add<HeroPartsItemGroupUI>(std::move(boxes));
}

void HeroPartsItemGroupUI::OnCreate() {
  // The group takes over the OnSelectAction of its boxes. Outside code should listen on the
  // group's; replacing a box's would bypass Select and leave selected_ out of date.
  for (HeroPartsItemBoxUI* box : boxes) box->OnSelectAction = [this](HeroPartsItemBoxUI& tapped) { Select(tapped); };
}

void HeroPartsItemGroupUI::InitPartItemGroupUI(int hero) {
  for (size_t i = 0; i < boxes.size(); ++i) {
    // Hero and part must be set before UpdateView, which finds the record by them.
    boxes[i]->HeroUniqNumber = hero;
    boxes[i]->PartsItemId = static_cast<HeroPartsIDs>(i);
    boxes[i]->OnSelectState(false);
    boxes[i]->UpdateView();
  }
  selected_ = nullptr;
}

void HeroPartsItemGroupUI::OnUpdateView() {
  for (HeroPartsItemBoxUI* box : boxes) box->UpdateView();
}

// A second tap on the selected box does nothing and does not reach the listener. The listener is
// called last, when the outline and selected_ already agree.
void HeroPartsItemGroupUI::Select(HeroPartsItemBoxUI& box) {
  if (selected_ == &box) return;
  if (selected_) selected_->OnSelectState(false);
  selected_ = &box;
  box.OnSelectState(true);
  if (OnSelectAction) OnSelectAction(box);
}

// Clears the selection without calling the listener. After this the same box can be tapped and
// reported again.
void HeroPartsItemGroupUI::OnNoneSelectPartItem() {
  if (selected_) selected_->OnSelectState(false);
  selected_ = nullptr;
}

void HeroPartsItemBoxUI::OnCreate() {
  view_.button.action = [this] {
    if (OnSelectAction) OnSelectAction(*this);
  };
}

void HeroPartsItemBoxUI::OnSelectState(bool selected) {
  selected_ = selected;
  view_.select.Object().SetActive(selected);
}

void HeroPartsItemBoxUI::UpdateView() {
  view_.select.Object().SetActive(selected_);
  const NetClientLogic* net = Net();
  const GameData* data = Data();
  IUserHeroPartsItemInfo* record = net ? net->GetHeroPartsItemInfo(HeroUniqNumber, PartsItemId) : nullptr;
  // An empty slot and a record whose item has no config look the same: the config is null and only
  // the socket stays.
  const HeroPartsItemConfig* config = record && data ? data->GetHeroPartsItem(record->ItemNumber) : nullptr;
  view_.icon.Object().SetActive(config != nullptr);
  view_.frame.Object().SetActive(config != nullptr);
  view_.gradeMark.Object().SetActive(config != nullptr);
  if (config) {
    view_.icon.SetSprite(ItemSprites::HeroPart(config->ItemUniqNum));
    view_.frame.SetSprite(ItemSprites::GradeFrame(config->Grade));
    view_.gradeMark.SetPosition(config->Grade);
    view_.level.Object().SetActive(true);
    // At or above the top level the number gives way to a word: with MaxLevel 10, level 9 reads
    // "Lv.9" and level 10 reads "MAX".
    view_.level.SetText(record->Level >= config->MaxLevel ? "MAX" : FormatText("Lv.{0}", record->Level));
  } else {
    view_.level.Object().SetActive(false);
  }
  // The badge does not depend on the config, so an empty slot can show it too.
  view_.badge.SetActive(net && net->IsEnableCreatePartsItem(HeroUniqNumber, PartsItemId));
}

}  // namespace morvane
