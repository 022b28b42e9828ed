/*
 * Lists the part materials from the game data in a grid, with the player's count on each, and
 * describes the one tapped. The slots are view objects that last as long as the dialog, while
 * materials_ is filled anew on each update; both use the same index, which is also what selected_
 * holds. Each opening resets the choice and runs OnUpdateView, which fills the slots and ends in
 * Select to bring the detail in line.
 */
#include "heroes/hero/HeroConsumItemDialog.h"

#include "config/GameData.h"
#include "config/items/ItemConfigs.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/Engine.h"
#include "frame/data/Translations.h"
#include "frame/json/JsonMembers.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "frame/util/Util.h"
#include "heroes/model/HeroScreenServices.h"
#include "heroes/model/ItemSprites.h"
#include "heroes/widgets/DialogWindow.h"
#include "net/client/NetClientLogic.h"
#include "net/player/ItemRecords.h"

namespace morvane {
namespace {

constexpr int kColumns = 4;
constexpr float kDetailHeight = 190;

}  // namespace

// Used both for the first slots, made with the dialog, and for those OnUpdateView adds later, so
// the two kinds look alike. The select mark starts hidden.
HeroConsumItemDialog::Slot HeroConsumItemDialog::BuildSlot(const Box grid, int index) {
  const Box slot = grid.Stack(FormatText("Material{0}", index)).Size(theme::kCatalogueEntry, theme::kCatalogueEntry);
  Image& frame = *slot.Picture("Frame", ItemSprites::GradeFrame(ItemGradePosition::None), Image::Fit::Contain);
  Image& icon = *slot.Icon("Icon", "", theme::kMaterialIcon).Anchor(0.5f, 0.4f);
  Image& select = *slot.Picture("Select", theme::kOutline).Tint(theme::kGold);
  select.Object().SetActive(false);
  Label& count = *slot.Text("Count", "", TextRole::Small).AnchorY(1);
  return {slot.Tappable(), frame, icon, select, count};
}

namespace {

SceneObject& BuildConsumDialog(SceneObject& parent) {
  const auto [dialog, shell] = BuildDialogWindow(parent, HeroConsumItemDialog::kName, "Window");
  const Widget<Image> window = shell.Height(theme::kCatalogueHeight);
  window.Text("Title", Tr("main/page/hero/materials"), TextRole::Title);
  const Box grid =
      ContentOf(*window.Panel("Well", PanelStyle::Inset).Grow().List("List")).AsGrid(kColumns).Gap(theme::kRowGap);
  std::vector<HeroConsumItemDialog::Slot> slots;
  slots.reserve(HeroConsumItemDialog::kLeastSlots);
  for (int i = 0; i < HeroConsumItemDialog::kLeastSlots; ++i) slots.push_back(HeroConsumItemDialog::BuildSlot(grid, i));
  // Until a material is chosen its detail is hidden, and a hint shows in its place.
  const Box detailArea = window.Stack("DetailArea").Height(kDetailHeight);
  detailArea.Text("Hint", Tr("main/page/hero/materials hint"), TextRole::Caption).Wrap().Tint(theme::kMuted);
  const Widget<Image> detail = detailArea.Panel("Detail", PanelStyle::Card).AsRow();
  Image& detailIcon = *detail.Icon("Icon", "", theme::kChosenMaterialIcon);
  const Box texts = detail.Column("Texts").Grow().Gap(theme::kLineGap);
  Label& name = *texts.Text("Name", "", TextRole::Heading).Left();
  Label& usage = *texts.Text("Use", "", TextRole::Caption).Left().Wrap().Tint(theme::kGold);
  Label& desc = *texts.Text("Desc", "", TextRole::Caption).Left().Wrap();
  const Widget<ButtonControl> close =
      window.Button("Close", Tr("common/close"), ButtonStyle::Secondary).Width(theme::kDialogButtonWidth);
  dialog.Add<HeroConsumItemDialog>(
      HeroConsumItemDialog::View{grid, std::move(slots), detail.Group(), detailIcon, name, usage, desc, *close});
  return dialog.Object();
}

}  // namespace

SceneObject& HeroConsumItemDialog::Build(SceneObject& parent) { return BuildConsumDialog(parent); }

void HeroConsumItemDialog::Open() {
  DialogUISystem::Instance().OpenDialogWithTemplate<HeroConsumItemDialog>(kTemplate, kName);
}

void HeroConsumItemDialog::OnCreate() {
  // The action captures the index and not a reference to the slot, because view_.slots can grow
  // later and move its elements.
  for (size_t i = 0; i < view_.slots.size(); ++i) view_.slots[i].button.action = [this, i] { Select(i); };
  view_.close.action = [this] { CloseDialog(); };
}

void HeroConsumItemDialog::OnWillOpen() {
  selected_ = -1;
  OnUpdateView();
}

void HeroConsumItemDialog::OnUpdateView() {
  // The list holds pointers to the configuration's own items, so it is gathered again on each
  // update. Without game data it stays empty and the slots are all blank.
  materials_.clear();
  if (const GameData* data = Data()) {
    data->ForEachHeroPartsConsumableItem([this](const ConsumableItemConfig& item) { materials_.push_back(&item); });
  }
  const NetClientLogic* net = Net();
  // With 20 materials, 20 slots show and the loop below adds the four that the first 16 lack. With
  // 10, 16 show and the last six are blank and can't be tapped.
  const size_t shown = std::max(materials_.size(), static_cast<size_t>(kLeastSlots));
  while (view_.slots.size() < shown) {
    const size_t index = view_.slots.size();
    view_.slots.push_back(BuildSlot(view_.grid, static_cast<int>(index)));
    // OnCreate has already run by now, so a slot added here has to get its action here.
    view_.slots.back().button.action = [this, index] { Select(index); };
  }
  for (size_t i = 0; i < view_.slots.size(); ++i) {
    Slot& slot = view_.slots[i];
    // Slots are added but not removed, so one left over from a longer list is switched off.
    slot.button.Object().SetActive(i < shown);
    const ConsumableItemConfig* material = i < materials_.size() ? materials_[i] : nullptr;
    slot.button.SetInteractable(material != nullptr);
    slot.frame.Object().SetActive(material != nullptr);
    slot.icon.Object().SetActive(material != nullptr);
    slot.count.Object().SetActive(material != nullptr);
    slot.selectFrame.Object().SetActive(material && static_cast<int>(i) == selected_);
    if (!material) continue;
    IUserConsumableItem* owned = net ? net->GetConsumableItem(material->ItemNumber) : nullptr;
    // A player without a record of the material, or no connection object at all, counts as owning
    // none.
    const int count = owned ? owned->Count : 0;
    slot.count.SetText(FormatText("{0:N0}", count));
    slot.icon.SetSprite(ItemSprites::PartsMaterial(material->ItemNumber));
    // A material the player has run out of turns grey but can still be tapped for its description.
    slot.icon.SetGrey(count <= 0);
  }
  // SIZE_MAX lies beyond any list, so without a choice Select hides the detail and returns.
  Select(selected_ >= 0 ? static_cast<size_t>(selected_) : SIZE_MAX);
}

// An index without a material hides the detail and leaves selected_ as it was. The detail goes by
// its alpha, and the hint itself is not switched on or off.
void HeroConsumItemDialog::Select(size_t index) {
  const ConsumableItemConfig* material = index < materials_.size() ? materials_[index] : nullptr;
  view_.detail.SetAlpha(material ? 1 : 0);
  if (!material) return;
  // The old mark is cleared while selected_ still names it. On a second tap of the same slot the
  // mark goes off here and comes straight back on below, so this order matters.
  if (selected_ >= 0 && static_cast<size_t>(selected_) < view_.slots.size()) {
    view_.slots[static_cast<size_t>(selected_)].selectFrame.Object().SetActive(false);
  }
  selected_ = static_cast<int>(index);
  view_.slots[index].selectFrame.Object().SetActive(true);
  view_.detailIcon.SetSprite(ItemSprites::PartsMaterial(material->ItemNumber));
  view_.name.SetText(material->Name);
  std::string usage;
  material->ForEachPartsUsage([&usage](HeroPartsIDs part) {
    // The comma goes before each part but the first, so two parts read "A,B" with none at the end.
    // The translation key takes the part's enum name in lower case.
    if (!usage.empty()) usage += ",";
    usage += Tr("consum usage/heroparts/" + Util::ToLower(EnumName(part)));
  });
  view_.usage.SetText(usage + " " + Tr("main/page/hero/parts recipe consum"));
  view_.desc.SetText(material->Desc);
}

}  // namespace morvane
