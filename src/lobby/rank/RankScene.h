// The scene "RankScene": three rankings (monsters killed in all, most killed in one run, templar points), each as its
// top places or as the part around the player. The back key returns to the lobby.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "frame/layout/Theme.h"
#include "frame/scene/QORSceneLogic.h"
#include "net/wire/WireEnums.h"

namespace morvane {

class ButtonControl;
class NormalRankListLogic;

class RankScene : public QORSceneLogic {
 public:
  static constexpr std::string_view SceneName = "RankScene";
  // The faces of the tabs that are not chosen; the chosen one is gold.
  static constexpr ButtonStyle kTypeStyle = ButtonStyle::Secondary;
  static constexpr ButtonStyle kSortStyle = ButtonStyle::Info;

  struct View {
    NormalRankListLogic& list;
    std::array<ButtonControl*, 3> typeButtons;
    std::array<ButtonControl*, 2> sortButtons;
    ButtonControl& back;
  };

  static void Load(SceneLogic* fromScene);
  static void Build(SceneObject& root);

  void SetView(View view) { view_.emplace(view); }
  void OnUpdateRankView(RankType type, RankSortType sort);
  bool OnBackBtn() override;

  RankType CurrentRankType() const { return type_; }
  RankSortType CurrentSortType() const { return sort_; }

 protected:
  void OnStart() override;

 private:
  std::optional<View> view_;
  RankType type_ = RankType::NumValues;
  RankSortType sort_ = RankSortType::NumValues;
};

}  // namespace morvane
