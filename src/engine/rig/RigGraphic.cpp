/*
 * Loads a rig into its player, advances it each frame and draws it at a fixed scale or fitted to
 * the rectangle. A slot filter counts only while the player holds the rig it was made for.
 */
#include "engine/rig/RigGraphic.h"

#include <utility>

#include "engine/rig/RigLibrary.h"
#include "engine/scene/Engine.h"

namespace morvane {

bool RigGraphic::Load(std::string_view path, std::string_view animation) {
  // Comparing rigs would not notice the same rig being loaded again, so the filter is dropped
  // here.
  shows_ = nullptr;
  showsRig_ = nullptr;
  player_.SetRig(Engine::Current().Service<RigLibrary>().Find(path));
  player_.Play(animation, /*loop=*/true);
  return player_.GetRig() != nullptr;
}

void RigGraphic::ShowOnly(std::function<bool(const RigSlot&)> shows) {
  shows_ = std::move(shows);
  showsRig_ = player_.GetRig();
}

bool RigGraphic::Draws(const RigSlot& slot) const { return !shows_ || showsRig_ != player_.GetRig() || shows_(slot); }

void RigGraphic::Update() {
  if (!frozen) player_.Advance(FrameDelta());
}

void RigGraphic::Draw(const DrawContext& context) {
  Affine placement = Affine::Compose(context.size * origin, 0, Vec2(scale.value_or(1)));
  if (const Rect bounds = player_.RestBounds(); !scale && !bounds.IsEmpty()) {
    // The tighter side decides: a rest pose of 100 by 200 in 300 by 300 is scaled by 1.5.
    const float fit = std::min(context.size.x / bounds.width, context.size.y / bounds.height);
    placement = Affine::Compose(context.size / 2.0f - bounds.Center() * fit, 0, Vec2(fit));
  }
  static const std::function<bool(const RigSlot&)> kEvery;
  player_.Draw(context.painter, context.transform * placement, context.paint,
               showsRig_ == player_.GetRig() ? shows_ : kEvery);
}

}  // namespace morvane
