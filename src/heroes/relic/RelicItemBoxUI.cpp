#include "heroes/relic/RelicItemBoxUI.h"

#include "config/GameData.h"
#include "config/items/RelicConfigs.h"
#include "engine/base/TextFormat.h"
#include "frame/data/Translations.h"
#include "heroes/model/HeroScreenServices.h"
#include "heroes/model/ItemSprites.h"
#include "heroes/widgets/ItemGradeMarkUI.h"
#include "net/client/NetClientLogic.h"

namespace morvane {
namespace {

constexpr float kBoxSize = 150;
// The relic's picture, clear of the grade marks along the frame's top.
constexpr float kIconSize = kBoxSize - 44;
constexpr float kLockSize = 40;
// Keeps the count inside the frame's rim.
constexpr float kCountInset = 18;
// The count sits lower than it stands in from the sides.
constexpr float kCountLift = 0.7f;

}  // namespace

RelicItemBoxUI& RelicItemBoxUI::Build(const BoxParent& parent, std::string name, bool deck) {
  const Box box = parent.Stack(std::move(name)).Size(kBoxSize, kBoxSize);
  Image& frame = *box.Picture("Frame", ItemSprites::GradeFrame(ItemGradePosition::None), Image::Fit::Contain);
  Image& icon = *box.Icon("Icon", "", kIconSize).Anchor(0.5f, 0.5f);
  // The grade marks run along the top edge and the count sits in the bottom corner, so that six marks and a
  // five-digit count never meet.
  ItemGradeMarkUI& mark = ItemGradeMarkUI::Build(box, theme::kRelicBoxGradeMark);
  mark.Object().Ui()->EditStyle().anchor = {0.5f, 0.05f};
  Image* lock = nullptr;
  // Small and high, so that two lines of the unlock count fit under it when the deck's row narrows the boxes.
  if (deck) lock = &*box.Icon("Lock", "sprites/ui/icon/lock", kLockSize).Anchor(0.5f, 0.1f);
  Label& count = *box.Text("Count", "", TextRole::Small)
                      .Anchor(deck ? 0.5f : 1, 1)
                      .Margin(kCountInset, 0, kCountInset, kCountInset * kCountLift)
                      .Wrap();
  ButtonControl& button = box.Tappable();
  return box.Add<RelicItemBoxUI>(View{button, frame, icon, count, mark, lock});
}

void RelicItemBoxUI::OnCreate() {
  view_.button.action = [this] {
    if (OnSelectAction) OnSelectAction(*this);
  };
}

void RelicItemBoxUI::DoCleanup() {
  ItemNumber = -1;
  ItemConfig = nullptr;
  SlotInfo.reset();
  view_.icon.SetSprite(nullptr);
  view_.count.SetText("");
}

void RelicItemBoxUI::InitItem(int itemNumber) {
  ItemNumber = itemNumber;
  const GameData* data = Data();
  ItemConfig = data && itemNumber > 0 ? data->GetRelicItemConfig(itemNumber) : nullptr;
}

void RelicItemBoxUI::InitSlot(int slotIndex) {
  SlotIndex = slotIndex;
  const NetClientLogic* net = Net();
  SlotInfo = net ? net->GetAtRelicDeckSlot(slotIndex) : std::nullopt;
  InitItem(SlotInfo ? SlotInfo->ItemNumber : -1);
}

void RelicItemBoxUI::UpdateItemView() {
  const bool shown = ItemConfig != nullptr;
  view_.button.SetInteractable(shown);
  view_.icon.Object().SetActive(shown);
  view_.gradeMark.SetVisibility(shown);
  view_.frame.SetSprite(ItemSprites::GradeFrame(ItemGradePosition::None));
  if (!shown) {
    view_.count.SetText("");
    view_.gradeMark.SetPosition(0);
    return;
  }
  const NetClientLogic* net = Net();
  IUserRelicItem* owned = net ? net->GetRelicItem(ItemNumber) : nullptr;
  const ItemGradePosition grade = owned ? owned->GradePosition() : ItemGradePosition::None;
  view_.icon.SetSprite(ItemSprites::Relic(ItemNumber));
  view_.gradeMark.SetPosition(grade);
  view_.count.SetText(FormatText("<size=25>{0:N0}</size>", owned ? owned->Count : 0));
  view_.frame.SetSprite(ItemSprites::GradeFrame(grade));
  view_.icon.SetGrey(grade == ItemGradePosition::None);
}

void RelicItemBoxUI::OnUpdateView() {
  UpdateItemView();
  if (!IsDeck()) return;
  const bool open = SlotInfo && !SlotInfo->Lock;
  view_.lock->Object().SetActive(!open);
  if (open) {
    view_.button.SetInteractable(true);
    if (!ItemConfig) view_.count.SetText("");
    return;
  }
  view_.button.SetInteractable(false);
  const GameData* data = Data();
  const auto cost = data ? data->GetAtRelicSlotCost(SlotIndex) : std::nullopt;
  view_.count.SetText(cost ? Tr("main/page/relic/deck unlock", cost->UnLockKillCount) : "");
}

}  // namespace morvane
