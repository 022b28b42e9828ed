// The fight field: the characters on the lane, a camera that keeps the hero a little left of the middle, the layers of
// the stage's background scrolling at their own speeds, and over it the status widgets, the numbers of
// hits and heals, and the hit sparks. It is the simulation's IFightView and makes a field character for every fighter
// the simulation creates, from pools of heroes and of monsters kept by resource number.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <vector>

#include "dungeon/fight/IScreenPosProvider.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/world/Camera.h"
#include "fight/IFightView.h"

namespace morvane {

class CharLogic;
class ConfigLookups;
class Painter;
class CharStatusUI;
class Label;
struct DungeonMonsterConfig;
class FightCharControl;
class FxManager;
class GameFieldViewBg;

class FightView final : public Component, public IFightView, public IScreenPosProvider {
 public:
  // Half of what the camera sees upwards in a field of the design's height; a taller field sees more, at one scale.
  static constexpr float kHalfHeight = 2.3f;
  static constexpr float kDesignHeight = 716;
  // How far ahead of the hero the camera looks.
  static constexpr float kLookAhead = 0.8f;
  // The share of the view's height below the fighters' feet, where the ground's picture has its edge.
  static constexpr float kGroundShare = 0.163f;
  // A fighter's status over its head (canvas units): the row of its skills' marks over its level and health bar.
  static constexpr float kStatusGap = 4;
  static constexpr float kStatusSkillHeight = 36;
  static constexpr Vec2 kStatusBar{110, 16};
  // How far the fighters' widgets and numbers keep from the counters and the column over the field.
  static constexpr float kCoverGap = 8;
  // A number rises this far (canvas units) while it fades; a damage number further than a heal.
  static constexpr float kNumberSeconds = 1.5f;
  static constexpr float kDamageRise = 100;
  static constexpr float kHealRise = 60;
  // How far a number keeps from every fighter's level and bar (canvas units), so that it never reads as their label.
  static constexpr float kNumberOffStatus = 6;
  // Half the side of the square around a fighter's head that numbers keep off (world units, at the model's own
  // scale).
  static constexpr float kHeadHalfSide = 0.3f;

  struct View {
    SceneObject& field;  // The world that the camera sees.
    UiRect& overlay;     // Over the camera's picture, for widgets and numbers.
    UiRect& statusRoot;  // The status widgets.
  };

  explicit FightView(View view) : view_(view) {}

  // Fired each frame once the camera, the fighters' widgets and their numbers have taken their places.
  Event<> onPlaced;

  // Who and where a fight may show: heroes by resource number, the rows of waves that send the monsters, the
  // backgrounds by the number that SetupBg takes, and the height of the field in reference pixels.
  struct Cast {
    std::vector<int> heroResIds;
    std::vector<const DungeonMonsterConfig*> waves;
    std::vector<int> backgrounds;
    float fieldHeight = kDesignHeight;
  };

  // The pieces of getting a cast ready to be drawn as this view draws it, one for each character and each
  // background layer, and one for the hits and numbers that any fight shows.
  static std::vector<std::function<void(Painter&)>> Rehearsal(const ConfigLookups& config, const Cast& cast);
  // The same for the first `stages` stages of a normal run: its hero, the monsters that they send and their settings.
  static std::vector<std::function<void(Painter&)>> Rehearsal(const ConfigLookups& config, int heroResId, int stages);

  void Init(FightViewLogic& logic) override;
  void OnStartGame() override;
  void ClearCurrentGame() override;
  void UnlinkCharacterWithId(int id) override;
  void SetupBg(int background) override;
  void SetPaused(bool paused) override;

  Camera& FieldCamera() const { return *camera_; }
  // The effects of this field.
  FxManager& Fx() const { return *fx_; }
  GameFieldViewBg& FieldViewBg() const { return *background_; }
  // Null once the character has freed itself.
  FightCharControl* CharacterOf(int charId) const;
  int Background() const { return backgroundNumber_; }
  bool IsOnScreen(Vec2 world) const;
  // Whether the fighter's whole figure, as it stands at rest, lies within the field's view.
  bool StandsInView(int charId) const;
  // Whether any of the fighter's figure at rest lies within the field's view.
  bool ShowsInView(const FightCharControl& fighter) const;
  // A fighter by its name ("player1", "enemy7"), or its status anchor ("player1.icon"), for the screen's effects.
  bool GetScreenPosOf(std::string_view name, Vec2& position) const override;
  // The viewport point of the whole screen at a point of the field.
  Vec2 WorldToFullViewport(Vec2 world) const;
  Vec2 WorldToCanvas(Vec2 world) const { return camera_->WorldToCanvas(world); }
  // Where a box of the world shows on the screen, in its pixels.
  Rect WorldToScreen(const Rect& world) const;

