/*
 * Builds a dialog that lists the files still waiting to be written and keeps it in step with that
 * list. Follow takes the current list and shows, updates or hides the screen; it remembers the
 * last list to avoid needless text changes. The retry button only asks DataFileManager to write
 * again, and the screen reacts through the next Follow.
 */
#include "frame/views/SaveFaultScreenUI.h"

#include "frame/data/DataFileManager.h"
#include "frame/data/Translations.h"
#include "frame/layout/ScreenLayout.h"
#include "frame/ui/ButtonControl.h"

namespace morvane {
namespace {

// The held files by what they hold for the player: "account, unconfirmed purchases".
std::string HeldFileNames(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    if (!text.empty()) text += ", ";
    // Each name is the last part of a translation key, so a new kind of held file needs a
    // "frame/file/" text of its own.
    text += Translations::Instance().GetTextValue(FormatText("frame/file/{0}", name));
  }
  return text;
}

}  // namespace

SceneObject& SaveFaultScreenUI::Build(SceneObject& parent) {
  const auto [screen, window] = BuildAlertScreen(parent, "SaveFaultScreenUI", theme::kResultDialogWidth);
  window.Text("Title", Tr("frame/save/title"), TextRole::Title);
  window.Divider();
  window.Text("Message", "", TextRole::Body).Wrap().Verbatim();
  window.Button("RetryButton", Tr("frame/save/retry"), ButtonStyle::Positive).Width(theme::kDialogButtonWidth);
  screen.Add<SaveFaultScreenUI>();
  screen.Object().SetActive(false);
  return screen;
}

void SaveFaultScreenUI::OnCreate() {
  message_ = Object().Find("Window/Message")->Get<Label>();
  // The next frame's Follow hides the screen once nothing is held any more.
  Object().Find("Window/RetryButton")->Get<ButtonControl>()->action = [] { DataFileManager::Instance().WriteHeld(); };
}

void SaveFaultScreenUI::Follow(const std::vector<std::string>& held) {
  if (held.empty()) {
    // Forgetting the list makes the next fault set its message afresh, even for the same files.
    shown_.clear();
    return Object().SetActive(false);
  }
  // The comparison includes order, so the same names in another order also rebuild the text.
  if (held != shown_) {
    shown_ = held;
    message_->SetText(FormatText(Translations::Instance().GetTextValue("frame/save/message"), HeldFileNames(held)));
  }
  // Moves to the front only on becoming visible, not on every call while it is up.
  if (!Object().IsActive()) {
    Object().SetActive(true);
    Object().MoveToFront();
  }
}

bool SaveFaultScreenUI::IsShown() const { return Object().IsActive(); }

}  // namespace morvane
