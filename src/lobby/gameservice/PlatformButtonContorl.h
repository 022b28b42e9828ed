// A button of the platform's game service, drawn in the platform's own look: once made, a button whose face is a
// picture shows the sprite of the platform it runs on.
#pragma once

#include <string>

#include "frame/ui/ButtonControl.h"

namespace morvane {

class PlatformButtonContorl : public ButtonControl {
 public:
  PlatformButtonContorl(std::string iosSprite, std::string androidSprite)
      : iosSprite_(std::move(iosSprite)), androidSprite_(std::move(androidSprite)) {}

  const std::string& IosSprite() const { return iosSprite_; }
  const std::string& AndroidSprite() const { return androidSprite_; }

 protected:
  void OnCreate() override;

 private:
  std::string iosSprite_;
  std::string androidSprite_;
};

}  // namespace morvane
