// The two dated events of the lobby, each behind a button that shows only while its event runs: the event login,
// one reward per calendar day, day after day, and the event quests, a reward per finished quest and one more for the
// whole group. Each popup is one object per scene, made on first use under the popup canvas, and shows its claims
// with the acquired-items popup.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "frame/ui/ButtonControl.h"

namespace morvane {

class AlarmIconControl;
class CanvasGroup;
class Image;
class Label;
struct EventLoginRewardConfig;

class LoginEventBoxUI : public Component {
 public:
  struct View {
    ButtonControl& take;
    Image& face;
    SceneObject* completed;
    Label& day;
    Label* amount = nullptr;
    // Shown on a day still ahead.
    SceneObject* locked = nullptr;
  };

  explicit LoginEventBoxUI(View view) : view_(view) {}

  void InitConfig(const EventLoginRewardConfig& config, std::function<void(LoginEventBoxUI&)> takeAction);
  void OnUpdateView();
  void OnFireComplete(std::function<void()> callback);
  const EventLoginRewardConfig* Config() const { return config_; }

 protected:
  void OnCreate() override;

 private:
  View view_;
  const EventLoginRewardConfig* config_ = nullptr;
  std::function<void(LoginEventBoxUI&)> take_;
};

class LoginEventPopupUI : public Component {
 public:
  static constexpr const char* kTemplate = "prefabs/ui/LoginEventPopup";
  static constexpr const char* kName = "LoginEventPopupUI";
  static constexpr int kEventGroupNumber = 1;

  struct View {
    Label& date;
    SceneObject& boxes;
    SceneObject& mainView;
    ButtonControl& exit;
  };

  static SceneObject& Build(SceneObject& parent);
  static LoginEventPopupUI* OpenUI(int group, std::function<void()> closeCallback);

  explicit LoginEventPopupUI(View view) : view_(view) {}

  void OnCloseUI();
  const std::vector<LoginEventBoxUI*>& Boxes() const { return boxes_; }

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void Opening();
  void OnTake(LoginEventBoxUI& box);

  View view_;
  std::vector<LoginEventBoxUI*> boxes_;
  std::function<void()> onClose_;
  bool pending_ = false;
};

// Closes the event popups shown over the scene's pop-up view; false when none was shown. The back key uses it.
bool CloseEventPopups(SceneObject& popupView);
// True while an event popup is shown over the scene's pop-up view, also as it fades out.
bool ShowsEventPopup(const SceneObject& popupView);

class EventQuestPopupUI : public Component {
 public:
  static constexpr const char* kTemplate = "prefabs/ui/EventQuestPopup";
  static constexpr const char* kName = "EventQuestPopupUI";
  static constexpr int kEventGroupNumber = 1;

  struct QuestBox {
    ButtonControl* reward;
    SceneObject* completed;
    Label* progress;
  };

  struct View {
    Label& date;
    SceneObject& boxes;
    SceneObject& mainView;
    ButtonControl& exit;
    ButtonControl& groupReward;
    SceneObject& groupCompleted;
    // One picture a quest, in order, in its colours once that quest is claimed.
    std::vector<Image*> questCompleted;
  };

  static SceneObject& Build(SceneObject& parent);
  static EventQuestPopupUI* OpenUI(int group, std::function<void()> closeCallback);

  explicit EventQuestPopupUI(View view) : view_(view) {}

  void OnUpdateView();
  void OnCloseUI();

 protected:
  void OnCreate() override;

 private:
  void ClaimQuest(int sequence);
  void ClaimGroup();

  View view_;
  std::map<int, QuestBox> boxes_;
  std::function<void()> onClose_;
  bool pending_ = false;
};

// The lobby's button of one event: hidden for good when its event is not running, with a badge while a reward waits.
class EventButtonControl : public ButtonControl {
 public:
  enum class Kind { Login, Quest };

  EventButtonControl(Kind kind, AlarmIconControl* alarm) : kind_(kind), alarm_(alarm) {}

  void OnUpdateAlarmControl();

 protected:
  void OnCreate() override;
  void OnEnable() override { OnUpdateAlarmControl(); }

 private:
  Kind kind_;
  AlarmIconControl* alarm_;
};

}  // namespace morvane
