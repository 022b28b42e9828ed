// The base of everything that a Camera draws, one to an object. The world is measured in units with y up; its art is
// measured in reference pixels with y down, like the UI's.
#pragma once

#include "engine/gfx/Paint.h"
#include "engine/scene/SceneObject.h"

namespace morvane {

class Painter;

constexpr float kPixelsPerUnit = 100;
// From the pixels of a graphic's art to the units of its object.
constexpr Affine kArtToUnits{1 / kPixelsPerUnit, 0, 0, -1 / kPixelsPerUnit, 0, 0};

class WorldGraphic : public Component {
 public:
  // Greater lies further back. It adds to the depths of the graphics on the object's ancestors; at equal depth, what
  // comes later in the tree is in front.
  float depth = 0;
  Paint paint;

 protected:
  friend class Camera;

  // `transform` leads from the art's pixels to the target's.
  virtual void Draw(Painter& painter, const Affine& transform, const Paint& look) = 0;
};

// Draws nothing, but gives its depth to everything beneath its object.
class WorldGroup : public WorldGraphic {
  void Draw(Painter&, const Affine&, const Paint&) override {}
};

}  // namespace morvane
