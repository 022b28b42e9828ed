#include "tests/drive/Commands.h"

#include "tests/drive/Driver.h"
#include "tests/drive/scenes/GalleryScene.h"

namespace morvane {

void AddCommands(Driver& driver) {
  AddInputCommands(driver);
  AddScreenCommands(driver);

  driver.onStarted.Add([] { Engine::Current().RegisterScene("Gallery", BuildGalleryScene); });
}

}  // namespace morvane
