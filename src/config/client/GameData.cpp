/*
 * Loads the game data and makes it reachable through the engine, where OnCreate registers it as a
 * service that Current looks up.
 */
#include "config/GameData.h"

#include "config/GameConfigLoader.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace morvane {

namespace {

struct CurrentGameData {
  Handle<GameData> data;
};

}  // namespace

GameData* GameData::Current() {
  // Checking Exists first lets callers ask before there is an engine; they get null.
  const auto* current = Engine::Exists() ? Engine::Current().FindService<CurrentGameData>() : nullptr;
  return current ? current->data.Get() : nullptr;
}

void GameData::OnCreate() { Engine::Current().Service<CurrentGameData>().data = this; }

bool GameData::LoadGameData() { return LoadGameData(GameConfigLoader::BundledText()); }

bool GameData::LoadGameData(std::string_view text) {
  LogInfo("<color=green>LoadGameData..</color>");
  // A failed load returns before the event, so listeners hear of successful loads alone.
  if (!Load(text)) return false;
  OnConfigDataUpdated();
  return true;
}

void GameData::OnConfigDataUpdated() { onConfigDataUpdated.Fire(); }

}  // namespace morvane
