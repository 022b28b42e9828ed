// The widget that hangs over a fighter: its level (for a fighter that has one) and health bar, both hidden while it
// lies dead, and for the hero the icons of the skills now in effect, each dropping in from three times its size and
// fading out when the skill ends. It hangs over its fighter's head as the fighter stands at rest, so that it follows
// the fighter along the lane but not its strikes; while the fighter's head is beyond the edge of the view, as it walks
// in, nothing of it shows. A skill switched on again while its icon fades out keeps that icon.
// Icons are kept for the next skill: nothing is made or destroyed once a fight runs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace morvane {

class Camera;
class FightCharControl;
class Image;
class Label;
class Slider;
class UiRect;
struct FightSkillEntry;

class CharStatusUI final : public Component {
 public:
  static constexpr float kIconFadeSeconds = 0.5f;
  static constexpr float kIconStartScale = 3;
  // The middle of the widget lies above the head's bone, which sits at the neck: this far in world units, then this
  // far in canvas units.
  static constexpr float kAboveHead = 0.62f;
  static constexpr float kRaise = 20;
  // The level and bar keep this far in from the field's sides, so that the bar's rim shows whole.
  static constexpr float kSideGap = 6;
  // And this far clear of their fighter's face.
  static constexpr float kFaceGap = 4;
  // Two fighters' levels and bars side by side on one row keep at least this far apart, so that they read as two and
  // not as one strip running on from the first.
  static constexpr float kRowApart = 32;

  struct View {
    Slider& hp;
    UiRect& skills;
    Label* level = nullptr;
  };

  explicit CharStatusUI(View view) : view_(view) {}

  // What the level shows; a fight makes its words ready with those of the numbers over the fighters.
  static std::string LevelText(int level);

  // `room` gives, in canvas units, where the widget stays whole wherever its fighter stands, for the span that the
  // widget would take.
  void Init(Camera& camera, FightCharControl& control, std::function<Rect(const Rect&)> room);
  void SetBarsVisible(bool visible);
  // Keeps the widget's middle over its fighter's figure at rest, even where that leaves it over the face; off unless
  // asked, when a big face may send it beside the figure.
  void KeepOverTheFigure(bool over) { overFigure_ = over; }
  bool KeepsOverTheFigure() const { return overFigure_; }
  // Where the level and the bar are, in canvas units; empty while they are hidden.
  Rect BarBounds() const;
  // The same with the marks of the skills in effect above them, when there are any.
  Rect ShownBounds() const;
  // Follows the fighter's head, keeping within the room given at Init, and shows its health; the fight view calls it
  // each frame before it keeps the widgets of fighters close together apart.
  void Place();
  // The box its fighter's face takes through its motions, in canvas units; empty without one.
  Rect FaceOnCanvas() const;
  // Whether `at` (canvas units) would cover its fighter's face at some moment of its motions, as Place last found it.
  bool CoversFace(const Rect& at) const;
  // Its fighter's face at rest, or for a fighter without a picture on its head the point of its head at rest: where a
  // look finds the fighter that a level and bar belong to.
  Rect FaceOrHead() const;
  bool IsPlayer() const;
  // The box its fighter's figure takes at rest, where it stands, in canvas units; empty without one.
  Rect FigureOnCanvas() const;
  // Whether `at` hangs over its own fighter's figure: its middle over it, or, held in from the field's side within
  // `room`, at least part of it.
  bool OverOwnFigure(const Rect& at, const Rect& room) const;
  // Moves the widget from where Place put it.
  void Nudge(Vec2 by);
  void ActiveSkill(const FightSkillEntry& entry);
  void InActiveSkill(const FightSkillEntry& entry);
  void OnFree();
  // The skills whose icons are shown, fading or not.
  int SkillIconCount() const { return static_cast<int>(icons_.size()); }
  // The icon shown for a skill, or null.
  SceneObject* SkillIcon(int skill) const;

 private:
  struct Icon {
    int skill = 0;
    Handle<SceneObject> object;
    RoutineHandle fade;
    bool leaving = false;
  };

  Routine DropIn(Handle<SceneObject> icon);
  Routine FadeOut(int skill);
  void PutAwayIcons();
  void ShowWhatIsWanted();
  void FindFaces();
  void KeepOffTheFace(const Rect& room);

  View view_;
  Handle<Camera> camera_;
  std::function<Rect(const Rect&)> room_;
  Handle<FightCharControl> control_;
  std::vector<Icon> icons_;
  std::vector<Handle<SceneObject>> freeIcons_;
  int level_ = 0;
  bool barsWanted_ = true;
  // Whether the fighter's head is within the camera's view: a fighter walking in shows nothing over it before then.
  bool inView_ = true;
  bool overFigure_ = false;
  Vec2 placedAt_{0, 0};
  // The face moment by moment on the canvas, the rest pose first; kept for the fight view's placing in the same frame.
  std::vector<Rect> faces_;
};

}  // namespace morvane
