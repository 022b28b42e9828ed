// The achievements scene over a server client whose replies the test writes, with three achievements of its own
// beside the shipped ones: two whose first level pays a reward, and one whose level pays nothing.
#include "lobby/achievements/AchievementsScene.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <optional>

#include "config/GameConfigLoader.h"
#include "engine/gfx/TextLayout.h"
#include "engine/ui/Label.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "frame/scene/FrameWiring.h"
#include "frame/scene/LoadingScene.h"
#include "frame/ui/ButtonControl.h"
#include "lobby/rewards/AcquireItemWildPopupUI.h"
#include "lobby/services/AchievementsLogic.h"
#include "net/wire/RewardMessages.h"
#include "tests/net/PlayerFixture.h"
#include "tests/support/EngineTest.h"

namespace morvane {
namespace {

// These ids and the goal must agree with the rows that the fixture's constructor writes into the
// configuration text.
constexpr int kPays = 901;
constexpr int kPaysToo = 902;
constexpr int kPaysNothing = 903;
constexpr int kGoal = 10;
constexpr double kNoon = 1'767'009'600;  // 2025-12-29 12:00 UTC

// Prepares what the scene needs before it opens: clock, configuration, texts, services and a
// logged-in client. A test changes records through Reach, before OpenScene or followed by
// UpdateView, and then reads the entries and buttons of the scene.
class AchievementsSceneTest : public EngineTest {
 protected:
  // The order matters: the configuration text is extended before GameData loads it, and the
  // services are provided before the net client is fetched, initialized and logged in.
  AchievementsSceneTest() {
    engine.Clock().utcSeconds = kNoon;
    RegisterFrame(engine);
    engine.RegisterScene(std::string(AchievementsScene::SceneName), AchievementsScene::Build);
    std::string text(GameConfigLoader::BundledText());
    // Finds the opening bracket of the achievements table, searching from its key on so that no
    // earlier table is hit.
    const size_t table = text.find('[', text.find("\"AchievementsConfigs\""));
    EXPECT_NE(table, std::string::npos);
    // The new rows go in front of the shipped ones, so the text ends with a comma. 903 has no
    // reward fields, which makes it the level that pays nothing.
    text.insert(table + 1, R"(
        {"Id": 901, "Condition": "KillCount", "Goals": [10], "Reward": ["Jewel"], "RewardDefId": [0], "RewardCount": [5]},
        {"Id": 902, "Condition": "KillCount", "Goals": [10], "Reward": ["Gold"], "RewardDefId": [0], "RewardCount": [7]},
        {"Id": 903, "Condition": "KillCount", "Goals": [10]},)");
    // A missing text would come back as its key. The {0} in the description stays as it is, to be
    // filled with the goal later.
    for (const int id : {kPays, kPaysToo, kPaysNothing}) {
      Translations::Instance().AddData(FormatText("achievement/name/{0}", id), FormatText("Deed {0}", id));
      Translations::Instance().AddData(FormatText("achievement/desc fmt/{0}", id), "Defeat {0} foes");
    }
    engine.RegisterTemplate<AcquireItemWildPopupUI>();
    GameData& data = engine.PersistentRoot().CreateChild("Data").Add<GameData>();
    EXPECT_TRUE(data.LoadGameData(text)) << data.LoadingError();
    AppServiceFactory& services = engine.Service<AppServiceFactory>();
    services.Provide<NetClientLogic>(AppService::NetLogic);
    services.Provide<AchievementsLogic>(AppService::Achievements);
    net_ = AppContext::NetLogic();
    auto made = std::make_unique<ScriptedProvider>();
    // The pointer is taken before the client receives the ownership; it is good only as long as
    // the client keeps the provider.
    provider_ = made.get();
    net_->Initialize(std::move(made), {});
    bool loggedIn = false;
    // The flag is read right after the call, so the login has to be answered within it.
    net_->TryUserLoginAsync([&loggedIn](bool ok) { loggedIn = ok; });
    EXPECT_TRUE(loggedIn);
  }

