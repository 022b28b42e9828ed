/*
 * Drives the dialog stack, the overlay stack above it and the message boxes and popups that use
 * them. The fixture hangs its dialogs under the stacks' own objects, because OpenDialog finds a
 * dialog by its object's name there. Closing has two stages that most checks turn on: CloseDialog
 * takes the dialog off the stack and makes it invisible at once, while its object stays active
 * until the fade is over. The tests therefore step time with Run between calls to land before,
 * within or after a fade.
 */
#include "frame/ui/dialogs/DialogUI.h"

#include "engine/base/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "frame/data/Translations.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "frame/ui/dialogs/OverlayDialogUI.h"
#include "frame/ui/popups/BuyItemQuestionPopupDialog.h"
#include "frame/ui/popups/CommonGuidPopupDialog.h"
#include "frame/ui/popups/MessageBox.h"
#include "frame/ui/popups/RewardItemPopupDialog.h"
#include "tests/frame/ui/KitFixture.h"

namespace morvane {
namespace {

// Counts the calls of its open and close hooks, so that a test can tell a dialog that was reopened
// from one that really finished closing.
class CountingDialog : public DialogUI {
 public:
  explicit CountingDialog(bool backCloses = true) : backCloses_(backCloses) {}
  // False refuses the back key but does not let it through: the key still counts as handled, and
  // the dialogs below stay open.
  bool OnBackButtonCloseAction() override { return backCloses_; }

  int opened = 0;
  // Rises only once a close is carried through: a dialog reopened 0.1 s into its close fade leaves
  // this at 0, though `opened` has gone up to 2.
  int closed = 0;

 protected:
  void OnOpen() override { ++opened; }
  void OnClose() override { ++closed; }

 private:
  bool backCloses_;
};

class DialogTest : public KitTest {
 protected:
  // The base constructor has already loaded the test scene, so both stacks can be reached through
  // Instance() here. The scene objects own the dialogs; the fixture keeps plain pointers to them.
  DialogTest() {
    DialogUISystem& stack = DialogUISystem::Instance();
    first_ = &stack.Object().CreateChild("First").Add<CountingDialog>();
    stubborn_ = &stack.Object().CreateChild("Stubborn").Add<CountingDialog>(false);
    // Lives on the other stack, which lets a test check the order between the two stacks.
    overlay_ = &OverlayDialogUISystem::Instance().Object().CreateChild("Overlay").Add<OverlayDialogUI>();
  }

  // Dereferences the result of Find unchecked, so a box of this kind has to exist by the time of
  // the call.
  static MessageBox& Box(MessageBox::Kind kind) { return *MessageBox::Find(kind); }
  // Calls the button's handler directly, with no hit test and no frame in between. The path starts
  // at the box's own object.
  static void Press(MessageBox& box, const std::string& path) {
    box.Object().Find(path)->Get<ButtonControl>()->OnClick();
  }

