/*
 * Builds the UI tree of a screen from small chained calls. Stack creates the child object that the
 * other builders start from, and they add images, labels, controls and layout style to it.
 * Compound widgets create their parts first and then attach the control to the outer object,
 * passing it references to those parts. Overloads that take a LocalizedString build through the
 * plain-text ones and then tie the label to the translation table. Helpers at the end find parts
 * again by child name or component type, so the names given here matter.
 */
#include "frame/layout/Box.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "frame/data/Translations.h"
#include "frame/layout/ScrollCue.h"
#include "frame/ui/LocalizedText.h"

namespace morvane {
namespace {

// The kit's own pieces. A button's face and the badge's sign each have a shadow below them that the padding and the
// overhang leave out of the measure.
constexpr float kDividerHeight = 20;
constexpr float kBadgeSize = 34;
constexpr float kBadgeOverhang = 6;
constexpr float kButtonIconGap = 8;
constexpr float kButtonSidePadding = 18;
constexpr float kButtonTopPadding = 4;
// Six more than the top padding, which puts centred content 3 units above the middle of the face.
constexpr float kButtonBottomPadding = 10;
constexpr float kCheckWellSize = 52;
constexpr float kCheckMarkSize = 46;
// A slider's track is set in from its ends, so that the knob, centred on the track's end at 0 and 1, stays within.
constexpr float kTrackHeight = 28;
constexpr float kTrackInset = 4;
constexpr float kKnobSize = 48;
// Together with kTrackInset this is half of kKnobSize: 20 + 4 = 24 = 48 / 2. A knob centred on the
// fill's start then has its left edge exactly at the slider's edge, so the three values must
// change together.
constexpr float kKnobRoom = 20;
constexpr float kBarHeight = 32;
constexpr float kBarInset = 3;
constexpr float kInputSidePadding = 20;
constexpr float kInputTopPadding = 8;

// Only a text that still reads as its key's translation follows the table: one that was added to is the screen's.
void FollowTable(Label& label, const LocalizedString& text) {
  const std::string& key = text.Key();
  // A label reading "Mail (3)" no longer equals the table's "Mail", so it gets no LocalizedText
  // and a reload cannot wipe out the count.
  if (!key.empty() && label.Text() == Translations::Instance().GetTextValue(key, key)) {
    label.Object().Add<LocalizedText>(key);
  }
}

}  // namespace

Box BoxParent::Stack(std::string name) const { return Box(UiRect::Create(Object(), std::move(name))); }

// Row and Grid start from here and change only the flow, so they have the same gap.
Box BoxParent::Column(std::string name) const { return Stack(std::move(name)).AsColumn().Gap(theme::kGap); }

Box BoxParent::Row(std::string name) const { return Column(std::move(name)).AsRow(); }

Box BoxParent::Grid(std::string name, int columns) const { return Column(std::move(name)).AsGrid(columns); }

Box BoxParent::Spacer() const { return Stack("Spacer").Grow(); }

Widget<Image> BoxParent::Panel(std::string name, PanelStyle style) const {
  const Widget<Image> panel = Picture(std::move(name), theme::SpriteOf(style)).AsColumn().Gap(theme::kGap);
  panel.Ui().EditStyle().padding = theme::PaddingOf(style);
  // These two styles gather their children in the middle; the others leave them at the default
  // place.
  return style == PanelStyle::Pill || style == PanelStyle::Ribbon ? panel.Justify(0.5f) : panel;
}

Widget<Image> BoxParent::TitleBar(std::string name) const {
  const Widget<Image> bar = Panel(std::move(name), PanelStyle::Ribbon).Height(theme::kTitleBarHeight);
  // Ui() is the parent here, not the bar. Its flow is read once, now, so a parent must be made a
  // row before its title bar is added. In a column, growing would take spare height instead of
  // width.
  return Ui().Style().flow == Flow::Row ? bar.Grow() : bar;
}

Widget<Image> BoxParent::TitleBar(std::string name, std::string_view title) const {
  const Widget<Image> bar = TitleBar(std::move(name));
  bar.Text("Title", title, TextRole::Title);
  return bar;
}

Widget<Image> BoxParent::TitleBar(std::string name, const LocalizedString& title) const {
  const Widget<Image> bar = TitleBar(std::move(name));
  bar.Text("Title", title, TextRole::Title);
  return bar;
}

Widget<Label> BoxParent::Text(std::string name, std::string_view text, TextRole role) const {
  Label& label = Stack(std::move(name)).Add<Label>();
  // Set before the widget is returned, so that Left() or Wrap() chained by the caller adjusts the
  // role's style and is not overwritten by it.
  label.SetStyle(theme::StyleOf(role));
  label.SetText(text);
  return Widget(label);
}

Widget<Label> BoxParent::Text(std::string name, const LocalizedString& text, TextRole role) const {
  // The cast picks the string_view overload; without it this function would call itself without
  // end. The text must be in place before FollowTable compares it.
  const Widget<Label> label = Text(std::move(name), std::string_view(text), role);
  FollowTable(label, text);
  return label;
}

Widget<Image> BoxParent::Icon(std::string name, std::string_view sprite, float size) const {
  return Picture(std::move(name), sprite, Image::Fit::Contain).Size(size, size);
}

Widget<Image> BoxParent::Picture(std::string name, std::string_view sprite, Image::Fit fit) const {
  Image& image = Stack(std::move(name)).Add<Image>();
  image.SetFit(fit);
  image.SetSprite(sprite);
  return Widget(image);
}

Widget<Image> BoxParent::Solid(std::string name, Color color) const {
  const Widget<Image> solid = Picture(std::move(name), "").Tint(color);
  solid->SetSolid(true);
  return solid;
}

Box BoxParent::Divider() const {
  return Picture("Divider", "sprites/ui/divider", Image::Fit::Contain).Height(kDividerHeight);
}

Box BoxParent::Badge(std::string name) const {
  // Floating keeps the badge out of the parent's flow. Anchored at the top right and moved 6 out
  // both ways, it still covers 28 of its 34 units of the corner.
  return Icon(std::move(name), "sprites/ui/icon/alert", kBadgeSize)
      .Floating()
      .Anchor(1, 0)
      .Offset(kBadgeOverhang, -kBadgeOverhang)
      .Hidden();
}

Widget<Image> BoxParent::ButtonFace(std::string name, ButtonStyle style) const {
  const Widget<Image> face = Picture(std::move(name), theme::SpriteOf(style));
  return face.AsRow()
      .Gap(kButtonIconGap)
      .Justify(0.5f)
      .Padding(kButtonSidePadding, kButtonTopPadding, kButtonSidePadding, kButtonBottomPadding)
      .Height(theme::kButtonHeight)
      .MinSize(theme::kTouchSize, 0);
}

Widget<ButtonControl> BoxParent::Button(std::string name, std::string_view text, ButtonStyle style) const {
  const Box face = ButtonFace(std::move(name), style);
  face.Text("Label", text, TextRole::Button);
  return Widget(face.Tappable());
}

Widget<ButtonControl> BoxParent::Button(std::string name, const LocalizedString& text, ButtonStyle style) const {
  const Widget<ButtonControl> button = Button(std::move(name), std::string_view(text), style);
  FollowTable(LabelOf(button), text);
  return button;
}

Widget<ButtonControl> BoxParent::IconButton(std::string name, std::string_view icon, float size) const {
  const Box face = Icon(std::move(name), "sprites/ui/button_round", size);
  face.Icon("Icon", icon, size * theme::kRoundButtonPicture);
  return Widget(face.Tappable());
}

Widget<Toggle> BoxParent::Toggle(std::string name, std::string_view text) const {
  const Box row = Row(std::move(name)).Height(theme::kTouchSize);
  // The chain steps down a level: Size gives back the well, but Icon gives back its new child, so
  // `mark` is the check picture that the control receives.
  const Box mark = row.Picture("Well", theme::SpriteOf(PanelStyle::Inset))
                       .Size(kCheckWellSize, kCheckWellSize)
                       .Icon("Mark", "sprites/ui/icon/check", kCheckMarkSize);
  row.Text("Label", text).Left();
  // The namespace is needed because the member function Toggle hides the class inside this scope;
  // Slider below needs it too.
  return Widget(row.Add<morvane::Toggle>(mark.Object()));
}

Widget<Toggle> BoxParent::Toggle(std::string name, const LocalizedString& text) const {
  const Widget<morvane::Toggle> toggle = Toggle(std::move(name), std::string_view(text));
  FollowTable(LabelOf(toggle), text);
  return toggle;
}

Widget<Slider> BoxParent::Slider(std::string name) const {
  const Box area = Stack(std::move(name)).Height(theme::kTouchSize);
  const Box track = area.Picture("Track", theme::SpriteOf(PanelStyle::Inset))
                        .Height(kTrackHeight)
                        .Padding(kTrackInset)
                        .Margin(kKnobRoom, 0, kKnobRoom, 0);
  Image& fill = track.Picture("Fill", theme::SpriteOf(BarStyle::Gold));
  // The knob is a child of the area, not of the track, so the track's padding does not confine it.
  // Being added after the track, it lies over it.
  return Widget(area.Add<morvane::Slider>(fill, &area.Icon("Knob", "sprites/ui/knob", kKnobSize).Ui()));
}

Widget<Slider> BoxParent::Bar(std::string name, BarStyle style) const {
  const Box track = Picture(std::move(name), theme::SpriteOf(PanelStyle::Inset)).Height(kBarHeight).Padding(kBarInset);
  // No knob is passed, unlike in Slider. The fill is 32 - 2 * 3 = 26 high.
  return Widget(track.Add<morvane::Slider>(*track.Picture("Fill", theme::SpriteOf(style))));
}

Widget<TextInput> BoxParent::Input(std::string name, std::string_view placeholder) const {
  // A stack lays the placeholder and the typed text over each other in the same room. The padding
  // set here replaces the one Panel took from its style, and clipping cuts a line that outgrows
  // the field, since neither label wraps.
  const Box field = Panel(std::move(name), PanelStyle::Inset)
                        .AsStack()
                        .Height(theme::kTouchSize)
                        .Padding(kInputSidePadding, kInputTopPadding)
                        .Clip();
  Label& hint = field.Text("Placeholder", placeholder, TextRole::Caption).Left().Wrap(false);
  Label& shown = field.Text("Text", "").Left().Wrap(false);
  return Widget(field.Add<TextInput>(shown, hint));
}

Widget<TextInput> BoxParent::Input(std::string name, const LocalizedString& placeholder) const {
  const Widget<TextInput> input = Input(std::move(name), std::string_view(placeholder));
  // Looked up by name because the field holds two labels, and LabelOf could not tell them apart.
  // The name must match the one given in the overload above.
  FollowTable(*input.Object().Find("Placeholder")->Get<Label>(), placeholder);
  return input;
}

Widget<ScrollView> BoxParent::List(std::string name, bool horizontal) const {
  if (horizontal) {
    const Box view = Stack(std::move(name)).Grow();
    // Anchoring along the scroll direction lets the content be as long as its rows need instead of
    // being fitted to the view.
    return Widget(view.Add<ScrollView>(view.Row("Content").AnchorX(0).Ui(), true));
  }
  // The rows scroll in a window above a room of the view's own, where the chevron lies clear of every row.
  const Box view = Column(std::move(name)).Grow().Gap(0);
  const Box window = view.Stack("Viewport").Grow();
  ScrollView& list = view.Add<ScrollView>(window.Column("Content").AnchorY(0).Ui(), false);
  // After the content, so that they lie over its rows.
  const Box above =
      window.Picture("MoreAbove", theme::kShadeTop).Floating().Height(theme::kScrollShadeHeight).AnchorY(0).Hidden();
  const Box below =
      window.Picture("MoreBelow", theme::kShadeBottom).Floating().Height(theme::kScrollShadeHeight).AnchorY(1).Hidden();
  const Box room = view.Stack("More").Height(theme::kScrollSignRoom).Hidden();
  const Box sign = room.Icon("Sign", theme::kMoreBelowSign, theme::kScrollSignSize).Anchor(1, 1).Hidden();
  // The control and the cue both sit on the outer view, so sizes chained on the returned widget
  // apply to the window and the sign's room together.
  view.Add<ScrollCue>(ScrollCue::View{list, above.Object(), below.Object(), room.Object(), sign.Object()});
  return Widget(list);
}

Widget<ScrollView> BoxParent::PagedList(std::string name) const {
  const Box view = Stack(std::move(name)).Grow();
  // Content lies directly in the view, with no window, shades or sign room to take height from a
  // page.
  return Widget(view.Add<ScrollView>(view.Column("Content").AnchorY(0).Ui(), false));
}

void BoxParent::SetFlow(Flow flow, int columns) const {
  Style().flow = flow;
  // A count of zero or less becomes one column.
  Style().columns = std::max(1, columns);
}

// An image already on the box, such as a panel's frame, is reused and gets the new sprite.
void BoxParent::SetBackground(std::string_view sprite) const { Object().GetOrAdd<Image>().SetSprite(sprite); }

// Rows belong here and not in the list's own box, which for a vertical List holds the window and
// the sign's room.
Box ContentOf(const ScrollView& list) { return Box(list.Content()); }

// Needs a label below the object: an IconButton has none until one is added.
Label& LabelOf(const Component& button) { return *button.Object().GetInChildren<Label>(); }

// A bar made without a title qualifies only once the screen has added a text named "Title".
Label& TitleOf(const BoxParent& bar) { return *bar.Object().Find("Title")->Get<Label>(); }

}  // namespace morvane
