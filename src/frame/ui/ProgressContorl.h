// A progress bar with a count: "5 / 10" over a bar filled halfway. Without a maximum it shows the count alone and is
// empty or full. A full bar may show a sprite of its own.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace morvane {

class Image;
class Label;
struct Sprite;

class ProgressContorl : public Component {
 public:
  // `stateText` and `maxStateSprite` may be null.
  ProgressContorl(Image& barImage, Label* stateText, const Sprite* maxStateSprite = nullptr)
      : barImage_(barImage), stateText_(stateText), maxStateSprite_(maxStateSprite) {}

  void SetProgress(int count, int max);
  void SetText(const std::string& text);

 protected:
  void OnCreate() override;

 private:
  Image& barImage_;
  Label* stateText_;
  const Sprite* maxStateSprite_;
  const Sprite* defaultBarSprite_ = nullptr;
};

}  // namespace morvane
