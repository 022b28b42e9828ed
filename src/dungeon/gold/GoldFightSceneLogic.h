// One slot of the gold dungeon: a GoldFight under its own field and curtain, the time left, the counters of what the
// fight has earned and the result panel. The time runs on real time from the first stage on, and not while paused; when
// it runs out, or the hero falls, or the waves are exhausted, the result panel opens and its OK hands the record to the
// scene. The slot stays busy (`IsActiveLogic`) until the scene has had the server's answer and cleans it up.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "fight/run/GoldFight.h"

namespace morvane {

class CanvasGroup;
class Fader;
class FightView;
class GoldDungeonCoinFluidFx;
class GoldDungeonResultUI;
class IGoldDungeonFightLogicContext;
class Label;
class UiRect;

class GoldFightSceneLogic final : public Component {
 public:
  static constexpr std::string_view DisplayTimeH = "{0:00}  :  ";
  static constexpr std::string_view DisplayTimeM = "{0:00}  :  ";
  static constexpr std::string_view DisplayTimeS = "{0:00}";
  static constexpr float kBoxFadeSeconds = 1;
  // The fight starts under the curtain, which clears in this time.
  static constexpr float kStartFadeSeconds = 3;
  static constexpr int kGainPerIcon = 2;

  // The three currencies of this dungeon, each with its counter panel.
  static constexpr std::array<PossessionType, 3> kCurrencies = {PossessionType::Gold, PossessionType::HeroMedal,
                                                                PossessionType::TimePiece};

  struct Counter {
    CanvasGroup& group;
    Label& value;
  };

  struct View {
    FightView& fight;
    Fader& fader;
    CanvasGroup& gameUi;
    Label& timeLimit;
    UiRect& counters;
    std::array<Counter, 3> boxes;
    GoldDungeonResultUI& result;
    GoldDungeonCoinFluidFx& flyIn;
    // The fighters' levels, bars and numbers, which leave as the result comes over the field.
    CanvasGroup& fieldUi;
  };

  struct GoldEnterDungeonInfo {
    int StageIndex = 0;
    int Index = 0;
    int HeroId = 0;
  };

  explicit GoldFightSceneLogic(View view);
  ~GoldFightSceneLogic() override;

  void Init(const FightServices& services, IGoldDungeonFightLogicContext& context);
  // Starts the slot's fight; false, and the slot stays free, when the fight cannot start.
  bool StartFight(GoldEnterDungeonInfo info);
  void DoCleanupCurrentGame();
  void SetGamePaused(bool paused);
  void OnGameOver();
  // The result was not taken: the panel opens again so that OK sends it once more.
  void OnResultFailed();

  bool IsActiveLogic() const { return isActiveLogic_; }
  bool IsGameOver() const { return gameOver_; }
  GoldFight* Fight() const { return fight_.get(); }
  float TimeLimit() const { return timeLimit_; }
  FightView& Field() const { return view_.fight; }
  // Sets the counter panel of a currency visible, fading it in the first time.
  void SetActiveBoxUI(PossessionType type);

 protected:
  void FixedUpdate() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnGameStateChanged();
  void RefreshCounters();
  void ShowTime(int seconds);
  // Coins fly from the monster that left them to the currency's counter.
  void FireCoins(const FightGain& gain);

  View view_;
  std::unique_ptr<GoldFight> fight_;
  IGoldDungeonFightLogicContext* context_ = nullptr;
  GoldEnterDungeonInfo info_;
  RoutineHandle fieldUiFade_;
  bool isActiveLogic_ = false;
  bool gamePaused_ = false;
  bool gameOver_ = false;
  bool gameStart_ = false;
  float timeLimit_ = 0;
  int preTimeLimit_ = 0;
};

}  // namespace morvane
