#include "dungeon/fight/ScrollableQuad.h"

#include <algorithm>
#include <cmath>

#include "engine/world/WorldSprite.h"

namespace morvane {
namespace {

WorldSprite& CreateQuad(SceneObject& parent, std::string name) {
  SceneObject& object = parent.CreateChild(std::move(name));
  WorldSprite& quad = object.Add<WorldSprite>();
  quad.size = Vec2{1, 1};
  quad.SetEnabled(false);
  return quad;
}

// One quad: the share `width` of the strip that starts at `left` (from -0.5), showing `shown` of the picture's width
// from `from` on. Its width is its size rather than its object's scale, so that the picture keeps one resolution as the
// strip scrolls.
void Place(WorldSprite& quad, float left, float width, float from, float shown, float top, float height) {
  quad.source = {from, top, shown, height};
  quad.size = Vec2{width, 1};
  quad.Object().position = {left + width * 0.5f, 0};
}

}  // namespace

ScrollableQuad& ScrollableQuad::Create(SceneObject& parent) {
  SceneObject& object = parent.CreateChild("quad");
  return object.Add<ScrollableQuad>();
}

void ScrollableQuad::OnCreate() {
  if (SceneObject* found = Object().Find("mesh1")) mesh1_ = found->Get<WorldSprite>();
  if (SceneObject* found = Object().Find("mesh2")) mesh2_ = found->Get<WorldSprite>();
  if (SceneObject* found = Object().Find("mesh3")) mesh3_ = found->Get<WorldSprite>();
  if (!mesh1_) mesh1_ = &CreateQuad(Object(), "mesh1");
  if (!mesh2_) mesh2_ = &CreateQuad(Object(), "mesh2");
  if (!mesh3_) mesh3_ = &CreateQuad(Object(), "mesh3");
  meshes_[0] = mesh1_;
  meshes_[1] = mesh2_;
  meshes_[2] = mesh3_;
  for (WorldSprite* mesh : meshes_) mesh->SetEnabled(false);
  SetScrollPos(0);
}

void ScrollableQuad::SetVisible(bool visible) {
  visible_ = visible;
  for (int i = 0; i < 3; ++i) meshes_[i]->SetEnabled(visible && i < shown_);
}

bool ScrollableQuad::IsVisible() const { return visible_; }

void ScrollableQuad::SetTexture(const Sprite* texture) {
  for (WorldSprite* mesh : meshes_) mesh->SetSprite(texture);
}

void ScrollableQuad::SetDepth(float depth) {
  for (WorldSprite* mesh : meshes_) mesh->depth = depth;
}

void ScrollableQuad::SetScrollPos(float x) {
  scroll_ = std::fmod(std::fmod(x, 1.0f) + 1.0f, 1.0f);
  Refresh();
}

void ScrollableQuad::SetPeriods(float periods, float top, float height) {
  periods_ = std::clamp(periods, 1e-3f, kMostPeriods);
  top_ = top;
  height_ = height;
  Refresh();
}

void ScrollableQuad::Refresh() {
  // Walk along the strip a picture's piece at a time: the rest of the picture from the scroll fraction, then whole
  // pictures or their beginnings. The first two quads are always placed, the second maybe empty.
  float from = scroll_;
  float left = -0.5f;
  float remaining = periods_;
  shown_ = 0;
  for (int i = 0; i < 3 && (i < 2 || remaining > 1e-5f); ++i) {
    const float shown = std::min(1 - from, remaining);
    const float width = shown / periods_;
    Place(*meshes_[i], left, width, from, shown, top_, height_);
    left += width;
    remaining -= shown;
    from = 0;
    shown_ = i + 1;
  }
  SetVisible(visible_);
}

}  // namespace morvane
