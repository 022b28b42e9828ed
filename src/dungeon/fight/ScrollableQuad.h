// A strip of background that wraps round sideways: textured quads side by side that together always cover local x
// from -0.5 to 0.5. The first shows the picture from the scroll fraction to its right edge and the next ones go on from
// its left edge, so the strip slides seamlessly as the scroll position grows. The strip shows `periods` pictures across
// its width (one unless set), so that a picture keeps its shape in a strip of another shape: fewer than one show part
// of it, more need a third quad. The quads start hidden; the strip's object scale gives its size.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace morvane {

struct Sprite;
class WorldSprite;

class ScrollableQuad final : public Component {
 public:
  // The most pictures that its three quads can show across whatever the scroll.
  static constexpr float kMostPeriods = 2;

  // A new strip under `parent`, at its origin and of unit size.
  static ScrollableQuad& Create(SceneObject& parent);

  void SetVisible(bool visible);
  void SetTexture(const Sprite* texture);
  // Greater lies further back.
  void SetDepth(float depth);
  // Any x: only its fraction in [0, 1) counts, for negative x too.
  void SetScrollPos(float x);
  // How many pictures the strip shows across, and which band of the picture's height (fractions from its top).
  void SetPeriods(float periods, float top = 0, float height = 1);

  bool IsVisible() const;
  WorldSprite& Mesh1() const { return *mesh1_; }
  WorldSprite& Mesh2() const { return *mesh2_; }
  // The quads that show a part of the picture now, from the left.
  int ShownMeshes() const { return shown_; }
  WorldSprite& Mesh(int index) const { return *meshes_[index]; }

 protected:
  void OnCreate() override;

 private:
  void Refresh();

  WorldSprite* mesh1_ = nullptr;
  WorldSprite* mesh2_ = nullptr;
  WorldSprite* mesh3_ = nullptr;
  WorldSprite* meshes_[3] = {};
  float scroll_ = 0;
  float periods_ = 1;
  float top_ = 0;
  float height_ = 1;
  int shown_ = 2;
  bool visible_ = false;
};

}  // namespace morvane
