/*
 * Runs the ranking screen from two choices, a ranking and an order, held in type_ and sort_. A tab
 * press changes one and passes the other on as it is; OnUpdateRankView then repaints both rows of
 * tabs and hands the pair to the list. SetView has to come before OnStart, which wires the buttons
 * held in the view.
 */
#include "lobby/rank/RankScene.h"

#include "engine/ui/Image.h"
#include "frame/layout/Theme.h"
#include "frame/scene/LoadingScene.h"
#include "frame/ui/ButtonControl.h"
#include "lobby/pages/LobbyPages.h"
#include "lobby/rank/NormalRankListLogic.h"

namespace morvane {
namespace {

// The chosen tab does nothing when pressed, but it reads as chosen, in gold, rather than as greyed out.
void ShowChoice(ButtonControl& button, bool chosen, ButtonStyle idle) {
  button.Button().SetGreysWhenDisabled(false);
  button.SetInteractable(!chosen);
  if (Image* face = button.Object().Get<Image>())
    face->SetSprite(theme::SpriteOf(chosen ? ButtonStyle::Primary : idle));
}

}  // namespace

void RankScene::Load(SceneLogic* fromScene) { LoadingScene::LoadLevel(fromScene, std::string(SceneName)); }

void RankScene::OnStart() {
  QORSceneLogic::OnStart();
  // A button's index is cast to the enum value it selects, so the arrays must keep the order of
  // RankType and RankSortType.
  for (size_t i = 0; i < view_->typeButtons.size(); ++i) {
    // sort_ is read at the press, not at the wiring, so the order chosen last stays in force.
    view_->typeButtons[i]->action = [this, i] { OnUpdateRankView(static_cast<RankType>(i), sort_); };
  }
  for (size_t i = 0; i < view_->sortButtons.size(); ++i) {
    view_->sortButtons[i]->action = [this, i] { OnUpdateRankView(type_, static_cast<RankSortType>(i)); };
  }
  view_->back.action = [this] { LoadLobbyScene(this); };
  // type_ still holds NumValues here, so this first call gets past the early return and fills the
  // list.
  OnUpdateRankView(RankType::MaxEnemyKillCount, RankSortType::Default);
}

void RankScene::OnUpdateRankView(RankType type, RankSortType sort) {
  if (type == type_ && sort == sort_) return;
  type_ = type;
  sort_ = sort;
  for (size_t i = 0; i < view_->typeButtons.size(); ++i) {
    ShowChoice(*view_->typeButtons[i], static_cast<RankType>(i) == type, kTypeStyle);
  }
  for (size_t i = 0; i < view_->sortButtons.size(); ++i) {
    ShowChoice(*view_->sortButtons[i], static_cast<RankSortType>(i) == sort, kSortStyle);
  }
  view_->list.OnUpdateRankListView(type, sort);
}

bool RankScene::OnBackBtn() {
  // The base class gets the key first; the lobby is loaded only if it did not use it.
  if (!SceneLogic::OnBackBtn()) LoadLobbyScene(this);
  return true;
}

}  // namespace morvane
