/*
 * Switches between the console's views and handles the ways in and out of the scene. Load records
 * the current scene name in the engine's Origin service before leaving; OnStart uses that name to
 * choose the first view, and OnBackBtn uses it to go back. OnStart must have collected the views
 * before SetView can show one, as view indices are positions in views_.
 */
#include "devconsole/DevConsoleScene.h"

#include "config/GameData.h"
#include "devconsole/LocalDataWipe.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/Engine.h"
#include "frame/context/AppContext.h"
#include "frame/data/Settings.h"
#include "frame/scene/LoadingScene.h"
#include "frame/scene/SceneLinks.h"
#include "frame/time/LogHistory.h"
#include "lobby/MainScene.h"
#include "net/client/NetClientLogic.h"

namespace morvane {

void DevConsoleScene::Load(SceneLogic* fromScene) {
  Engine::Current().Service<Origin>().prevSceneName = Engine::Current().SceneName();
  LoadingScene::LoadLevel(fromScene, std::string(SceneName));
}

void DevConsoleScene::LinkScenes(Engine& engine) {
  // The log view then holds the entries from the first frame on.
  engine.Service<LogHistory>();
  engine.Service<SceneLinks>().openDevConsole = [](SceneLogic* from) { Load(from); };
  engine.Service<SceneLinks>().resetDevelopmentStart = [](SceneLogic* from) { ResetStart(from); };
}

// The files go before the configuration is loaded again, so the reload cannot pick up a removed
// one.
void DevConsoleScene::ResetStart(SceneLogic* fromScene) {
  LogInfo("Reset All!! ..");
  LocalDataWipe::RemoveAll(Settings::Current().DataFolder);
  if (GameData* data = GameData::Current()) data->LoadGameData();
  // The client forgets the account it had loaded, so the start offers to register again.
  if (NetClientLogic* net = AppContext::NetLogic()) net->Initialize({});
  LoadingScene::LoadLevel(fromScene, Engine::Current().SceneName());
}

void DevConsoleScene::OnStart() {
  QORSceneLogic::OnStart();
  views_.clear();
  if (viewsRoot_) {
    for (SceneObject* child : viewsRoot_->Children()) {
      DevView* view = child->Get<DevView>();
      // Children without a DevView take no slot, so indices and positions stay gapless: the third
      // view gets index 2 and lies at x = 2000.
      if (!view) continue;
      child->position = {static_cast<float>(views_.size()) * kViewStride, 0};
      views_.push_back(view);
    }
  }
  for (DevView* view : views_) view->Init(*this);
  if (views_.empty()) return;
  const std::string& from = Engine::Current().Service<Origin>().prevSceneName;
  int first = 0;
  for (int i = 0; i < ViewCount(); ++i) {
    if (views_[i]->MatchScene(from)) {
      first = i;
      break;
    }
  }
  currentView_ = 0;
  SetView(first);
}

void DevConsoleScene::EnumViews(const std::function<void(int index, const std::string& name)>& onView) {
  for (int i = 0; i < ViewCount(); ++i) onView(i, views_[i]->GetViewName());
}

void DevConsoleScene::SetView(int index) {
  LogInfo(FormatText("SetView {0} -> {1}", currentView_, index));
  const int count = ViewCount();
  if (count == 0) return;
  // Wraps in both directions. In C++ the remainder of a negative number is never positive, hence
  // the added count: with 7 views, -1 gives (-1 + 7) % 7 = 6, and 7 gives 0.
  const int next = ((index % count) + count) % count;
  if (next != currentView_) views_[currentView_]->SetActive(false);
  views_[next]->SetActive(true);
  currentView_ = next;
  if (viewsRoot_) viewsRoot_->position = {-static_cast<float>(next) * kViewStride, 0};
}

bool DevConsoleScene::OnBackBtn() {
  if (currentView_ != 0) {
    SetView(0);
    return true;
  }
  if (SceneLogic::OnBackBtn()) return true;
  const std::string& from = Engine::Current().Service<Origin>().prevSceneName;
  // Going back to the console itself would lead nowhere, so that case ends in the lobby too.
  if (from.empty() || from == SceneName) {
    MainScene::Load(this);
  } else {
    LoadingScene::LoadLevel(this, from);
  }
  return true;
}

}  // namespace morvane
