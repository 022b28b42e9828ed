#include "dungeon/fight/FxControl.h"

#include "dungeon/fight/FxManager.h"
#include "engine/particles/WorldParticles.h"
#include "engine/scene/Engine.h"

namespace morvane {

void FxControl::Setup(FxManager& mgr) {
  mgr_ = mgr;
  WorldParticles* graphic = Object().GetInChildren<WorldParticles>();
  particles_ = graphic ? &graphic->Effect() : nullptr;
  if (particles_) {
    particles_->Stop();
    particles_->Clear();
  }
  playing_ = paused_ = false;
}

void FxControl::StartFx(Vec2 position, bool paused) {
  Object().position = position;
  Object().scale = {1, 1};
  playing_ = true;
  paused_ = paused;
  if (!particles_) {
    remaining_ = 0;
    return;
  }
  particles_->Play();
  remaining_ = particles_->Duration();
  if (paused) particles_->Pause();
}

void FxControl::Pause(bool paused) {
  if (!playing_ || paused == paused_) return;
  paused_ = paused;
  if (!particles_) return;
  if (paused) {
    particles_->Pause();
  } else {
    // An effect whose particles have all gone only waits out its time; playing it would start it over. The time left
    // is what was left at the pause, which the particles' own clock no longer tells once they are gone.
    if (particles_->IsAlive()) {
      particles_->Play();
    } else {
      particles_->Stop();
    }
  }
}

void FxControl::Deactivate() {
  if (particles_) {
    particles_->Stop();
    particles_->Clear();
  }
  playing_ = false;
}

void FxControl::Update() {
  if (!playing_ || paused_) return;
  remaining_ -= FrameDelta();
  if (remaining_ <= 0) OnFxEnd();
}

void FxControl::OnFxEnd() {
  if (!playing_) return;
  Deactivate();
  if (FxManager* mgr = mgr_.Get()) {
    mgr->FreeObject(*this);
  } else {
    Object().Destroy();
  }
}

}  // namespace morvane
