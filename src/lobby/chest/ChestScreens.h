// The player's chest: a lobby widget with its progress, and the opening, which asks the server to open it, reveals
// the rewards one by one over the chest and then presents the next chest the server handed out. The server decides
// everything; these screens only show it. A chest without rewards goes straight to the next step.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "config/enums/ItemEnums.h"
#include "config/enums/QORRewardInfo.h"
#include "engine/scene/SceneObject.h"
#include "frame/ui/popups/BackKeyTaker.h"
#include "net/wire/ProgressData.h"

namespace morvane {

class ButtonControl;
class CanvasGroup;
class Image;
class Label;
class RevealBurst;
struct ChestConfig;

// One reward box of the grid, or the large card of the reward being revealed.
class OpenChestRewardBoxUI : public Component {
 public:
  struct View {
    Image& icon;
    Image& frame;
    Label& count;
    Label* name = nullptr;
    Label* position = nullptr;
    Label* nameEx = nullptr;
  };

  explicit OpenChestRewardBoxUI(View view) : view_(view) {}

  void Fill(const QORRewardInfo& reward);
  // Forgets the reward shown, so that the next Fill starts afresh.
  void Clear();
  int Count() const { return count_; }

 protected:
  void OnDisable() override;

 private:
  View view_;
  std::optional<QORRewardInfo> reward_;
  int count_ = 0;
};

class OpenChestViewUI : public Component {
 public:
  static constexpr float kOpeningSeconds = 1.5f;

  struct View {
    Image& chest;
    OpenChestRewardBoxUI& card;
    std::function<OpenChestRewardBoxUI&()> makeBox;
    ButtonControl& confirm;
    ButtonControl& next;
    // The light behind the card, and the grid's whole panel, which stays out of sight until it holds a reward.
    RevealBurst* burst = nullptr;
    SceneObject* grid = nullptr;
    // The rays behind the chest, in the chest's colour.
    Image* rays = nullptr;
    // A glow behind the card, in the colour of the reward's grade, that rises with it.
    Image* halo = nullptr;
    // Makes the grid as high as the rows that this many distinct rewards fill.
    std::function<void(size_t)> fitGrid = {};
  };

  explicit OpenChestViewUI(View view) : view_(std::move(view)) {}

  void OpenChest(const ChestConfig& config, const NetChestOpenResult& result);
  void CloseViewUI();
  void OnConfirmReward();
  // The back key: while a reward rises it brings that reward to its place in the grid at once; between two rewards it
  // lays every reward not yet shown in the grid at once; once all are shown it leads on as the next button does. While
  // the chest opens it does nothing.
  void OnBackKey();
  int GridBoxCount() const { return static_cast<int>(grid_.size()); }
  int GridCountOf(const QORRewardInfo& reward) const;

  std::function<void()> DoEndAction;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  Routine Opening();
  Routine Reveal(int index);
  Routine TurnRays();
  // Fills the card with that reward, at its start and clear, and lights it in the reward's grade.
  void ShowCard(int index);
  void StopTweens();
  // Puts the reward being revealed where its reveal would bring it, at once.
  void FinishReveal();
  // After a reward has come to its place: the confirm button again, or the way on after the last.
  void EndReveal();
  void ShowNext();
  // The reward's box in the grid, filled with it; a new box when the grid holds none of its kind yet.
  CanvasGroup& Land(const QORRewardInfo& reward);

  View view_;
  std::optional<NetChestOpenResult> result_;
  const ChestConfig* config_ = nullptr;
  int revealIndex_ = -1;
  std::map<std::pair<RewardItemType, int>, OpenChestRewardBoxUI*> grid_;
  std::vector<OpenChestRewardBoxUI*> boxes_;
  size_t used_ = 0;
  Vec2 cardStart_{0, 0};
  RoutineHandle rays_;
  RoutineHandle reveal_;
  // The reward on its way, and its box in the grid once it has landed there and fades in.
  std::optional<int> revealing_;
  CanvasGroup* landing_ = nullptr;
  // The reward the card shows (-1 for none yet), and what moves beside the card as it rises.
  int carded_ = -1;
  std::vector<RoutineHandle> tweens_;
};

class AcquireChestViewUI : public Component {
 public:
  struct View {
    Image& icon;
    Label& name;
    ButtonControl& confirm;
    // The light the chest lands in, in its grade's colour.
    RevealBurst* burst = nullptr;
  };

  static constexpr float kDropSeconds = 0.5f;

  explicit AcquireChestViewUI(View view) : view_(view) {}

  void OpenAcquireChestUI(int chestNumber);
  void CloseAcquireChestUI() { Object().SetActive(false); }
  // The back key: a chest dropping in lands at once; a landed one leads on as the confirm button does.
  void OnBackKey();

  std::function<void()> DoEndAction;

 private:
  void Land();

  View view_;
  RoutineHandle drop_;
  RoutineHandle fade_;
  ItemGradePosition light_ = ItemGradePosition::Normal;
  bool landed_ = false;
};

class OpenChestPopupUI : public Component, public BackKeyTaker {
 public:
  OpenChestPopupUI(OpenChestViewUI& open, AcquireChestViewUI& acquire) : open_(open), acquire_(acquire) {}

  void OnOpenChest();
  void OnCloseUI();
  // Takes the key while the show is up: it waits for the server's answer, then leads through the rewards to the
  // next chest as the show's own buttons do, so that no reward goes by unseen.
  bool OnBackKey() override;
  // What the server answered, as the opening would receive it; for the opening and for tests.
  void OnOpenResult(const ChestConfig& config, const NetChestOpenResult* result);

 protected:
  void OnCreate() override;

 private:
  OpenChestViewUI& open_;
  AcquireChestViewUI& acquire_;
  std::optional<NetChestOpenResult> result_;
  bool shown_ = false;
};

class UserChestStatusUI : public Component {
 public:
  static constexpr double kPollWindowSeconds = 20 * 60;
  static constexpr float kPollSeconds = 10;

  struct View {
    Image& icon;
    Label& name;
    Label& points;
    Label& message;
    Label& remain;
    ButtonControl& open;
    SceneObject& progressView;
    OpenChestPopupUI& popup;
  };

  explicit UserChestStatusUI(View view) : view_(view) {}

  void OnUpdateView();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnStartupUpdateChest();
  Routine Poll();

  View view_;
  int chestNumber_ = -1;
  RoutineHandle poll_;
};

}  // namespace morvane
