// The layered background of a fight field. It lives under the field camera, so it always faces the view, and builds
// one wrapping strip (ScrollableQuad) for each layer of a stage's setting: every layer as large as the view, the first
// (the ground) only its lower half, each further layer deeper, the last one (the sky) standing still over its upper
// half. A layer's picture keeps its
// shape: it repeats across a view wider than itself and shows a part of itself across a narrower one. As the camera
// moves, each layer slides by its own share of the distance, which gives the parallax. Strips are kept for the next
// stage and fight: building again returns them all first and takes them back before it makes a new one. A stage may
// also have a foreground picture (layer 0 of its pictures), drawn at the ground's scale as the bottom band of the
// ground, and shown there under the object given to SetFront, in front of the fighters, sliding faster than the
// ground.
#pragma once

#include <algorithm>
#include <vector>

#include "config/dungeons/DungeonConfigs.h"
#include "engine/scene/Component.h"

namespace morvane {

class Camera;
class ScrollableQuad;

class GameFieldViewBg final : public Component {
 public:
  static constexpr int kLayerCapacity = 16;

  struct LayerInfo {
    FightSceneBgLayerType layerType = FightSceneBgLayerType::Scroll;
    // The share of the camera's movement by which the layer slides.
    float speed = 0;
    float z = 0;
    Handle<ScrollableQuad> quad;
    // The picture's own size, whose shape the layer keeps; none: the layer's shape.
    Vec2 picture{0, 0};
    // How many pictures the layer shows across the view.
    float periods = 1;
  };

  // How much faster than the ground the foreground slides, as if nearer the eye.
  static constexpr float kFrontSpeed = 1.4f;

  explicit GameFieldViewBg(Camera& viewCamera) : viewCamera_(viewCamera) {}

  // Where the foreground's strip lives: an object drawn in front of the fighters.
  void SetFront(SceneObject& parent) { frontParent_ = &parent; }

  // The size at which a whole picture appears in a layer of the size given: as high as the layer, so that it keeps its
  // shape, or for a still layer wider than the picture, as wide as the layer. Without a picture size: the layer's.
  static Vec2 PictureSize(Vec2 layer, Vec2 picture, bool still);
  // The height of the foreground's band as a share of the ground's: as the pictures' heights.
  static float FrontShare(Vec2 front, Vec2 ground) { return ground.y > 0 ? std::min(1.0f, front.y / ground.y) : 1; }

  // Builds the setting's layers; without a setting there are none.
  void Init(const FightSceneBgSetting* setting);

  bool IsReady() const { return ready_; }
  const std::vector<LayerInfo>& Layers() const { return layers_; }
  // The foreground: without a picture for the stage, its strip is hidden.
  const LayerInfo& Front() const { return front_; }
  int FreeQuadCount() const { return static_cast<int>(freeQuad_.size()); }
  // The size of one full layer: the view's, in world units.
  Vec2 ImageScale() const { return imageScale_; }
  // The anchor of the first layer; the layers are placed from its position.
  SceneObject& Image1pos() const { return *image1pos_; }

 protected:
  void OnCreate() override;
  void LateUpdate() override;

 private:
  ScrollableQuad& TakeQuad();
  // Sizes and places the layers for the view as it is now.
  void Layout();
  void Scroll();
  void PlaceLayer(LayerInfo& layer, bool lowerHalf, bool upperHalf, float band = 1);
  void ScrollLayer(const LayerInfo& layer, float x);
  void InitFront(const FightSceneBgSetting& setting);

  Camera& viewCamera_;
  SceneObject* image1pos_ = nullptr;
  Vec2 imageScale_{0, 0};
  std::vector<LayerInfo> layers_;
  SceneObject* frontParent_ = nullptr;
  LayerInfo front_;
  std::vector<Handle<ScrollableQuad>> freeQuad_;
  bool ready_ = false;
  int stage_ = 0;
};

}  // namespace morvane
