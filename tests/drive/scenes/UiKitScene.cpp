/*
 * Puts the frame's dialogs, popups, loading screen, pages and tabs behind buttons on one page,
 * with a status line for their answers. The scene logic is added to the root and built at once;
 * its start then initialises the tabs and the pages that the build has created. Dialogs are
 * registered under names and opened by name when a button is pressed, so they can be built after
 * the buttons. The counts of visits and purchases live in an engine service, because the logic
 * itself is built anew at each scene switch.
 */
#include "tests/drive/scenes/UiKitScene.h"

#include "engine/base/TextFormat.h"
#include "engine/ui/Canvas.h"
#include "frame/layout/Box.h"
#include "frame/scene/LoadingScene.h"
#include "frame/scene/QORSceneLogic.h"
#include "frame/ui/Buttons.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "frame/ui/dialogs/OverlayDialogUI.h"
#include "frame/ui/pages/PagesUI.h"
#include "frame/ui/pages/TabUI.h"
#include "frame/ui/popups/BuyItemQuestionPopupDialog.h"
#include "frame/ui/popups/CommonGuidPopupDialog.h"
#include "frame/ui/popups/ErrorMessgePopupDialog.h"
#include "frame/ui/popups/MessageBox.h"
#include "frame/ui/popups/PopupLayout.h"
#include "frame/views/UpdateJobScreenUI.h"

namespace morvane {
namespace {

// How often the scene was entered, and what was bought, in this run.
struct KitRecord {
  int visits = 0;
  int purchases = 0;
};

struct Product {
  std::string Name;
};

// A modal dialog; the stubborn one refuses the back key.
class KitDialog : public DialogUI {
 public:
  // The flag is the back key's answer: true for "KitDialog", false for "StubbornDialog", which its
  // Close button still closes.
  explicit KitDialog(bool backCloses) : backCloses_(backCloses) {}
  bool OnBackButtonCloseAction() override { return backCloses_; }

 private:
  bool backCloses_;
};

// Adds nothing to its base: opening by name and the back button on its page are all that the kit
// needs.
class KitOverlay : public OverlayDialogUI {};

// The face of a round button, for a control of a kind of its own.
Box RoundButton(Box parent, std::string name, std::string_view icon) {
  // Returns the face without an action, so that the caller can add the control that gives it one.
  const Box face = parent.Icon(std::move(name), "sprites/ui/button_round", theme::kTouchSize);
  face.Icon("Icon", icon, theme::kTouchSize * 0.56f);
  return face;
}

// Build must run before OnStart, which uses the tabs and pages without a null check. The handlers
// capture this logic and its widgets, all of which belong to the scene.
class UiKitLogic : public QORSceneLogic {
 public:
  void Build() {
    const Box page = Box(MainView()).Column("Page").Padding(theme::kMargin).Gap(theme::kGap);
    page.Picture("Backdrop", theme::kBackdrop, Image::Fit::Cover).Floating();
    page.Panel("Ribbon", PanelStyle::Ribbon).Height(84).Text("Title", "UI Kit", TextRole::Title);
    KitRecord& record = Engine::Current().Service<KitRecord>();
    // Counted up before it is shown, so the first visit reads "Visit 1" and a press of Switch
    // leads to "Visit 2".
    page.Panel("Visits", PanelStyle::Pill)
        .Height(52)
        .Text("Text", FormatText("Visit {0}", ++record.visits), TextRole::Value);
    // Set ahead of the buttons and pages, whose handlers write to it. The pointer does not own the
    // label.
    status_ = &*page.Panel("Status", PanelStyle::Pill).Height(52).Text("Text", "Ready", TextRole::Value).Verbatim();

    const Box buttons = page.Grid("Buttons", 2);
    const auto add = [&](const char* name, ButtonStyle style, std::function<void()> action) {
      buttons.Button(name, name, style)->action = std::move(action);
    };
    // Loads this same scene again, which runs the whole build a second time.
    add("Switch", ButtonStyle::Primary, [this] { LoadingScene::LoadLevel(this, std::string(UiKitScene::SceneName)); });
    add("Busy", ButtonStyle::Secondary, [this] { UpdateJobScreen()->OnStartupJob(2); });
    add("Dialog", ButtonStyle::Info, [] { DialogUISystem::Instance().OpenDialog("KitDialog"); });
    add("Overlay", ButtonStyle::Info, [] { OverlayDialogUISystem::Instance().OpenDialog("KitOverlay"); });
    add("Question", ButtonStyle::Positive, [this] { Ask(); });
    add("Notice", ButtonStyle::Secondary, [] { MessageBox::ShowOKMessage("frame/kit/notice"); });
    add("Toast", ButtonStyle::Secondary, [] { MessageBox::ShowMessage("Saved.", 2); });
    add("Error", ButtonStyle::Danger,
        [] { ErrorMessgePopupDialog::OpenErrorMessagePopup("The mail could not be sent."); });
    add("Buy", ButtonStyle::Positive, [this] {
      BuyItemQuestionPopupDialog::OpenPopupDialog(Product{"Bag of Gold"}, [this] {
        // Runs from the popup's callback, not when Buy is pressed on the page. The count goes on
        // across scene switches.
        status_->SetText(FormatText("Bought {0}", ++Engine::Current().Service<KitRecord>().purchases));
      });
    });
    add("Fatal", ButtonStyle::Danger,
        [this] { OpenFatalErrorScreenUI("Connection lost", "The server could not be reached."); });
    RoundButton(page.Row("Guides"), "Guide", "sprites/ui/icon/help").Add<CommonGuideButton>("frame/kit/guide");

    BuildPages(page);
    BuildDialogs();
  }

