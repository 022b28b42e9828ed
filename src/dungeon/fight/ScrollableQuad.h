// A strip of background that wraps round sideways: two textured quads side by side that together always cover local x
// from -0.5 to 0.5. The left one shows the picture from the scroll fraction to its right edge and the right one from
// its left edge up to the fraction, so the strip slides seamlessly as the scroll position grows. Both quads start
// hidden; the strip's object scale gives its size.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace morvane {

struct Sprite;
class WorldSprite;

class ScrollableQuad final : public Component {
 public:
  // A new strip under `parent`, at its origin and of unit size.
  static ScrollableQuad& Create(SceneObject& parent);

  void SetVisible(bool visible);
  void SetTexture(const Sprite* texture);
  // Greater lies further back.
  void SetDepth(float depth);
  // Any x: only its fraction in [0, 1) counts, for negative x too.
  void SetScrollPos(float x);

  bool IsVisible() const;
  WorldSprite& Mesh1() const { return *mesh1_; }
  WorldSprite& Mesh2() const { return *mesh2_; }

 protected:
  void OnCreate() override;

 private:
  WorldSprite* mesh1_ = nullptr;
  WorldSprite* mesh2_ = nullptr;
};

}  // namespace morvane
