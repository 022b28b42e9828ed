/*
 * Checks the life of the application's services: how AppContext makes them on first use, replaces
 * them on a restart and stops handing them out after a quit. The fixture provides two
 * JournalService objects through the AppServiceFactory, and each writes the hooks it receives into
 * one journal, so their order can be compared as a list. The journal and the tick count belong to
 * the engine and not to a service, which lets them outlast a restart.
 */
#include "frame/context/AppContext.h"

#include <gtest/gtest.h>

#include "frame/audio/BGMControl.h"
#include "frame/scene/FrameWiring.h"

namespace morvane {
namespace {

// Writes each hook that it gets into one journal, with the name of the service.
class JournalService : public AppContextBehaviour {
 public:
  static std::vector<std::string>& Journal() { return Engine::Current().Service<std::vector<std::string>>(); }

  void OnStartup() override {
    Note("startup");
    StartRoutine(Tick());
  }
  void CheckInit() override { Note("check"); }
  void DoClenup() override {
    // Asks for a service in the middle of the clean-up, when the getter should already answer
    // null. Null is also the starting value, so the test needs the journal as well to prove that
    // the clean-up ran.
    seenDuringCleanUp = AppContext::NetLogic<JournalService>();
    Note("cleanup");
  }
  void OnFireRestartApplication() override { Note("restart"); }

  JournalService* seenDuringCleanUp = nullptr;
  int ticks = 0;

 private:
  void Note(const std::string& what) { Journal().push_back(Object().Name() + " " + what); }
  Routine Tick() {
    while (true) {
      ++ticks;
      // Shared by all the services of the engine, so a routine left over from before a restart
      // would still show up in it.
      ++Engine::Current().Service<int>();
      co_await NextFrame{};
    }
  }
};

class AppContextTest : public testing::Test {
 protected:
  AppContextTest() {
    RegisterFrame(engine_);
    // The services are provided before any getter is called, because the first getter builds the
    // whole set. Slots that are not provided, such as GameConfigData, answer null.
    AppServiceFactory& services = engine_.Service<AppServiceFactory>();
    for (const auto& [slot, name] : {std::pair{AppService::NetLogic, "Net"}, {AppService::Achievements, "Achieve"}}) {
      services.Provide(slot, name,
                       [](SceneObject& object) -> AppContextBehaviour& { return object.Add<JournalService>(); });
    }
    // Notes the state in which the net logic starts, then calls done at once, so the first
    // initialisation is complete by the time the first getter returns.
    services.initializeNetLogic = [this](AppContextBehaviour&, std::function<void()> done) {
      stateWhenNetStarts_ = AppContext::Get()->FirstInitializeState();
      done();
    };
  }

  Engine engine_;
  AppContext::InitializeState stateWhenNetStarts_ = AppContext::InitializeState::NONE;
};

TEST_F(AppContextTest, FirstInitialisationMakesOneSetOfServicesInOrder) {
  JournalService* net = AppContext::NetLogic<JournalService>();
  ASSERT_NE(net, nullptr);
  EXPECT_EQ(AppContext::NetLogic<JournalService>(), net);
  EXPECT_NE(AppContext::BGMController(), nullptr);
  EXPECT_EQ(AppContext::GameConfigData<JournalService>(), nullptr);
  // Every service has started before the first is checked, so CheckInit may rely on the others
  // being there.
  EXPECT_EQ(JournalService::Journal(),
            (std::vector<std::string>{"Net startup", "Achieve startup", "Net check", "Achieve check"}));
  EXPECT_TRUE(AppContext::IsFirstInitialize());
  EXPECT_EQ(stateWhenNetStarts_, AppContext::InitializeState::GAME_PLAY_DATA_SERIALIZE);
  EXPECT_EQ(AppContext::Get()->FirstInitializeMSG(), "Game PlayData Serialize...");
  // One more than the journal names: the third behaviour is not a JournalService and writes
  // nothing.
  EXPECT_EQ(AppContext::Get()->ContextBehaviours().size(), 3u);
  EXPECT_EQ(AppContext::GetTranslationsTextValue(""), "");
}

TEST_F(AppContextTest, ARestartCleansUpEveryServiceFirstAndLeavesNothingOfTheEarlierRun) {
  JournalService* earlier = AppContext::NetLogic<JournalService>();
  // Lets the first services tick once, so that the restart has running routines to stop. Clearing
  // the journal then leaves only what the restart itself writes.
  engine_.Step(0.1f);
  JournalService::Journal().clear();

  AppContext::ExcuteApplicationRestart();

  // The earlier object is read after the restart but before the next step, so it has to outlive
  // the restart call.
  EXPECT_EQ(earlier->seenDuringCleanUp, nullptr);
  EXPECT_EQ(JournalService::Journal(),
            (std::vector<std::string>{"Net cleanup", "Achieve cleanup", "Net restart", "Achieve restart", "Net startup",
                                      "Achieve startup", "Net check", "Achieve check"}));
  JournalService* later = AppContext::NetLogic<JournalService>();
  ASSERT_NE(later, nullptr);
  EXPECT_NE(later, earlier);
  EXPECT_FALSE(AppContext::IsQuitting());
  EXPECT_EQ(AppContext::Get()->ContextBehaviours().size(), 3u);

  // Only the two new services tick from here on.
  int& ticks = engine_.Service<int>();
  // Reset after the restart, so ticks made before or during it do not count. Two services over two
  // steps make 4; routines of the earlier pair would push it higher.
  ticks = 0;
  engine_.Step(0.1f);
  engine_.Step(0.1f);
  EXPECT_EQ(ticks, 4);
}

// Stands for the transport, a singleton of a later layer.
struct Transfer {
  static Transfer& Instance() {
    static Transfer instance;
    return instance;
  }
};

TEST_F(AppContextTest, GettersAnswerNothingOnceTheApplicationQuits) {
  // Builds the context first, so that the nulls below come from the quit and not from services
  // that were never made.
  ASSERT_NE(AppContext::NetLogic<JournalService>(), nullptr);
  EXPECT_EQ(AppContext::NetTransfer<Transfer>(), &Transfer::Instance());
  AppContext::ExecuteApplicationQuit();
  EXPECT_EQ(AppContext::NetLogic<JournalService>(), nullptr);
  EXPECT_EQ(AppContext::Resources(), nullptr);
  // The singleton itself still exists; the getter holds it back once the application is quitting.
  EXPECT_EQ(AppContext::NetTransfer<Transfer>(), nullptr);
  EXPECT_TRUE(engine_.IsQuitRequested());
}

TEST(AppContextMessage, NothingBeforeTheFirstStep) {
  // An engine of its own, without the fixture's services. No getter is called, since that would
  // start the initialisation.
  Engine engine;
  // A context that is made by hand has not started its first initialisation.
  AppContext& context = engine.PersistentRoot().CreateChild("Context").Add<AppContext>();
  EXPECT_EQ(context.FirstInitializeMSG(), "");
}

}  // namespace
}  // namespace morvane
