#include "lobby/rank/RankScene.h"

#include "frame/scene/LoadingScene.h"
#include "frame/ui/ButtonControl.h"
#include "lobby/pages/LobbyPages.h"
#include "lobby/rank/NormalRankListLogic.h"

namespace morvane {

void RankScene::Load(SceneLogic* fromScene) { LoadingScene::LoadLevel(fromScene, std::string(SceneName)); }

void RankScene::OnStart() {
  QORSceneLogic::OnStart();
  for (size_t i = 0; i < view_->typeButtons.size(); ++i) {
    view_->typeButtons[i]->action = [this, i] { OnUpdateRankView(static_cast<RankType>(i), sort_); };
  }
  for (size_t i = 0; i < view_->sortButtons.size(); ++i) {
    view_->sortButtons[i]->action = [this, i] { OnUpdateRankView(type_, static_cast<RankSortType>(i)); };
  }
  view_->back.action = [this] { LoadLobbyScene(this); };
  OnUpdateRankView(RankType::MaxEnemyKillCount, RankSortType::Default);
}

void RankScene::OnUpdateRankView(RankType type, RankSortType sort) {
  if (type == type_ && sort == sort_) return;
  type_ = type;
  sort_ = sort;
  for (size_t i = 0; i < view_->typeButtons.size(); ++i) {
    view_->typeButtons[i]->SetInteractable(static_cast<RankType>(i) != type);
  }
  for (size_t i = 0; i < view_->sortButtons.size(); ++i) {
    view_->sortButtons[i]->SetInteractable(static_cast<RankSortType>(i) != sort);
  }
  view_->list.OnUpdateRankListView(type, sort);
}

bool RankScene::OnBackBtn() {
  if (!SceneLogic::OnBackBtn()) LoadLobbyScene(this);
  return true;
}

}  // namespace morvane
