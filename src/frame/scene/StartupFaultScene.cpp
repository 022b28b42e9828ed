/*
 * Shows a startup fault as a scene of its own and records whether the player wants another start.
 * Show stores the fault in an engine service, registers the frame and loads the scene; Build reads
 * the fault back and lays out the window. Both buttons ask the engine to quit, and the retry
 * button also sets the mark that IsRetryAsked reads.
 */
#include "frame/scene/StartupFaultScene.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/scene/FrameWiring.h"
#include "frame/ui/ButtonControl.h"
#include "frame/util/Util.h"

namespace morvane {
namespace {

constexpr float kWindowWidth = 640;

// What the scene shows, and whether the player asked for another start.
struct StartupFaultState {
  StartupFault::Kind kind = StartupFault::Kind::Other;
  std::string detail;
  bool retry = false;
};

struct FaultTexts {
  StartupFault::Kind kind;
  std::string_view title;
  std::string_view message;
};

constexpr FaultTexts kFaultTexts[] = {
    {StartupFault::Kind::SettingsDamaged, "frame/startup/settings/title", "frame/startup/settings/message"},
    {StartupFault::Kind::PassPhraseLost, "frame/startup/settings/title", "frame/startup/pass phrase/message"},
    {StartupFault::Kind::FilesLost, "frame/startup/files/title", "frame/startup/files/message"},
    {StartupFault::Kind::CannotWrite, "frame/startup/write/title", "frame/startup/write/message"},
    {StartupFault::Kind::Other, "frame/startup/other/title", "frame/startup/other/message"},
};

const FaultTexts& TextsOf(StartupFault::Kind kind) {
  for (const FaultTexts& texts : kFaultTexts) {
    if (texts.kind == kind) return texts;
  }
  // A kind without a row gets the last one, so Other must stay at the end of the table.
  return kFaultTexts[std::size(kFaultTexts) - 1];
}

// The lost files by what they hold for the player: "your account, options".
std::string LostFileNames(std::string_view names) {
  std::string text;
  for (size_t start = 0; start < names.size();) {
    // For "account, options" the comma at 7 ends the first name, and the second starts at 8 with a
    // space that Trim removes. With no further comma, find gives npos, which min turns into the
    // length 16; start becomes 17 and the loop ends. An empty list gives an empty text.
    const size_t end = std::min(names.find(',', start), names.size());
    if (!text.empty()) text += ", ";
    const std::string_view name = Util::Trim(names.substr(start, end - start));
    // The name is part of a translation key: "account" is looked up as "frame/file/account".
    text += Translations::Instance().GetTextValue(FormatText("frame/file/{0}", name));
    start = end + 1;
  }
  return text;
}

}  // namespace

void StartupFaultScene::Build(SceneObject& root) {
  // Build receives only the root, so the fault reaches it through this service; Show must have
  // filled it before the scene is built.
  StartupFaultState& state = Engine::Current().Service<StartupFaultState>();
  // The fault is put together again from its stored parts because Message takes a StartupFault.
  const StartupFault fault(state.kind, state.detail);
  const Box screen = Canvas::Create(root, "Canvas").Object();
  screen.Picture("Backdrop", theme::kBackdrop, Image::Fit::Cover);
  screen.Solid("Shade", theme::kShade);
  const Box window =
      screen.Panel("StartupFault", PanelStyle::Window).Width(kWindowWidth).AnchorY(0.5f).Gap(theme::kDialogGap);
  window.Icon("Icon", "sprites/ui/icon/alert", theme::kAlertIcon);
  window.Text("Title", Tr(std::string(StartupFaultScene::TitleKey(state.kind))), TextRole::Title);
  window.Divider();
  window.Text("Message", StartupFaultScene::Message(fault)).Wrap().Verbatim();
  // The file or the system's words, for whoever helps the player.
  if (state.kind != StartupFault::Kind::FilesLost) {
    // Left out for lost files: there the detail is the list of names, which the message already
    // contains in translated form.
    window.Text("Detail", state.detail, TextRole::Caption).Wrap().Verbatim();
  }
  const Box buttons = window.Row("Buttons").Justify(0.5f);
  ButtonControl& quit =
      buttons.Button("QuitButton", Tr("frame/startup/quit"), ButtonStyle::Secondary).Width(theme::kDialogButtonWidth);
  // Leaves the retry mark as it is, so IsRetryAsked stays false after a plain quit.
  quit.action = [] { Engine::Current().RequestQuit(); };
  ButtonControl& retry =
      buttons.Button("RetryButton", Tr("frame/startup/retry"), ButtonStyle::Positive).Width(theme::kDialogButtonWidth);
  retry.action = [] {
    // A retry also ends the run: whoever runs the engine asks IsRetryAsked afterwards and makes
    // the new start.
    Engine::Current().Service<StartupFaultState>().retry = true;
    Engine::Current().RequestQuit();
  };
}

void StartupFaultScene::Show(Engine& engine, const StartupFault& fault) {
  // Replaces the whole state, so a retry mark from an earlier fault in the same engine goes back
  // to false. This and the registration come before LoadScene, as the scene is loaded by its
  // registered name and its Build reads the state.
  engine.Service<StartupFaultState>() = {.kind = fault.kind(), .detail = fault.what()};
  RegisterFrame(engine);
  engine.LoadScene(SceneName);
}

bool StartupFaultScene::IsRetryAsked(Engine& engine) {
  const StartupFaultState* state = engine.FindService<StartupFaultState>();
  // Both must hold: the mark without a quit request, or a quit without the mark, gives false, as
  // does an engine that has no fault state.
  return state && state->retry && engine.IsQuitRequested();
}

// Gives the translation key, while Message gives the translated text.
std::string_view StartupFaultScene::TitleKey(StartupFault::Kind kind) { return TextsOf(kind).title; }

std::string StartupFaultScene::Message(const StartupFault& fault) {
  const std::string text = Translations::Instance().GetTextValue(TextsOf(fault.kind()).message);
  // Only the text for lost files is formatted, with the names from what() put in; the other texts
  // are returned just as translated.
  return fault.kind() == StartupFault::Kind::FilesLost ? FormatText(text, LostFileNames(fault.what())) : text;
}

}  // namespace morvane
