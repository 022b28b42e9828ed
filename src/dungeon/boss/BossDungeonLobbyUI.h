// The boss dungeon's lobby, shown before any fight: the boss view lists the bosses (those the player has not reached
// are grey and closed), the level view shows the chosen boss moving and its levels with the enemy reached, the
// entries left today, the clear grade and the reward. A level's fight button opens the fight dialog, or the sweep
// dialog once the level is cleared with the top grade; those hand the level and the try count back to the scene.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace morvane {

class BossFightEnterDialog;
class ButtonControl;
class CanvasGroup;
class IBossDungeonHost;
class Image;
class Label;
class MonsterCharViewUI;
class RigGraphic;
class UiRect;
struct BossDungeonStageConfig;
struct FightServices;

class BossDungeonLobbyUI final : public Component {
 public:
  enum class LobbySubViewType { None, BossSelectView, StageLevelListView };

  static constexpr float kBossViewFade = 0.5f;
  static constexpr float kLevelViewFade = 0.8f;
  static constexpr float kBannerGrowSeconds = 1;
  static constexpr float kBannerFadeInSeconds = 0.8f;
  static constexpr float kBannerShowSeconds = 2;
  static constexpr float kBannerFadeOutSeconds = 0.5f;

  // The banner that announces a newly opened boss stage.
  struct Banner {
    CanvasGroup& group;
    UiRect& panel;
    Image& stage;
    Label& name;
  };

  struct View {
    CanvasGroup& bossView;
    UiRect& bossList;
    ButtonControl& bossBack;
    CanvasGroup& levelView;
    Label& levelTitle;
    // The boss's lair behind it: its realm's picture.
    Image& backdrop;
    MonsterCharViewUI& preview;
    UiRect& levelList;
    ButtonControl& levelBack;
    ButtonControl& relicPage;
    Label& coins;
    ButtonControl& buyCoins;
    BossFightEnterDialog& enterDialog;
    Banner banner;
  };

  using EnterFightAction = std::function<void(const BossDungeonStageConfig&, int tryCount)>;

  explicit BossDungeonLobbyUI(View view) : view_(view) {}

  // A lobby with nothing to show: both back buttons only leave the scene.
  void InitLeaveOnly(std::function<void()> sceneBack);
  void Init(IBossDungeonHost& host, const FightServices& services, EnterFightAction enter,
            std::function<void()> sceneBack, std::function<void()> buyCoins, std::function<void()> relicPage);
  // Shows the boss view, or the level view after a fight.
  void OnOpenUI(bool fightResult);
  // A level reserved by another scene: its boss is chosen, and its enter dialog opens over the level view.
  void OnFireEnterDungeonUI(int stage, int level);
  void OnCloseUI();
  void OnBackButtonAction();
  void OnSelectBossStageNum(int bossStage);
  void OnEnterFightLevel(const BossDungeonStageConfig& config);
  void UpdateCoins();
  // Redraws the coins and the view shown, without a fade.
  void OnUpdateView();
  LobbySubViewType ActiveView() const { return active_; }
  int ShownBoss() const { return shownBoss_; }
  // The highest boss stage that the player has reached.
  int LastBossStageNum() const;
  void OpenNewStageUi(int bossStage);
  bool IsBannerShown() const;

 private:
  void FireOpenSubViewUI(LobbySubViewType type);
  void RedrawBosses();
  void RedrawLevels();
  Routine Fade(CanvasGroup& group, bool open, float seconds);
  Routine ShowBanner();

  View view_;
  IBossDungeonHost* host_ = nullptr;
  const FightServices* services_ = nullptr;
  EnterFightAction enterFight_;
  std::function<void()> sceneBack_;
  LobbySubViewType active_ = LobbySubViewType::None;
  int shownBoss_ = -1;
  int preLastBossStage_ = -1;
  RoutineHandle banner_;
};

}  // namespace morvane