 protected:
  // The tabs are initialised first, because the pages report their view changes to them through
  // the handlers set in BuildPages.
  void OnStart() override {
    QORSceneLogic::OnStart();
    tabs_->Init();
    pages_->Init(1, false);
  }

 private:
  void Ask() {
    // A yes writes "Answer yes" and asks again, and the second answer then replaces that text; a
    // no ends it there. The inner callback captures the logic itself, so it needs nothing from the
    // outer one once that has returned.
    MessageBox::ShowYesNoMessageT("frame/kit/question", [this](bool yes) {
      status_->SetText(yes ? "Answer yes" : "Answer no");
      // A second question asked from the answer keeps its own answer.
      if (yes)
        MessageBox::ShowYesNoMessageT("frame/kit/again",
                                      [this](bool again) { status_->SetText(again ? "Again yes" : "Again no"); });
    });
  }

  void BuildDialogs() {
    // The modal dialogs get a canvas of their own under this object, and the system is added to it
    // before any popup is built there. The overlay system further down is taken as it already
    // exists.
    SceneObject& canvas = Canvas::Create(Object(), DialogUISystem::kName, DialogUISystem::kFallbackOrder).Object();
    DialogUISystem& modal = DialogUISystem::AddTo(canvas);
    for (const auto& [name, backCloses] : {std::pair{"KitDialog", true}, {"StubbornDialog", false}}) {
      const Box window = PopupWindow(modal.Object(), name);
      window.Text("Title", name, TextRole::Title);
      const Box row = window.Row("Buttons").Justify(0.5f).Gap(24);
      // The name is copied for each button, so that both windows share this code and each closes
      // itself.
      row.Button("Close", "Close", ButtonStyle::Secondary).Width(160)->action = [&modal, name = name] {
        modal.CloseDialog(name);
      };
      // Only the first dialog leads on: one button opens the stubborn dialog while this one is
      // still open, the other leaves the scene from inside a dialog.
      if (backCloses) {
        row.Button("Stubborn", "Stubborn").Width(160)->action = [&modal] { modal.OpenDialog("StubbornDialog"); };
        row.Button("Leave", "Leave", ButtonStyle::Danger).Width(160)->action = [this, &modal] {
          // Closed before the switch, so that the loading does not begin with the dialog still
          // open.
          modal.CloseDialog("KitDialog");
          LoadingScene::LoadLevel(this, std::string(UiKitScene::SceneName));
        };
      }
      // Comes last, once the window has its content; the flag is handed on to the KitDialog.
      FinishPopup<KitDialog>(window, backCloses);
    }

    OverlayDialogUISystem& overlays = OverlayDialogUISystem::Instance();
    const Box overlay = Box(overlays.Object()).Stack("KitOverlay").Floating().BlockTouches();
    overlay.Picture("Backdrop", theme::kBackdrop, Image::Fit::Cover);
    const Box column = overlay.Column("Page").Padding(theme::kMargin).Gap(theme::kGap);
    const Box top = column.Row("Top");
    RoundButton(top, "Back", "sprites/ui/icon/back").Add<OverlayDlgBackButton>();
    top.Panel("Ribbon", PanelStyle::Ribbon).Grow().Height(84).Text("Title", "Overlay", TextRole::Title);
    // Opens a modal dialog from within an overlay, so the two dialog systems are in use at the
    // same time.
    column.Button("Dialog", "Dialog", ButtonStyle::Info)->action = [] {
      DialogUISystem::Instance().OpenDialog("KitDialog");
    };
    overlay.Add<KitOverlay>();
    // Hidden only after its component has been added; from then on it is opened by name.
    overlay.Object().SetActive(false);
  }

