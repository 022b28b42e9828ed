// The vocabulary that every screen is laid out in. A Box is a cheap reference to a UI object: one kind of call adds a
// child and gives that child, the other kind adjusts the box and gives it back.
//
//   Box row = parent.Panel("Mail", PanelStyle::Card).AsRow();
//   Image& icon = row.Icon("Icon", "", theme::kGoodsIcon);
//   Label& title = row.Text("Title", "", TextRole::Body).Left().Grow();
//   ButtonControl& take = row.Button("Take", Tr("mail/take")).Width(theme::kRowButtonWidth);
//   return row.Add<MailRow>(MailRow::View{icon, title, take});
//
// A box without a fixed size is as large as its content and fills its parent wherever the parent does not flow: both
// ways in a stack, across in a column. Children of a row are centred vertically. Names are what play scripts tap.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/layout/Theme.h"
#include "frame/ui/ButtonControl.h"

namespace morvane {

class Box;
class LocalizedString;
class ScrollView;
class Slider;
class TextInput;
class Toggle;
template <class T>
class Widget;

// The calls that add children.
class BoxParent {
 public:
  explicit BoxParent(UiRect& rect) : rect_(&rect) {}

  UiRect& Ui() const { return *rect_; }
  SceneObject& Object() const { return rect_->Object(); }
  operator SceneObject&() const { return Object(); }
  CanvasGroup& Group() const { return Object().GetOrAdd<CanvasGroup>(); }
  template <class T, class... Args>
  T& Add(Args&&... args) const {
    return Object().Add<T>(std::forward<Args>(args)...);
  }

  Box Stack(std::string name) const;
  Box Column(std::string name) const;
  Box Row(std::string name) const;
  Box Grid(std::string name, int columns) const;
  // Takes up the spare room of a row or column.
  Box Spacer() const;
  // A padded column on one of the theme's frames.
  Widget<Image> Panel(std::string name, PanelStyle style) const;
  // The ribbon of a screen's or a dialog's title, of the one height that all of them have; in a row it takes the
  // spare width beside the back or close button. Without a title it is an empty centred column for a screen's own.
  Widget<Image> TitleBar(std::string name) const;
  // Its text is the child "Title".
  Widget<Image> TitleBar(std::string name, std::string_view title) const;
  Widget<Image> TitleBar(std::string name, const LocalizedString& title) const;

  Widget<Label> Text(std::string name, std::string_view text, TextRole role = TextRole::Body) const;
  // A fixed translated text (one from Tr without arguments) follows reloads of the table.
  Widget<Label> Text(std::string name, const LocalizedString& text, TextRole role = TextRole::Body) const;
  // A sprite fitted into a square.
  Widget<Image> Icon(std::string name, std::string_view sprite, float size) const;
  // A sprite over the whole box.
  Widget<Image> Picture(std::string name, std::string_view sprite, Image::Fit fit = Image::Fit::Stretch) const;
  Widget<Image> Solid(std::string name, Color color) const;
  Box Divider() const;
  // The red mark on a corner that asks for attention; hidden at first.
  Box Badge(std::string name) const;

  // A button's face without a control: a centred row for an icon and a text.
  Widget<Image> ButtonFace(std::string name, ButtonStyle style = ButtonStyle::Primary) const;
  // Its text is the child "Label".
  Widget<ButtonControl> Button(std::string name, std::string_view text, ButtonStyle style = ButtonStyle::Primary) const;
  Widget<ButtonControl> Button(std::string name, const LocalizedString& text,
                               ButtonStyle style = ButtonStyle::Primary) const;
  // Round; its picture is the child "Icon".
  Widget<ButtonControl> IconButton(std::string name, std::string_view icon, float size = theme::kTouchSize) const;
  Widget<morvane::Toggle> Toggle(std::string name, std::string_view text) const;
  Widget<morvane::Toggle> Toggle(std::string name, const LocalizedString& text) const;
  Widget<morvane::Slider> Slider(std::string name) const;
  // A track with a filled image, the child "Fill". Add a Text to it for a caption.
  Widget<morvane::Slider> Bar(std::string name, BarStyle style = BarStyle::Gold) const;
  Widget<TextInput> Input(std::string name, std::string_view placeholder) const;
  Widget<TextInput> Input(std::string name, const LocalizedString& placeholder) const;
  // Scrolls; it grows to take the spare room. Rows go into ContentOf(list), a column (or row) that may be made a grid.
  Widget<ScrollView> List(std::string name, bool horizontal = false) const;
  // A vertical list shown a page at a time, whose own buttons say which page is in view: it has no signs that it goes
  // on, as each page fills it and would always seem to.
  Widget<ScrollView> PagedList(std::string name) const;

