// The service that draws all canvases and routes touches, keys and typed text to them.
#pragma once

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/TouchHandlers.h"

namespace morvane {

class Painter;
class TextInput;
struct HostEvent;
struct Paint;

class UiSystem {
 public:
  static UiSystem& Current();

  // In target pixels.
  Vec2 ScreenSize() const { return screenSize_; }
  void SetScreenSize(Vec2 size);
  // The stage, where the canvases lie: the largest centred part of the screen whose width over height lies within
  // the shape limits. Without limits, the whole screen.
  Rect Stage() const;
  void SetStageShape(float narrowest, float widest);
  // How far, in target pixels, a finger moves before its touch becomes a drag.
  float DragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

  // Called between frames.
  void Dispatch(const HostEvent& event);
  // True during the one frame after the back key went down.
  bool BackKeyPressed() const;
  void Focus(TextInput* input);
  TextInput* Focused() const { return focused_.Get(); }

  // The frontmost touch target at a point in target pixels.
  UiRect* HitTest(Vec2 point) const;
  // Whether no group above the object has its controls switched off.
  static bool IsInteractable(const SceneObject& object);
  void Draw(Painter& painter) const;
  // Draws the texts of every canvas, shown or not, with the digits of numbers in their styles, for Painter::Rehearse:
  // a screen that calls it as it starts finds its glyphs ready when its popups open and its counters change.
  void RehearseTexts(Painter& painter) const;
  // Back to front.
  std::vector<Canvas*> Canvases() const;

 private:
  friend class Canvas;

  void AddCanvas(Canvas& canvas);
  void FitCanvases();
  static UiRect* HitTest(UiRect& rect, Vec2 local);
  static void Draw(Painter& painter, UiRect& rect, const Affine& transform, Paint paint);
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release(Vec2 point);
  void Scroll(Vec2 point, float notches);
  void BeginDrag();

  std::vector<Handle<Canvas>> canvases_;
  Vec2 screenSize_ = kReferenceSize;
  float narrowestStage_ = 0;
  float widestStage_ = 0;
  float dragThreshold_ = 10;
  int64_t backKeyFrame_ = -1;
  Handle<TextInput> focused_;

  bool pointerDown_ = false;
  bool pastThreshold_ = false;
  Affine touchToCanvas_;
  Touch touch_;
  Handle<SceneObject> touched_;
  Handle<Component> pressed_;
  Handle<Component> dragged_;
};

}  // namespace morvane