  AchievementsScene& OpenScene() {
    // Goes through the loading scene as a change of scene does; the 4 seconds let it finish before
    // the current scene is read.
    LoadingScene::LoadLevel(nullptr, std::string(AchievementsScene::SceneName));
    Run(4);
    auto* scene = dynamic_cast<AchievementsScene*>(SceneLogic::Current());
    EXPECT_NE(scene, nullptr);
    return *scene;
  }
  // The id must have a record, since the result is dereferenced unchecked.
  UserAchievementsData& Record(int id) { return *net_->Achievements().GetAtById(id); }
  // The level is reached; `announced` as the game does once play reaches it, which leaves no further goal to watch.
  void Reach(int id, bool announced = false) {
    UserAchievementsData& record = Record(id);
    record.AchievePoint = kGoal;
    if (announced) record.LevelCompletionNotified = 1;
    // Called last because it works out the next goal from the notified level set just above: 0
    // leaves the goal to be watched, 1 leaves none.
    record.InitNextLevel(record.LevelCompletionNotified);
  }
  // An entry may have no achievement, so that is checked before its id. Gives null if no entry
  // shows this one.
  static AchievementsInfoUI* EntryOf(AchievementsScene& scene, int id) {
    for (AchievementsInfoUI* entry : scene.Entries()) {
      if (entry->Achievement() && entry->Achievement()->Id == id) return entry;
    }
    return nullptr;
  }
  // Searches depth first, starting with the root itself, so the first button of that name in the
  // order of the children wins.
  static ButtonControl* ButtonBelow(SceneObject& root, std::string_view name) {
    if (root.Name() == name) return root.Get<ButtonControl>();
    for (SceneObject* child : root.Children()) {
      if (ButtonControl* found = ButtonBelow(*child, name)) return found;
    }
    return nullptr;
  }
  static ButtonControl& ClaimOf(AchievementsInfoUI& entry) { return *ButtonBelow(entry.Object(), "CompleteBtn"); }
  static ButtonControl& ClaimAll(AchievementsScene& scene) {
    return *ButtonBelow(scene.Object(), "AllCompletedActionBtn");
  }
  // A button hidden through one of its parents offers as little as one that is visible but
  // switched off.
  static bool Offers(ButtonControl& button) { return button.Object().IsActiveInHierarchy() && button.IsInteractable(); }

