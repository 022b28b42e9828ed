/*
 * Fills a new Driver with its script commands, group by group, while its constructor runs and no
 * application exists yet; a name added twice keeps the later command.
 */
#include "tests/drive/Commands.h"

#include "tests/drive/Driver.h"
#include "tests/drive/scenes/GalleryScene.h"
#include "tests/drive/scenes/UiKitScene.h"

namespace morvane {

void AddCommands(Driver& driver) {
  AddInputCommands(driver);
  AddScreenCommands(driver);
  AddServiceCommands(driver);
  AddFightCommands(driver);
  AddNetCommands(driver);
  AddServerFaultCommands(driver);
  AddMonkeyCommands(driver);
  AddMemoryCommands(driver);
  AddSyncCommand(driver);
  AddStockCommand(driver);
  AddAccountCommands(driver);
  AddDataFolderCommands(driver);

  // Waits for the start because the engine comes with the application, and runs again after Stop()
  // and the next App(), which build a new one.
  driver.onStarted.Add([] {
    Engine::Current().RegisterScene(std::string(GalleryScene::SceneName), GalleryScene::Build);
    Engine::Current().RegisterScene(std::string(UiKitScene::SceneName), UiKitScene::Build);
  });
}

}  // namespace morvane
