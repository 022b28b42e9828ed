// The scene "GoldlDungeonScene": three slots, one above the other, each a short timed fight of one hero for gold,
// hero medals and time pieces. A slot's card chooses the hero; entering spends a ticket; the slots fight at the same
// time and send their results one by one. The slot and its hero are held from the moment the enter request goes out,
// so a second tap cannot spend a second ticket or put one hero into two slots; a refusal frees them again. A result
// the server did not take is kept and its panel shown again, so that OK sends it once more. A scene left open over
// midnight takes the new day's slots as soon as no slot is busy.
#pragma once

#include <array>
#include <optional>
#include <set>

#include "dungeon/DungeonScene.h"
#include "dungeon/gold/IGoldDungeonContexts.h"
#include "fight/FightServices.h"
#include "frame/scene/LoadingScene.h"
#include "frame/util/DateTime.h"

namespace morvane {

class ButtonControl;
class ConfigLookups;
class GoldDungeonFightSlotInfoUI;
class GoldFightSceneLogic;
class IGoldDungeonHost;
class Image;
class Label;
class PowerSavingModeLogic;
class UiRect;

class GoldDungeonScene final : public DungeonScene,
                               public IGoldDungeonSceneLogicContext,
                               public IGoldDungeonFightLogicContext {
 public:
  static constexpr int SlotMaxCount = 3;
  static constexpr std::string_view SceneName = "GoldlDungeonScene";
  // Lays the scene out under `root`, in its own layout file.
  static void Build(SceneObject& root);

  struct TicketDialog {
    UiRect& root;
    Label& text;
    Image& priceIcon;
    Label& price;
    Label& left;
    ButtonControl& buy;
    ButtonControl& close;
  };

  using ExitPopup = FightExitPopup;

  struct View {
    std::array<GoldFightSceneLogic*, SlotMaxCount> fights;
    std::array<GoldDungeonFightSlotInfoUI*, SlotMaxCount> cards;
    ButtonControl& back;
    TicketDialog ticket;
    ExitPopup exit;
    PowerSavingModeLogic* powerSaving = nullptr;
    const UiRect* toastBand = nullptr;
  };

  ~GoldDungeonScene() override;
  void SetView(View view) { view_.emplace(view); }
  static void Load(SceneLogic* fromScene);
  // What the loading screen rasterises before the scene shows: the heroes, monsters and settings of the slots.
  static std::vector<LoadingScene::PreparationStep> Preparation();
  static std::vector<LoadingScene::PreparationStep> Rehearsal(const ConfigLookups& config,
                                                              const IGoldDungeonHost& host);

  bool IsActiveFight() const;
  // The vaults fill the screen below the title, and a fight's fighters and counters reach both edges: toasts show in
  // a band of their own below the last vault, during the fights and between them.
  ToastPlace ToastPlacement() const override;
  GoldFightSceneLogic* GetFightLogic(int index) const;
  GoldDungeonFightSlotInfoUI* GetFightSlotInfoUI(int index) const;
  bool IsHeroFighting(int hero) const { return fightHero_.contains(hero); }
  bool IsTicketDialogOpen() const;

  bool IsEnableFightHero(int heroNumber) const override;
  bool IsEnterFight(int slotIndex, int heroNumber) const override;
  void OnEnterFight(int slotIndex, int heroNumber) override;
  void OnNeedDungeonTicket(int slotIndex) override;
  void OnExitFight(int slotIndex, int heroNumber, const FightData& fightData) override;

  void UpdateDungeonData();
  void OnExitFightScene();

 protected:
  void OnStart() override;
  bool OnBackBtn() override;
  void OnPauseChanged(bool paused) override;

 private:
  enum class SlotPhase { Free, Entering, Fighting, Sending };

  // Once a second: after midnight, with every slot free, the scene takes the new day's slots and tickets.
  Routine WatchDay();
  void OnEnterReply(int slotIndex, int heroNumber, bool ok);
  void OnResultReply(int slotIndex, int heroNumber, bool ok);
  void RefreshCards();
  void CloseTicketDialog();
  void OnBuyTicket();

  std::optional<View> view_;
  IGoldDungeonHost* host_ = nullptr;
  std::optional<FightServices> services_;
  std::set<int> fightHero_;
  std::array<SlotPhase, SlotMaxCount> phase_{};
  int ticketSlot_ = -1;
  bool buying_ = false;
  // When the shown slots were last fetched.
  DateTime fetchedAt_{};
  bool renewing_ = false;
};

}  // namespace morvane
