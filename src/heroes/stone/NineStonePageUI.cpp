/*
 * Fills the lobby's stone page with one box for each symbol slot that holds a stone. UpdatePage
 * runs when the page becomes current and again when the overlay closes, reusing the boxes it has
 * built. A tap on a box opens the overlay of that stone's kind, and the page is transparent until
 * the overlay closes.
 */
#include "heroes/stone/NineStonePageUI.h"

#include "config/GameData.h"
#include "config/items/NineStoneConfigs.h"
#include "engine/base/TextFormat.h"
#include "frame/data/Translations.h"
#include "heroes/model/HeroScreenServices.h"
#include "heroes/stone/NineStoneOverlayDialog.h"
#include "heroes/stone/NineStoneScoreViewPopupDialog.h"
#include "heroes/stone/StoneItemBoxUI.h"
#include "net/client/NetClientLogic.h"
#include "net/player/NineStoneRecords.h"

namespace morvane {
namespace {

// Between the deck's boxes.
constexpr float kDeckGap = 20;

}  // namespace

void NineStonePageUI::Build(Box page) {
  const Box column = page.Column("StonePage")
                         .Padding(theme::kMargin, theme::kPagePadding, theme::kMargin, theme::kPagePadding)
                         .Gap(theme::kGap);
  const Box top = column.Row("Top").Gap(theme::kGap);
  // An empty place opposite the scores button keeps the title in the middle.
  top.Stack("Balance").Width(theme::kTouchSize);
  top.TitleBar("Title", Tr("main/page/stone/title"));
  const Widget<ButtonControl> scores = top.IconButton("Scores", "sprites/ui/icon/help");
  const Widget<Image> well = column.Panel("Deck", PanelStyle::Inset).Grow();
  const Box deck = well.Grid("Boxes", 3).Gap(kDeckGap).Justify(0.5f);
  Label& empty = *well.Text("Empty", Tr("main/page/stone/empty"), TextRole::Body).Wrap().Tint(theme::kMuted);
  page.Add<NineStonePageUI>(View{deck, empty, *scores});
}

void NineStonePageUI::OnCreate() {
  LobbyPageUI::OnCreate();
  view_.scores.action = [] { NineStoneScoreViewPopupDialog::Open(); };
}

void NineStonePageUI::OnShowPage(bool isCurrent) {
  if (isCurrent) UpdatePage();
}

void NineStonePageUI::UpdatePage() {
  const NetClientLogic* net = Net();
  size_t shown = 0;
  // The slot ids start at 1, so the counter can be cast straight to the enum.
  for (int id = 1; id <= kDeckBoxes; ++id) {
    IUserNineStoneItem* stone = net ? net->GetNineStoneItemAtSlot(static_cast<NineStoneIds>(id)) : nullptr;
    // An empty slot leaves no gap: stones in slots 1, 4 and 9 take the boxes 0, 1 and 2.
    if (!stone) continue;
    // Since shown grows by one at a time and never passes the number of boxes, one new box is
    // enough.
    if (shown == boxes_.size()) {
      StoneItemBoxUI& box = StoneItemBoxUI::Build(view_.deck, FormatText("Stone{0}", shown), StoneItemBoxUI::Kind::Deck,
                                                  theme::kStoneBox);
      box.OnSelectAction = [this](StoneItemBoxUI& tapped) { OnDeckBox(tapped); };
      boxes_.push_back(&box);
    }
    StoneItemBoxUI& box = *boxes_[shown++];
    box.Object().SetActive(true);
    box.InitItem(stone->ItemNumber);
    box.OnUpdateView();
  }
  // Hides the boxes left from a fuller deck. Without a net client all of them go and the empty
  // text appears.
  for (size_t i = shown; i < boxes_.size(); ++i) boxes_[i]->Object().SetActive(false);
  view_.empty.Object().SetActive(shown == 0);
}

int NineStonePageUI::ShownBoxes() const {
  int shown = 0;
  for (const StoneItemBoxUI* box : boxes_) shown += box->Object().IsActive() ? 1 : 0;
  return shown;
}

void NineStonePageUI::OnDeckBox(StoneItemBoxUI& box) {
  if (!box.ItemConfig) return;
  const NineStoneIds id = box.ItemConfig->Id;
  // The page is hidden through its alpha, so its object stays active under the overlay.
  NineStoneOverlayDialog::Open(id, Bind(this, [this] { Object().GetOrAdd<CanvasGroup>().SetAlpha(0); }),
                               Bind(this, [this] {
                                 Object().GetOrAdd<CanvasGroup>().SetAlpha(1);
                                 // The overlay may have put another stone in the slot, so the
                                 // boxes are read again.
                                 UpdatePage();
                               }));
}

}  // namespace morvane
