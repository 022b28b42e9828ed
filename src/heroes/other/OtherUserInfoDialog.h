// Another player's public build, from the ranking: name, main hero and level, templar level, the stones the player has
// equipped and the relic deck. A stone or relic opens its detail dialog at that player's grade, without commands.
#pragma once

#include <optional>
#include <vector>

#include "frame/layout/Box.h"
#include "frame/ui/dialogs/DialogUI.h"
#include "net/wire/SocialMessages.h"

namespace morvane {

class Engine;
class ItemGradeMarkUI;

class OtherUserRelicItemBoxUI : public Component {
 public:
  struct View {
    ButtonControl& button;
    SceneObject& active;
    Image& lock;
    Image& icon;
    Image& frame;
    ItemGradeMarkUI& gradeMark;
  };
  explicit OtherUserRelicItemBoxUI(View view) : view_(view) {}
  static OtherUserRelicItemBoxUI& Build(const BoxParent& parent, std::string name);

  // None for a slot that is not open for that player.
  void OnUpdateView(const NetUserRelicShortInfo* info);
  // Opens the relic's detail dialog, also for an open slot without a relic.
  void OnSelect();
  const std::optional<NetUserRelicShortInfo>& SrcItemInfo() const { return info_; }

 protected:
  void OnCreate() override;

 private:
  View view_;
  std::optional<NetUserRelicShortInfo> info_;
};

class OtherUserStoneItemBoxUI : public Component {
 public:
  struct View {
    ButtonControl& button;
    Image& icon;
    Image& frame;
    Label& level;
    ItemGradeMarkUI& gradeMark;
  };
  explicit OtherUserStoneItemBoxUI(View view) : view_(view) {}
  static OtherUserStoneItemBoxUI& Build(const BoxParent& parent, std::string name);

  void OnUpdateView(const NetUserNineStoneShortInfo* info);
  // Opens the stone's detail dialog; a stone that the configuration does not know is ignored.
  void OnSelect();

 protected:
  void OnCreate() override;

 private:
  View view_;
  std::optional<NetUserNineStoneShortInfo> info_;
};

class OtherUserInfoDialog : public DialogUI {
 public:
  static constexpr const char* kTemplate = "prefabs/dialogs/OtherUserInfoDialog";
  static constexpr const char* kName = "OtherUserInfoDialog";

  struct View {
    Image& heroIcon;
    Label& templarsLevel;
    Label& nickName;
    Label& heroLevel;
    Box stones;
    Box relics;
    ButtonControl& exit;
  };
  explicit OtherUserInfoDialog(View view) : view_(std::move(view)) {}

  static SceneObject& Build(SceneObject& parent);
  static void Open(const NetFightOtherUserInfo& info);

  void OnUpdateInfo(const NetFightOtherUserInfo* info);
  void Redraw();
  int ShownStones() const;
  int OpenRelicSlots() const;

 protected:
  void OnCreate() override;
  void OnWillOpen() override { Redraw(); }
  void OnWillClose() override { info_.reset(); }

 private:
  View view_;
  std::optional<NetFightOtherUserInfo> info_;
  std::vector<OtherUserStoneItemBoxUI*> stoneBoxes_;
  std::vector<OtherUserRelicItemBoxUI*> relicBoxes_;
};

}  // namespace morvane
