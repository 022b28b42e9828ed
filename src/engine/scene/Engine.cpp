/*
 * Runs the frame loop and owns the scene tree, services, templates and routines of the one current
 * engine. Step moves the clock, finishes a due scene load, then takes the running components
 * through their phases, resuming routines after Update and after LateUpdate. It holds plain
 * pointers to components meanwhile, so ended routines and buried objects are freed in FreeEnded,
 * once the phases are over.
 */
#include "engine/scene/Engine.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/base/Log.h"

namespace morvane {
namespace {

Engine* currentEngine = nullptr;

}  // namespace

// Falls back to the mangled name if demangling fails. The search for "::" stops at the first '<',
// so morvane::Box<std::string> becomes Box<std::string>.
std::string ReadableTypeName(const char* mangled) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
  std::string name = status == 0 && plain ? plain.get() : mangled;
  // Without its namespaces; those of template arguments stay.
  const size_t scope = name.substr(0, name.find('<')).rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

Engine::Engine() : persistentRoot_(&root_.CreateChild("Persistent")), sceneRoot_(&root_.CreateChild("")) {
  if (currentEngine) throw std::logic_error("only one engine may exist at a time");
  currentEngine = this;
  ForgetMissing();
}

// Objects and routines go first, while the services they may use still exist. Services follow from
// last to first, each taken off the list before it is destroyed, so a lookup meanwhile cannot find
// it. Current() works until the end.
Engine::~Engine() {
  Broadcast(root_, [](Component& component) { component.OnApplicationQuit(); });
  sceneRoot_->Destroy();
  persistentRoot_->Destroy();
  for (const auto& task : tasks_) task->Stop();
  FreeEnded();
  while (!services_.empty()) {
    const ServiceSlot last = std::move(services_.back());
    services_.pop_back();
  }
  currentEngine = nullptr;
}

Engine& Engine::Current() { return *currentEngine; }

bool Engine::Exists() { return currentEngine != nullptr; }

void Engine::Step(float deltaSeconds) {
  clock_.delta = std::min(deltaSeconds, EngineClock::kLongestDelta);
  clock_.time += clock_.delta;
  ++clock_.frame;
  // Comes before the components are collected, so a scene built now takes part in this same frame.
  AdvanceSceneLoad();

  running_.clear();
  CollectRunning(root_);
  for (Component* component : running_) {
    // An earlier OnStart may have disabled this component, hence the second look at running_.
    // Components added from here on wait for the next step.
    if (component->running_ && !std::exchange(component->started_, true)) component->OnStart();
  }
  // Whole fixed steps are taken and the rest is kept: a backlog of 2.5 steps runs FixedUpdate
  // twice and leaves half a step for later frames.
  for (fixedBacklog_ += clock_.delta; fixedBacklog_ >= EngineClock::kFixedDelta;) {
    fixedBacklog_ -= EngineClock::kFixedDelta;
    StepComponents(&Component::FixedUpdate);
  }
  StepComponents(&Component::Update);
  ResumeRoutines(RoutineTask::Phase::Update);
  StepComponents(&Component::LateUpdate);
  ResumeRoutines(RoutineTask::Phase::EndOfFrame);
  FreeEnded();
}

void Engine::RegisterScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

// Goes from 0 with kBackgroundLoadFrames left to 0.9 with one frame left, then to 1 when no load
// is pending.
float Engine::LoadProgress() const {
  constexpr float kLoadedButNotShown = 0.9f;
  if (framesToLoad_ == 0) return 1;
  return kLoadedButNotShown * static_cast<float>(kBackgroundLoadFrames - framesToLoad_) / (kBackgroundLoadFrames - 1);
}

void Engine::AddTemplate(std::string path, Template entry) { templates_[std::move(path)] = std::move(entry); }

SceneObject* Engine::Instantiate(std::string_view path, SceneObject& parent) {
  const auto found = templates_.find(path);
  if (found == templates_.end()) {
    ReportMissing("template", path);
    return nullptr;
  }
  SceneObject& copy = found->second.build(parent);
  if (!found->second.carries(copy)) {
    ReportNotCarried(path, found->second.carriedType);
  }
  return &copy;
}

void Engine::ReportNotCarried(std::string_view path, const char* typeName) {
  LogError(fmt::format("template \"{}\" makes no {}", path, ReadableTypeName(typeName)));
}

namespace {

// Made on first use, so templates can be registered during static initialisation, whatever order
// the source files are initialised in.
std::vector<WantedTemplate>& WantedTemplateList() {
  static std::vector<WantedTemplate> wanted;
  return wanted;
}

}  // namespace

const std::vector<WantedTemplate>& WantedTemplates() { return WantedTemplateList(); }
void AddWantedTemplate(WantedTemplate wanted) { WantedTemplateList().push_back(wanted); }

std::vector<std::string> Engine::TemplatePaths() const {
  std::vector<std::string> paths;
  for (const auto& [path, entry] : templates_) paths.push_back(path);
  return paths;
}

bool Engine::CarriesItsComponent(std::string_view path, const SceneObject& copy) const {
  const auto found = templates_.find(path);
  return found != templates_.end() && found->second.carries(copy);
}

RoutineHandle Engine::StartRoutine(const Tracked& owner, Routine routine) {
  // The task lives on the heap, so this reference holds even if Resume starts further routines and
  // tasks_ grows.
  RoutineTask& task = *tasks_.emplace_back(std::make_unique<RoutineTask>(std::move(routine), owner.Token()));
  task.Resume();
  return RoutineHandle(task);
}

void Engine::SetFocused(bool focused) {
  Broadcast(root_, [focused](Component& component) { component.OnFocusChanged(focused); });
}

void Engine::SetPaused(bool paused) {
  Broadcast(root_, [paused](Component& component) { component.OnPauseChanged(paused); });
}

// Searches from the back, so the latest service of a type hides earlier ones.
void* Engine::FindService(const std::type_info& type) const {
  for (size_t i = services_.size(); i-- > 0;) {
    if (*services_[i].type == type) return services_[i].instance.get();
  }
  return nullptr;
}

// A new request replaces a pending one and restarts its countdown; an unknown name leaves the
// pending one alone.
void Engine::RequestScene(std::string_view name, int frames) {
  if (!scenes_.contains(name)) return ReportMissing("scene", name);
  pendingScene_ = name;
  framesToLoad_ = frames;
}

void Engine::AdvanceSceneLoad() {
  if (framesToLoad_ == 0 || --framesToLoad_ > 0) return;
  // Copied because the scene's builder may request another scene, which overwrites pendingScene_.
  const std::string name = pendingScene_;
  sceneRoot_->Destroy();
  sceneRoot_ = &root_.CreateChild(name);
  scenes_.at(name)(*sceneRoot_);
}

void Engine::CollectRunning(const SceneObject& object) {
  if (!object.activeInHierarchy_) return;
  for (const auto& component : object.components_) {
    if (component->running_) running_.push_back(component.get());
  }
  for (const auto& child : object.children_) CollectRunning(*child);
}

void Engine::StepComponents(void (Component::*step)()) {
  for (Component* component : running_) {
    // Checked anew for each call, as an earlier component in the same phase may have stopped this
    // one.
    if (component->running_ && component->started_) (component->*step)();
  }
}

void Engine::Broadcast(const SceneObject& object, const std::function<void(Component&)>& message) {
  // The size and the active flag are read again each time round, since a message may add
  // components or deactivate the object.
  for (size_t i = 0; i < object.components_.size() && object.activeInHierarchy_; ++i) message(*object.components_[i]);
  for (const SceneObject* child : object.Children()) Broadcast(*child, message);
}

void Engine::ResumeRoutines(RoutineTask::Phase phase) {
  // Goes by index because a resumed routine may start others and so move the list's storage. Those
  // new ones are visited in the same pass.
  for (size_t i = 0; i < tasks_.size(); ++i) tasks_[i]->ResumeIfDue(phase);
}

void Engine::FreeEnded() {
  // Routines go before objects, as their frames may refer to them. Freeing either may end more of both.
  for (auto& task : tasks_) {
    if (!task->IsRunning()) task.reset();
  }
  std::erase(tasks_, nullptr);
  while (!buried_.empty()) {
    const std::unique_ptr<SceneObject> object = std::move(buried_.back());
    // Removed before the object is freed at the end of this round, so its destruction may bury
    // more objects, which the loop then reaches.
    buried_.pop_back();
  }
}

}  // namespace morvane
