#include "lobby/gameservice/PlatformButtonContorl.h"

#include "engine/ui/Image.h"

namespace morvane {

// The game runs on the platform whose game service the local one stands in for.
void PlatformButtonContorl::OnCreate() {
  ButtonControl::OnCreate();
  if (Image* face = Object().Get<Image>()) face->SetSprite(androidSprite_);
}

}  // namespace morvane
