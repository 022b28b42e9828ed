// The screen-space effect layer of a scene: particle effects placed by viewport points of the whole screen, and
// effects that travel from a point to a named field object and follow it as it moves. The fight fields of the scene
// register as position providers; the first that knows a name answers for it. Effects advance on the game clock and
// end when their particles die out, their time is up or their target is gone. The first layer made in an application
// is the one that Instance gives until it is destroyed.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace morvane {

class Engine;
class IScreenPosProvider;
class ParticleGraphic;

class UIFx final : public Component {
 public:
  // The effects that the layer can show, by the name given to Effect and TraceFx: "prefabs/effects/{name}".
  static void RegisterTemplates(Engine& engine);
  // nullptr while there is none.
  static UIFx* Instance();

  UIFx();
  ~UIFx() override;

  void AddPosProvider(const IScreenPosProvider& provider);
  void RemovePosProvider(const IScreenPosProvider& provider);
  bool GetScreenPosOf(std::string_view name, Vec2& position) const;

  // The effect at a viewport point.
  void Effect(Vec2 pos, std::string_view fxname);
  // The effect flies from a viewport point to the named object in `timeLen` seconds, along a smooth step.
  void TraceFx(Vec2 startPos, std::string_view targetName, std::string_view fxname, float timeLen);

  int RunningCount() const { return static_cast<int>(fxEntries_.size()); }
  // The layer's point of a viewport point.
  Vec2 ViewportToLayer(Vec2 viewport) const;

  // One running effect.
  class IFxEntry {
   public:
    virtual ~IFxEntry() = default;
    // False once it has ended.
    virtual bool Update(float deltaTime) = 0;
    virtual void Destroy() = 0;
  };

  // The particles of an effect on the layer; empty when they could not be made.
  struct ParticleFx {
    bool InitParticle(UIFx& owner, std::string_view fxname, Vec2 pos);
    void MoveTo(Vec2 viewport) const;
    bool IsAlive() const;

    Handle<UIFx> owner;
    Handle<ParticleGraphic> particle;
  };

 protected:
  void OnCreate() override;
  void Update() override;
  void OnDestroy() override;

 private:
  class ParticleFxEntry;
  class TraceFxEntry;

  bool isFirst_ = false;
  std::vector<const IScreenPosProvider*> posProviders_;
  std::vector<std::unique_ptr<IFxEntry>> fxEntries_;
};

}  // namespace morvane
