// The guide popup that the guide buttons open: a translated text in a window as tall as the text needs.
#pragma once

#include <string>

#include "frame/ui/ButtonControl.h"
#include "frame/ui/dialogs/DialogUI.h"

namespace morvane {

class LongTextControl;

class CommonGuidPopupDialog : public DialogUI {
 public:
  static constexpr const char* kTemplate = "prefabs/ui/GuidePopupDialog";
  static constexpr const char* kName = "GuidePopupDialog";
  // The height that the window adds to its text's.
  static constexpr float kDlgSizeOffset = 100;

  static SceneObject& Build(SceneObject& parent);
  static CommonGuidPopupDialog* OpenCommonGuildDlg(const std::string& translationKey);

  void InputMessage(const std::string& message);
  const std::string& Message() const;

 protected:
  void OnCreate() override;
  void OnWillOpen() override;
  void OnDisable() override;

 private:
  LongTextControl* messageText_ = nullptr;
  SceneObject* mainView_ = nullptr;
};

// Opens the guide popup with its own text.
class CommonGuideButton : public ButtonControl {
 public:
  explicit CommonGuideButton(std::string translationKey, bool devOnly = false)
      : ButtonControl(devOnly), translationKey_(std::move(translationKey)) {}

 protected:
  void OnCreate() override;

 private:
  std::string translationKey_;
};

}  // namespace morvane
