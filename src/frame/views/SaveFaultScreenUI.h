// The screen that stands over everything while a file that only the device holds could not be saved, on a full disk
// say: in translated text what was not saved and what to do, and a button that writes it again. The game holds the
// file's text in memory meanwhile (DataFileManager::Keep), and the screen goes once it is written.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace morvane {

class Label;

class SaveFaultScreenUI : public Component {
 public:
  static constexpr const char* kTemplate = "prefabs/ui/SaveFaultScreenUI";

  static SceneObject& Build(SceneObject& parent);

  // Shows the screen for the files held, in front of everything, or hides it when none is.
  void Follow(const std::vector<std::string>& held);
  bool IsShown() const;

 protected:
  void OnCreate() override;

 private:
  Label* message_ = nullptr;
  std::vector<std::string> shown_;
};

}  // namespace morvane
