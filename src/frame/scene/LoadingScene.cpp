/*
 * Carries a scene switch from the request to the background load of the next scene. LoadLevel
 * stores the names in an engine service and loads the loading scene, whose OnStart starts the fade
 * in and the wait. WaitLoading polls IsLoadingCompleted each frame, then hands over to
 * LoadLevelRoutine, which first runs the preparation steps and then the load, both feeding one
 * bar.
 */
#include "frame/scene/LoadingScene.h"

#include <chrono>
#include <map>

#include "engine/base/TextFormat.h"
#include "engine/gfx/Painter.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/resources/GameResources.h"
#include "frame/scene/FadeInOutScreen.h"
#include "frame/scene/SceneLogic.h"
#include "frame/time/QORTime.h"
#include "frame/views/FrontScreenView.h"

namespace morvane {
namespace {

constexpr float kBlinkSeconds = 1;
constexpr float kFirstWaitSeconds = 0.1f;
// Without a scene to load, the bar fills over this long and the screen stays.
constexpr float kIdleFillSeconds = 10;
// The background load reports 0.9 when it is ready to switch.
constexpr float kLoadedProgress = 0.9f;
constexpr std::string_view kLoading = "LOADING...";
constexpr std::string_view kLoadingPercent = "LOADING...({0}%)";
constexpr float kEmblemSize = 360;
// The emblem sits well below the top of the screen, the bar and its caption well above the bottom.
constexpr float kPageTop = 200;
constexpr float kPageBottom = 120;
constexpr float kPageGap = 40;
// The share of the bar that getting the pictures ready takes, and how long it may hold up a frame of the bar.
constexpr float kPreparedProgress = 0.6f;
constexpr std::chrono::milliseconds kPreparationPerFrame{40};
// On a simulated clock: about as many as an unloaded machine gets through in that time.
constexpr size_t kPreparationStepsPerSimulatedFrame = 4;

// Held as an engine service and not in the component, because the names are written while the
// leaving scene runs and read once the loading scene has replaced it.
struct SceneRequests {
  std::string prevSceneName;
  std::string nextSceneName;
  std::string currentSceneName;
  std::map<std::string, std::function<std::vector<LoadingScene::PreparationStep>()>, std::less<>> preparations;
};

SceneRequests& Requests() { return Engine::Current().Service<SceneRequests>(); }

}  // namespace

void LoadingImageAnim::StartAnimation() {
  // OnEnable and LoadingScene::OnStart both start the blinking; stopping the earlier routine first
  // leaves a single one to set the alphas.
  StopAllRoutines();
  // The routine holds handles and tests them before each use, so it does not reach through this
  // component's plain pointers.
  const Handle<Image> first = first_;
  const Handle<Image> second = second_;
  StartRoutine(Tween::PingPong(kBlinkSeconds, Ease::Linear, [first, second](float t) {
    // The two alphas add up to 1: at t = 0.25 the first picture stands at 0.75 and the second at
    // 0.25.
    if (first) first->SetAlpha(1 - t);
    if (second) second->SetAlpha(t);
  }));
}

void LoadingScene::LoadLevel(SceneLogic* fromScene, const std::string& name) {
  SceneRequests& requests = Requests();
  // The scene requested last time becomes the one being left: after "A", a request for "B" gives
  // prev "A" and next "B". At the first request prev is empty.
  requests.prevSceneName = std::exchange(requests.nextSceneName, name);
  requests.currentSceneName = name;
  // The names are stored by now on either path, as OnStart and WaitLoading of the loading scene
  // read them.
  if (!fromScene) return Engine::Current().LoadScene(SceneName);
  FadeInOutScreen::StartFadeOut(fromScene->PopupCanvas(), kLeaveFadeSeconds,
                                [] { Engine::Current().LoadScene(SceneName); });
}

void LoadingScene::SetPreparation(const std::string& name, std::function<std::vector<PreparationStep>()> steps) {
  // A second call for the same name replaces the first.
  Requests().preparations[name] = std::move(steps);
}

const std::string& LoadingScene::PrevSceneName() { return Requests().prevSceneName; }
const std::string& LoadingScene::NextSceneName() { return Requests().nextSceneName; }
const std::string& LoadingScene::CurrentSceneName() { return Requests().currentSceneName; }

void LoadingScene::Build(SceneObject& root) {
  const Box screen = Canvas::Create(root, "Canvas").Object();
  screen.Add<CanvasAspectRatioHelper>();
  FrontScreenView::Build(root);
  screen.Picture("Backdrop", theme::kBackdrop, Image::Fit::Cover);
  const Box page = screen.Column("Page").Padding(theme::kMargin, kPageTop, theme::kMargin, kPageBottom).Gap(kPageGap);
  const Box emblem = page.Stack("Emblem").Size(kEmblemSize, kEmblemSize).AnchorX(0.5f);
  Image& first = emblem.Picture("LoadingImage1", theme::kGlow).Tint(theme::kGold);
  Image& second = emblem.Picture("LoadingImage2", theme::kRays).Tint(theme::kGold);
  emblem.Text("Title", Tr("frame/loading/title"), TextRole::Banner);
  page.Spacer();
  const Box bottom = page.Column("Bottom").Gap(theme::kGap);
  Slider& bar = bottom.Bar("ProgressBar", BarStyle::Gold);
  Label& status = bottom.Text("Status", "", TextRole::Value).Verbatim();
  auto& animation = screen.Add<LoadingImageAnim>(first, second);
  screen.Add<LoadingScene>(screen.Group(), status, bar, animation);
}

void LoadingScene::OnCreate() {
  progressBar_->Object().SetActive(false);
  statusText_->Object().SetActive(false);
}

void LoadingScene::OnStart() {
  // Must be false before the wait begins: the end of the fade below sets it, and WaitLoading goes
  // on only when it is set.
  isLoadingCompleted_ = false;
  progressBar_->SetValue(0);
  statusText_->SetText(kLoading);
  mainCanvas_->SetAlpha(0);
  if (GameResources* resources = AppContext::Resources()) resources->DoEndScene(PrevSceneName());
  animation_->StartAnimation();
  // The handle is kept so that OnDisable can stop the fade; a stopped fade does not reach the step
  // that sets the flag.
  fade_ = StartRoutine(
      Tween::Then(Tween::Fade(mainCanvas_, 1, kShowSeconds, Ease::Linear), [this] { isLoadingCompleted_ = true; }));
  IsLoadingCompleted();
  StartRoutine(WaitLoading());
}

// Besides answering, it writes the context's step or error into the status text, so polling it
// keeps that text up to date. An error does not end the wait: the answer stays false until the
// context reports that it is ready, and from then on it rests on the fade alone.
bool LoadingScene::IsLoadingCompleted() {
  if (AppContext::IsFirstInitialize()) return isLoadingCompleted_;
  if (AppContext* context = AppContext::Get()) {
    const std::string& error = context->FirstInitializeError();
    statusText_->SetText(error.empty() ? context->FirstInitializeMSG() : error);
  }
  return false;
}

Routine LoadingScene::WaitLoading() {
  co_await Seconds{kFirstWaitSeconds};
  while (!IsLoadingCompleted()) co_await NextFrame{};
  StartRoutine(LoadLevelRoutine(NextSceneName()));
}

void LoadingScene::ShowProgress(float value) {
  progressBar_->SetValue(value);
  // The number comes from the bar after it was set, not from the argument, so caption and bar
  // agree: a bar at 0.45 gives 45.
  statusText_->SetText(FormatText(kLoadingPercent, progressBar_->Value() * 100));
}

// The name is taken by value because the routine lives over many frames, while NextSceneName()
// refers to a string that another LoadLevel would overwrite.
Routine LoadingScene::LoadLevelRoutine(std::string name) {
  progressBar_->Object().SetActive(true);
  statusText_->Object().SetActive(true);
  if (name.empty()) {
    for (float elapsed = 0; elapsed < kIdleFillSeconds; elapsed += QORTime::DeltaTime()) {
      ShowProgress(elapsed / kIdleFillSeconds);
      co_await NextFrame{};
    }
    co_return;
  }
  Engine& engine = Engine::Current();
  std::vector<PreparationStep> steps;
  if (const auto found = Requests().preparations.find(name); found != Requests().preparations.end()) {
    steps = found->second();
  }
  // With steps, preparation fills the bar up to 0.6 and the load fills the rest; without steps the
  // load has the whole bar, and nothing is divided by the zero step count.
  const float preparedShare = steps.empty() ? 0 : kPreparedProgress;
  Painter& painter = engine.Service<Painter>();
  const bool simulated = engine.Clock().simulated;
  for (size_t done = 0; done < steps.size();) {
    const auto start = std::chrono::steady_clock::now();
    const size_t first = done;
    // A simulated clock counts steps instead of measuring time, so the number of steps in a frame
    // does not depend on the speed of the machine.
    const auto frameIsFull = [&] {
      if (simulated) return done - first >= kPreparationStepsPerSimulatedFrame;
      return std::chrono::steady_clock::now() - start >= kPreparationPerFrame;
    };
    // The test comes after the step, so each frame does at least one, even one that takes longer
    // than the frame's allowance; otherwise a slow step could never be passed.
    do {
      painter.Rehearse(steps[done++]);
    } while (done < steps.size() && !frameIsFull());
    // Ten steps on a simulated clock run as 4, 4 and 2, and the bar shows 0.24, 0.48 and 0.6.
    ShowProgress(preparedShare * static_cast<float>(done) / static_cast<float>(steps.size()));
    co_await NextFrame{};
  }
  // The load starts only after the last preparation step, so the two parts of the bar follow each
  // other.
  engine.LoadSceneInBackground(name);
  while (true) {
    if (engine.LoadProgress() >= 1 && IsLoadingCompleted()) {
      progressBar_->SetValue(1);
      co_return;
    }
    // Dividing by 0.9 fills the bar when the load is ready to switch, and the cap holds it there
    // from 0.9 to 1. With a prepared share of 0.6, a load at 0.45 gives 0.6 + 0.4 * 0.5 = 0.8.
    ShowProgress(preparedShare + (1 - preparedShare) * std::min(1.0f, engine.LoadProgress() / kLoadedProgress));
    co_await NextFrame{};
  }
}

}  // namespace morvane
