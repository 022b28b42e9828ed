/*
 * Tests when scene objects, components and whatever is tied to them stop working, using an engine
 * stepped by hand. Components write each hook into a shared diary, so an expected list proves both
 * the calls and their order. Destroying an object ends its handles, callbacks, routines and timed
 * calls immediately, while its memory is freed during a later or the current step. Events changed
 * from inside their own handlers and a layout that follows its children are covered too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Tracked.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace morvane {
namespace {

using testing::ElementsAre;

// Thirty steps make one second, so waits in seconds convert to frame counts: 0.5 s is about 15
// steps.
constexpr float kFrame = 1.0f / 30;

// Writes what happens to it into a shared diary, also after its object is destroyed.
class Diarist : public Component {
 public:
  // The diary is held by reference and written to even by the destructor, so it must outlive the
  // component.
  explicit Diarist(std::vector<std::string>& diary, std::string name = "d") : diary_(diary), name_(std::move(name)) {}
  ~Diarist() override { diary_.push_back(name_ + " freed"); }

  // The entry is written before the callback runs, so whatever the callback causes comes after
  // "update" in the diary.
  void Update() override {
    diary_.push_back(name_ + " update");
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { diary_.push_back(name_ + " disabled"); }
  void OnDestroy() override { diary_.push_back(name_ + " destroyed"); }

  std::function<void()> onUpdate;

 private:
  std::vector<std::string>& diary_;
  std::string name_;
};

// The counters are pointers because the routine outlives the call that made it, so they must stay
// valid until it ends. The first count comes before any wait. The third count is followed by one
// more wait, so finished turns true a step after frames reaches 3.
Routine CountFrames(int* frames, bool* finished) {
  for (int i = 0; i < 3; ++i) {
    ++*frames;
    co_await NextFrame{};
  }
  *finished = true;
}

Routine WaitThenNote(float seconds, std::vector<std::string>* diary) {
  diary->push_back("began");
  co_await Seconds{seconds};
  diary->push_back("woke");
}

// An engine with an empty scene, stepped a frame at a time.
class LifetimeTest : public testing::Test {
 protected:
  // The scene is loaded and stepped once here, so test bodies start from a running scene.
  LifetimeTest() {
    engine_.RegisterScene("Test", [](SceneObject&) {});
    engine_.LoadScene("Test");
    engine_.Step(kFrame);
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine_.Step(kFrame);
  }

  SceneObject& Make(const std::string& name) { return engine_.SceneRoot().CreateChild(name); }

  // Before the engine, whose objects write into it as they are freed.
  std::vector<std::string> diary_;
  Engine engine_;
};

// Destruction has two stages: Destroy ends handles and calls the hooks at once, and the next step
// frees the memory. That is why child can still be asked for its state after Destroy but not after
// the step.
TEST_F(LifetimeTest, ADestroyedObjectIsGoneForItsHandlesAtOnceAndFreedAtTheEndOfTheFrame) {
  SceneObject& object = Make("Doomed");
  SceneObject& child = object.CreateChild("Child");
  Diarist& diarist = child.Add<Diarist>(diary_);
  const Handle<SceneObject> handle(object);
  const Handle<Diarist> component(diarist);
  // This step lets the component start and update; clearing the diary then leaves only entries
  // caused by the destruction.
  Run(1);
  diary_.clear();

  object.Destroy();
  // The handles end now, for the object and for everything below it, but the memory stays for running code.
  EXPECT_FALSE(handle);
  EXPECT_EQ(component.Get(), nullptr);
  EXPECT_TRUE(child.IsDestroyed());
  EXPECT_FALSE(child.IsActiveInHierarchy());
  EXPECT_THAT(diary_, ElementsAre("d disabled", "d destroyed"));
  EXPECT_EQ(engine_.SceneRoot().Find("Doomed"), nullptr);

  Run(1);
  EXPECT_THAT(diary_, ElementsAre("d disabled", "d destroyed", "d freed"));
}

// First is made before Second and updates first, so Second is destroyed before its own turn. The
// missing "second update" shows that its turn is skipped, and "second freed" that the same step
// frees it.
TEST_F(LifetimeTest, AnObjectDestroyedByAnotherInTheSameFrameGetsNoFurtherSteps) {
  Diarist& first = Make("First").Add<Diarist>(diary_, "first");
  Diarist& second = Make("Second").Add<Diarist>(diary_, "second");
  Run(1);
  diary_.clear();
  // The callback uses second by reference, so only one step may follow: a further one would reach
  // it after it was freed.
  first.onUpdate = [&] { second.Object().Destroy(); };
  Run(1);
  EXPECT_THAT(diary_, ElementsAre("first update", "second disabled", "second destroyed", "second freed"));
}

// The steps 1, 10 and 100 make the total tell which callbacks ran: 101 means the first reply and
// late ran, and early did not.
TEST_F(LifetimeTest, ABoundCallbackIsDroppedWithItsOwnerAndALifetimeDropsOnlyWhatCameBefore) {
  int calls = 0;
  SceneObject& object = Make("Owner");
  Diarist& owner = object.Add<Diarist>(diary_);
  const auto reply = Bind(&owner, [&calls] { ++calls; });
  reply();
  object.Destroy();
  // No step has run since Destroy, so the callback is dropped by the destruction itself and not by
  // the freeing of memory.
  reply();
  EXPECT_EQ(calls, 1);

  Lifetime lifetime;
  const auto early = Bind(&lifetime, [&calls] { calls += 10; });
  lifetime.Reset();
  const auto late = Bind(&lifetime, [&calls] { calls += 100; });
  early();
  late();
  EXPECT_EQ(calls, 101);
}

struct Listener {
  virtual ~Listener() = default;
  virtual void Heard() = 0;
};

struct ListeningComponent : Component, Listener {
  void Heard() override {}
};

// The handle is made from a plain interface pointer, and Listener itself knows nothing of
// components. It reads as null straight after Destroy, before a step frees the component.
TEST_F(LifetimeTest, AnInterfaceHandleReadsAsNullOnceItsComponentIsGone) {
  ListeningComponent& listening = Make("Listener").Add<ListeningComponent>();
  const InterfaceHandle<Listener> handle(&listening);
  EXPECT_EQ(handle.Get(), &listening);
  listening.Object().Destroy();
  EXPECT_FALSE(handle);
  EXPECT_EQ(InterfaceHandle<Listener>().Get(), nullptr);
}

// Covers the ways a routine ends: by finishing, by its object being switched off, and by its owner
// being destroyed.
TEST_F(LifetimeTest, RoutinesRunToTheirFirstWaitAtOnceAndEndWithTheirOwner) {
  Diarist& owner = Make("Owner").Add<Diarist>(diary_);
  int frames = 0;
  bool finished = false;
  const RoutineHandle counting = owner.StartRoutine(CountFrames(&frames, &finished));
  EXPECT_EQ(frames, 1);
  EXPECT_TRUE(counting.IsRunning());
  Run(5);
  EXPECT_EQ(frames, 3);
  EXPECT_TRUE(finished);
  EXPECT_FALSE(counting.IsRunning());

  std::vector<std::string> notes;
  const RoutineHandle waiting = owner.StartRoutine(WaitThenNote(1.0f, &notes));
  // Ten steps are about a third of the one-second wait, so the routine is still waiting when its
  // object is switched off. The 40 steps after that would have been enough to wake it.
  Run(10);
  owner.Object().SetActive(false);
  Run(40);
  EXPECT_THAT(notes, ElementsAre("began"));
  EXPECT_FALSE(waiting.IsRunning());

  // A routine on an inactive object never starts; one whose owner is destroyed ends.
  EXPECT_FALSE(owner.StartRoutine(WaitThenNote(0, &notes)).IsRunning());
  owner.Object().SetActive(true);
  const RoutineHandle last = owner.StartRoutine(WaitThenNote(1.0f, &notes));
  owner.Object().Destroy();
  Run(40);
  // The two entries come from the first and the last routine; the one refused on the inactive
  // object did not even reach its first line.
  EXPECT_THAT(notes, ElementsAre("began", "began"));
  EXPECT_FALSE(last.IsRunning());
}

// Both calls are due after about 15 of the 30 steps, so the missing "gone" is due to the destroyed
// owner and not to time.
TEST_F(LifetimeTest, ATimedCallIsDroppedWhenItsOwnerGoesFirst) {
  Diarist& kept = Make("Kept").Add<Diarist>(diary_);
  Diarist& gone = Make("Gone").Add<Diarist>(diary_);
  std::vector<std::string> calls;
  kept.CallAfter(0.5f, [&calls] { calls.push_back("kept"); });
  gone.CallAfter(0.5f, [&calls] { calls.push_back("gone"); });
  gone.Object().Destroy();
  Run(30);
  EXPECT_THAT(calls, ElementsAre("kept"));
}

// While firing, a handler that was removed before its turn is skipped, and one that was added
// waits for the next firing. So Fire(1) gives "first 1" alone, without "second 1" or "added 1".
TEST_F(LifetimeTest, AnEventToleratesChangesWhileItFires) {
  Event<int> event;
  std::vector<std::string> heard;
  Lifetime first, second, added;
  event.Subscribe(&first, [&](int n) {
    heard.push_back("first " + std::to_string(n));
    // Unsubscribing another, and adding a handler, while the event fires.
    event.Unsubscribe(&second);
    event.Add(&added, [&](int m) { heard.push_back("added " + std::to_string(m)); });
  });
  event.Subscribe(&second, [&](int n) { heard.push_back("second " + std::to_string(n)); });
  event.Fire(1);
  EXPECT_THAT(heard, ElementsAre("first 1"));

  // Subscribing again replaces the owner's handler; a dead owner's handler is not called.
  heard.clear();
  event.Subscribe(&first, [&](int n) { heard.push_back("first again " + std::to_string(n)); });
  added.Reset();
  event.Fire(2);
  EXPECT_THAT(heard, ElementsAre("first again 2"));
  // Only the replaced handler of first counts: second was unsubscribed and the lifetime added was
  // reset.
  EXPECT_EQ(event.LiveCount(), 1);
}

// Fire(1) notes 1 and fires 2 from inside; that call notes 2 and destroys the event. The second
// handler would have added 20 and 10, so their absence shows that both firings stop there.
TEST_F(LifetimeTest, AnEventFiredAgainOrDestroyedFromItsOwnHandlerStaysSound) {
  std::vector<int> heard;
  auto event = std::make_unique<Event<int>>();
  Lifetime owner;
  event->Add(&owner, [&](int n) {
    heard.push_back(n);
    if (n == 1) event->Fire(2);
    if (n == 2) event.reset();
  });
  event->Add(&owner, [&](int n) { heard.push_back(10 * n); });
  event->Fire(1);
  // The inner firing destroyed the event: its handlers were taken over and nothing ran on freed memory.
  EXPECT_THAT(heard, ElementsAre(1, 2));
  EXPECT_EQ(event, nullptr);
}

// No step is run between a change and a read, so sizes and places must be brought up to date by
// the reads themselves.
TEST_F(LifetimeTest, ALayoutSizesItselfToItsChildrenAndFollowsTheirChanges) {
  UiRect& column = UiRect::Create(engine_.SceneRoot(), "Column");
  LayoutStyle& style = column.EditStyle();
  style.flow = Flow::Column;
  style.padding = {.left = 10, .top = 20, .right = 10, .bottom = 20};
  style.gap = {0, 5};
  style.anchor = {0, 0};
  UiRect& a = UiRect::Create(column.Object(), "A");
  a.SetSize({100, 40});
  UiRect& b = UiRect::Create(column.Object(), "B");
  b.SetSize({60, 30});
  // Width is the widest child plus padding, 10 + 100 + 10 = 120. Height is 20 + 40 + 5 + 30 + 20 =
  // 115, and B starts below A and the gap at 20 + 40 + 5 = 65.
  EXPECT_EQ(column.Size(), Vec2(120, 115));
  EXPECT_EQ(b.Placed().y, 65);

  // A size read right after a change is true; an inactive child takes no room.
  b.SetSize({200, 30});
  EXPECT_EQ(column.Size().x, 220);
  a.Object().SetActive(false);
  // The gap goes with the inactive child: the height is 20 + 30 + 20 = 70, and B moves up to the
  // top padding.
  EXPECT_EQ(column.Size(), Vec2(220, 70));
  EXPECT_EQ(b.Placed().y, 20);
}

}  // namespace
}  // namespace morvane
