#include "heroes/stone/NineStoneEquipCancelDialog.h"

#include "config/ConfigInfo.h"
#include "config/GameData.h"
#include "config/items/NineStoneConfigs.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Tween.h"
#include "frame/data/Translations.h"
#include "frame/layout/ScaleWithin.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "frame/ui/popups/MessageBox.h"
#include "heroes/model/HeroScreenServices.h"
#include "heroes/widgets/PriceButton.h"
#include "heroes/widgets/PriceQuestionLayout.h"
#include "net/client/NetClientLogic.h"

namespace morvane {
namespace {

constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.2f;
constexpr float kSettleSeconds = 0.5f;

SceneObject& BuildStoneEquip(SceneObject& parent) {
  const PriceQuestionLayout layout =
      BuildPriceQuestion(parent, NineStoneEquipCancelDialog::kName, "MainView", Tr("main/page/stone/equip title"), "");
  layout.dialog.Add<NineStoneEquipCancelDialog>(
      NineStoneEquipCancelDialog::View{layout.text, layout.price, layout.exit, layout.window});
  return layout.dialog.Object();
}

}  // namespace

SceneObject& NineStoneEquipCancelDialog::Build(SceneObject& parent) { return BuildStoneEquip(parent); }

void NineStoneEquipCancelDialog::Open(int itemNumber, std::function<void(bool)> done) {
  DialogUISystem::Instance().OpenDialogWithTemplate<NineStoneEquipCancelDialog>(
      kTemplate, kName, [itemNumber, done = std::move(done)](NineStoneEquipCancelDialog& dialog) {
        dialog.ItemNumber = itemNumber;
        dialog.OnCallbackAction = done;
      });
}

void NineStoneEquipCancelDialog::OnCreate() {
  view_.price.action = [this] { OnExecute(); };
  view_.exit.action = [this] { CloseDialog(); };
}

int NineStoneEquipCancelDialog::Price() const {
  const GameData* data = Data();
  const NineStoneItemConfig* stone = data ? data->GetNineStoneItemConfig(ItemNumber) : nullptr;
  if (!stone) return 0;
  return stone->IsDependency() ? data->AppConfig().StoneGroupEquipCancelCost : data->AppConfig().StoneEquipCancelCost;
}

Routine NineStoneEquipCancelDialog::Pop() {
  const Handle<SceneObject> view(view_.mainView);
  co_await ScaleWithin(view, kPopScale, kPopSeconds, Ease::OutSine);
  co_await ScaleWithin(view, 1, kSettleSeconds, Ease::OutSine);
}

void NineStoneEquipCancelDialog::OnWillOpen() {
  view_.mainView.scale = {1, 1};
  pop_.Stop();
  pop_ = StartRoutine(Pop());
  const int price = Price();
  available_ = CanPay(PossessionType::Jewel, price);
  SetPrice(view_.price, PossessionType::Jewel, price);
  const GameData* data = Data();
  const NineStoneItemConfig* stone = data ? data->GetNineStoneItemConfig(ItemNumber) : nullptr;
  view_.text.SetText(
      stone ? Tr(stone->IsDependency() ? "main/page/stone/equip group text" : "main/page/stone/equip text", stone->Name)
            : "");
}

void NineStoneEquipCancelDialog::OnExecute() {
  NetClientLogic* net = Net();
  if (!net || ItemNumber <= 0 || !available_) return;
  net->ExecuteNineStoneEquipAsync(ItemNumber, Bind(this, [this](bool ok) {
                                    MessageBox::ShowOKMessage(ok ? "message/equipstone" : "message/error/default");
                                    if (const std::function<void(bool)> done = OnCallbackAction) done(ok);
                                    CloseDialog();
                                  }));
}

void NineStoneEquipCancelDialog::OnDisable() {
  OnCallbackAction = nullptr;
  ItemNumber = -1;
  available_ = false;
}

}  // namespace morvane
