#include "heroes/relic/RelicEquipCancelDialog.h"

#include "config/ConfigInfo.h"
#include "config/GameData.h"
#include "engine/scene/Engine.h"
#include "frame/data/Translations.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "heroes/model/HeroScreenServices.h"
#include "heroes/widgets/PriceButton.h"
#include "heroes/widgets/PriceQuestionLayout.h"
#include "net/client/NetClientLogic.h"

namespace morvane {
namespace {

int CancelCost() {
  const GameData* data = Data();
  return data ? data->AppConfig().RelicSlotCancelCost : 0;
}

SceneObject& BuildEquipCancel(SceneObject& parent) {
  const PriceQuestionLayout layout =
      BuildPriceQuestion(parent, RelicEquipCancelDialog::kName, "Window", Tr("main/page/relic/release title"),
                         Tr("main/page/relic/release text"));
  layout.dialog.Add<RelicEquipCancelDialog>(RelicEquipCancelDialog::View{layout.text, layout.price, layout.exit});
  return layout.dialog.Object();
}

}  // namespace

SceneObject& RelicEquipCancelDialog::Build(SceneObject& parent) { return BuildEquipCancel(parent); }

void RelicEquipCancelDialog::Open(int itemNumber, std::function<void()> priceAction) {
  DialogUISystem::Instance().OpenDialogWithTemplate<RelicEquipCancelDialog>(
      kTemplate, kName, [itemNumber, priceAction = std::move(priceAction)](RelicEquipCancelDialog& dialog) {
        dialog.ItemNumber = itemNumber;
        dialog.OnPriceAction = priceAction;
      });
}

void RelicEquipCancelDialog::OnCreate() {
  view_.price.action = [this] { OnPrice(); };
  view_.exit.action = [this] { CloseDialog(); };
}

void RelicEquipCancelDialog::OnWillOpen() {
  const int cost = CancelCost();
  SetPrice(view_.price, PossessionType::Jewel, cost);
}

void RelicEquipCancelDialog::OnPrice() {
  if (ItemNumber <= 0 || !CanPay(PossessionType::Jewel, CancelCost())) return;
  if (OnPriceAction) {
    const std::function<void()> action = OnPriceAction;
    action();
    CloseDialog();
    return;
  }
  NetClientLogic* net = Net();
  const auto slot = net ? net->GetAtRelicSlotWithItem(ItemNumber) : std::nullopt;
  if (!slot) return;
  const auto close = Bind(this, [this](bool) { CloseDialog(); });
  if (!CallsBack(net->ExecuteEquipRelicItemAsync(slot->SlotIndex, nullptr, close))) close(false);
}

void RelicEquipCancelDialog::OnDisable() {
  OnPriceAction = nullptr;
  ItemNumber = -1;
}

}  // namespace morvane
