/*
 * Turns script words into taps, drags, text and keys for the driver. An object given by name first
 * goes through AwaitTappable, which scrolls the lists around it and polls TapObstacle until its
 * middle can be touched; coordinates go to the driver as they are.
 */
#include "engine/ui/ScrollView.h"
#include "tests/drive/Commands.h"
#include "tests/drive/Driver.h"
#include "tests/drive/Inspect.h"

namespace morvane {
namespace {

Vec2 PointAt(const Arguments& args, size_t index) { return Vec2(args.Number(index), args.Number(index + 1)); }

void ScrollIntoView(const SceneObject& object) {
  for (const SceneObject* outer = object.Parent(); outer; outer = outer->Parent()) {
    ScrollView* list = outer->Get<ScrollView>();
    // A list that already shows the object's middle is left alone, so that polling again does not
    // set it moving.
    if (list && !list->Window().CanvasBounds().Contains(object.Ui()->CanvasCenter())) list->CenterOn(*object.Ui());
  }
}

// Waits until an object of this name can be tapped and has come to rest, and gives its middle.
Vec2 AwaitTappable(Driver& driver, const std::string& name) {
  constexpr float kRestingPixelsPerFrame = 4;
  std::optional<Vec2> point;
  driver.WaitWhile([&] {
    std::string obstacle = "is not visible";
    // Taking the old point out also clears it, so a poll with an obstacle starts the comparison
    // afresh: two good polls in a row are needed. A middle that went from 100 to 103 is at rest,
    // one that went to 104 is not.
    const std::optional<Vec2> before = std::exchange(point, std::nullopt);
    for (const SceneObject* object : FindVisible(name)) {
      ScrollIntoView(*object);
      if (!(obstacle = TapObstacle(*object)).empty()) continue;
      point = ScreenBounds(*object->Ui()).Center();
      return before && Length(*point - *before) < kRestingPixelsPerFrame ? "" : name + " keeps moving";
    }
    return name + " " + obstacle;
  });
  return *point;
}

}  // namespace

void AddInputCommands(Driver& driver) {
  using Kind = HostEvent::Kind;
  driver.AddCommand("tap", [&](const Arguments& args) {
    driver.Tap(args.IsNumber(0) ? PointAt(args, 0) : AwaitTappable(driver, args.Word(0)));
  });
  driver.AddCommand("hold",
                    [&](const Arguments& args) { driver.Tap(AwaitTappable(driver, args.Word(0)), args.Number(1)); });
  driver.AddCommand(
      "drag", [&](const Arguments& args) { driver.Drag(PointAt(args, 0), PointAt(args, 2), args.NumberOr(4, 0.3)); });
  driver.AddCommand("type", [&](const Arguments& args) { driver.Send({.kind = Kind::Text, .text = args.Rest(0)}); });
  for (const auto& [name, kind] :
       {std::pair{"back", Kind::Back}, {"enter", Kind::Enter}, {"backspace", Kind::Backspace}}) {
    driver.AddCommand(name, [&driver, kind = kind](const Arguments&) { driver.Send({.kind = kind}); });
  }
  driver.AddCommand("pause", [&](const Arguments& args) {
    // Focus goes before the pause and comes back after the resume, with the time skipped in
    // between.
    for (const Kind kind : {Kind::FocusLost, Kind::Paused}) driver.App().Dispatch({.kind = kind});
    driver.SkipTime(args.Number(0));
    for (const Kind kind : {Kind::Resumed, Kind::FocusGained}) driver.Send({.kind = kind});
  });
}

}  // namespace morvane
