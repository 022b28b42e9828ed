/*
 * Shows which relics or nine stones a gacha can give, in two scrolling grids whose entries open a
 * detail dialog. Build lays out the window once and hands its parts to the dialog in a View;
 * OnWillOpen fills the grid from the game data on each opening. Both dialogs draw their entries
 * from Entry, which creates buttons on demand and reuses them, so entries left over from a longer
 * list must be hidden.
 */
#include "heroes/gacha/GachaPoolPopups.h"

#include "config/GameData.h"
#include "config/items/GachaConfigs.h"
#include "config/items/NineStoneConfigs.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/Engine.h"
#include "engine/ui/ScrollView.h"
#include "frame/data/Translations.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "heroes/model/HeroScreenServices.h"
#include "heroes/model/ItemSprites.h"
#include "heroes/relic/RelicDetailInfoDialog.h"
#include "heroes/stone/NineStoneDetailDialog.h"
#include "heroes/widgets/DialogWindow.h"

namespace morvane {
namespace {

constexpr int kColumns = 4;

DialogWindow PoolWindow(SceneObject& parent, std::string name, std::string_view title) {
  const DialogWindow made = BuildDialogWindow(parent, std::move(name), "MainView");
  made.window.Height(theme::kCatalogueHeight).Text("Title", Tr(title), TextRole::Title);
  return made;
}

// Gives the entry at `index`, creating those missing up to it, and switches it on. With three
// entries present, index 5 adds Item3, Item4 and Item5. Entries are kept for later openings, so
// the caller must set everything that differs between items and hide those it does not use.
ButtonControl& Entry(std::vector<ButtonControl*>& entries, Box grid, size_t index) {
  while (entries.size() <= index) {
    const Box entry =
        grid.Stack(FormatText("Item{0}", entries.size())).Size(theme::kCatalogueEntry, theme::kCatalogueEntry);
    // Starts with the frame for no grade. The stone pool replaces it for each item; the relic pool
    // leaves it.
    entry.Picture("Frame", ItemSprites::GradeFrame(ItemGradePosition::None), Image::Fit::Contain);
    entry.Icon("Icon", "", theme::kCatalogueIcon).Anchor(0.5f, 0.5f);
    // The list holds pointers to the buttons, so growing it does not disturb a reference returned
    // earlier.
    entries.push_back(&entry.Tappable());
  }
  ButtonControl& entry = *entries[index];
  entry.Object().SetActive(true);
  return entry;
}

SceneObject& BuildRelicPool(SceneObject& parent) {
  const auto [dialog, window] = PoolWindow(parent, RelicGachaItemPopupDialog::kName, "main/page/gacha/relic pool");
  // Both captions are built, and OnWillOpen shows the one that fits the chosen pool.
  const Box jewel = window.Text("JewelGachaDesc", Tr("main/page/gacha/relic pool jewel"), TextRole::Caption).Wrap();
  const Box gold = window.Text("GoldGachaDesc", Tr("main/page/gacha/relic pool gold"), TextRole::Caption).Wrap();
  const Box items =
      ContentOf(*window.Panel("Well", PanelStyle::Inset).Grow().List("ItemView")).AsGrid(kColumns).Gap(theme::kRowGap);
  const Widget<ButtonControl> close =
      window.Button("Close", Tr("common/close"), ButtonStyle::Secondary).Width(theme::kDialogButtonWidth);
  // The View is filled by position: the jewel caption must come before the gold one, or the two
  // would be swapped.
  dialog.Add<RelicGachaItemPopupDialog>(RelicGachaItemPopupDialog::View{items, jewel.Object(), gold.Object(), *close});
  return dialog.Object();
}

SceneObject& BuildStonePool(SceneObject& parent) {
  const auto [dialog, window] = PoolWindow(parent, NineStoneGachaItemPopupDialog::kName, "main/page/gacha/stone pool");
  const Box items =
      ContentOf(*window.Panel("Well", PanelStyle::Inset).Grow().List("ItemList")).AsGrid(kColumns).Gap(theme::kRowGap);
  const Widget<ButtonControl> close =
      window.Button("Close", Tr("common/close"), ButtonStyle::Secondary).Width(theme::kDialogButtonWidth);
  dialog.Add<NineStoneGachaItemPopupDialog>(NineStoneGachaItemPopupDialog::View{items, *close});
  return dialog.Object();
}

}  // namespace

SceneObject& RelicGachaItemPopupDialog::Build(SceneObject& parent) { return BuildRelicPool(parent); }

void RelicGachaItemPopupDialog::Open(bool isJewelGacha) {
  DialogUISystem::Instance().OpenDialogWithTemplate<RelicGachaItemPopupDialog>(
      kTemplate, kName, [isJewelGacha](RelicGachaItemPopupDialog& dialog) { dialog.Init(isJewelGacha); });
}

void RelicGachaItemPopupDialog::OnCreate() {
  view_.close.action = [this] { CloseDialog(); };
}

void RelicGachaItemPopupDialog::OnWillOpen() {
  // Hides every entry first, and the loop switches on those it needs. After a pool of 12, a pool
  // of 8 leaves the last four hidden. Without game data the grid stays empty.
  for (ButtonControl* entry : entries_) entry->Object().SetActive(false);
  const GameData* data = Data();
  if (!data) return;
  const std::vector<int>& pool =
      jewel_ ? data->RelicGachaConfigs().JewelGachaItemRange() : data->RelicGachaConfigs().GoldGachaItemRange();
  for (size_t i = 0; i < pool.size(); ++i) {
    ButtonControl& entry = Entry(entries_, view_.items, i);
    const int item = pool[i];
    entry.Object().Find("Icon")->Get<Image>()->SetSprite(ItemSprites::Relic(item));
    // Replaces the action from an earlier opening, since the same button may now stand for another
    // relic. It keeps only the item number and looks the config up at the tap.
    entry.action = [item] {
      const GameData* config = Data();
      const RelicItemConfig* relic = config ? config->GetRelicItemConfig(item) : nullptr;
      RelicDetailInfoDialog::Open([relic](RelicDetailInfoDialog& dialog) {
        dialog.InitItem(relic, nullptr, RelicDetailInfoDialog::DisplayType::ShopGacha);
      });
    };
  }
  // Exactly one of the two captions is visible.
  view_.jewelDesc.SetActive(jewel_);
  view_.goldDesc.SetActive(!jewel_);
}

SceneObject& NineStoneGachaItemPopupDialog::Build(SceneObject& parent) { return BuildStonePool(parent); }

void NineStoneGachaItemPopupDialog::Open() {
  DialogUISystem::Instance().OpenDialogWithTemplate<NineStoneGachaItemPopupDialog>(kTemplate, kName);
}

void NineStoneGachaItemPopupDialog::OnCreate() {
  view_.close.action = [this] { CloseDialog(); };
}

// Works the other way round from the relic pool: it fills entries from the front, counts them, and
// hides the rest at the end.
void NineStoneGachaItemPopupDialog::OnWillOpen() {
  const GameData* data = Data();
  size_t shown = 0;
  if (data) {
    data->ForEachNineStoneItemConfig([&](const NineStoneItemConfig& stone) {
      // The count before the increment is the entry's index; after the last stone it is the number
      // of entries in use.
      ButtonControl& entry = Entry(entries_, view_.items, shown++);
      entry.Object().Find("Icon")->Get<Image>()->SetSprite(ItemSprites::NineStone(stone.ItemNumber));
      entry.Object().Find("Frame")->Get<Image>()->SetSprite(ItemSprites::StoneGradeFrame(stone.BeginGradeLevel));
      // The action runs long after this loop, so it keeps a pointer to the config itself. The
      // config must therefore stay in place for as long as the entry can be tapped.
      const NineStoneItemConfig* config = &stone;
      entry.action = [config] {
        NineStoneDetailDialog::Open(
            [config](NineStoneDetailDialog& dialog) { dialog.InitItem(config, StoneDisplayType::ShopGacha); });
      };
    });
  }
  // With ten entries from before and eight stones now, entries 8 and 9 are hidden. Without game
  // data the count is still zero, so all of them are.
  for (size_t i = shown; i < entries_.size(); ++i) entries_[i]->Object().SetActive(false);
}

}  // namespace morvane
