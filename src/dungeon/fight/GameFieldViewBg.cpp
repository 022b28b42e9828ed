#include "dungeon/fight/GameFieldViewBg.h"

#include <algorithm>
#include <cmath>

#include "dungeon/fight/ScrollableQuad.h"
#include "engine/base/TextFormat.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/world/Camera.h"

namespace morvane {

void GameFieldViewBg::OnCreate() {
  Object().ForEachInChildren<ScrollableQuad>([this](ScrollableQuad& quad) {
    quad.SetVisible(false);
    freeQuad_.emplace_back(quad);
  });
  image1pos_ = Object().Find("Image1pos");
  if (!image1pos_) image1pos_ = &Object().CreateChild("Image1pos");
  layers_.reserve(kLayerCapacity);
}

ScrollableQuad& GameFieldViewBg::TakeQuad() {
  while (!freeQuad_.empty()) {
    ScrollableQuad* quad = freeQuad_.back().Get();
    freeQuad_.pop_back();
    if (quad) return *quad;
  }
  return ScrollableQuad::Create(Object());
}

void GameFieldViewBg::Init(const FightSceneBgSetting* setting) {
  ready_ = true;
  image1pos_->SetActive(false);
  freeQuad_.reserve(kLayerCapacity);
  for (const LayerInfo& layer : layers_) {
    if (ScrollableQuad* quad = layer.quad.Get()) {
      quad->SetVisible(false);
      freeQuad_.emplace_back(*quad);
    }
  }
  layers_.clear();
  if (ScrollableQuad* front = front_.quad.Get()) front->SetVisible(false);
  front_.picture = {0, 0};
  if (!setting) return;
  stage_ = setting->stage;
  SpriteLibrary& sprites = Engine::Current().Service<SpriteLibrary>();
  const int count = setting->LayerCount();
  for (int i = 0; i < count; ++i) {
    ScrollableQuad& quad = TakeQuad();
    quad.SetVisible(true);
    const Sprite* picture = sprites.Find(FormatText("fight/bg/bg-{0:000}-{1:000}", stage_, i + 1));
    quad.SetTexture(picture);
    // The last layer never scrolls.
    const float speed = i == count - 1 ? 0 : setting->ScrollSpeedAt(i);
    layers_.push_back(
        {setting->LayerTypeAt(i), speed, static_cast<float>(i), quad, picture ? picture->size : Vec2{0, 0}});
  }
  InitFront(*setting);
  imageScale_ = {0, 0};
  Layout();
  Scroll();
}

void GameFieldViewBg::InitFront(const FightSceneBgSetting& setting) {
  if (!frontParent_) return;
  const Sprite* picture =
      Engine::Current().Service<SpriteLibrary>().FindOptional(FormatText("fight/bg/bg-{0:000}-000", stage_));
  if (!picture) return;
  if (!front_.quad) front_.quad = ScrollableQuad::Create(*frontParent_);
  ScrollableQuad& quad = *front_.quad;
  quad.SetVisible(true);
  quad.SetTexture(picture);
  front_.speed = (setting.LayerCount() > 1 ? setting.ScrollSpeedAt(0) : 1) * kFrontSpeed;
  front_.picture = picture->size;
}

Vec2 GameFieldViewBg::PictureSize(Vec2 layer, Vec2 picture, bool still) {
  if (picture.x <= 0 || picture.y <= 0 || layer.y <= 0) return layer;
  const float aspect = picture.x / picture.y;
  if (still && layer.x > layer.y * aspect) return {layer.x, layer.x / aspect};
  return {layer.y * aspect, layer.y};
}

void GameFieldViewBg::Layout() {
  const Vec2 view{2 * viewCamera_.HalfWidth(), 2 * viewCamera_.HalfHeight()};
  if (view == imageScale_) return;
  imageScale_ = view;
  for (LayerInfo& layer : layers_)
    PlaceLayer(layer, layer.z == 0, &layer != &layers_.front() && &layer == &layers_.back());
  if (front_.picture.x > 0) {
    PlaceLayer(front_, true, false, FrontShare(front_.picture, layers_.empty() ? Vec2{0, 0} : layers_.front().picture));
  }
}

void GameFieldViewBg::PlaceLayer(LayerInfo& layer, bool lowerHalf, bool upperHalf, float band) {
  ScrollableQuad* quad = layer.quad.Get();
  if (!quad) return;
  SceneObject& object = quad->Object();
  object.scale = imageScale_;
  object.position = image1pos_->position;
  // Further layers lie deeper.
  quad->SetDepth(layer.z);
  if (lowerHalf) {
    // The ground covers the lower half of the view, and the foreground the bottom band of it.
    object.scale.y = imageScale_.y / 2 * band;
    object.position.y -= imageScale_.y / 2 - object.scale.y / 2;
  } else if (upperHalf) {
    // The sky its upper half: the other layers stand before the rest.
    object.scale.y = imageScale_.y / 2;
    object.position.y += imageScale_.y / 4;
  }
  // A picture keeps its shape whatever the view's (see PictureSize): it repeats across a wide view and shows a part
  // of itself across a narrow one, or a still one shows the top of itself.
  const Vec2 layerSize{object.scale.x, object.scale.y};
  const Vec2 whole = PictureSize(layerSize, layer.picture, layer.speed == 0);
  layer.periods = whole.x > 0 ? std::min(layerSize.x / whole.x, ScrollableQuad::kMostPeriods) : 1;
  quad->SetPeriods(layer.periods, 0, whole.y > 0 ? std::min(1.0f, layerSize.y / whole.y) : 1);
}

void GameFieldViewBg::Scroll() {
  const float x = Object().WorldPosition().x;
  for (const LayerInfo& layer : layers_) ScrollLayer(layer, x);
  if (front_.picture.x > 0) ScrollLayer(front_, x);
}

void GameFieldViewBg::ScrollLayer(const LayerInfo& layer, float x) {
  ScrollableQuad* quad = layer.quad.Get();
  if (!quad || quad->Object().scale.x == 0) return;
  if (layer.speed == 0) {
    // Part of a still picture is the part towards its light, three quarters across.
    quad->SetScrollPos(std::max(0.0f, 1 - layer.periods) * 0.75f);
    return;
  }
  quad->SetScrollPos(std::fmod(x * layer.speed * layer.periods / quad->Object().scale.x, 1.0f));
}

void GameFieldViewBg::LateUpdate() {
  if (!ready_) return;
  // A view that changed its shape, as a turned or resized window does, gets layers of its new size.
  Layout();
  Scroll();
}

}  // namespace morvane