  void BuildPages(Box page) {
    const Box tabs = page.Row("Tabs").Gap(theme::kGap).Height(96).Padding(0, 24, 0, 0);
    const Box area = page.Stack("Pages").Grow().Clip();
    const Box strip = area.Stack("Strip");
    // One pass makes a card and its tab, which keeps both rows in the same order. The index that a
    // tab reports is used as the page to show, so a name added to one row alone would shift the
    // pairs.
    for (const char* name : {"Relics", "Heroes", "Stones"}) {
      const Box card = strip.Panel(name, PanelStyle::Card).Floating().Padding(28).Gap(theme::kGap);
      card.Text("Title", name, TextRole::Heading);
      card.Text("Text", "Swipe or choose a tab to turn the page.", TextRole::Caption).Wrap();
      card.Add<PageUI>();
      const Box tab = tabs.ButtonFace(FormatText("Tab{0}", name), ButtonStyle::Secondary).Grow();
      const Widget<Label> label = tab.Text("Label", name, TextRole::Button);
      tab.Add<MainTabButton>(&label.Group(), nullptr, theme::SpriteOf(ButtonStyle::Primary));
    }
    tabs_ = &tabs.Add<TabUI>();
    pages_ = &area.Add<PagesUI>(strip.Object());
    // A chosen tab turns the page, and the pages' view update then marks the tab and writes the
    // status line. A swipe starts at the pages and joins the same path, so the tabs are marked in
    // one place. Positions are passed on separately, for the tabs to follow the movement.
    tabs_->onSelectTab.Add(this, [this](int index) { pages_->ShowPage(index); });
    pages_->onUpdateView.Add(this, [this] {
      tabs_->UpdateView(pages_->ShowFlag(), pages_->CurrentPage());
      status_->SetText(FormatText("Page {0}", pages_->CurrentPage()));
    });
    pages_->onPagePositionChanged.Add(this, [this](Vec2 position) { tabs_->OnPagePositionChanged(position); });
  }

  // Null until Build has run; the scene owns all three.
  Label* status_ = nullptr;
  TabUI* tabs_ = nullptr;
  PagesUI* pages_ = nullptr;
};

}  // namespace

// Built straight after being added, so that the widgets exist when OnStart is called.
void UiKitScene::Build(SceneObject& root) { root.Add<UiKitLogic>().Build(); }

}  // namespace morvane
