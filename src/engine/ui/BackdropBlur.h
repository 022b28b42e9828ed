// Blurs everything that is drawn before it, by its alpha. Disable it to switch the blur off.
#pragma once

#include "engine/gfx/Painter.h"
#include "engine/ui/Graphic.h"

namespace morvane {

class BackdropBlur : public Graphic {
 protected:
  void Draw(const DrawContext& context) override { context.painter.BlurBackdrop(context.paint.tint.a); }
};

}  // namespace morvane
