// The dialog before a boss level: the level's reward, the enemy reached and the entries left today. For a level not
// yet cleared with the top grade it offers one fight; for one that is, a sweep of as many tries as the entries and
// the enter coins allow, chosen on a slider or with a button on either side. Without an enter coin it refuses with a
// message and stays open.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace morvane {

class ButtonControl;
class IBossDungeonHost;
class Image;
class Label;
class Slider;
class UiRect;
struct BossDungeonStageConfig;
struct FightServices;

class BossFightEnterDialog final : public Component {
 public:
  using EnterAction = std::function<void(const BossDungeonStageConfig&, int tryCount)>;

  struct View {
    Label& title;
    Label& dungeonName;
    Image& rewardIcon;
    Label& rewardName;
    Label& enemyInfo;
    Label& entries;
    Label& coins;
    UiRect& tryRow;
    Slider& trySlider;
    Label& tryCount;
    ButtonControl& tryAdd;
    ButtonControl& tryRemove;
    Label& message;
    ButtonControl& enter;
    ButtonControl& close;
  };

  explicit BossFightEnterDialog(View view) : view_(view) {}

  void Init(IBossDungeonHost& host, const FightServices& services);
  // Opens the dialog for the level: a sweep when `sweep`, else a fight.
  void TryInit(const BossDungeonStageConfig& stageInfo, bool sweep, EnterAction action);
  // Clamped to 1 and the most tries allowed; the slider, the buttons and the count follow.
  void UpdateTryCountValue(int value);
  // The slider's value, cut to a whole number.
  void TryCountChangeValue(float value);
  void OnEnterFightAction();
  void Close();
  bool IsOpen() const;
  int TryEnterCount() const { return tryEnterCount_; }
  // Redraws the open dialog from the player's present state.
  void OnUpdateView();

 private:
  View view_;
  IBossDungeonHost* host_ = nullptr;
  const FightServices* services_ = nullptr;
  const BossDungeonStageConfig* level_ = nullptr;
  EnterAction action_;
  bool sweep_ = false;
  int tryEnterCount_ = 0;
  int enableMaxEnterCount_ = 0;
};

}  // namespace morvane
