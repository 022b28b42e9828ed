// The running engine: the scene tree, the clock, routines, scenes and templates by name, and the services that exist
// once for each application. One engine exists at a time, and nothing of it survives its destruction.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace morvane {

struct EngineClock {
  static constexpr float kFixedDelta = 0.02f;
  // A longer frame counts as this long, so that a stall does not make the game leap.
  static constexpr float kLongestDelta = 1.0f / 3.0f;

  float delta = 0;
  double time = 0;
  int64_t frame = 0;
  // Wall-clock seconds since 1970 UTC. The host sets it, so a test can run on any date.
  double utcSeconds = 0;
  // Set by a host whose frames follow a simulated clock, such as the script driver: work that a frame shares out by
  // the wall time it takes goes by count instead, so that how loaded the machine is changes nothing in a run.
  bool simulated = false;
};

// Fills the root object of a scene.
using SceneBuilder = std::function<void(SceneObject& root)>;
// Makes one copy of a template as a child of `parent` and returns it.
using TemplateBuilder = std::function<SceneObject&(SceneObject& parent)>;

// A class by its own name, without its namespaces, for the log: ReadableTypeName(typeid(T).name()).
std::string ReadableTypeName(const char* mangled);

// What the code asks of the templates it makes by class: each T that is made from, or opened at, its own
// `kTemplate` is noted here once, before the application starts, so that a test can hold the registry against it.
struct WantedTemplate {
  std::string_view path;
  const char* carriedType;
  bool (*carries)(const SceneObject& copy);
};
const std::vector<WantedTemplate>& WantedTemplates();
void AddWantedTemplate(WantedTemplate wanted);

template <class T>
struct WantedTemplateNote {
  static inline const bool noted =
      (AddWantedTemplate(
           {T::kTemplate, typeid(T).name(), [](const SceneObject& copy) { return copy.Get<T>() != nullptr; }}),
       true);
};

// Uses the note, so that it exists in every program that makes a T.
template <class T>
void NoteWantedTemplate() {
  [[maybe_unused]] const bool& noted = WantedTemplateNote<T>::noted;
}

class Engine {
 public:
  Engine();
  Engine(const Engine&) = delete;
  ~Engine();

  static Engine& Current();
  static bool Exists();

  EngineClock& Clock() { return clock_; }
  // One frame: scene change, OnStart, FixedUpdate, Update, routines, LateUpdate, end-of-frame routines, clean-up.
  void Step(float deltaSeconds);

  void RegisterScene(std::string name, SceneBuilder builder);
  // Replaces the scene at the start of the next frame. An unknown name is reported and changes nothing.
  void LoadScene(std::string_view name) { RequestScene(name, 1); }
  // The same a few frames later, while LoadProgress climbs to 0.9. It is 1 when no load is pending.
  void LoadSceneInBackground(std::string_view name) { RequestScene(name, kBackgroundLoadFrames); }
  float LoadProgress() const;
  const std::string& SceneName() const { return sceneRoot_->Name(); }

  SceneObject& Root() { return root_; }
  SceneObject& SceneRoot() { return *sceneRoot_; }
  // The parent of the objects that are kept across scenes.
  SceneObject& PersistentRoot() { return *persistentRoot_; }

