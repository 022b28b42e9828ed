/*
 * Builds the start scene's objects and hands references to the finished parts to
 * ReleaseStartScene, which is therefore added last. One builder serves both the release and the
 * development scene; its flag decides whether the console and reset buttons are active. The
 * notices, the blur, the error popup and the guest dialog are all created hidden, to be shown
 * later by the logic that holds them. RegisterStartScenes ties each scene name to its builder, so
 * it has to run before a scene is loaded by such a name.
 */
#include "engine/scene/Engine.h"
#include "engine/ui/BackdropBlur.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/scene/SceneLinks.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "lobby/start/GuestLoginPopUpDialog.h"
#include "lobby/start/StartScene.h"
#include "lobby/start/StartViews.h"

namespace morvane {
namespace {

// Shared by the buttons of the login column and the button of each blocking view, so a change here
// moves both.
constexpr float kLoginButtonWidth = 460;
constexpr float kEmblemSize = 300;
// The login column keeps clear of the title above it and of the screen's foot.
constexpr float kLoginTop = 180;
constexpr float kLoginBottom = 120;
constexpr float kLoginGap = 28;

// A notice over the blurred scene with one button; hidden until it is opened.
template <class View>
View& BuildBlockingView(Box screen, const char* name, const char* title, const char* message, const char* button,
                        const char* buttonName) {
  // Shade, window and button all hang under this one stack, so the alpha of the group passed on
  // below fades the whole notice at once.
  const Box view = screen.Stack(name).BlockTouches().Hidden();
  view.Solid("Shade", theme::kShade);
  const Box window =
      view.Panel("Window", PanelStyle::Window).Width(theme::kResultDialogWidth).AnchorY(0.5f).Gap(theme::kDialogGap);
  window.Text("Title", Tr(title), TextRole::Title);
  window.Divider();
  window.Text("Message", Tr(message)).Wrap();
  ButtonControl& action = window.Button(buttonName, Tr(button)).Width(kLoginButtonWidth);
  // The template argument alone decides what the button does: the added class binds the action in
  // its OnCreate, so none is set here.
  return view.Add<View>(view.Group(), action);
}

// The dialog stands on a canvas of its own that carries the DialogUISystem, not on the canvas of
// the scene's other views.
GuestLoginPopUpDialog& BuildGuestDialog(SceneObject& root) {
  const Box stack = Canvas::Create(root, DialogUISystem::kName, DialogUISystem::kFallbackOrder).Object();
  stack.Add<DialogUISystem>();
  const Box dialog = stack.Stack(std::string(GuestLoginPopUpDialog::kName)).BlockTouches().Hidden();
  dialog.Solid("Shade", theme::kShade);
  const Box window =
      dialog.Panel("Window", PanelStyle::Window).Width(theme::kResultDialogWidth).AnchorY(0.5f).Gap(theme::kDialogGap);
  window.Text("Title", Tr("start/guest/title"), TextRole::Title);
  window.Divider();
  window.Text("Message", Tr("start/guest/message")).Wrap();
  const Box buttons = window.Row("Buttons").Justify(0.5f);
  ButtonControl& cancel =
      buttons.Button("CancelButton", Tr("start/guest/cancel"), ButtonStyle::Secondary).Width(theme::kPairButtonWidth);
  ButtonControl& go = buttons.Button("ContinueButton", Tr("start/guest/continue"), ButtonStyle::Positive)
                          .Width(theme::kPairButtonWidth);
  // The continue button goes first here although the cancel button was created first to lead the
  // row. Both have the same type, so swapping them would still compile.
  return dialog.Add<GuestLoginPopUpDialog>(go, cancel);
}

// The children of the screen are created from back to front: backdrop, intro, login column, blur,
// notices and error popup. Moving a block changes what covers what.
void BuildStartScene(SceneObject& root, bool development) {
  const Box screen = Canvas::Create(root, "Canvas").Object();
  screen.Picture("Backdrop", theme::kBackdrop, Image::Fit::Cover);
  const Box intro = screen.Stack("IntroView");
  intro.Text("Title", "Morvane", TextRole::Banner).Verbatim();

  const Box login =
      screen.Column("LoginView").Padding(theme::kMargin, kLoginTop, theme::kMargin, kLoginBottom).Gap(kLoginGap);
  // This group spans the whole column, with emblem, message and progress bar, while the
  // LoginBtnGroupView handed over below is just the inner column of buttons.
  CanvasGroup& loginGroup = login.Group();
  const Box emblem = login.Stack("Emblem").Size(kEmblemSize, kEmblemSize).AnchorX(0.5f);
  emblem.Picture("Glow", theme::kGlow).Tint(theme::kGold);
  emblem.Picture("Rays", theme::kRays).Tint(theme::kGold);
  emblem.Text("Title", "Morvane", TextRole::Banner).Verbatim();
  login.Text("Tagline", Tr("start/tagline"), TextRole::Heading);
  login.Spacer();

  const Box buttons = login.Column("LoginButtons").Gap(theme::kGap).AnchorX(0.5f);
  ButtonControl& guest =
      buttons.Button("GuestLoginBtn", Tr("start/button/guest"), ButtonStyle::Positive).Width(kLoginButtonWidth);
  ButtonControl& google =
      buttons.Button("GoogleLoginBtn", Tr("start/button/google"), ButtonStyle::Info).Width(kLoginButtonWidth);
  ButtonControl& facebook =
      buttons.Button("FacebookLoginBtn", Tr("start/button/facebook"), ButtonStyle::Info).Width(kLoginButtonWidth);
  ButtonControl& start = buttons.Button("StartBtn", Tr("start/button/start")).Width(kLoginButtonWidth);
  ButtonControl& console =
      buttons.Button("DevConsoleSceneBtn", Tr("start/button/console"), ButtonStyle::Secondary).Width(kLoginButtonWidth);
  // The button exists in the release scene too, because ReleaseStartScene holds it by reference
  // and a reference cannot be left empty; there it is merely inactive.
  console.Object().SetActive(development);
  ButtonControl& reset =
      buttons.Button("ResetBtn", Tr("start/button/reset"), ButtonStyle::Danger).Width(kLoginButtonWidth);
  reset.Object().SetActive(development);
  // The link and the scene logic are both looked up at the press: the logic is not yet added when
  // this line runs, and the link may be set later or not at all, in which case the press does
  // nothing.
  reset.action = [&root] {
    const auto& resetStart = Engine::Current().Service<SceneLinks>().resetDevelopmentStart;
    if (resetStart) resetStart(root.GetInChildren<SceneLogic>());
  };

  Label& message = login.Text("MessageText", "", TextRole::Value).Verbatim();
  Slider& progress = login.Bar("ProgressBar", BarStyle::Gold);

  const Box blur = screen.Stack("Blur").Hidden();
  Component& blurEffect = blur.Add<BackdropBlur>();
  auto& maintenance =
      BuildBlockingView<MaintenanceView>(screen, "MaintenanceView", "start/maintenance/title", "error/msg/maintenance",
                                         "start/maintenance/exit", "AppExitButton");
  auto& update =
      BuildBlockingView<NeedAppUpdateView>(screen, "NeedAppUpdateView", "start/update/title", "start/update/message",
                                           "start/update/download", "AppDownloadBtn");

  // Laid out apart from the blocking views because its message is known only at run time, so the
  // scene logic needs the label itself.
  const Box error = screen.Stack("ErrorPopup").BlockTouches().Hidden();
  error.Solid("Shade", theme::kShade);
  const Box errorWindow =
      error.Panel("Window", PanelStyle::Window).Width(theme::kResultDialogWidth).AnchorY(0.5f).Gap(theme::kDialogGap);
  errorWindow.Text("Title", Tr("start/error/title"), TextRole::Title);
  Label& errorText = errorWindow.Text("Message", "").Wrap();
  // The road does not go on from here, and the message asks for a new start: closing the popup alone would leave a
  // screen with nothing to do.
  errorWindow.Button("OKButton", Tr("start/error/ok")).Width(theme::kDialogButtonWidth)->action = [] {
    AppContext::ExecuteApplicationQuit();
  };

  GuestLoginPopUpDialog& guestDialog = BuildGuestDialog(root);
  // Both structs are filled by position, so the order must follow their fields. Exchanging google
  // and facebook, for instance, would compile and silently swap the two buttons.
  screen.Add<ReleaseStartScene>(
      StartScene::View{start, maintenance, update, progress, message},
      ReleaseStartScene::Buttons{guest, google, facebook, console, blurEffect, intro.Object(), loginGroup,
                                 buttons.Object(), guestDialog, error.Object(), errorText});
}

}  // namespace

// A registered builder takes just the root object, so these two wrappers fix the flag.
void ReleaseStartScene::Build(SceneObject& root) { BuildStartScene(root, false); }
void ReleaseStartScene::BuildDev(SceneObject& root) { BuildStartScene(root, true); }

void RegisterStartScenes(Engine& engine) {
  engine.RegisterScene(std::string(ReleaseStartScene::SceneName), ReleaseStartScene::Build);
  engine.RegisterScene(std::string(ReleaseStartScene::DevSceneName), ReleaseStartScene::BuildDev);
}

}  // namespace morvane
