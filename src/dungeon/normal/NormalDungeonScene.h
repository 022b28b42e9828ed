// The scene "NormalDungeon": stage after stage of monster waves, fought with the slot machine. It runs one
// NormalFight under the fight view, the reels and the spin panel; fades between stages; turns kills into coins that
// fly to their counters; slows the game for a boss's entrance; and at the end sends the result, shows it, and goes
// back to the lobby once the server has answered. The back key pauses the fight behind the exit popup.
#pragma once

#include <memory>

#include "dungeon/DungeonScene.h"
#include "fight/run/NormalFight.h"
#include "frame/scene/LoadingScene.h"

namespace morvane {

class IDungeonHost;

class NormalDungeonScene final : public SlotFightScene {
 public:
  static constexpr float kStartFadeSeconds = 3;
  // The one achievement whose progress the fight shows.
  static constexpr int kAchievementsId = 1;
  static constexpr float kAchievementFadeSeconds = 1;

  static constexpr std::string_view SceneName = "NormalDungeon";
  // Lays the scene out under `root`, in its own layout file.
  static void Build(SceneObject& root);

  ~NormalDungeonScene() override;
  void SetView(const View& view) { SetScreen(view); }
  // Leaves `fromScene` for this one through the loading scene.
  static void Load(SceneLogic* fromScene);
  // What the loading scene rasterises before a run: the hero, and the monsters and settings of the first stages.
  static std::vector<LoadingScene::PreparationStep> Preparation();
  // A run starts at the first stage; further ones are rasterised at their stage change, behind the curtain.
  static constexpr int kPreparedStages = 4;

  // The exit popup's "leave": ends the run by sending its result.
  void OnShowGameResultPopDialog();
  // The result dialog's exit: leaves once the server has answered.
  void OnExitFightScene();

  IDungeonHost* Host() const override { return host_; }
  NormalFight* Normal() const { return fight_.get(); }

 protected:
  void OnStart() override;
  void OnDestroy() override;
  bool OnBackBtn() override;
  std::string StageText(const FightData& record) const override;
  bool ShowsResult() const override;

 private:
  void BindButtons();
  void OnDropItem(const FightDropItemInfo& item, int fromCharId);
  // Logs why, and leaves the scene with nothing but its way out.
  void CannotStart(std::string_view why);
  void OnGameOver();
  void OnBackKey();
  void OnCompletedAchievements(int id);

  IDungeonHost* host_ = nullptr;
  std::unique_ptr<NormalFight> fight_;
  bool resultSent_ = false;
  bool resultReply_ = false;
  bool exitRequested_ = false;
};

// Lays the slot-machine fight screen out under `mainView`, with its world under `root`: the field and its widgets,
// the reels and the spin panel, the exit popup and the result dialog. The boss dungeon fights on the same screen.
NormalDungeonScene::View BuildSlotFightScreen(SceneObject& root, SceneObject& mainView);

}  // namespace morvane
