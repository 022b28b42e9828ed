// The toast queue: short banners shown one after another at the top of whatever scene runs. Entries wait across
// scene changes; each slides in, stays two seconds and slides out. An entry with an identity is not queued twice. A
// toast cut short by the end of its scene is shown again in full in the next one.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "frame/base/AppContextBehaviour.h"
#include "frame/context/INotification.h"

namespace morvane {

class Image;
class Label;
struct Sprite;

struct ToastEntry {
  const Sprite* image = nullptr;
  std::string title = {};
  std::string message = {};
  // Empty for none.
  std::string id = {};
};

// The banner itself, made in the scene's popup view.
class NotificationUI : public Component {
 public:
  struct View {
    Image& icon;
    Label& title;
    Label& message;
  };

  explicit NotificationUI(View view) : view_(view) {}

  // Leaves the icon out when the entry has no image.
  void Show(const ToastEntry& entry);
  // The message does not fit its box as it was last laid out, even at its smallest size.
  bool MessageOverflows();
  // Sets the message at the smallest size that it may shrink to, so that it takes no more lines than it must; or
  // back at its own, as each toast begins.
  void SetMessageSmallest(bool smallest);
  // The title leaves its place and leads the message's own lines instead, in its colour.
  void JoinTitle();

 private:
  View view_;
  std::string title_;
  std::string message_;
  // The message's and the title's own sizes.
  std::optional<std::pair<float, float>> fullSize_;
};

class Notification : public AppContextBehaviour, public INotification {
 public:
  static constexpr float CheckTimeDelay = 2;
  static constexpr float kSlideDistance = 200;
  static constexpr float kSlideInSeconds = 0.5f;
  static constexpr float kStaySeconds = 2;
  static constexpr float kSlideOutSeconds = 0.5f;
  static constexpr float kHurriedSlideOutSeconds = 0.25f;

  using Entry = ToastEntry;
  // The banner's kinds: across an edge of the screen, compact over a band, and one line over a low band.
  enum class Look { Strip, Compact, Line };

  void OnBeginScene(QORSceneLogic& scene) override;
  void OnEndScene(QORSceneLogic& scene) override;

  void AddEntry(Entry entry);
  bool HasEntry(const std::string& id) const;
  int NumEntries() const { return static_cast<int>(entries_.size()); }
  void SetDirty() { dirty_ = true; }
  // The banner on screen, if any.
  NotificationUI* Widget() const { return widget_.Get(); }

  Event<> onCheckUpdate;
  Event<> onEntryAdded;

 protected:
  void Update() override;

 private:
  Routine DisplayLoop();
  Routine ShowToast(Entry entry, bool moreWaiting);
  bool PrepareWidget(Look look);

  std::vector<Entry> entries_;
  float checkTime_ = 0;
  bool dirty_ = false;
  bool active_ = false;
  Handle<NotificationUI> widget_;
  Look look_ = Look::Strip;
  RoutineHandle loop_;
};

}  // namespace morvane
