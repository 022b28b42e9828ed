/*
 * Lays out one page of the theme's widgets, from a ribbon with icon buttons down to a scrolling
 * list, with a hidden dialog beside the page. Most controls report to a single status label, which
 * is created before them and captured by reference in their handlers. The scene tree owns the
 * widgets; the handlers hold references, pointers or light handles to them, so the label and the
 * controls have to live in the same scene.
 */
#include "tests/drive/scenes/GalleryScene.h"

#include "engine/base/TextFormat.h"
#include "engine/rig/RigGraphic.h"
#include "engine/ui/BackdropBlur.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "frame/layout/Box.h"

namespace morvane {
namespace {

SceneObject& BuildGalleryDialog(Box screen) {
  // Starts hidden and is shown by the Open button in the top row. The blur and the shade are added
  // before the window, so that they lie behind it.
  const Box dialog = screen.Stack("Dialog").BlockTouches().Hidden();
  dialog.Add<BackdropBlur>();
  dialog.Solid("Shade", theme::kShade);
  const Box window = dialog.Panel("Window", PanelStyle::Window).Width(600).AnchorY(0.5f).Gap(24);
  window.Text("Title", "A Dialog", TextRole::Title);
  window.Divider();
  window.Text("Text", "What lies behind is <color=#7cc6ff>blurred</color> and takes no touches.");
  // The box is captured by value, as the local one is gone when the button is pressed.
  window.Button("Close", "Close").Width(260)->action = [dialog] { dialog.Object().SetActive(false); };
  return dialog;
}

void BuildGalleryControls(Box parent, Label& status) {
  const Box card = parent.Panel("Controls", PanelStyle::Card).Gap(6);
  const Box row = card.Row("Row");
  row.Toggle("Sound", "Sound")->onValueChanged.Add([&status](bool on) { status.SetText(on ? "On" : "Off"); });
  const Widget<Slider> slider = row.Slider("Volume").Grow();
  const Widget<Slider> bar = card.Bar("Bar", BarStyle::Green);
  Label& caption = bar.Text("Value", "", TextRole::Small);
  bar->SetRange(0, 10);
  slider->SetRange(0, 10, true);
  // Attached before the first value is set below, so that a change raised by SetValue can fill the
  // bar and the caption: 7 gives "7 / 10". Neither gets a value anywhere else.
  slider->onValueChanged.Add([bar, &caption](float value) {
    bar->SetValue(value);
    caption.SetText(FormatText("{0} / 10", value));
  });
  slider->SetValue(7);
  card.Input("Name", "Your name")->onEndEdit.Add([&status](const std::string& name) { status.SetText(name); });
}

// The four heroes' rigs, idling; Attack makes them strike, and the hit event reaches the status line.
void BuildGalleryHeroes(Box parent, Label& status) {
  constexpr int kHeroes = 4;
  constexpr float kRigScale = 0.7f;
  const Box card = parent.Panel("Heroes", PanelStyle::Card).AsRow().Height(230);
  // Collects the rigs for the Attack button. The pointers do not own them; the scene does.
  std::vector<RigGraphic*> rigs;
  for (int hero = 1; hero <= kHeroes; ++hero) {
    RigGraphic& rig = card.Stack(FormatText("Hero{0}", hero)).Grow().Tall().Add<RigGraphic>();
    // The number is padded to three digits, so hero 1 loads "fight/heroes/001".
    rig.Load(FormatText("fight/heroes/{0:000}", hero), "idle");
    // One scale for all, so that they stand at their true heights.
    rig.scale = kRigScale;
    rig.origin = {0.5f, 0.95f};
    // The event name is formatted into a text of its own at once, since a string_view does not
    // keep the characters alive.
    rig.Player().OnEvent.Subscribe(
        &rig, [&status](std::string_view event) { status.SetText(FormatText("Event {0}", event)); });
    rigs.push_back(&rig);
  }
  // The handler copies the list, so the button must come after the loop; built earlier, it would
  // hold an empty one.
  card.Button("Attack", "Attack", ButtonStyle::Secondary).Width(150)->action = [rigs] {
    for (RigGraphic* rig : rigs) {
      rig->Player().Play("attack");
      // Without the queued idle nothing here would bring the heroes back from their strike.
      rig->Player().Queue("idle", true);
    }
  };
}

void BuildGalleryList(Box parent, Label& status) {
  const Box rows = ContentOf(parent.Panel("Well", PanelStyle::Inset).Grow().List("List"));
  // Twelve rows give the list something to scroll, and the second one shows the lit card. The tint
  // index runs within 1 to 6: grade 1 takes 2, grade 5 takes 6 and grade 6 wraps to 1. The bonus
  // grows from 1,250 to 15,000.
  for (int grade = 1; grade <= 12; ++grade) {
    const Box row = rows.Panel("Item", grade == 2 ? PanelStyle::CardLit : PanelStyle::Card).AsRow();
    row.Icon("Icon", "sprites/ui/icon/star", 64);
    const Box texts = row.Column("Texts").Grow().Gap(0);
    texts.Text("Name", FormatText("Relic {0:00}", grade), TextRole::Heading)
        .Left()
        .Tint(theme::GradeColor(grade % 6 + 1));
    texts.Text("Note", FormatText("공격력 <color=#7be382>+{0:N0}</color>", grade * 1250), TextRole::Caption).Left();
    // The grade is copied, because the loop variable does not outlive its pass; the label is
    // shared.
    row.Button("Pick", "Pick", ButtonStyle::Info).Width(140)->action = [&status, grade] {
      status.SetText(FormatText("Picked {0}", grade));
    };
  }
}

}  // namespace

void GalleryScene::Build(SceneObject& root) {
  const Box screen = Canvas::Create(root, "Canvas").Object();
  screen.Picture("Backdrop", theme::kBackdrop, Image::Fit::Cover);
  const Box page = screen.Column("Page").Width(kReferenceSize.x).Padding(theme::kMargin);
  // A child of the screen rather than of the page, and added after it, so that it can cover the
  // whole page.
  SceneObject& dialog = BuildGalleryDialog(screen);

  const Box top = page.Row("Top");
  const Widget<ButtonControl> help = top.IconButton("Help", "sprites/ui/icon/help");
  SceneObject& badge = help.Badge("Badge").Object();
  badge.SetActive(true);
  // Seen once, the help loses its badge.
  help->action = [&badge] { badge.SetActive(false); };
  top.Panel("Ribbon", PanelStyle::Ribbon).Grow().Height(84).Text("Title", "Gallery", TextRole::Title);
  top.IconButton("Open", "sprites/ui/icon/gear")->action = [&dialog] { dialog.SetActive(true); };
  Label& status = page.Panel("Status", PanelStyle::Pill).Height(52).Text("Text", "Ready", TextRole::Value).Verbatim();

  const Box buttons = page.Grid("Buttons", 3);
  // Only the first element spells out its type; the braced ones after it take the same pair type.
  for (const auto& [name, style] : {std::pair{"Primary", ButtonStyle::Primary},
                                    {"Secondary", ButtonStyle::Secondary},
                                    {"Positive", ButtonStyle::Positive},
                                    {"Danger", ButtonStyle::Danger},
                                    {"Info", ButtonStyle::Info}}) {
    // The copied name is a pointer to a string literal, which stays valid for as long as the
    // button exists.
    buttons.Button(name, name, style)->action = [&status, name = name] { status.SetText(name); };
  }
  buttons.Button("Locked", "Locked")->SetInteractable(false);

  BuildGalleryControls(page, status);
  BuildGalleryHeroes(page, status);
  BuildGalleryList(page, status);
}

}  // namespace morvane