  // A screen is registered by its class alone, which names its template path and builds it:
  // engine.RegisterTemplate<Popup>() for a Popup with `kTemplate` and `Build`.
  template <class Screen>
  void RegisterTemplate() {
    RegisterTemplate<Screen>(std::string(Screen::kTemplate), Screen::Build);
  }
  // A template made in some other way, for a class with several templates: the component is the one that its copies
  // carry at their root, which the callers that make it look for.
  template <class Carried>
  void RegisterTemplate(std::string path, TemplateBuilder builder) {
    AddTemplate(std::move(path), {std::move(builder), typeid(Carried).name(), &Carries<Carried>});
  }
  bool HasTemplate(std::string_view path) const { return templates_.contains(path); }
  // nullptr, and a report, when no template has this path. A copy without its component is logged as an error and
  // returned all the same, for its caller to refuse.
  SceneObject* Instantiate(std::string_view path, SceneObject& parent);
  // A copy of T's own template, or nullptr. A copy that carries no T is logged as an error and destroyed.
  template <class T>
  T* Instantiate(SceneObject& parent) {
    NoteWantedTemplate<T>();
    SceneObject* copy = Instantiate(T::kTemplate, parent);
    T* found = copy ? copy->Get<T>() : nullptr;
    if (copy && !found) {
      ReportNotCarried(T::kTemplate, typeid(T).name());
      copy->Destroy();
    }
    return found;
  }
  // Logs that a copy of the template at `path` is no `typeName`, for those who look a component up in a copy.
  static void ReportNotCarried(std::string_view path, const char* typeName);
  // Every registered path, in order, and whether a copy of one carries the component that it was registered with.
  std::vector<std::string> TemplatePaths() const;
  bool CarriesItsComponent(std::string_view path, const SceneObject& copy) const;

  // The one T of this application, default-constructed on first use. Services are destroyed after the scene tree,
  // last made first.
  template <class T>
  T& Service() {
    T* service = FindService<T>();
    return service ? *service : Provide(std::make_unique<T>());
  }

  template <class Carried>
  static bool Carries(const SceneObject& copy) {
    return copy.Get<Carried>() != nullptr;
  }

  template <class T>
  T* FindService() const {
    return static_cast<T*>(FindService(typeid(T)));
  }

  // Installs the T, typically an implementation of an interface: Provide<IStore>(std::make_unique<LocalStore>()).
  template <class T>
  T& Provide(std::unique_ptr<T> service) {
    T& provided = *service;
    services_.push_back(
        {&typeid(T), {service.release(), [](void* p) { std::default_delete<T>()(static_cast<T*>(p)); }}});
    return provided;
  }

  // Runs a routine for as long as `owner` lives. Components use their own StartRoutine.
  RoutineHandle StartRoutine(const Tracked& owner, Routine routine);

  void SetFocused(bool focused);
  void SetPaused(bool paused);
  // Asks the host to end the application; components get OnApplicationQuit when the engine is destroyed.
  void RequestQuit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }

 private:
  friend class SceneObject;
  static constexpr int kBackgroundLoadFrames = 6;

  struct Template {
    TemplateBuilder build;
    const char* carriedType;
    bool (*carries)(const SceneObject& copy);
  };

  struct ServiceSlot {
    const std::type_info* type;
    std::unique_ptr<void, void (*)(void*)> instance;
  };

  void* FindService(const std::type_info& type) const;
  void AddTemplate(std::string path, Template entry);
  void RequestScene(std::string_view name, int frames);
  void AdvanceSceneLoad();
  void CollectRunning(const SceneObject& object);
  void StepComponents(void (Component::*step)());
  void Broadcast(const SceneObject& object, const std::function<void(Component&)>& message);
  void ResumeRoutines(RoutineTask::Phase phase);
  void Bury(std::unique_ptr<SceneObject> object) { buried_.push_back(std::move(object)); }
  void FreeEnded();

  EngineClock clock_;
  float fixedBacklog_ = 0;
  std::vector<ServiceSlot> services_;
  SceneObject root_{"", nullptr};
  SceneObject* persistentRoot_;
  SceneObject* sceneRoot_;
  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::map<std::string, Template, std::less<>> templates_;
  std::string pendingScene_;
  int framesToLoad_ = 0;
  std::vector<Component*> running_;
  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  std::vector<std::unique_ptr<SceneObject>> buried_;
  bool quitRequested_ = false;
};

// The length of the current frame in seconds, not scaled by the game.
inline float FrameDelta() { return Engine::Current().Clock().delta; }

}  // namespace morvane
