/*
 * Fills a list of reused rows with the configured items of one kind and lets each row's button
 * change the player's count. Fill drives the work: it calls the virtual ForEachEntry, which walks
 * one configuration table and hands over one Entry at a time, and it binds that entry to the next
 * row. Each entry carries its own setter, so the base class needs to know nothing about the kind
 * of item. A button asks for a number and passes it to that setter along with a callback that runs
 * Fill again.
 */
#include "devconsole/DevItemListView.h"

#include "config/GameData.h"
#include "config/Records.h"
#include "devconsole/DevInputPopupDialog.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "frame/resources/GameResources.h"
#include "frame/ui/ButtonControl.h"
#include "net/client/NetClientLogic.h"
#include "net/player/ItemRecords.h"

namespace morvane {
namespace {

// A null record counts as 0, so a configured item without a player record still gets a row.
template <class Item>
int CountOf(const Item* item) {
  return item ? item->Count : 0;
}

// Callers test the result for null: without resources the entries get a null icon, and the rest of
// the row is still filled.
GameResources* Pictures() { return AppContext::Resources(); }

}  // namespace

void DevItemListView::SetActive(bool active) {
  Object().SetActive(active);
  if (active) Fill();
}

// Rows are matched to entries by position, not by item number, so every pass rewrites all of a
// row, its button action included. With 5 rows from an earlier pass and 3 entries now, rows 0 to 2
// are rewritten, rows 3 and 4 are hidden and shown_ becomes 3.
void DevItemListView::Fill() {
  int next = 0;
  ForEachEntry([this, &next](Entry entry) {
    // next never passes rows_.size(), so equality means that the existing rows are used up. The
    // new row is added before the reference below is taken, because push_back may move the
    // vector's elements.
    if (next == static_cast<int>(rows_.size())) rows_.push_back(makeRow_());
    const Row& row = rows_[next++];
    row.root.SetActive(true);
    row.icon.SetSprite(entry.icon);
    row.name.SetText(entry.name);
    row.count.SetText(Tr("dev/items/count", entry.count));
    // The number and the setter are stored in the action itself: entry is a parameter that ends
    // with this call, while the button may be tapped much later.
    row.button.action = [this, itemNumber = entry.itemNumber, set = std::move(entry.set)] {
      DevInputPopupDialog::AskInteger(
          Bind(this, [this, itemNumber, set](int count) { set(itemNumber, count, Bind(this, [this] { Fill(); })); }));
    };
  });
  // When ForEachEntry delivers nothing, next is still 0 and this hides every row.
  for (size_t i = next; i < rows_.size(); ++i) rows_[i].root.SetActive(false);
  shown_ = next;
}

DevConsumableView::DevConsumableView(RowMaker makeRow, ButtonControl& heroParts, ButtonControl& heroPartProb)
    : DevItemListView(std::move(makeRow)), heroParts_(heroParts), heroPartProb_(heroPartProb) {}

void DevConsumableView::OnCreate() {
  heroParts_.action = [this] { Show(DisplayType::HeroParts); };
  heroPartProb_.action = [this] { Show(DisplayType::HeroPatsProb); };
}

// Does not call the base version, because Show already fills the list. Each activation goes back
// to HeroParts, whichever list was shown last.
void DevConsumableView::SetActive(bool active) {
  Object().SetActive(active);
  if (active) Show(DisplayType::HeroParts);
}

void DevConsumableView::Show(DisplayType type) {
  // Must be set before Fill, since ForEachEntry reads it to choose the table.
  displayType_ = type;
  // The list shown is the one whose button stands out.
  heroParts_.SetHighlighted(type == DisplayType::HeroParts);
  heroPartProb_.SetHighlighted(type == DisplayType::HeroPatsProb);
  Fill();
}

// DisplayType::None matches neither branch, so a Fill before the first Show yields an empty list.
void DevConsumableView::ForEachEntry(const std::function<void(Entry)>& action) const {
  const GameData* config = GameData::Current();
  NetClientLogic* net = AppContext::NetLogic();
  if (!config || !net) return;
  // Both lists share this setter and read their counts through GetConsumableItem; they differ in
  // the configuration table and the picture lookup.
  const auto set = [net](int item, int count, const Done& done) {
    net->DevSetCountHeroPartsConsumItem(item, count, done);
  };
  GameResources* pictures = Pictures();
  if (displayType_ == DisplayType::HeroParts) {
    config->ForEachHeroPartsConsumableItem([&](const ConsumableItemConfig& item) {
      action({item.ItemNumber, pictures ? pictures->GetHeroPartsConsumableItem(item.ItemNumber) : nullptr, item.Name,
              CountOf(net->GetConsumableItem(item.ItemNumber)), set});
    });
  } else if (displayType_ == DisplayType::HeroPatsProb) {
    config->ForEachHeroPartsBuildBuffitem([&](const PartsMakeBuffItemConfig& item) {
      action({item.ItemNumber, pictures ? pictures->GetHeroPartsBuildBuffItem(item.ItemNumber) : nullptr, item.Name,
              CountOf(net->GetConsumableItem(item.ItemNumber)), set});
    });
  }
}

void DevNineStoneItemView::ForEachEntry(const std::function<void(Entry)>& action) const {
  const GameData* config = GameData::Current();
  NetClientLogic* net = AppContext::NetLogic();
  // Without a configuration or net logic no entry is delivered, which Fill turns into an empty
  // list.
  if (!config || !net) return;
  GameResources* pictures = Pictures();
  config->ForEachNineStoneItemConfig([&](const NineStoneItemConfig& stone) {
    action({stone.ItemNumber, pictures ? pictures->GetNineStoneItemImage(stone.ItemNumber) : nullptr, stone.Name,
            CountOf(net->GetNineStoneItem(stone.ItemNumber)),
            [net](int item, int count, const Done& done) { net->DevSetCountNineStoneCount(item, count, done); }});
  });
}

// Works like the nine stone list, with the relic table, picture, count and setter in place of
// those for stones.
void DevRelicItemView::ForEachEntry(const std::function<void(Entry)>& action) const {
  const GameData* config = GameData::Current();
  NetClientLogic* net = AppContext::NetLogic();
  if (!config || !net) return;
  GameResources* pictures = Pictures();
  config->ForEachRelicItem([&](const RelicItemConfig& relic) {
    action({relic.ItemNumber, pictures ? pictures->GetRelicItemImage(relic.ItemNumber) : nullptr, relic.Name,
            CountOf(net->GetRelicItem(relic.ItemNumber)),
            [net](int item, int count, const Done& done) { net->DevSetCountRelicItem(item, count, done); }});
  });
}

}  // namespace morvane
