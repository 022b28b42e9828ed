// The console's first view: the build and configuration facts, reloading the configuration and the translations,
// removing local data, and a link to each of the other views.
#pragma once

#include "devconsole/DevView.h"

namespace morvane {

class ButtonControl;
class Label;

class DevViewMain : public DevView {
 public:
  struct View {
    Label& configStatusText;
    Label& translationsStatusText;
    Label& etcText;
    // Gets a button for each view but this one.
    SceneObject& links;
    ButtonControl& downloadConfig;
    ButtonControl& downloadTranslation;
    ButtonControl& removeConfigFile;
    ButtonControl& removeDeviceData;
  };

  explicit DevViewMain(View view) : view_(view) {}

  std::string GetViewName() const override { return "main"; }
  void Init(IDevConsoleScene& owner) override;
  void SetActive(bool active) override;

  void UpdateAll();
  void UpdateConfigStatus();
  void OnReloadConfigBtn();
  void OnReloadTranslations();
  // After a yes: removes the downloaded data, keeping the account and the purchases still to restore, and quits.
  void OnRemoveConfigData();
  // After a yes: removes every local file, the account too, and quits.
  void OnRemoveDeviceData();

 protected:
  void OnCreate() override;

 private:
  View view_;
  IDevConsoleScene* owner_ = nullptr;
};

}  // namespace morvane
