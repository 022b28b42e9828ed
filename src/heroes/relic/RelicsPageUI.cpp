/*
 * Runs the lobby's relic page and its equip panel. UpdateDeck and UpdateList fill pooled boxes
 * from the client's records, on showing the page and after each level-up or equip event. A tap on
 * a relic opens the detail dialog with the page as its context; OnEquipRelicItem then swaps the
 * list for the panel, and slot taps go to RelicEquipUI. The panel leaves through OnCloseUI, which
 * tells the page to bring the list back. The page's equipMode_ and the panel's active_ have to
 * change together for this to work.
 */
#include "heroes/relic/RelicsPageUI.h"

#include <algorithm>

#include "config/GameData.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/ScrollView.h"
#include "frame/data/Translations.h"
#include "heroes/model/HeroScreenServices.h"
#include "heroes/relic/RelicEquipCancelDialog.h"
#include "heroes/relic/RelicItemBoxUI.h"
#include "net/client/NetClientLogic.h"

namespace morvane {
namespace {

constexpr int kListColumns = 4;

}  // namespace

void RelicsPageUI::Build(Box page) {
  const Box column = page.Column("RelicPage")
                         .Padding(theme::kMargin, theme::kPagePadding, theme::kMargin, theme::kPagePadding)
                         .Gap(theme::kGap);
  const Widget<Image> deckPanel = column.Panel("Deck", PanelStyle::Card).Gap(theme::kBoxGap);
  deckPanel.Text("Title", Tr("main/page/relic/deck"), TextRole::Heading).Left();
  const Box deck = deckPanel.Row("Slots").Gap(0).Justify(0.5f);

  const Box body = column.Stack("Body").Grow();
  const Widget<Image> well = body.Panel("Well", PanelStyle::Inset);
  const Widget<ScrollView> scroll = well.List("Relics");
  const Box list = ContentOf(*scroll).AsGrid(kListColumns).Gap(theme::kRowGap);

  const Widget<Image> equipPanel = body.Panel("EquipPanel", PanelStyle::Window).AnchorY(0).Gap(theme::kDetailGap);
  equipPanel.Text("Hint", Tr("main/page/relic/equip hint"), TextRole::Heading).Wrap();
  RelicShortInfoUI& shortInfo = RelicShortInfoUI::Build(equipPanel);
  const Widget<ButtonControl> exit =
      equipPanel.Button("ExitEquip", Tr("main/page/relic/equip cancel"), ButtonStyle::Secondary)
          .Width(theme::kDialogButtonWidth);
  RelicEquipUI& equip = equipPanel.Add<RelicEquipUI>(RelicEquipUI::View{shortInfo, *exit});
  page.Add<RelicsPageUI>(View{deck, list, well.Group(), *scroll, equip});
}

void RelicsPageUI::OnCreate() {
  LobbyPageUI::OnCreate();
  if (NetClientLogic* net = Net()) {
    // Subscriptions are keyed by this object, and OnDestroy removes both; otherwise the client
    // would keep handlers that point to a destroyed page. Both events redraw list and deck, since
    // equipping moves a relic from one to the other.
    net->OnUpdateRelicItemLevelUp().Subscribe(this, [this] {
      UpdateList();
      UpdateDeck();
    });
    net->OnUpdateRelicItemEquip().Subscribe(this, [this] {
      UpdateList();
      UpdateDeck();
    });
  }
}

void RelicsPageUI::OnDestroy() {
  equipMode_ = false;
  if (NetClientLogic* net = Net()) {
    net->OnUpdateRelicItemLevelUp().Unsubscribe(this);
    net->OnUpdateRelicItemEquip().Unsubscribe(this);
  }
}

void RelicsPageUI::OnShowPage(bool isCurrent) {
  if (!isCurrent) return;
  view_.scroll.SetOffset(0);
  UpdateDeck();
  UpdateList();
}

bool RelicsPageUI::OnBackBtn() {
  // In equip mode the back button leaves that mode and counts as handled; otherwise false passes
  // it on to the caller.
  if (!equipMode_) return false;
  view_.equip.OnCloseUI();
  return true;
}

void RelicsPageUI::UpdateDeck() {
  const GameData* data = Data();
  const int slots = data ? data->RelicSlotMaxCount() : 0;
  // Boxes are kept and reused: all are hidden first, then those for existing slots are shown
  // again. Without game data the count is 0 and the deck stays empty.
  for (RelicItemBoxUI* box : deckBoxes_) box->Object().SetActive(false);
  for (int i = 0; i < slots; ++i) {
    // Each pass adds at most one box, so i never runs past the size and box i stands for slot i.
    if (i == static_cast<int>(deckBoxes_.size())) {
      RelicItemBoxUI& box = RelicItemBoxUI::Build(view_.deck, FormatText("Slot{0}", i), true);
      box.Object().Ui()->EditStyle().size = {128, 128};
      box.OnSelectAction = [this](RelicItemBoxUI& tapped) { OnSlotTap(tapped); };
      deckBoxes_.push_back(&box);
    }
    RelicItemBoxUI& box = *deckBoxes_[static_cast<size_t>(i)];
    box.Object().SetActive(true);
    box.InitSlot(i);
    box.OnUpdateView();
  }
}

void RelicsPageUI::UpdateList() {
  const NetClientLogic* net = Net();
  std::vector<IUserRelicItem*> relics = net ? net->GetRelicItemList() : std::vector<IUserRelicItem*>{};
  // Higher grade level first, then more copies: level 3 with 5 copies comes before level 2 with
  // 900. Full ties keep the order of the client's list.
  std::ranges::stable_sort(relics, [](IUserRelicItem* a, IUserRelicItem* b) {
    return a->GradeLevel != b->GradeLevel ? a->GradeLevel > b->GradeLevel : a->Count > b->Count;
  });
  size_t shown = 0;
  // Hands out the next pooled box and builds one when the pool is used up. Relics and empty places
  // both draw from it, so shown ends as the number of visible boxes.
  const auto next = [this, &shown]() -> RelicItemBoxUI& {
    if (shown == listBoxes_.size()) {
      RelicItemBoxUI& box = RelicItemBoxUI::Build(view_.list, FormatText("Relic{0}", shown));
      box.OnSelectAction = [this](RelicItemBoxUI& tapped) { OnItemTap(tapped); };
      listBoxes_.push_back(&box);
    }
    RelicItemBoxUI& box = *listBoxes_[shown++];
    box.Object().SetActive(true);
    return box;
  };
  for (IUserRelicItem* relic : relics) {
    if (relic->Using) continue;
    RelicItemBoxUI& box = next();
    box.InitItem(relic->ItemNumber);
    box.OnUpdateView();
  }
  // Fills up with empty places: 7 unequipped relics get 13 of them, 23 get none. Boxes left from a
  // longer list are hidden afterwards.
  while (shown < static_cast<size_t>(kMinRelicItemDisplayCount)) {
    RelicItemBoxUI& box = next();
    box.InitItem(-1);
    box.OnUpdateView();
  }
  for (size_t i = shown; i < listBoxes_.size(); ++i) listBoxes_[i]->Object().SetActive(false);
}

void RelicsPageUI::OnItemTap(RelicItemBoxUI& box) {
  if (!box.ItemConfig) return;
  // The callback captures the config rather than the box, because UpdateList can refill the box
  // with another relic.
  const RelicItemConfig* config = box.ItemConfig;
  RelicDetailInfoDialog::Open([this, config](RelicDetailInfoDialog& dialog) {
    dialog.InitItem(config, this, RelicDetailInfoDialog::DisplayType::MainLobby);
  });
}

void RelicsPageUI::OnSlotTap(RelicItemBoxUI& box) {
  if (!box.IsDeck()) return;
  // Outside equip mode a filled slot opens its relic's details, and an empty one does nothing
  // because OnItemTap needs a config.
  if (!equipMode_) {
    OnItemTap(box);
  } else if (view_.equip.IsActiveUI()) {
    view_.equip.OnSlotSelected(box.SlotIndex);
  }
}

void RelicsPageUI::OnEquipRelicItem(const RelicItemConfig& config) {
  const NetClientLogic* net = Net();
  IUserRelicItem* owned = net ? net->GetRelicItem(config.ItemNumber) : nullptr;
  // A relic that is not owned or is already in the deck cannot start equip mode.
  if (!owned || owned->Using) return;
  equipMode_ = true;
  view_.listGroup.SetAlpha(0);
  view_.listGroup.Object().SetActive(false);
  view_.scroll.SetOffset(0);
  view_.equip.OnShowUI(config, *this);
}

// Undoes what OnEquipRelicItem did to the list. The panel calls it from OnCloseUI, so it must not
// call back into the panel.
void RelicsPageUI::OnActionCloseEquipUI() {
  equipMode_ = false;
  view_.listGroup.Object().SetActive(true);
  view_.listGroup.SetAlpha(1);
  view_.scroll.SetOffset(0);
}

void RelicEquipUI::OnCreate() {
  view_.exit.action = [this] { OnCloseUI(); };
  // The panel starts hidden, unless OnShowUI has already run and set active_.
  if (!active_) Object().SetActive(false);
}

void RelicEquipUI::OnShowUI(const RelicItemConfig& config, IRelicItemEquipContext& context) {
  active_ = true;
  Object().SetActive(true);
  config_ = &config;
  context_ = &context;
  const NetClientLogic* net = Net();
  if (IUserRelicItem* owned = net ? net->GetRelicItem(config.ItemNumber) : nullptr) {
    view_.shortInfo.UpdateItem(&config, owned->GradePosition());
  }
}

void RelicEquipUI::OnSlotSelected(int slotIndex) {
  NetClientLogic* net = Net();
  if (!net || !config_) return;
  const auto slot = net->GetAtRelicDeckSlot(slotIndex);
  if (!slot || slot->Lock) return;
  // Copied because OnCloseUI clears config_, while the equip action may run later, after the
  // payment dialog.
  const RelicItemConfig* config = config_;
  const auto equip = [this, net, config, index = slot->SlotIndex] {
    net->ExecuteEquipRelicItemAsync(index, config, Bind(this, [this](bool ok) {
                                      // After a failure the panel stays open, so the player can
                                      // pick a slot again.
                                      if (ok) OnCloseUI();
                                    }));
  };
  if (slot->IsActiveAndEmpty()) {
    equip();
  } else {
    // For an occupied slot the same action goes to the payment dialog, which runs it once the
    // player pays.
    RelicEquipCancelDialog::Open(config->ItemNumber, equip);
  }
}

void RelicEquipUI::OnCloseUI() {
  active_ = false;
  config_ = nullptr;
  if (Object().IsActive()) Object().SetActive(false);
  // The context is cleared before the call, so a repeated OnCloseUI does not notify the page
  // twice.
  if (IRelicItemEquipContext* context = std::exchange(context_, nullptr)) context->OnActionCloseEquipUI();
}

}  // namespace morvane