  CharStatusUI& CreateStatus(FightCharControl& control);
  // In a field too low to have room above a big face, the levels and bars keep over their fighters' figures rather
  // than go beside the faces, where they would hang over the ground or by the next fighter.
  void KeepLevelsOverFigures() { levelsOverFigures_ = true; }
  void FreeStatus(CharStatusUI& status);
  void FreeCharacter(FightCharControl& control);
  // What covers the field's top (the counters' row, the column of buttons below them) or its foot (a row of
  // counters there): the fighters' levels, bars and numbers keep below whatever of it lies above them, and above
  // whatever lies below.
  void KeepClearOf(std::vector<const UiRect*> covers) { covers_ = std::move(covers); }
  // Where a fighter's widget or numbers that reach across `span` (canvas units) stay: the field less the bands
  // covered above and below that span.
  Rect WidgetRoom(const Rect& span) const;
  // Where the fighter's head and face are on the canvas.
  Rect HeadBounds(const FightCharControl& fighter) const;
  // The head and face of every fighter shown, in `faces` (emptied first); of the fallen too unless `standingOnly`.
  void FaceBounds(std::vector<Rect>& faces, bool standingOnly = false) const;
  void ShowDamage(const FightCharControl& victim, int64_t amount, bool critical);
  void ShowDodge(const FightCharControl& victim);
  void ShowHeal(const FightCharControl& target, int64_t amount);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void CreateCharacter(CharLogic& logic);
  static Vec2 HitJitter();
  void ShowNumber(const FightCharControl& over, Vec2 world, std::string text, Color color, float size, float rise,
                  Vec2 jitter, std::string name = "Number");
  struct FloatingNumber;
  Routine FloatNumber(int serial, float rise);
  void ReturnNumber(FloatingNumber& number);
  // The status widgets shown with their levels and bars.
  std::vector<CharStatusUI*> ShownStatuses() const;
  // Puts each status widget over its fighter's head, apart from the others.
  void PlaceStatuses();
  // Whether a status at `at` and each of `others` beside it on its row, or less than half the gutter above or below
  // that, keep a clear gutter between them.
  static bool ApartOnTheirRow(const Rect& at, std::span<CharStatusUI* const> others);
  // Stacks the numbers over each fighter, the newest at its own place and each older one above the one after it,
  // clear of every fighter's level and bar.
  void StackNumbers();
  void PlaceCamera();

  View view_;
  Handle<FightViewLogic> logic_;
  Camera* camera_ = nullptr;
  GameFieldViewBg* background_ = nullptr;
  std::map<int, Handle<FightCharControl>> characters_;
  // Free controls by resource number, heroes apart from monsters: the two are numbered apart.
  using Pool = std::multimap<int, Handle<FightCharControl>>;
  Pool& PoolOf(bool isPlayer) { return isPlayer ? heroPool_ : monsterPool_; }
  Pool heroPool_;
  Pool monsterPool_;
  std::vector<Handle<CharStatusUI>> freeStatus_;
  FxManager* fx_ = nullptr;
  std::vector<Handle<Label>> freeNumbers_;
  // The numbers in the air, oldest first, with the fighter each belongs to and where it would be on its own; a
  // number given back to the pool has no label.
  struct FloatingNumber {
    Handle<Label> label;
    const FightCharControl* over = nullptr;
    Vec2 at;
    // How far it has risen from its place, which the stack works out anew each frame.
    float rose = 0;
    int serial = 0;
  };
  std::vector<FloatingNumber> floating_;
  // Where each fighter with numbers in the air last showed its level and bar.
  std::map<const FightCharControl*, Rect> lastBars_;
  int numberSerial_ = 0;
  std::vector<const UiRect*> covers_;
  int backgroundNumber_ = 0;
  bool paused_ = false;
  bool levelsOverFigures_ = false;
};

}  // namespace morvane
