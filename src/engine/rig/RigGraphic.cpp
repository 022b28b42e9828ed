#include "engine/rig/RigGraphic.h"

#include "engine/gfx/Painter.h"
#include "engine/gfx/Sprite.h"
#include "engine/rig/RigLibrary.h"
#include "engine/scene/Engine.h"

namespace morvane {

bool RigGraphic::Load(std::string_view path, std::string_view animation) {
  player_.SetRig(Engine::Current().Service<RigLibrary>().Find(path));
  player_.Play(animation, /*loop=*/true);
  return player_.GetRig() != nullptr;
}

void RigGraphic::Update() {
  if (!frozen) player_.Advance(FrameDelta());
}

void RigGraphic::Draw(const DrawContext& context) {
  Affine placement = Affine::Compose(context.size * origin, 0, Vec2(scale.value_or(1)));
  if (const Rect bounds = player_.RestBounds(); !scale && !bounds.IsEmpty()) {
    const float fit = std::min(context.size.x / bounds.width, context.size.y / bounds.height);
    placement = Affine::Compose(context.size / 2.0f - bounds.Center() * fit, 0, Vec2(fit));
  }
  if (!shows) {
    player_.Draw(context.painter, context.transform * placement, context.paint);
    return;
  }
  player_.ForEachPart([&](const RigSlot& slot, const Sprite& sprite, const Affine& part, Color color) {
    if (!shows(slot)) return;
    Paint partPaint = context.paint.Tinted(color);
    partPaint.additive |= slot.additive;
    context.painter.DrawSprite(sprite, context.transform * placement * part, sprite.AroundPivot(), partPaint);
  });
}

}  // namespace morvane
