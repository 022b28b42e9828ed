/*
 * Lists the nine symbols with the stone in each slot and what a line of it scores. The rows are
 * built once, in the order of the kinds, and OnWillOpen fills them afresh at each opening. The
 * scores come from LineScore, which needs no open dialog and can be called on its own.
 */
#include "heroes/stone/NineStoneScoreViewPopupDialog.h"

#include "config/GameData.h"
#include "config/items/NineStoneConfigs.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/Engine.h"
#include "engine/ui/ScrollView.h"
#include "frame/data/Translations.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "heroes/model/HeroScreenServices.h"
#include "heroes/model/ItemSprites.h"
#include "heroes/widgets/DialogWindow.h"
#include "net/client/NetClientLogic.h"
#include "net/player/NineStoneRecords.h"

namespace morvane {
namespace {

// Tall enough for every kind of stone without scrolling.
constexpr float kWindowHeight = 1040;
constexpr float kRowHeight = 82;
// The order must follow NineStoneIds from 1 on, because OnWillOpen uses the same index for the
// key, the row and the kind. Index 0, "king", belongs to id 1, and index 8, "potion", to id 9.
constexpr std::string_view kKindKeys[NineStoneScoreViewPopupDialog::kKinds] = {
    "king", "sword1", "sword2", "sword3", "dark", "ground", "water", "fire", "potion"};

SceneObject& BuildScoreView(SceneObject& parent) {
  const auto [dialog, shell] = BuildDialogWindow(parent, NineStoneScoreViewPopupDialog::kName, "Window");
  const Widget<Image> window = shell.Height(kWindowHeight).Gap(theme::kDetailGap);
  window.Text("Title", Tr("main/page/stone/scores"), TextRole::Title);
  const Widget<Image> well = window.Panel("Well", PanelStyle::Inset).Grow();
  const Box list = ContentOf(*well.List("Stones")).Gap(theme::kRowGap);
  std::vector<NineStoneScoreViewPopupDialog::Row> rows;
  for (int i = 0; i < NineStoneScoreViewPopupDialog::kKinds; ++i) {
    const Box row = list.Panel("Stone", PanelStyle::Card).AsRow().Height(kRowHeight).Gap(theme::kGap);
    Image& icon = *row.Icon("Icon", "", theme::kCardIcon);
    Label& name = *row.Text("Name", "", TextRole::Heading).Left().Grow();
    Label& score = *row.Text("Score", "", TextRole::Value).Right().Tint(theme::kGold);
    // A row holds references to scene objects, so moving the vector into the view leaves them
    // valid.
    rows.push_back({icon, name, score});
  }
  const Widget<ButtonControl> close =
      window.Button("Close", Tr("common/close"), ButtonStyle::Secondary).Width(theme::kDialogButtonWidth);
  dialog.Add<NineStoneScoreViewPopupDialog>(NineStoneScoreViewPopupDialog::View{std::move(rows), *close});
  return dialog.Object();
}

}  // namespace

SceneObject& NineStoneScoreViewPopupDialog::Build(SceneObject& parent) { return BuildScoreView(parent); }

void NineStoneScoreViewPopupDialog::Open() {
  // There is nothing to set up here, as OnWillOpen reads all it shows by itself.
  DialogUISystem::Instance().OpenDialogWithTemplate<NineStoneScoreViewPopupDialog>(
      kTemplate, kName, [](NineStoneScoreViewPopupDialog&) {});
}

int NineStoneScoreViewPopupDialog::LineScore(NineStoneIds kind) {
  const NetClientLogic* net = Net();
  const GameData* data = Data();
  const IUserNineStoneItem* stone = net ? net->GetNineStoneItemAtSlot(kind) : nullptr;
  const NineStoneItemConfig* config = stone && data ? data->GetNineStoneItemConfig(stone->ItemNumber) : nullptr;
  // A config is found only through a stone, and a stone only through net, so both can be used here
  // without another check. The first part depends on the stone's grade, the second on the kind
  // alone: 10 and 3 give 13.
  return config ? config->GetLineScore(stone->Grade()) + net->GetNineStoneBonusLineScore(kind) : 0;
}

void NineStoneScoreViewPopupDialog::OnCreate() {
  view_.close.action = [this] { CloseDialog(); };
}

void NineStoneScoreViewPopupDialog::OnWillOpen() {
  const NetClientLogic* net = Net();
  for (int i = 0; i < kKinds; ++i) {
    const auto kind = static_cast<NineStoneIds>(i + 1);
    const IUserNineStoneItem* stone = net ? net->GetNineStoneItemAtSlot(kind) : nullptr;
    const Row& row = view_.rows[static_cast<size_t>(i)];
    // An empty slot shows the symbol's own picture in grey, and its score is 0.
    row.icon.SetSprite(stone ? ItemSprites::NineStone(stone->ItemNumber) : ItemSprites::NineStoneTitle(kind));
    // Grey is set both ways, so a row drawn grey earlier gets its colour back once its slot holds
    // a stone.
    row.icon.SetGrey(!stone);
    // The index picks the name's key: 1 gives "ninestone/name/sword1".
    row.name.SetText(Translations::Instance().GetTextValuef("ninestone/name/{0}", kKindKeys[i]));
    row.score.SetText(FormatText("{0} X {1:N0}", Tr("common/ninestone score"), LineScore(kind)));
  }
}

}  // namespace morvane
