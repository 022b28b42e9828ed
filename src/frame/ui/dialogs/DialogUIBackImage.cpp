#include "frame/ui/dialogs/DialogUIBackImage.h"

#include "engine/base/Numeric.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/ui/UiSystem.h"

namespace morvane {

// While enabled, copies all that was drawn before it.
class DialogUIBackImage::Shutter : public Graphic {
 public:
  std::optional<RenderTexture> picture;

 protected:
  void Draw(const DrawContext& context) override {
    const Vec2 half = UiSystem::Current().ScreenSize() / 2.0f;
    context.painter.Capture(picture.emplace(std::max(1, FloorToInt(half.x)), std::max(1, FloorToInt(half.y))));
  }
};

DialogUIBackImage::DialogUIBackImage(SceneObject& camera) : shutter_(camera.Add<Shutter>()) {
  shutter_.SetEnabled(false);
}

void DialogUIBackImage::OnStartCaptureBackImage(std::function<void()> afterJob) {
  StopAllRoutines();
  // Dialogs made since the last capture lie after the camera; it must see them too.
  shutter_.Object().MoveToFront();
  SetActive(true);
  StartRoutine(Capture(std::move(afterJob)));
}

void DialogUIBackImage::OnClear() {
  shown_ = false;
  shutter_.SetEnabled(false);
  shutter_.picture.reset();
  SetActive(false);
}

void DialogUIBackImage::Draw(const DrawContext& context) {
  if (!shown_ || !shutter_.picture) return;
  // The picture is of the whole screen, which may be larger than the stage that the dialogs lie on.
  const Affine toLocal = context.transform.Inverse();
  const Rect screen = Rect::FromCorners(toLocal.Apply({0, 0}), toLocal.Apply(UiSystem::Current().ScreenSize()));
  context.painter.DrawTexture(*shutter_.picture, context.transform, screen, context.paint);
}

Routine DialogUIBackImage::Capture(std::function<void()> afterJob) {
  shutter_.picture.reset();
  shutter_.SetEnabled(true);
  // A frame is drawn after its end, so the picture exists in the next one; a frame that was not drawn (a headless
  // run draws only when asked) leaves the dialog behind in place until one is.
  do {
    co_await EndOfFrame{};
    co_await NextFrame{};
  } while (!shutter_.picture);
  shutter_.SetEnabled(false);
  shown_ = true;
  if (afterJob) afterJob();
}

}  // namespace morvane
