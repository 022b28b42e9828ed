/*
 * Answers what is visible, readable and tappable by walking the trees of the current canvases. The
 * searches and descriptions share WalkVisible, which decides what counts as visible and sets the
 * order of the results. TapObstacle asks the UI system's hit test instead, and TappableControls
 * joins the two: the walk offers the candidates, the hit test keeps those within reach. Nothing is
 * cached, so each answer holds for the moment of the call.
 */
#include "tests/drive/Inspect.h"

#include <fmt/core.h>

#include <typeinfo>

#include "engine/gfx/Markup.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "frame/ui/ButtonControl.h"

namespace morvane {
namespace {

using VisitObject = std::function<void(SceneObject&, int depth)>;

// More than one pixel must reach in from the edge: on a screen 1280 wide, a rect that begins at x
// 1279 is off it, one at 1278 is on.
bool IsOnScreen(const UiRect& rect) {
  const Rect bounds = ScreenBounds(rect);
  const Vec2 screen = UiSystem::Current().ScreenSize();
  return bounds.Max().x > 1 && bounds.Max().y > 1 && bounds.x < screen.x - 1 && bounds.y < screen.y - 1;
}

// A container off the screen may still have children on it, as the strip of a pager has.
void WalkVisible(SceneObject& object, const VisitObject& visit, int depth, bool inList) {
  const CanvasGroup* group = object.Get<CanvasGroup>();
  // An inactive or fully transparent object ends the walk for its whole subtree, unlike one that
  // is merely off the screen.
  if (!object.IsActive() || !object.Ui() || (group && group->Alpha() <= 0)) return;
  const bool shown = inList || IsOnScreen(*object.Ui());
  if (shown) visit(object, depth);
  // Below a list that is shown, everything counts as shown, wherever it is scrolled to. The flag
  // is this call's own copy, so siblings of the list are still measured against the screen.
  inList |= shown && object.Get<ScrollView>();
  for (SceneObject* child : object.Children()) WalkVisible(*child, visit, depth + 1, inList);
}

void WalkVisible(const SceneObject& object, const VisitObject& visit) {
  // The start may itself lie inside a list, so its parents are asked once here. The object must
  // have a UiRect, and its ancestors' activity and alpha are not looked at.
  WalkVisible(object.Ui()->Object(), visit, 0, object.GetInParents<ScrollView>() != nullptr);
}

void WalkScreen(const VisitObject& visit) {
  for (Canvas* canvas : UiSystem::Current().Canvases()) WalkVisible(canvas->Object(), visit);
}

Label* ShownLabel(const SceneObject& object) {
  Label* label = object.Get<Label>();
  return label && label->IsEnabled() && label->Alpha() > 0 && !label->Text().empty() ? label : nullptr;
}

std::string ReadLabel(const Label& label) { return label.Style().rich ? PlainText(label.Text()) : label.Text(); }

}  // namespace

std::vector<SceneObject*> FindVisible(std::string_view name) {
  const size_t slash = name.rfind('/');
  // Without a slash, npos + 1 wraps to 0 and the whole name is the last part.
  const std::string_view last = name.substr(slash + 1);
  const size_t hash = last.find('#');
  std::vector<SceneObject*> found;
  const bool any = last == "*";
  const VisitObject collect = [&](SceneObject& object, int depth) {
    const bool matches = any ? depth > 0 : object.Name() == last.substr(0, hash);
    // When matches of the outer name are nested, the same object is reached from both; keeping it
    // once stops it from shifting the numbers after '#'.
    if (matches && std::ranges::count(found, &object) == 0) found.push_back(&object);
  };
  if (slash == std::string_view::npos) {
    WalkScreen(collect);
  } else {
    // The outer part is resolved first, with its own '#'. In "Shop/Row#2" the number counts the
    // rows of all matching shops together, while "Row#2/Icon" searches the third row only.
    for (SceneObject* outer : FindVisible(name.substr(0, slash))) WalkVisible(*outer, collect);
  }
  if (hash == std::string_view::npos) return found;
  const size_t index = std::stoul(std::string(last.substr(hash + 1)));
  // A number past the last match gives an empty result, like a name that is not found.
  return index < found.size() ? std::vector{found[index]} : std::vector<SceneObject*>{};
}

Rect ScreenBounds(const UiRect& rect) {
  return rect.Object().GetInParents<Canvas>()->ToScreen().Bounds(rect.CanvasBounds());
}

Rect ShownBounds(const UiRect& rect) {
  Rect shown = rect.CanvasBounds();
  // Clipping is done in canvas units and turned into pixels at the end. A row 100 high with 60 of
  // it scrolled out of its list keeps 40; the walk stops at the first ancestor without a UiRect.
  for (const SceneObject* outer = rect.Object().Parent(); outer && outer->Ui(); outer = outer->Parent()) {
    if (outer->Ui()->clipsChildren) shown = shown.Intersect(outer->Ui()->CanvasBounds());
  }
  if (shown.IsEmpty()) return {};
  return rect.Object().GetInParents<Canvas>()->ToScreen().Bounds(shown);
}

std::string VisibleText(const SceneObject& object) {
  std::string text;
  WalkVisible(object, [&](SceneObject& part, int) {
    if (const Label* label = ShownLabel(part)) text += (text.empty() ? "" : " ") + ReadLabel(*label);
  });
  return text;
}

std::string TapObstacle(const SceneObject& object) {
  const Vec2 point = ScreenBounds(*object.Ui()).Center();
  const Vec2 screen = UiSystem::Current().ScreenSize();
  const UiRect* hit = Rect{0, 0, screen.x, screen.y}.Contains(point) ? UiSystem::Current().HitTest(point) : nullptr;
  if (!hit) return "takes no touches there";
  const SceneObject& touched = hit->Object();
  // A label inside a button is tapped through the button, so a hit on an enclosing control counts,
  // unless the object handles presses itself: then the outer control has taken its touch.
  const bool isPartOfControl = object.IsWithin(touched) && touched.Get<IPressHandler>() && !object.Get<IPressHandler>();
  if (!touched.IsWithin(object) && !isPartOfControl) return "is covered by " + touched.Path();
  const Button* button = touched.GetInParents<Button>();
  return UiSystem::IsInteractable(touched) && (!button || button->IsInteractable()) ? "" : "is disabled";
}

std::string DrawnOver(const SceneObject& object) {
  const Vec2 point = ScreenBounds(*object.Ui()).Center();
  bool after = false;
  std::string cover;
  WalkScreen([&](SceneObject& part, int) {
    // The walk follows drawing order, so only what is visited after the object can cover it. An
    // object that the walk never reaches gives an empty answer.
    if (&part == &object) after = true;
    if (!after || !cover.empty() || part.IsWithin(object)) return;
    const Graphic* picture = part.Get<Image>();
    if (picture && picture->IsEnabled() && picture->Alpha() > 0 && ScreenBounds(*part.Ui()).Contains(point)) {
      cover = part.Path();
    }
  });
  return cover;
}

std::vector<SceneObject*> TappableControls() {
  std::vector<SceneObject*> controls;
  WalkScreen([&](SceneObject& object, int) {
    if (object.Get<IPressHandler>() && TapObstacle(object).empty()) controls.push_back(&object);
  });
  return controls;
}

std::vector<SceneObject*> DeadButtons() {
  std::vector<SceneObject*> dead;
  for (SceneObject* control : TappableControls()) {
    const Button* button = control->Get<Button>();
    // A toggle shows its own state; whoever needs it reads it.
    if (!button || dynamic_cast<const Toggle*>(button)) continue;
    const int listeners = button->onClick.LiveCount() + button->onPressedChanged.LiveCount();
    // A plain button control listens for itself and does what its action says; a derived one decides on its own.
    const ButtonControl* face = control->Get<ButtonControl>();
    const bool plain = face && typeid(*face) == typeid(ButtonControl);
    // With a plain face and no action, one listener is the control's own, so the button is dead; a
    // second one makes it live. Without a face, a single listener is enough.
    if (face ? plain && !face->action && listeners <= 1 : listeners == 0) dead.push_back(control);
  }
  return dead;
}

std::vector<Vec2> TappablePoints() {
  std::vector<Vec2> points;
  for (const SceneObject* control : TappableControls()) points.push_back(ScreenBounds(*control->Ui()).Center());
  return points;
}

std::string DescribeTree(std::string_view name) {
  std::string lines;
  const VisitObject describe = [&](SceneObject& object, int depth) {
    const Rect bounds = ScreenBounds(*object.Ui());
    // The empty text padded to the depth makes the indent, one blank per level, counted from the
    // canvas or from each object matched by name.
    lines += fmt::format("{:{}}{} [{:.0f},{:.0f} {:.0f}x{:.0f}]", "", depth, object.Name(), bounds.x, bounds.y,
                         bounds.width, bounds.height);
    if (const Label* label = ShownLabel(object)) lines += " \"" + ReadLabel(*label) + "\"";
    if (const Button* button = object.Get<Button>()) lines += button->IsInteractable() ? " button" : " disabled";
    lines += '\n';
  };
  if (name.empty()) WalkScreen(describe);
  for (SceneObject* object : name.empty() ? std::vector<SceneObject*>{} : FindVisible(name))
    WalkVisible(*object, describe);
  return lines;
}

std::string DescribeClippedTexts() {
  std::string lines;
  WalkScreen([&](SceneObject& object, int) {
    Label* label = ShownLabel(object);
    if (label && label->Layout().Overflows()) lines += fmt::format("{} \"{}\"\n", object.Path(), ReadLabel(*label));
  });
  return lines;
}

}  // namespace morvane
