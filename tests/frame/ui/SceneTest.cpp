/*
 * Covers what a scene's controller brings with it: fades, scene switches, saving, the busy screen,
 * sound, and the resource lookups and pools. Most of it runs over time, so the tests ask for
 * something, step a part of its duration and check that it has not ended yet, then step past the
 * end. Engine services and singletons carry the state that is looked at from outside, such as
 * music path, save count and lookup count.
 */
#include "frame/scene/SceneLogic.h"

#include <tuple>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSystem.h"
#include "frame/audio/AudioClipList.h"
#include "frame/audio/AudioFx.h"
#include "frame/audio/BGMControl.h"
#include "frame/resources/GameResources.h"
#include "frame/resources/SceneObjectFactory.h"
#include "frame/scene/FadeInOutScreen.h"
#include "frame/scene/LoadingScene.h"
#include "frame/views/UpdateJobScreenUI.h"
#include "tests/frame/ui/KitFixture.h"

namespace morvane {
namespace {

class SavingScene : public SceneLogic {
 public:
  void SaveData() override {
    SceneLogic::SaveData();
    // The count is kept as a service of the engine, so it can still be read after this scene has
    // been replaced.
    ++Engine::Current().Service<int>();
  }
};

using SceneTest = KitTest;

TEST_F(SceneTest, AFadeAskedDuringAnotherGoesOnFromWhereItStands) {
  Canvas& canvas = Canvas::Create(engine.SceneRoot(), "Faded");
  FadeInOutScreen::StartFadeIn(canvas, 1);
  const FadeInOutScreen* fade = canvas.Object().Find(FadeInOutScreen::kName)->Get<FadeInOutScreen>();
  while (fade->CurrentAlpha() > 0.5f) engine.Step(kFrame);
  bool ended = false;
  // The fade in has brought the alpha down to about 0.5, so a fade out at one full range a second
  // needs only about 0.5 s: not over after 0.45 s, over after 0.55 s.
  FadeInOutScreen::StartFadeOut(canvas, 1, [&] { ended = true; });
  Run(0.45f);
  EXPECT_FALSE(ended);
  Run(0.1f);
  EXPECT_TRUE(ended);
}

TEST_F(SceneTest, AFadeOfNoLengthEndsAtTheEndOfTheFrame) {
  Canvas& canvas = Canvas::Create(engine.SceneRoot(), "Faded");
  bool ended = false;
  FadeInOutScreen::StartFadeOut(canvas, 0, [&] { ended = true; });
  // Even with no length the callback does not run inside the call, so a caller can finish its own
  // work first.
  EXPECT_FALSE(ended);
  engine.Step(kFrame);
  EXPECT_TRUE(ended);
}

TEST_F(SceneTest, EachSwitchRemembersTheSceneItLeaves) {
  // No frame is stepped between the calls: the names are recorded by LoadLevel itself, not when a
  // scene comes up.
  LoadingScene::LoadLevel(nullptr, "A");
  LoadingScene::LoadLevel(nullptr, "B");
  EXPECT_EQ(LoadingScene::PrevSceneName(), "A");
  EXPECT_EQ(LoadingScene::NextSceneName(), "B");
  EXPECT_EQ(LoadingScene::CurrentSceneName(), "B");
}

TEST_F(SceneTest, TheLoadingSceneWaitsForItsFadeAndThenLoadsTheNextScene) {
  engine.RegisterScene("Next", [](SceneObject& root) { root.Add<SceneLogic>(); });
  LoadingScene::LoadLevel(&Scene(), "Next");
  // Long enough to be in the loading scene, but too short for it to have gone on to the next one.
  Run(0.3f);
  EXPECT_EQ(engine.SceneName(), "Loading");
  Run(1);
  EXPECT_EQ(engine.SceneName(), "Next");
}

TEST_F(SceneTest, SavesOncePerFocusPeriod) {
  engine.RegisterScene("Saving", [](SceneObject& root) { root.Add<SavingScene>(); });
  engine.LoadScene("Saving");
  engine.Step(kFrame);
  int& saves = engine.Service<int>();
  engine.SetFocused(false);
  // A second loss of focus without a return in between saves nothing more; only regaining focus
  // allows another save.
  engine.SetFocused(false);
  EXPECT_EQ(saves, 1);
  engine.SetFocused(true);
  engine.SetFocused(false);
  EXPECT_EQ(saves, 2);
  // The scene is left while unfocused, after its save, so leaving it must not save again.
  engine.LoadScene("Test");
  engine.Step(kFrame);
  EXPECT_EQ(saves, 2);
}

TEST_F(SceneTest, TheDragThresholdFollowsTheScreenHeight) {
  // In strict proportion to 16 at 1080, a height of 240 would give about 3.6; the expected 5 is
  // more than that.
  for (const auto& [height, threshold] : {std::pair{1080.0f, 16.0f}, {240.0f, 5.0f}}) {
    UiSystem::Current().SetScreenSize({height / 2, height});
    // Loaded again after each change of size, so the threshold is the one a new scene sets.
    engine.LoadScene("Test");
    engine.Step(kFrame);
    EXPECT_EQ(UiSystem::Current().DragThreshold(), threshold) << height;
  }
}

TEST_F(SceneTest, TheBusyScreenShowsItsSpinnerOnlyAfterItsTime) {
  UpdateJobScreenUI& busy = *Scene().UpdateJobScreen();
  busy.OnStartupJob(2);
  // Ends the job 0.5 s before its spinner was due.
  Run(1.5f);
  busy.OnEndJob();
  EXPECT_FALSE(busy.IsProgressVisible());
  EXPECT_FALSE(busy.IsActiveScreenUI());
  Run(0.2f);
  // A new job during the fade brings the screen back at once, keeping its time.
  busy.OnStartupJob(5);
  EXPECT_TRUE(busy.IsActiveScreenUI());
  EXPECT_EQ(busy.Object().Get<CanvasGroup>()->Alpha(), 1);
  // The time stays at the first job's 2, although the second asked for 5.
  EXPECT_EQ(busy.VisibleProgressTime, 2);
  busy.OnEndJob();
  Run(0.6f);
  EXPECT_FALSE(busy.Object().IsActive());
}

TEST_F(SceneTest, TwoMusicRequestsInAFadePlayOnlyTheSecond) {
  Audio& audio = engine.Service<Audio>();
  BGMControl& music = engine.SceneRoot().CreateChild("Music").Add<BGMControl>();
  engine.Step(kFrame);
  // Nothing is playing yet, so this starts at once; the next request has to wait for a fade.
  music.PlayAudio("bgm/main");
  EXPECT_EQ(audio.MusicPath(), "bgm/main");
  music.PlayAudio("bgm/boss");
  Run(0.2f);
  music.PlayAudio("bgm/fight");
  Run(0.2f);
  // The path stays on the old piece 0.4 s into the fade and changes by 0.6 s. The later request
  // replaces the waiting one, so "bgm/boss" never gets its turn.
  EXPECT_EQ(audio.MusicPath(), "bgm/main");
  Run(0.2f);
  EXPECT_EQ(audio.MusicPath(), "bgm/fight");
  EXPECT_FALSE(music.IsFadingOut());

  // Volumes outside 0 to 1 are brought back to the nearer end.
  music.SetMasterVolume(1.5f);
  EXPECT_EQ(music.BaseVolume(), 1);
  music.SetMasterVolume(-1);
  EXPECT_EQ(music.BaseVolume(), 0);
}

TEST_F(SceneTest, EffectsPlayAtTheirListedVolumeAndClipListsInTurn) {
  std::vector<std::pair<std::string, float>> played;
  Lifetime listener;
  engine.Service<Audio>().OnEffect.Add(&listener,
                                       [&](std::string_view path, float volume) { played.emplace_back(path, volume); });
  AudioFx& fx = *AudioFx::Instance();
  // Found in spite of its capitals. Asked for at 0.5 it plays at 0.4, so the volume in the list
  // takes part too.
  fx.Play("FX/Click_Button", 0.5f);
  fx.Play("fx/none");
  AudioClipList& clips = engine.SceneRoot().CreateChild("Clips").Add<AudioClipList>(
      std::vector<std::string>{"fx/attack1", "fx/attack2", "fx/attack3"}, true);
  // Four plays over three clips: the fourth begins again at the first.
  for (int i = 0; i < 4; ++i) clips.PlayBy(fx, 1);
  fx.SetAudioEnabled(false);
  fx.Play("fx/click_button");
  // One click and four clips. The unknown name and the play after sound was switched off add
  // nothing.
  ASSERT_EQ(played.size(), 5u);
  EXPECT_EQ(played[0], (std::pair<std::string, float>{"fx/click_button", 0.4f}));
  EXPECT_EQ(played[1].first, "fx/attack1");
  EXPECT_EQ(played[3].first, "fx/attack3");
  EXPECT_EQ(played[4].first, "fx/attack1");
}

TEST_F(SceneTest, AMissingSpriteIsLookedUpOncePerSceneAndReported) {
  GameResources& resources = *GameResources::Instance();
  std::vector<std::string> reported;
  struct Owner : Tracked {
  } owner;
  OnMissing().Subscribe(&owner, [&](std::string_view kind, std::string_view name) {
    reported.push_back(std::string(kind) + " " + std::string(name));
  });
  // Earlier lookups may already have been counted, so only the difference is checked.
  const int before = resources.SceneCache().LookupCount();
  EXPECT_EQ(resources.GetHeroImage(7), nullptr);
  EXPECT_EQ(reported, std::vector<std::string>{"sprite sprites/hero/hero007"});
  EXPECT_EQ(resources.GetHeroImage(7), nullptr);
  // The failed lookup is remembered as well, so asking again costs no second search.
  EXPECT_EQ(resources.SceneCache().LookupCount(), before + 1);
  // The end of a scene empties the cache, so the sprite is searched for again, yet it is not
  // reported a second time.
  resources.DoEndScene("Test");
  EXPECT_EQ(resources.GetHeroImage(7), nullptr);
  EXPECT_EQ(resources.SceneCache().LookupCount(), before + 2);
  EXPECT_NE(resources.GetLogTypeImage("sprites/ui/window"), nullptr);
  // A picture that a screen may do without is not reported.
  EXPECT_EQ(resources.GetAchievementsImage(99), nullptr);
  EXPECT_EQ(reported, std::vector<std::string>{"sprite sprites/hero/hero007"});
}

TEST_F(SceneTest, TheResourceTablesKeepTheirEdges) {
  enum class Stone { None, King, Sword1, Sword2, Sword3, Dark };
  EXPECT_EQ(GameResourcesData::StoneTitleImage(1), "sprites/ninestone/title/sword");
  GameResources& resources = *GameResources::Instance();
  EXPECT_EQ(resources.GetNineStoneTitleImage(Stone::None), nullptr);
  EXPECT_EQ(resources.GetNineStoneGradeFrameImage(2), nullptr);
  EXPECT_EQ(GameResourcesData::GetAudioClip("FX/Click_Button").audio, "fx/click_button");
  // An unknown name gives an entry without a clip, so callers can test for an empty path.
  EXPECT_TRUE(GameResourcesData::GetAudioClip("fx/none").audio.empty());
}

TEST_F(SceneTest, AFactoryMakesNothingFromAMissingTemplateAndDestroysWhatItDoesNotPool) {
  SceneObjectFactory factory(engine.SceneRoot());
  // Both outputs start with leftover values, to show that a failed call clears them and leaves no
  // old object behind.
  std::string name = "stale";
  SceneObject* object = &engine.SceneRoot();
  EXPECT_FALSE(factory.CreateObject("prefabs/none", name, object));
  EXPECT_EQ(object, nullptr);
  EXPECT_TRUE(name.empty());

  ASSERT_TRUE(factory.CreateObject(UpdateJobScreenUI::kTemplate, name, object));
  EXPECT_EQ(name, UpdateJobScreenUI::kTemplate);
  factory.FreeObject(UpdateJobScreenUI::kTemplate, *object);
  SceneObject* again = nullptr;
  factory.CreateObject(UpdateJobScreenUI::kTemplate, name, again);
  // Freed under the template's name, the object went to the pool and the next call hands out the
  // same one.
  EXPECT_EQ(again, object);
  // This name has no pool, so the object is destroyed instead of kept.
  factory.FreeObject("prefabs/other", *again);
  EXPECT_TRUE(again->IsDestroyed());
}

}  // namespace
}  // namespace morvane
