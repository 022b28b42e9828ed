/*
 * Lays the text out once in SetText; each Draw reuses that layout, moved back by half its size to
 * centre it.
 */
#include "engine/world/WorldText.h"

#include "engine/gfx/Painter.h"
#include "engine/scene/Engine.h"

namespace morvane {

void WorldText::SetText(std::string_view text, const TextStyle& style) {
  layout_.Build(Engine::Current().Service<FontLibrary>(), text, style);
}

void WorldText::Draw(Painter& painter, const Affine& transform, const Paint& look) {
  painter.DrawText(layout_, transform * Affine::Translation(layout_.Size() / -2.0f), look);
}

}  // namespace morvane