  NetClientLogic* net_ = nullptr;
  ScriptedProvider* provider_ = nullptr;
};

// A level that pays nothing cannot be claimed; pressing its Claim anyway must not hold up the claims that can.
TEST_F(AchievementsSceneTest, AClaimRefusedAtHomeLeavesTheOtherClaimsWorking) {
  for (const int id : {kPays, kPaysToo, kPaysNothing}) Reach(id);
  AchievementsScene& scene = OpenScene();
  AchievementsInfoUI* nothing = EntryOf(scene, kPaysNothing);
  AchievementsInfoUI* pays = EntryOf(scene, kPays);
  ASSERT_NE(nothing, nullptr);
  ASSERT_NE(pays, nullptr);
  EXPECT_FALSE(Offers(ClaimOf(*nothing)));
  EXPECT_TRUE(Offers(ClaimAll(scene)));

  // The button is not offered, so the handler is called directly, as if the press had come through
  // anyway. It must send nothing.
  scene.OnCompletedAction(*nothing);
  EXPECT_TRUE(provider_->calls.empty());
  ASSERT_TRUE(Offers(ClaimOf(*pays)));
  ClaimOf(*pays).action();
  ASSERT_EQ(provider_->calls.size(), 1u);
  EXPECT_EQ(provider_->NextQuery<QueryAchievementsCompleted>().UniqNumber, kPays);
  // The claim ends without an accepted reply. The record of kPays is thus still unclaimed, which
  // is why claiming all names it again below.
  provider_->Drop();
  Run(0.5f);

  ASSERT_TRUE(Offers(ClaimAll(scene)));
  ClaimAll(scene).action();
  ASSERT_EQ(provider_->calls.size(), 1u);
  // kPaysNothing has reached its goal too but is left out, as it has nothing to claim.
  EXPECT_EQ(provider_->NextQuery<QueryAchievementsAllCompleted>().UniqNumber, (std::vector<int>{kPays, kPaysToo}));
  provider_->Reply(Accepted<ResultAchievementsCompleted>());
  Run(0.5f);
  // The accepted reply raises just the two claimed levels from 0 to 1, and nothing is left to
  // claim.
  EXPECT_EQ(Record(kPays).Level, 1);
  EXPECT_EQ(Record(kPaysToo).Level, 1);
  EXPECT_EQ(Record(kPaysNothing).Level, 0);
  EXPECT_FALSE(Offers(ClaimAll(scene)));
}

// In any room wide enough for the count "(a / b)" alone, the title keeps it on one line, and draws every character of
// it.
TEST_F(AchievementsSceneTest, ATitleNeverBreaksInsideItsCount) {
  // A five-digit count makes the part in brackets long, so that narrow rooms tempt the layout to
  // break it. It is set before the scene opens, so that the title is built with it.
  Record(kPays).AchievePoint = 12'345;
  AchievementsScene& scene = OpenScene();
  AchievementsInfoUI* entry = EntryOf(scene, kPays);
  ASSERT_NE(entry, nullptr);
  SceneObject* found = entry->Object().Find("Texts/Title");
  ASSERT_NE(found, nullptr);
  Label& title = *found->Get<Label>();
  const size_t count = title.Text().find('(');
  ASSERT_NE(count, std::string::npos);
  FontLibrary& fonts = *title.Layout().Fonts();
  TextLayout alone;
  // Laid out without a width limit, the count gives the narrowest room to test. Fonts and style
  // are the label's own, so the measure matches what it draws.
  alone.Build(fonts, title.Text().substr(count), title.Style());
  // The glyph of '?' is taken as the sign of a character the font lacks; the count itself contains
  // no question mark.
  const uint16_t missing = fonts.Glyph(title.Style().face, '?').id.index;
  for (const TextLayout::PlacedGlyph& glyph : alone.Glyphs()) {
    EXPECT_NE(glyph.id.index, missing) << static_cast<uint32_t>(glyph.character);
  }
  // Rounded up so that the first room is never a fraction too narrow.
  for (float width = std::ceil(alone.Size().x); width <= 600; width += 4) {
    TextLayout layout;
    layout.Build(fonts, title.Text(), title.Style(), {width, 0});
    std::optional<float> line;
    bool inside = false;
    for (const TextLayout::PlacedGlyph& glyph : layout.Glyphs()) {
      inside = inside || glyph.character == '(';
      if (!inside) continue;
      // The opening bracket sets the line, and each glyph up to the closing one must share its
      // height. The words before the count may wrap freely.
      if (!line) line = glyph.position.y;
      EXPECT_EQ(glyph.position.y, *line) << width << " at '" << static_cast<char>(glyph.character) << "'";
      if (glyph.character == ')') break;
    }
  }
}

// A description never leaves its goal alone on its last line (the goal below the words that lead up to it), in any
// room that can hold the goal with its neighbour, whatever the goal's size: each of the game's descriptions that
// names its goal.
TEST_F(AchievementsSceneTest, ADescriptionKeepsItsGoalWithItsWords) {
  AchievementsScene& scene = OpenScene();
  AchievementsInfoUI* entry = EntryOf(scene, kPays);
  ASSERT_NE(entry, nullptr);
  SceneObject* found = entry->Object().Find("Texts/Description");
  ASSERT_NE(found, nullptr);
  Label& desc = *found->Get<Label>();
  FontLibrary& fonts = *desc.Layout().Fonts();
  int withGoals = 0;
  // Goes through the ids from 1 up to the first without a description, which is recognized by the
  // key coming back unchanged.
  for (int id = 1;; ++id) {
    const std::string key = FormatText("achievement/desc fmt/{0}", id);
    const std::string fmt(Translations::Instance().GetTextValue(key));
    if (fmt == key) break;
    // The closing brace is left out of the search, so that a placeholder with a format after the
    // number is found too.
    if (fmt.find("{0") == std::string::npos) continue;
    ++withGoals;
    // A goal of one digit and one of seven make the last line wrap at different widths.
    for (const long long goal : {1LL, 1'000'000LL}) {
      const std::string text = FormatText(fmt, goal);
      // In any room wide enough for its last unbreakable piece.
      TextLayout last;
      // Takes what follows the last space. If there is none, npos + 1 wraps to 0 and the whole
      // text is taken.
      last.Build(fonts, text.substr(text.rfind(' ') + 1), desc.Style());
      for (float width = std::ceil(last.Size().x); width <= 600; width += 4) {
        TextLayout layout;
        layout.Build(fonts, text, desc.Style(), {width, 0});
        const auto glyphs = layout.Glyphs();
        ASSERT_FALSE(glyphs.empty());
        bool lettered = false;
        // Walks back from the last glyph while the height stays the same, which covers just the
        // last line.
        for (auto glyph = glyphs.rbegin(); glyph != glyphs.rend() && glyph->position.y == glyphs.back().position.y;
             ++glyph) {
          // One letter is enough to show that a word stands beside the goal; digits and
          // punctuation do not count.
          lettered = lettered || std::isalpha(static_cast<int>(glyph->character)) != 0;
        }
        EXPECT_TRUE(lettered) << text << " at " << width;
      }
    }
  }
  // Without this the test would pass having checked nothing, should no description name its goal.
  EXPECT_GT(withGoals, 0);
}

// The lobby's badge is lit exactly when the scene would offer a claim.
TEST_F(AchievementsSceneTest, TheBadgeFollowsTheScenesClaims) {
  // The achievements to bring to their goal, and whether both the badge and the scene must then
  // offer a claim.
  struct Case {
    const char* name;
    std::vector<std::pair<int, bool>> reached;  // Id, announced.
    bool lit;
  };
  const Case cases[] = {
      {"nothing reached", {}, false},
      {"only a level that pays nothing", {{kPaysNothing, false}}, false},
      {"a level that pays, not yet announced", {{kPays, false}}, true},
      {"the last level, announced and not claimed", {{kPays, true}}, true},
  };
  AchievementsScene& scene = OpenScene();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts every record back to zero, the shipped ones included, so that no case inherits a claim
    // from the one before. The next level is worked out anew after the fields are cleared.
    net_->Achievements().Achievements.ForEach([](UserAchievementsData& record) {
      record.AchievePoint = record.LevelCompletionNotified = record.Level = 0;
      record.InitNextLevel(0);
    });
    for (const auto& [id, announced] : c.reached) Reach(id, announced);
    // The scene was opened before these records changed, so it must be refreshed before its
    // buttons are read.
    scene.UpdateView();
    bool offered = false;
    for (AchievementsInfoUI* entry : scene.Entries()) offered = offered || Offers(ClaimOf(*entry));
    // Both sides are held against the same expected value, so the scene and the badge cannot drift
    // apart unnoticed.
    EXPECT_EQ(offered, c.lit);
    EXPECT_EQ(AppContext::Achievements()->IsKeepCompletedCount(), c.lit);
  }
}

}  // namespace
}  // namespace morvane
