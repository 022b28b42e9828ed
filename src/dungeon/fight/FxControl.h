// The component on each particle effect that the effect manager spawns: it plays the effect once and hands it back to
// the manager when its duration has run out. A paused effect keeps its remaining time for after the resume, and an
// effect is handed back exactly once.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace morvane {

class FxManager;
class Particles;

class FxControl final : public Component {
 public:
  // Takes the effect's particles, stopped and cleared.
  void Setup(FxManager& mgr);
  void StartFx(Vec2 position, bool paused);
  void Pause(bool paused);
  // Stops and clears the particles and cancels the pending end.
  void Deactivate();

  bool IsPlaying() const { return playing_; }
  bool IsPaused() const { return paused_; }

  // The pool the effect goes back to, and its place in the manager's list (-1 while not listed).
  std::string templatePath;
  int fxObjectIndex = -1;

 protected:
  void Update() override;

 private:
  void OnFxEnd();

  Handle<FxManager> mgr_;
  Particles* particles_ = nullptr;
  bool playing_ = false;
  bool paused_ = false;
  // Seconds until the scheduled end; counted only while playing and not paused.
  float remaining_ = 0;
};

}  // namespace morvane