 protected:
  LayoutStyle& Style() const { return rect_->EditStyle(); }
  void SetFlow(Flow flow, int columns = 1) const;
  void SetBackground(std::string_view sprite) const;

 private:
  UiRect* rect_;
};

// The calls that adjust a box.
template <class Self>
class BoxStyling : public BoxParent {
 public:
  using BoxParent::BoxParent;

  Self Size(float width, float height) const { return Set(Style().size, Vec2{width, height}); }
  Self Width(float width) const { return Set(Style().size.x, width); }
  Self Height(float height) const { return Set(Style().size.y, height); }
  Self MinSize(float width, float height) const { return Set(Style().minSize, Vec2{width, height}); }
  Self MaxSize(float width, float height) const { return Set(Style().maxSize, Vec2{width, height}); }
  Self Grow(float share = 1) const { return Set(Style().grow, share); }
  // Fills the height of a row.
  Self Tall() const { return Set(Style().stretch[1], true); }
  // Where it sits in its room, from (0, 0) at the top left to (1, 1); it is then no larger than its content.
  Self Anchor(float x, float y) const { return Set(Style().anchor, Vec2{x, y}); }
  Self AnchorX(float x) const { return Set(Style().anchor.x, x); }
  Self AnchorY(float y) const { return Set(Style().anchor.y, y); }
  // Leaves the parent's flow and padding, and lies over it.
  Self Floating() const { return Set(Style().floating, true); }
  Self Offset(float x, float y) const { return Set(Object().position, Vec2{x, y}); }
  Self Margin(float left, float top, float right, float bottom) const {
    return Set(Style().margin, Insets{left, top, right, bottom});
  }
  Self Margin(const Insets& insets) const { return Set(Style().margin, insets); }

  Self Padding(float left, float top, float right, float bottom) const {
    return Set(Style().padding, Insets{left, top, right, bottom});
  }
  Self Padding(float x, float y) const { return Padding(x, y, x, y); }
  Self Padding(float all) const { return Padding(all, all); }
  Self Padding(const Insets& insets) const { return Set(Style().padding, insets); }
  Self Gap(float gap) const { return Set(Style().gap, Vec2{gap, gap}); }
  // Gathers the children of a row or column at its start (0), middle (0.5) or end (1).
  Self Justify(float where) const { return Set(Style().justify, where); }
  Self AsStack() const { return Flowing(Flow::Stack); }
  Self AsColumn() const { return Flowing(Flow::Column); }
  Self AsRow() const { return Flowing(Flow::Row); }
  Self AsGrid(int columns) const { return Flowing(Flow::Grid, columns); }

  Self Clip() const { return Set(Ui().clipsChildren, true); }
  Self BlockTouches() const { return Set(Ui().touchTarget, true); }
  Self Hidden() const {
    Object().SetActive(false);
    return This();
  }
  Self Background(std::string_view sprite) const {
    SetBackground(sprite);
    return This();
  }
  // Makes the whole box a button.
  ButtonControl& Tappable() const { return Add<ButtonControl>(); }

 protected:
  Self This() const { return static_cast<const Self&>(*this); }
  template <class Value>
  Self Set(Value& field, const Value& value) const {
    field = value;
    return This();
  }

 private:
  Self Flowing(Flow flow, int columns = 1) const {
    SetFlow(flow, columns);
    return This();
  }
};

class Box : public BoxStyling<Box> {
 public:
  explicit Box(UiRect& rect) : BoxStyling(rect) {}
  Box(SceneObject& object) : BoxStyling(object.GetOrAdd<UiRect>()) {}
  Box(const BoxParent& other) : BoxStyling(other.Ui()) {}
};

// A box together with the component that it was made for, to which it converts.
template <class T>
class Widget : public BoxStyling<Widget<T>> {
 public:
  explicit Widget(T& component) : BoxStyling<Widget>(*component.Object().Ui()), component_(&component) {}

  operator T&() const { return *component_; }
  T& operator*() const { return *component_; }
  T* operator->() const { return component_; }

  // For texts and pictures.
  Widget Tint(Color color) const {
    component_->SetColor(color);
    return *this;
  }
  // For texts.
  Widget Left() const { return this->Set(component_->EditStyle().align, TextAlign::Left); }
  Widget Right() const { return this->Set(component_->EditStyle().align, TextAlign::Right); }
  Widget Wrap(bool wrap = true) const { return this->Set(component_->EditStyle().wrap, wrap); }
  // For outside text, which is shown as it stands.
  Widget Verbatim() const { return this->Set(component_->EditStyle().rich, false); }

 private:
  T* component_;
};

Box ContentOf(const ScrollView& list);
// The text of a Button or Toggle.
Label& LabelOf(const Component& button);
// The text of a TitleBar.
Label& TitleOf(const BoxParent& bar);

}  // namespace morvane
