/*
 * Runs the configuration service through the application's life: it registers itself on creation,
 * then on startup subscribes to translations and loads the options. Every load goes through
 * LoadGameData(text), which puts the translated texts into the new records before it raises
 * onConfigDataUpdated. The user's options take a separate path through the data files, with
 * defaults when nothing can be read.
 */
#include "config/GameData.h"

#include "config/GameConfigLoader.h"
#include "config/GameConfigs.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "frame/data/DataFileManager.h"
#include "frame/data/Settings.h"
#include "frame/data/Translations.h"
#include "frame/time/TimeManager.h"

namespace morvane {

namespace {

constexpr std::string_view kOptionFile = "Option";

// What outlives a restart, which replaces the GameData while the leaving scene still holds records.
struct GameDataHome {
  Handle<GameData> current;
  std::vector<std::unique_ptr<GameConfigs>> shelf;
};

}  // namespace

// May be called before the engine exists; the answer is then nullptr, as it is when no GameData
// has registered.
GameData* GameData::Current() {
  const auto* home = Engine::Exists() ? Engine::Current().FindService<GameDataHome>() : nullptr;
  return home ? home->current.Get() : nullptr;
}

void GameData::OnCreate() {
  GameDataHome& home = Engine::Current().Service<GameDataHome>();
  home.current = this;
  UseShelf(home.shelf);
}

void GameData::OnStartup() {
  started_ = true;
  TimeManager::Instance().OnStartApp();
  Translations::Instance().onUpdated.Subscribe(this, [this] { OnUpdateTranslations(); });
  LoadUserGameOption();
}

void GameData::OnDestroy() {
  // Keeps the calls to TimeManager paired: an object that was created but never started has not
  // called OnStartApp.
  if (started_) TimeManager::Instance().OnQuitApp();
}

void GameData::LoadTranslations(bool fromInternet) {
  Translations::Instance().LoadData(Settings::Current().TranslationsUrl, fromInternet);
}

bool GameData::LoadGameData() { return LoadGameData(GameConfigLoader::BundledText()); }

bool GameData::LoadGameData(std::string_view text) {
  LogInfo("<color=green>LoadGameData..</color>");
  if (!Load(text)) return false;
  OnConfigDataUpdated();
  return true;
}

void GameData::OnUpdateTranslations() {
  // Translations can arrive before the first load, when there are no records to fill. Nothing is
  // lost by leaving then, because OnConfigDataUpdated comes back here after the load.
  if (Configs().LoadCount > 0) MutableConfigs().OnUpdateTranslations(Translations::Instance());
}

void GameData::OnConfigDataUpdated() {
  OnUpdateTranslations();
  onConfigDataUpdated.Fire();
}

void GameData::LoadUserGameOption() {
  const auto stored = DataFileManager::Instance().ReadJsonFile<UserGameOptionInfo>(kOptionFile);
  gameOption_ = stored.value_or(UserGameOptionInfo());
  // Having no stored options is normal on a first run and passes silently; only a loss is worth a
  // warning.
  if (!stored && DataFileManager::Instance().IsLost(kOptionFile)) {
    LogWarning("The options could not be read from either copy; the defaults are used");
  }
  if (stored) {
    gameOption_.ApplyOption();
  } else {
    // Writes the defaults out, so that the next start finds a file.
    ApplyAndSaveUserGameOption();
  }
}

void GameData::ApplyAndSaveUserGameOption() {
  gameOption_.ApplyOption();
  try {
    DataFileManager::Instance().WriteJsonFile(kOptionFile, gameOption_);
  } catch (const std::runtime_error& error) {
    // The options hold for this run all the same, so a full disk need not end the game.
    LogError(FormatText("The options were not saved: {0}", error.what()));
  }
}

}  // namespace morvane
