/*
 * Asks for payment before a stone is equipped and then sends the equip request. Open hands over
 * the item number and the callback. OnWillOpen picks the text and stores whether the price can be
 * paid, and OnPay goes by that stored answer. The request ends in a message, the callback and the
 * closing of the dialog, in that order.
 */
#include "heroes/stone/NineStoneEquipCancelDialog.h"

#include "config/ConfigInfo.h"
#include "config/GameData.h"
#include "config/items/NineStoneConfigs.h"
#include "frame/data/Translations.h"
#include "frame/layout/ScaleWithin.h"
#include "frame/ui/popups/MessageBox.h"
#include "heroes/model/HeroScreenServices.h"
#include "net/client/NetClientLogic.h"

namespace morvane {

SceneObject& NineStoneEquipCancelDialog::Build(SceneObject& parent) {
  return BuildAs<NineStoneEquipCancelDialog>(parent, "MainView", Tr("main/page/stone/equip title"), "");
}

void NineStoneEquipCancelDialog::Open(int itemNumber, std::function<void(bool)> done) {
  OpenAs<NineStoneEquipCancelDialog>(
      itemNumber, [done = std::move(done)](NineStoneEquipCancelDialog& dialog) { dialog.OnCallbackAction = done; });
}

int NineStoneEquipCancelDialog::Price() const {
  const GameData* data = Data();
  const NineStoneItemConfig* stone = data ? data->GetNineStoneItemConfig(ItemNumber) : nullptr;
  // An unknown stone, or config data that is not there, gives a price of 0.
  if (!stone) return 0;
  return stone->IsDependency() ? data->AppConfig().StoneGroupEquipCancelCost : data->AppConfig().StoneEquipCancelCost;
}

void NineStoneEquipCancelDialog::OnWillOpen() {
  Parts().window.scale = {1, 1};
  // A swell still running from an earlier opening is stopped first, so two routines never scale
  // the window at once.
  pop_.Stop();
  pop_ = StartRoutine(Swell(Parts().window));
  EquipCancelDialog::OnWillOpen();
  available_ = CanPay(PossessionType::Jewel, Price());
  const GameData* data = Data();
  const NineStoneItemConfig* stone = data ? data->GetNineStoneItemConfig(ItemNumber) : nullptr;
  Parts().text.SetText(
      stone ? Tr(stone->IsDependency() ? "main/page/stone/equip group text" : "main/page/stone/equip text", stone->Name)
            : "");
}

void NineStoneEquipCancelDialog::OnPay() {
  NetClientLogic* net = Net();
  if (!net || ItemNumber <= 0 || !available_) return;
  net->ExecuteNineStoneEquipAsync(ItemNumber, Bind(this, [this](bool ok) {
                                    MessageBox::ShowOKMessage(ok ? "message/equipstone" : "message/error/default");
                                    // The callback has to run before CloseDialog, because
                                    // OnDisable clears it. The local copy keeps it alive even if
                                    // the member is cleared during the call.
                                    if (const std::function<void(bool)> done = OnCallbackAction) done(ok);
                                    CloseDialog();
                                  }));
}

void NineStoneEquipCancelDialog::OnDisable() {
  OnCallbackAction = nullptr;
  available_ = false;
  EquipCancelDialog::OnDisable();
}

}  // namespace morvane