  CountingDialog* first_;
  CountingDialog* stubborn_;
  OverlayDialogUI* overlay_;
};

// A dialog of the name asked for that is not of the class asked for opens nothing and says so, so that a caller who
// looks for the wrong class is told.
TEST_F(DialogTest, ADialogOfAnotherClassOpensNothingAndIsLoggedAsAnError) {
  struct Owner : Tracked {
  } owner;
  std::vector<std::string> errors;
  OnLog().Subscribe(&owner, [&errors](LogLevel level, std::string_view line) {
    // The line arrives as a view, so its text is copied into the list before the call returns.
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  EXPECT_EQ(DialogUISystem::Instance().OpenDialog<RewardItemPopupDialog>("First"), nullptr);
  EXPECT_EQ(first_->opened, 0);
  EXPECT_EQ(errors, std::vector<std::string>{"dialog \"First\" of KZ.UI.DialogUISystem is no RewardItemPopupDialog"});
  errors.clear();
  // A name that nobody has also gives null, but without an error: only a class that does not match
  // is logged.
  EXPECT_EQ(DialogUISystem::Instance().OpenDialog<CountingDialog>("Nobody"), nullptr);
  EXPECT_TRUE(errors.empty());
}

// A template that does not make what it was registered with, or makes a dialog of the other stack, opens nothing and
// says which template is wrong.
TEST_F(DialogTest, ATemplateWithoutItsDialogOpensNothingAndIsLoggedAsAnError) {
  // Makes an object but adds no dialog to it.
  engine.RegisterTemplate<CountingDialog>("prefabs/test/Forgotten",
                                          [](SceneObject& parent) -> SceneObject& { return parent.CreateChild("x"); });
  // Does make the class it was registered with, but that class belongs on the overlay stack and
  // not on the one that opens it below.
  engine.RegisterTemplate<OverlayDialogUI>("prefabs/test/Overlay", [](SceneObject& parent) -> SceneObject& {
    SceneObject& object = parent.CreateChild("x");
    object.Add<OverlayDialogUI>();
    return object;
  });
  struct Owner : Tracked {
  } owner;
  std::vector<std::string> errors;
  OnLog().Subscribe(&owner, [&errors](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  const std::pair<const char*, const char*> cases[] = {
      {"prefabs/test/Forgotten", "template \"prefabs/test/Forgotten\" makes no CountingDialog"},
      {"prefabs/test/Overlay", "template \"prefabs/test/Overlay\" is no dialog of KZ.UI.DialogUISystem"}};
  for (const auto& [path, error] : cases) {
    errors.clear();
    EXPECT_EQ(DialogUISystem::Instance().OpenDialogWithTemplate(path, "Wrong"), nullptr) << path;
    // Looks for the expected line among all errors, so further errors logged on the way do not
    // matter.
    EXPECT_NE(std::find(errors.begin(), errors.end(), error), errors.end()) << path;
    // The rejected object need only be gone after a frame, so it is looked for after this step.
    Run(kFrame);
    EXPECT_EQ(DialogUISystem::Instance().Object().Find("Wrong"), nullptr) << path;
  }
}

TEST_F(DialogTest, AReopenedDialogStaysOpenThoughItsCloseFadeHadBegun) {
  DialogUISystem::Instance().OpenDialog("First");
  // Long enough for the dialog to be fully up before it is closed.
  Run(0.6f);
  first_->CloseDialog();
  // Stops within the fade, which takes 0.3 s, so the dialog is reopened while about two thirds of
  // it remain.
  Run(0.1f);
  DialogUISystem::Instance().OpenDialog("First");
  // Far longer than what was left of the fade: a close still pending would have switched the
  // object off by now.
  Run(1);
  EXPECT_TRUE(first_->Object().IsActive());
  EXPECT_TRUE(first_->IsVisible());
  EXPECT_EQ(first_->DialogCanvas()->Alpha(), 1);
  EXPECT_EQ(first_->closed, 0);
  EXPECT_EQ(first_->opened, 2);
  EXPECT_EQ(DialogUISystem::Instance().CurrentDialog(), first_);
}

// What lies below the dialogs (a toast's band) is covered until the last closed dialog has faded out, also when it
// was reopened meanwhile, and not once a fading one is destroyed.
TEST_F(DialogTest, TheStackShowsADialogUntilItHasFadedOut) {
  DialogUISystem& stack = DialogUISystem::Instance();
  EXPECT_FALSE(stack.IsShowingDialog());
  MessageBox::ShowOKMessage("frame/button/ok");
  stack.OpenDialog("First");
  Run(0.6f);
  first_->CloseDialog();
  // Both are closed in the same frame, so no dialog is current any more while two fades are still
  // running.
  Box(MessageBox::Kind::Ok).CloseDialog();
  EXPECT_EQ(stack.CurrentDialog(), nullptr);
  EXPECT_TRUE(stack.IsShowingDialog());
  Run(0.1f);
  // Reopened and closed again within its first fade, the dialog must be counted as one fading
  // dialog; counted twice, it would keep the stack showing for good.
  stack.OpenDialog("First");
  first_->CloseDialog();
  Run(1);
  EXPECT_FALSE(stack.IsShowingDialog());

  stack.OpenDialog("First");
  Run(0.6f);
  first_->CloseDialog();
  // Destroyed in mid-fade, the dialog never reaches the end of it, so the stack may not wait for
  // that end.
  first_->Object().Destroy();
  Run(kFrame);
  EXPECT_FALSE(stack.IsShowingDialog());
}

TEST_F(DialogTest, TheBackKeyClosesTheTopModalDialogOnlyWhenItAllowsAndNeverPassesItOn) {
  // The overlay is opened first, yet the back key reaches it last: the dialog stack is emptied
  // before the overlay gets its turn.
  OverlayDialogUISystem::Instance().OpenDialog("Overlay");
  DialogUISystem::Instance().OpenDialog("First");
  DialogUISystem::Instance().OpenDialog("Stubborn");
  // Handled, although Stubborn refuses to close and nothing changes.
  EXPECT_TRUE(Scene().OnBackBtn());
  EXPECT_TRUE(stubborn_->IsVisible());
  EXPECT_TRUE(overlay_->IsVisible());

  stubborn_->CloseDialog();
  EXPECT_TRUE(Scene().OnBackBtn());
  EXPECT_FALSE(first_->IsVisible());
  EXPECT_TRUE(overlay_->IsVisible());
  EXPECT_TRUE(Scene().OnBackBtn());
  EXPECT_FALSE(overlay_->IsVisible());
  // With both stacks empty the key is no longer handled here, and the caller is told so.
  EXPECT_FALSE(Scene().OnBackBtn());
}

TEST_F(DialogTest, BlurStaysOnWhileAnyBlurringEntryIsOpen) {
  DialogUISystem& stack = DialogUISystem::Instance();
  stack.OpenDialog("First");
  stack.OpenDialog("Stubborn");
  // Closes the lower entry first; the blur must hang on whether any entry is left, not on the last
  // call made.
  first_->CloseDialog();
  EXPECT_TRUE(stack.UsingBlurPostEffect());
  stubborn_->CloseDialog();
  EXPECT_FALSE(stack.UsingBlurPostEffect());
}

TEST_F(DialogTest, AMessageBoxShownTwiceEntersTheStackAndTheBlurOnce) {
  // No button is pressed in this test, so the empty answer handler is never needed.
  MessageBox::ShowYesNoMessageT("frame/button/yes", {});
  MessageBox::ShowYesNoMessageT("frame/button/no", {});
  MessageBox::ShowOKMessage("frame/button/ok");
  MessageBox::ShowOKMessage("frame/button/ok");
  DialogUISystem& stack = DialogUISystem::Instance();
  Box(MessageBox::Kind::YesNo).CloseDialog();
  // One close is enough after two showings. The Ok box is still open here, yet no dialog is
  // current: it holds the blur without being the current dialog.
  EXPECT_EQ(stack.CurrentDialog(), nullptr);
  EXPECT_TRUE(stack.UsingBlurPostEffect());
  Box(MessageBox::Kind::Ok).CloseDialog();
  EXPECT_FALSE(stack.UsingBlurPostEffect());
}

TEST_F(DialogTest, AMessageShownDuringTheCloseFadeStaysUp) {
  MessageBox::ShowOKMessage("frame/button/ok");
  Box(MessageBox::Kind::Ok).CloseDialog();
  // Leaves the box in mid-fade, so the next message meets an object that is still active but on
  // its way out.
  Run(0.1f);
  MessageBox::ShowOKMessage("frame/button/no");
  Run(1);
  MessageBox& box = Box(MessageBox::Kind::Ok);
  EXPECT_TRUE(box.IsShown());
  EXPECT_TRUE(box.Object().IsActive());
  EXPECT_EQ(box.Object().Get<CanvasGroup>()->Alpha(), 1);
}

// The second showing starts the time anew: shown at 0 s and again at 1.5 s, each for 2 s, the box
// has to last until 3.5 s. It is checked at 3 s, past the first end at 2 s, and at 4 s.
TEST_F(DialogTest, AShortTimeBoxClosesAfterItsLastShowing) {
  MessageBox::ShowMessage("one", 2);
  Run(1.5f);
  MessageBox::ShowMessage("two", 2);
  Run(1.5f);
  EXPECT_TRUE(Box(MessageBox::Kind::ShortTime).IsShown());
  EXPECT_EQ(Box(MessageBox::Kind::ShortTime).Text(), "two");
  Run(1);
  EXPECT_FALSE(Box(MessageBox::Kind::ShortTime).IsShown());
}

TEST_F(DialogTest, AQuestionAskedFromAnAnswerKeepsItsOwnAnswer) {
  std::vector<std::string> answers;
  // The handler shows the same box again while its own answer is still being delivered. The new
  // question and its handler must survive the rest of that press, so neither the close nor the
  // clearing of the old handler may come after this call.
  MessageBox::ShowYesNoMessageT("frame/button/yes", [&](bool yes) {
    answers.push_back(yes ? "first yes" : "first no");
    MessageBox::ShowYesNoMessageT("frame/button/no",
                                  [&](bool again) { answers.push_back(again ? "again yes" : "again no"); });
  });
  Press(Box(MessageBox::Kind::YesNo), "Window/Buttons/yes");
  EXPECT_TRUE(Box(MessageBox::Kind::YesNo).IsShown());
  EXPECT_EQ(DialogUISystem::Instance().CurrentDialog(), &Box(MessageBox::Kind::YesNo));
  // Only the second handler hears this press; were the first still attached, "first no" would be
  // in the list.
  Press(Box(MessageBox::Kind::YesNo), "Window/Buttons/no");
  EXPECT_EQ(answers, (std::vector<std::string>{"first yes", "again no"}));
  EXPECT_EQ(DialogUISystem::Instance().CurrentDialog(), nullptr);
}

TEST_F(DialogTest, TheBackKeyClosesAQuestionWithoutAnAnswer) {
  int answers = 0;
  MessageBox::ShowYesNoMessageT("frame/button/yes", [&](bool) { ++answers; });
  EXPECT_TRUE(Scene().OnBackBtn());
  // Outlasts the fade, so the object must be switched off and a late answer would have been
  // counted.
  Run(0.5f);
  EXPECT_EQ(answers, 0);
  EXPECT_FALSE(Box(MessageBox::Kind::YesNo).Object().IsActive());
}

TEST_F(DialogTest, ASecondTapOnBuyWhileClosingBuysNothing) {
  struct Product {
    std::string Name = "Gold";
  };
  int bought = 0;
  BuyItemQuestionPopupDialog* popup = BuyItemQuestionPopupDialog::OpenPopupDialog(Product{}, [&] { ++bought; });
  ASSERT_NE(popup, nullptr);
  Run(0.6f);
  popup->OnOkClickButton();
  // The popup is fading but its object is still active, so a second tap can still arrive; it must
  // not run the purchase again.
  Run(0.1f);
  popup->OnOkClickButton();
  Run(0.5f);
  EXPECT_EQ(bought, 1);
  EXPECT_FALSE(popup->Object().IsActive());
}

TEST_F(DialogTest, TheRewardPopupShowsItsCountAndOnlyItsButtonClosesIt) {
  struct Reward {
    int TypeId = 1;
    int Identity = 0;
    int Count = 1500;
  };
  // Any record with a reward's name will do for the configuration here.
  struct Names : AppContextBehaviour {
    std::string GetRewardItemName(int, int) const { return "Gold"; }
  };
  // Puts the popup under the stack's object first, since OpenDialog only finds what is already
  // there.
  RewardItemPopupDialog::Build(DialogUISystem::Instance().Object());
  auto* popup = DialogUISystem::Instance().OpenDialog<RewardItemPopupDialog>(
      RewardItemPopupDialog::kName,
      [](RewardItemPopupDialog& dialog) { dialog.InitRewardInfo<Reward, Names>(Reward{}); });
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Object().Find("Window/Count")->Get<Label>()->Text(), "X 1,500");
  // The key is taken, but the popup stays up until its own button is pressed.
  EXPECT_TRUE(Scene().OnBackBtn());
  EXPECT_TRUE(popup->IsVisible());
  popup->Object().Find("Window/Confirm")->Get<ButtonControl>()->OnClick();
  EXPECT_FALSE(popup->IsVisible());
}

// Every popup, laid out by the kit's popup layout or by hand over its own shade, comes up as one: its window with all
// that it holds and its shade, whole within a few frames, so it is never an empty frame, nor one that the screen shows
// through, nor a finished window over a screen not yet dimmed; going out takes 0.3 s, and a popup closed while it
// comes up goes out from where it stood, without a jump.
TEST_F(DialogTest, APopupComesUpAsOneWithItsShade) {
  RewardItemPopupDialog::Build(DialogUISystem::Instance().Object());
  SceneObject& own = DialogUISystem::Instance().Object().CreateChild("Own");
  // The hand-made popup: shade and window are siblings without groups of their own, so whatever
  // fades them has to reach both alike.
  own.GetOrAdd<UiRect>();
  own.CreateChild("Shade").GetOrAdd<UiRect>();
  own.CreateChild("Window").GetOrAdd<UiRect>().Object().CreateChild("Title").GetOrAdd<UiRect>();
  own.Add<CountingDialog>();
  // Starts switched off, so that OpenDialog is what brings it up.
  own.SetActive(false);
  for (const char* name : {RewardItemPopupDialog::kName, "Own"}) {
    SCOPED_TRACE(name);
    auto* popup = DialogUISystem::Instance().OpenDialog<DialogUI>(name);
    ASSERT_NE(popup, nullptr);
    SceneObject& dialog = popup->Object();
    SceneObject& window = *dialog.Find("Window");
    // Drawn alpha: the product of the groups from the dialog down.
    const auto shown = [&dialog](SceneObject& object) {
      float alpha = 1;
      for (SceneObject* at = &object; at; at = at == &dialog ? nullptr : at->Parent()) {
        if (const CanvasGroup* group = at->Get<CanvasGroup>()) alpha *= group->Alpha();
      }
      return alpha;
    };
    SceneObject& inside = *window.Children().front();
    // May be null, as not each layout has a child of this name; the comparison is then left out.
    SceneObject* shade = dialog.Find("Shade");
    for (float t = kFrame; t < 0.5f; t += kFrame) {
      Run(kFrame);
      EXPECT_FLOAT_EQ(shown(inside), shown(window)) << t;
      if (shade) {
        EXPECT_FLOAT_EQ(shown(*shade), shown(window)) << t;
      }
      // From the second frame on, at about 0.067 s, the popup must be fully drawn.
      if (t >= 0.05f) {
        EXPECT_EQ(shown(window), 1) << t;
      }
    }
    Run(0.1f);
    popup->CloseDialog();
    Run(0.35f);
    EXPECT_FALSE(dialog.IsActive());

    // Closed while it comes up: each frame of the way out is a little fainter than the one before.
    popup = DialogUISystem::Instance().OpenDialog<DialogUI>(name);
    // About 0.1 s after opening. The assertion below makes sure there is enough alpha left for a
    // fall to be seen.
    Run(3 * kFrame);
    float last = shown(window);
    ASSERT_GT(last, 0.3f);
    popup->CloseDialog();
    for (float t = kFrame; t < 0.3f; t += kFrame) {
      Run(kFrame);
      EXPECT_LE(shown(window), last) << t;
      // Nine frames make up 0.3 s, so an even fade loses about 0.11 a frame; a loss of 0.2 or more
      // is taken as a jump.
      EXPECT_GT(shown(window), last - 0.2f) << t;
      last = shown(window);
    }
    Run(0.1f);
    EXPECT_FALSE(dialog.IsActive());
  }
}

TEST_F(DialogTest, ALongGuideIsCutIntoBlocksAndItsWindowHoldsThemAll) {
  // The line break splits the text into 600 and 300 characters, and the first part is over the 512
  // of one block: 512 + 88, then 300. The break itself is in no block.
  const std::string guide = std::string(600, 'a') + "\n" + std::string(300, 'b');
  Translations::Instance().AddData("test/guide", guide);
  CommonGuidPopupDialog* popup = CommonGuidPopupDialog::OpenCommonGuildDlg("test/guide");
  ASSERT_NE(popup, nullptr);
  Run(1);
  SceneObject& body = *popup->Object().Find("Window/Body");
  std::vector<size_t> blocks;
  float height = 0;
  for (SceneObject* child : body.Children()) {
    const Label* block = child->Get<Label>();
    // Blocks that are switched off and children without a label take no part in the sum.
    if (!child->IsActive() || !block) continue;
    blocks.push_back(block->Text().size());
    height += child->Ui()->Size().y;
  }
  EXPECT_EQ(blocks, (std::vector<size_t>{512, 88, 300}));
  const float window = popup->Object().Find("Window")->Ui()->Size().y;
  // The window grows with its text: the heights of the blocks plus a fixed offset, to within one
  // unit.
  EXPECT_NEAR(window, height + CommonGuidPopupDialog::kDlgSizeOffset, 1);
  // A tap anywhere closes it.
  popup->Object().Get<ButtonControl>()->OnClick();
  Run(1);
  EXPECT_FALSE(popup->IsVisible());
}

}  // namespace
}  // namespace morvane
