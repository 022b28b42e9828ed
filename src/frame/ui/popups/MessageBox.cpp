/*
 * Shows a toast, an OK box or a yes/no question, reusing one box of each kind. The Show functions
 * get the box from GetInstance, set its flags and timeout and then call Message, which reads those
 * fields, so they must be set first. Message and CloseDialog form a pair guarded by shown_: what
 * the first registers or blurs, the second undoes. A closed box is only deactivated and waits for
 * its next message.
 */
#include "frame/ui/popups/MessageBox.h"

#include <array>

#include "engine/scene/Engine.h"
#include "engine/ui/Label.h"
#include "frame/base/SceneSurface.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/layout/TextControl.h"
#include "frame/ui/anim/AniUtil.h"
#include "frame/ui/dialogs/DialogUISystem.h"

namespace morvane {
namespace {

constexpr float kBoxWidth = 600;
constexpr float kToastWidth = 560;
constexpr Insets kToastPadding{28, 20, 28, 20};
// Must equal the name that BuildYesNo gives its positive button, as the answer is told by that
// name.
constexpr std::string_view kYes = "yes";

// One handle for each Kind, indexed by the enum's value; a further kind needs a larger array.
struct MessageBoxes {
  std::array<Handle<MessageBox>, 3> boxes;
};

Handle<MessageBox>& Slot(MessageBox::Kind kind) {
  return Engine::Current().Service<MessageBoxes>().boxes[static_cast<size_t>(kind)];
}

const char* TemplateOf(MessageBox::Kind kind) {
  switch (kind) {
    case MessageBox::Kind::ShortTime: return MessageBox::kShortTimeTemplate;
    case MessageBox::Kind::Ok: return MessageBox::kOkTemplate;
    case MessageBox::Kind::YesNo: break;
  }
  return MessageBox::kYesNoTemplate;
}

// A window over a shade that keeps touches from the scene.
Box Window(SceneObject& parent, std::string name) {
  const Box screen = Box(parent).Stack(std::move(name)).Floating().BlockTouches();
  screen.Solid("Shade", theme::kShade);
  return screen.Panel("Window", PanelStyle::Window).Width(kBoxWidth).AnchorY(0.5f).Gap(theme::kDialogGap);
}

// The component goes on the window's parent, the full screen, so that hiding the box takes the
// shade with it. The box stays inactive until Message shows it.
SceneObject& Finish(Box window, bool blurs) {
  SceneObject& box = *window.Object().Parent();
  box.Add<MessageBox>(blurs);
  box.SetActive(false);
  return box;
}

}  // namespace

SceneObject& MessageBox::BuildShortTime(SceneObject& parent) {
  // A toast: it lets touches through around it, and a tap on it closes it.
  const Box screen = Box(parent).Stack("ShortTimeMessageBox").Floating();
  // Named "ok" so that OnCreate finds its label under "ok/Text"; the other boxes keep theirs under
  // "Window/Text".
  const Box pill = screen.Panel("ok", PanelStyle::Strip).Width(kToastWidth).Anchor(0.5f, 0.62f).Padding(kToastPadding);
  pill.Text("Text", "", TextRole::Body).Wrap();
  pill.Tappable();
  screen.Add<MessageBox>(false);
  screen.Object().SetActive(false);
  return screen;
}

SceneObject& MessageBox::BuildOk(SceneObject& parent) {
  const Box window = Window(parent, "OkMessageBox");
  window.Text("Text", "", TextRole::Body).Wrap();
  window.Button("ok", Tr("frame/button/ok")).Width(theme::kDialogButtonWidth);
  return Finish(window, true);
}

SceneObject& MessageBox::BuildYesNo(SceneObject& parent) {
  const Box window = Window(parent, "YesNoMessageBox");
  window.Text("Text", "", TextRole::Body).Wrap();
  const Box row = window.Row("Buttons").Justify(0.5f).Gap(theme::kButtonGap);
  row.Button("no", Tr("frame/button/no"), ButtonStyle::Secondary).Width(theme::kPairButtonWidth);
  row.Button("yes", Tr("frame/button/yes"), ButtonStyle::Positive).Width(theme::kPairButtonWidth);
  return Finish(window, true);
}

void MessageBox::OnCreate() {
  if (SceneObject* label = Object().Find("Window/Text")) text_ = &label->Add<TextControl>();
  if (SceneObject* label = Object().Find("ok/Text")) text_ = &label->Add<TextControl>();
  Object().ForEachInChildren<ButtonControl>([this](ButtonControl& button) {
    // Each button reports its object's name, captured by value, and that name is the answer given
    // to OnButton.
    const std::string name = button.Object().Name();
    button.action = [this, name] { OnButton(name); };
  });
}

MessageBox* MessageBox::Find(Kind kind) { return Slot(kind).Get(); }

// Makes the box on first need, or again when its handle has become empty. Without a current scene,
// or when the template gives no box, it returns nullptr and the Show functions do nothing.
MessageBox* MessageBox::GetInstance(Kind kind) {
  Handle<MessageBox>& slot = Slot(kind);
  if (!slot) {
    SceneSurface* scene = SceneSurface::Current();
    if (!scene) return nullptr;
    SceneObject* copy = Engine::Current().Instantiate(TemplateOf(kind), scene->PopupView());
    slot = copy ? copy->Get<MessageBox>() : nullptr;
    if (!slot) return nullptr;
  }
  // Done on every call, because a reused box may have been covered by popups added since.
  slot->Object().MoveToFront();
  return slot.Get();
}

void MessageBox::ShowMessage(const std::string& msg, float closeTime) {
  if (MessageBox* box = GetInstance(Kind::ShortTime)) {
    box->registerToDialogSystem_ = false;
    box->timeout_ = closeTime;
    box->Message(msg);
  }
}

void MessageBox::ShowMessageT(const std::string& key, float closeTime) { ShowMessage(Tr(key), closeTime); }

void MessageBox::ShowOKMessage(const std::string& key) { ShowOKMessageText(Tr(key)); }

void MessageBox::ShowOKMessageText(const std::string& text) {
  if (MessageBox* box = GetInstance(Kind::Ok)) {
    box->registerToDialogSystem_ = false;
    // Zero means no timer: the box stays until it is closed.
    box->timeout_ = 0;
    box->Message(text);
  }
}

void MessageBox::ShowYesNoMessageT(const std::string& key, std::function<void(bool)> action) {
  if (MessageBox* box = GetInstance(Kind::YesNo)) {
    box->registerToDialogSystem_ = true;
    box->timeout_ = 0;
    // Asking again while a question is up replaces both its text and its action, so only the
    // latest action gets the answer.
    box->onButton_ = [action = std::move(action)](const std::string& name) {
      if (action) action(name == kYes);
    };
    // Callers may hand a text they translated already; it is shown as it stands.
    box->Message(Translations::Instance().GetTextValue(key, key));
  }
}

const std::string& MessageBox::Text() const {
  // Gives the returned reference something lasting to point to when there is no label.
  static const std::string kNone;
  return text_ && text_->UGuiText() ? text_->UGuiText()->Text() : kNone;
}

void MessageBox::Message(const std::string& text) {
  if (text_) text_->SetText(text);
  // A box may be reused while it still fades out. The fade has to stop first, or its end would
  // deactivate the box under the new message; the alphas it had lowered are then put back to full.
  closeFade_.Stop();
  SetActive(true);
  SetCloseAlpha(0);
  // The time starts afresh with each message: one that replaces another after 1.5 of 2 seconds
  // still gets its full 2.
  timedClose_.Stop();
  if (timeout_ > 0) timedClose_ = CallAfter(timeout_, [this] { CloseDialog(); });
  // A box already up takes just the new text and timer. Registering or blurring a second time
  // would not be matched by the single close.
  if (shown_) return;
  shown_ = true;
  DialogUISystem& stack = DialogUISystem::Instance();
  if (registerToDialogSystem_) {
    // Remembers what was done on opening, since registerToDialogSystem_ may change before the box
    // closes.
    onStack_ = true;
    stack.OnOpenDialog(*this);
  } else if (usingBlurPostEffect_) {
    blurred_ = true;
    stack.EnableBlurPostEffect(1, false);
  }
}

void MessageBox::CloseDialog() {
  if (!shown_) return;
  // Cleared before the dialog system is told, so that a nested or repeated call returns at once.
  shown_ = false;
  registerToDialogSystem_ = false;
  timedClose_.Stop();
  if (DialogUISystem* stack = DialogUISystem::Find()) {
    if (onStack_) stack->OnCloseDialog(*this);
    if (blurred_) stack->DisableBlurPostEffect(1);
  }
  onStack_ = blurred_ = false;
  if (!Object().IsActiveInHierarchy()) return;
  closeFade_ = AniUtil::StartSmoothLerp(
      *this, kCloseSeconds, [this](float f) { SetCloseAlpha(f); }, [this] { SetActive(false); });
}

void MessageBox::SetCloseAlpha(float done) {
  // The blur behind goes as the close starts: the window leaves over the first frames, so that it never stands over
  // the sharp screen, and the shade lifts over the whole close.
  Object().GetOrAdd<CanvasGroup>().SetAlpha(1 - done);
  if (SceneObject* window = Object().Find("Window")) {
    const float shown = Clamp01(1 - done / kWindowCloseShare);
    // The root's alpha also applies to the window, so it is divided out here. If the share were
    // 0.5, at done = 0.25 the root is at 0.75 and shown is 0.5; the window gets 0.67, and together
    // they give 0.5. At done = 1 the divisor would be zero, hence the test.
    window->GetOrAdd<CanvasGroup>().SetAlpha(done < 1 ? shown / (1 - done) : 0);
  }
}

void MessageBox::CloseAtOnce() {
  CloseDialog();
  // Also cuts short a fade from an earlier close, in which case CloseDialog has returned without
  // doing anything.
  closeFade_.Stop();
  SetActive(false);
}

void MessageBox::OnButton(const std::string& name) {
  // Taken first, so that the answer may ask the next question.
  const auto answer = std::exchange(onButton_, {});
  // Closes before answering: if the answer opens this same box again, a close afterwards would
  // take the new question away.
  CloseDialog();
  if (answer) answer(name);
}

}  // namespace morvane
