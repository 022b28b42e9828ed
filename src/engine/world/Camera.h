// An orthographic camera, centred on its object, that sees the graphics beneath one root. A CameraView puts its
// picture on screen; while the camera is disabled the view stays empty.
#pragma once

#include <vector>

#include "engine/world/WorldGraphic.h"

namespace morvane {

class CameraView;

class Camera : public Component {
 public:
  // `halfHeight` is half of what it sees from bottom to top, in units.
  Camera(SceneObject& root, float halfHeight) : halfHeight_(halfHeight), root_(root) {}

  float HalfHeight() const { return halfHeight_; }
  void SetHalfHeight(float halfHeight) { halfHeight_ = halfHeight; }
  float HalfWidth() const { return halfHeight_ * Aspect(); }
  // The width of its view over the height; 1 without a view.
  float Aspect() const;

  // Canvas points are those of UiRect::MoveToCanvasPoint, on the canvas that holds the view.
  Vec2 WorldToCanvas(Vec2 point) const { return WorldToCanvasTransform().Apply(point); }

  // Draws, clipped, into the rectangle from the origin to `size`, which `transform` leads to target pixels. Between
  // Painter::BeginTexture and EndTexture this renders to a texture.
  void Render(Painter& painter, const Affine& transform, Vec2 size, const Paint& paint = {});

 private:
  friend class CameraView;

  struct Seen {
    WorldGraphic* graphic;
    Affine toTarget;
  };

  struct Rank {
    float depth;
    uint32_t index;
  };

  Affine WorldToView(Vec2 size) const;
  Affine WorldToCanvasTransform() const;
  void Collect(const SceneObject& object, const Affine& toTarget, float depth);

  float halfHeight_;
  Handle<SceneObject> root_;
  Handle<CameraView> view_;
  // Kept between frames for their memory.
  std::vector<Seen> seen_;
  std::vector<Rank> ranks_;
};

}  // namespace morvane
