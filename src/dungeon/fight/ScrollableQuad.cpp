#include "dungeon/fight/ScrollableQuad.h"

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

// One quad: the share `width` of the strip that starts at `left` (from -0.5), showing the picture from `from` on. Its
// width is its size rather than its object's scale, so that the picture keeps one resolution as the strip scrolls.
void Place(WorldSprite& quad, float left, float width, float from) {
  quad.source = {from, 0, width, 1};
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
  if (!mesh1_) mesh1_ = &CreateQuad(Object(), "mesh1");
  if (!mesh2_) mesh2_ = &CreateQuad(Object(), "mesh2");
  mesh1_->SetEnabled(false);
  mesh2_->SetEnabled(false);
  SetScrollPos(0);
}

void ScrollableQuad::SetVisible(bool visible) {
  mesh1_->SetEnabled(visible);
  mesh2_->SetEnabled(visible);
}

bool ScrollableQuad::IsVisible() const { return mesh1_->IsEnabled(); }

void ScrollableQuad::SetTexture(const Sprite* texture) {
  mesh1_->SetSprite(texture);
  mesh2_->SetSprite(texture);
}

void ScrollableQuad::SetDepth(float depth) {
  mesh1_->depth = depth;
  mesh2_->depth = depth;
}

void ScrollableQuad::SetScrollPos(float x) {
  const float a = std::fmod(std::fmod(x, 1.0f) + 1.0f, 1.0f);
  Place(*mesh1_, -0.5f, 1 - a, a);
  Place(*mesh2_, 0.5f - a, a, 0);
}

}  // namespace morvane
