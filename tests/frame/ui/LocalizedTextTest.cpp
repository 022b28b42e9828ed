/*
 * Checks that texts made from translation keys follow a reload for as long as the screen has not
 * changed them, and that a localized picture falls back to English. The fixture gives four keys an
 * old wording, and Reload replaces it and then announces the change. Labels are created and a
 * frame is run before each reload, so the texts are already on show when it comes.
 */
#include <fstream>

#include "engine/gfx/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/ui/LocalizedText.h"
#include "tests/frame/ui/KitFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace morvane {
namespace {

class LocalizedTextTest : public KitTest {
 protected:
  LocalizedTextTest() {
    // The table is a singleton, so each test sets the old wording again before it builds its
    // labels.
    for (const char* key : {"test/title", "test/button", "test/toggle", "test/hint"}) translations_.AddData(key, "Old");
  }

  void Reload() {
    for (const char* key : {"test/title", "test/button", "test/toggle", "test/hint"}) translations_.AddData(key, "New");
    // Comes after all the keys are replaced, so whoever hears it reads only new wording.
    translations_.FireOnUpdated();
  }

  Translations& translations_ = Translations::Instance();
};

TEST_F(LocalizedTextTest, FixedTextsOfOpenScreensFollowAReload) {
  const Box screen(Scene().MainView());
  Label& title = screen.Text("Title", Tr("test/title"));
  Label& button = LabelOf(screen.Button("Button", Tr("test/button")));
  Label& toggle = LabelOf(screen.Toggle("Toggle", Tr("test/toggle")));
  Label& hint = *screen.Input("Input", Tr("test/hint")).Object().Find("Placeholder")->Get<Label>();
  // Made with an argument, the text is a formatted result and no longer the plain wording of its
  // key, so a reload leaves it as it is.
  Label& formatted = screen.Text("Formatted", Tr("test/title", 1));
  int heard = 0;
  // Counts only if the title already reads "New" when this listener runs; a total of 1 also shows
  // that it ran for that reload.
  translations_.onUpdated.Add(&Scene(), [&] { heard += title.Text() == "New" ? 1 : 0; });
  Run(kFrame);

  Reload();
  for (const Label* label : {&title, &button, &toggle, &hint})
    EXPECT_EQ(label->Text(), "New") << label->Object().Name();
  EXPECT_EQ(formatted.Text(), "Old");
  // The texts were in place before the rest of the game heard of the reload.
  EXPECT_EQ(heard, 1);
}

TEST_F(LocalizedTextTest, ATextThatTheScreenChangedIsLeftAlone) {
  const Box screen(Scene().MainView());
  Label& rewritten = screen.Text("Rewritten", Tr("test/title"));
  LocalizedString added = Tr("test/title");
  // Appending turns the string into one that no key stands for, so its label gets no LocalizedText
  // at all.
  added += "!";
  Label& extended = screen.Text("Extended", added);
  Run(kFrame);
  // This label does follow its key until the screen writes over it; the reload must then not undo
  // the screen's text.
  rewritten.SetText("12 left");

  Reload();
  EXPECT_EQ(rewritten.Text(), "12 left");
  EXPECT_EQ(extended.Text(), "Old!");
  EXPECT_EQ(extended.Object().Get<LocalizedText>(), nullptr);
}

TEST_F(LocalizedTextTest, AnAuthoredKeyIsTranslatedWhenFirstShown) {
  Label& label = Box(Scene().MainView()).Text("Authored", "test/title");
  // The label's own text serves as the key, and the translation takes its place in the first
  // frame.
  LocalizedText& localized = label.Object().Add<LocalizedText>();
  EXPECT_EQ(localized.Key(), "test/title");
  Run(kFrame);
  EXPECT_EQ(label.Text(), "Old");
  Reload();
  EXPECT_EQ(label.Text(), "New");
}

TEST(LocalizedSprite, APictureOfTheLanguageOrElseTheEnglishOne) {
  const TemporaryFolder folder;
  // Only these two languages have a file, so "French" has to fall back to English, while "badge_"
  // has nothing to fall back to and gives an empty path.
  for (const char* name : {"title_English.svg", "title_Korean.svg"}) {
    std::ofstream(folder.Path() / name) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)"
                                        << R"(<rect width="8" height="8" fill="#fff"/></svg>)";
  }
  Engine engine;
  engine.Provide(std::make_unique<SpriteLibrary>(folder.Path().string()));
  EXPECT_EQ(LocalizedSprite::PathFor("title_", "Korean"), "title_Korean");
  EXPECT_EQ(LocalizedSprite::PathFor("title_", "French"), "title_English");
  EXPECT_EQ(LocalizedSprite::PathFor("badge_", "Korean"), "");
  EXPECT_EQ(LocalizedSprite::PathFor("", "English"), "");

  engine.RegisterScene("Test", [](SceneObject& root) {
    Image& image = Box(root).Picture("Title", "");
    // The picture starts without a path; the component finds the sprite from the prefix once the
    // scene runs.
    image.Object().Add<LocalizedSprite>("title_");
  });
  engine.LoadScene("Test");
  engine.Step(1.0f / 30);
  const Image* image = engine.SceneRoot().Find("Title")->Get<Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_NE(image->GetSprite(), nullptr);
}

}  // namespace
}  // namespace morvane
