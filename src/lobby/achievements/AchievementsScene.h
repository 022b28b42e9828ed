// The scene "Achievements": every achievement with its progress towards the first level not yet claimed, a claim
// button for each, and one that claims every claimable level at once. The back key returns to the lobby.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "frame/scene/QORSceneLogic.h"
#include "net/player/RecordsFwd.h"

namespace morvane {

class ButtonControl;
class GrayScaleButton;
class Image;
class Label;
class ProgressContorl;
struct UserAchievementsData;

class AchievementsInfoUI : public Component {
 public:
  struct View {
    Image& icon;
    Label& title;
    Label& description;
    Image& rewardIcon;
    Label& rewardText;
    ProgressContorl& progress;
    ButtonControl& complete;
    SceneObject& allCompleted;
  };

  explicit AchievementsInfoUI(View view) : view_(view) {}

  void InitAchievements(const UserAchievementsData& record);
  // True when the entry offers a claim.
  bool OnUpdateView();
  const UserAchievementsData* Achievement() const { return record_; }

  std::function<void(AchievementsInfoUI&)> OnActionCompleted;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  View view_;
  const UserAchievementsData* record_ = nullptr;
};

class AchievementsScene : public QORSceneLogic {
 public:
  static constexpr std::string_view SceneName = "Achievements";
  static constexpr float kAcquireSeconds = 1.2f;

  struct View {
    std::function<AchievementsInfoUI&()> makeEntry;
    ButtonControl& allCompleted;
    ButtonControl& back;
  };

  static void Load(SceneLogic* fromScene);
  static void Build(SceneObject& root);

  void SetView(View view) { view_.emplace(std::move(view)); }
  void UpdateView();
  void OnCompletedAction(AchievementsInfoUI& entry);
  void OnAllCompletedAction();
  bool OnBackBtn() override;
  const std::vector<AchievementsInfoUI*>& Entries() const { return entries_; }

 protected:
  void OnStart() override;

 private:
  std::optional<View> view_;
  std::vector<AchievementsInfoUI*> entries_;
  bool pending_ = false;
};

}  // namespace morvane
