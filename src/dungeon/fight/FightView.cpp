#include "dungeon/fight/FightView.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <span>

#include "config/ConfigLookups.h"
#include "config/Const_Values.h"
#include "config/characters/CharacterConfigs.h"
#include "config/dungeons/DungeonConfigs.h"
#include "config/items/ItemConfigs.h"
#include "dungeon/fight/CharStatusUI.h"
#include "dungeon/fight/FightCharControl.h"
#include "dungeon/fight/FightCharFx.h"
#include "dungeon/fight/FightMiniMapUI.h"
#include "dungeon/fight/FxManager.h"
#include "dungeon/fight/GameFieldViewBg.h"
#include "dungeon/fight/UIFx.h"
#include "engine/base/Random.h"
#include "engine/base/TextFormat.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/gfx/TextLayout.h"
#include "engine/rig/RigLibrary.h"
#include "engine/rig/RigPlayer.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/world/WorldSprite.h"
#include "fight/FightViewLogic.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/resources/GameResources.h"
#include "frame/time/QORTime.h"

namespace morvane {
namespace {

// The background lies behind everything else of the field, and its foreground in front of the fighters.
constexpr float kBackgroundDepth = 100;
constexpr float kForegroundDepth = -10;
// Numbers start a little off the head and apart from each other: a hit's a fixed step below and up to this far to
// either side, a heal's up to three times as far to either side and somewhat higher (canvas units, y down).
constexpr float kNumberJitter = 10;
constexpr float kNumberDrop = 5;
constexpr float kHealJitter = 30;
constexpr float kHealLift = 10;
// The sizes of the numbers over the fighters, which swell to half as large again in their first half second.
constexpr float kDamageSize = 32, kCriticalDamageSize = 44, kCriticalSize = 26, kDodgeSize = 28, kHealSize = 32;
constexpr float kNumberPop = 1.5f;
constexpr float kNumberSwellSeconds = 0.5f;
// Numbers over one fighter keep this far apart (canvas units); beyond this many, the oldest gives way to the newest.
constexpr float kNumberGap = 2;
constexpr float kStatusSkillGap = 2;
constexpr size_t kMostNumbersOverOne = 5;
// Between the levels and bars of two fighters close together.
constexpr float kStatusApart = 6;
// A level and bar looking for room below its fighter's face go down in steps of kStatusApart, at most this many.
constexpr int kFacePasses = 60;
constexpr TextRole kStatusLevelRole = TextRole::Small;

// What grows or shrinks on screen is rasterised at the window's scale times a power of two, and a smaller one that is
// missing is taken from the one twice its size. The hits grow from half their size to 1.3 times it.
constexpr std::array kEffectZooms{1.0f, 2.0f};
constexpr std::array<std::string_view, 5> kEffects{"fight/fx/slash", "fight/fx/hit", "fight/fx/heal", "fight/fx/shield",
                                                   "fight/fx/burst"};
// The kinds of the effect rigs that follow a fighter, fight/fx/{kind}.
constexpr std::array<std::string_view, 2> kEffectRigKinds{"heal", "invincible"};
// The icons that fly from the field to the counters, by the side at which they fly, and those of the counters; and a
// skill's mark in the status over a fighter's head.
constexpr float kFlyingIcon = 40;
constexpr float kCoin = kFlyingIcon, kJewel = kFlyingIcon * 1.5f, kItem = kFlyingIcon * 1.2f,
                kSoulStone = kFlyingIcon * 2, kStatusSkillIcon = 36;
constexpr std::array kCounterZooms{0.5f, 1.0f};
constexpr std::array<std::string_view, 4> kPossessions{"sprites/possession/gold", "sprites/possession/jewel",
                                                       "sprites/possession/heromedal", "sprites/possession/timepiece"};
// Pieces of the screen that first show once a fight is under way: the fighters' shadows and bars, the panels of the
// counters and the time, the tiles of the boss warning and the light of a winning cell.
constexpr std::array<std::string_view, 8> kLaterPieces{
    "sprites/ui/glow", "sprites/ui/bar_green", "sprites/ui/bar_red",   "sprites/ui/bar_gold",
    "sprites/ui/pill", "sprites/ui/strip",     "fight/warning_stripe", "fight/cell_light"};
constexpr std::array kAtRest{1.0f};
constexpr std::string_view kClock = "sprites/ui/icon/clock";
constexpr float kClockSide = 32;

const Sprite* FindSprite(std::string_view path) {
  return Engine::Current().Service<SpriteLibrary>().FindOptional(path);
}

void RehearseZoomed(Painter& painter, std::string_view path, std::span<const float> zooms) {
  const Sprite* sprite = FindSprite(path);
  if (!sprite) return;
  for (const float zoom : zooms) {
    painter.DrawSprite(*sprite, Affine::Scaling(Vec2(painter.PixelScale())),
                       Rect::FromCorners({0, 0}, sprite->size * zoom));
  }
}

// A rig of the field drawn at a fighter's scale.
void RehearseRig(Painter& painter, std::string_view path, float modelScale, float pixelsPerUnit) {
  const Rig* rig = Engine::Current().Service<RigLibrary>().FindOptional(path);
  if (!rig) return;
  const float scale =
      FightCharControl::kModelScale * (modelScale > 0 ? modelScale : 1) * pixelsPerUnit / kPixelsPerUnit;
  RigPlayer::Rehearse(*rig, painter, Affine::Scaling(Vec2(scale)));
}

// As an icon of the given side shows it.
void RehearseIcon(Painter& painter, std::string_view path, float side) {
  const Sprite* sprite = FindSprite(path);
  if (!sprite) return;
  const Vec2 fitted = sprite->size * (side / std::max(sprite->size.x, sprite->size.y));
  painter.DrawSprite(*sprite, Affine::Scaling(Vec2(painter.PixelScale())), Rect::FromCorners({0, 0}, fitted));
}

// The glyphs of the numbers and words that rise over the fighters, at rest and as they pop up, and of the fighters'
// levels, whose statuses come with the fighters.
void RehearseNumbers(Painter& painter) {
  const std::string text = "0123456789,+" + Tr("fight/critical") + Tr("fight/dodge");
  TextLayout layout;
  layout.Build(Engine::Current().Service<FontLibrary>(), CharStatusUI::LevelText(1234567890),
               theme::StyleOf(kStatusLevelRole));
  painter.DrawText(layout, Affine::Scaling(Vec2(painter.PixelScale())));
  TextStyle style = theme::StyleOf(TextRole::Value);
  for (const float size : {kDamageSize, kCriticalDamageSize, kCriticalSize, kDodgeSize, kHealSize}) {
    style.size = size;
    layout.Build(Engine::Current().Service<FontLibrary>(), text, style);
    for (const float zoom : {1.0f, kNumberPop}) {
      painter.DrawText(layout, Affine::Scaling(Vec2(painter.PixelScale() * zoom)));
    }
  }
}

}  // namespace

std::vector<std::function<void(Painter&)>> FightView::Rehearsal(const ConfigLookups& config, const Cast& cast) {
  // A field of the design's height at the reference scale; a taller one sees more at the same scale.
  constexpr float kFieldPixelsPerUnit = kDesignHeight / (2 * kHalfHeight);
  const auto perUnit = [](const Painter& painter) { return kFieldPixelsPerUnit * painter.PixelScale(); };
  std::vector<std::function<void(Painter&)>> steps;
  const auto character = [&](bool isPlayer, int resId, float modelScale) {
    steps.emplace_back(
        [=](Painter& painter) { FightCharControl::Rehearse(painter, isPlayer, resId, modelScale, perUnit(painter)); });
  };
  std::set<int> heroes, monsters, faces, settings;
  // Each icon with the side at which it shows.
  std::vector<std::pair<std::string, float>> icons{{"fight/fx/item", kItem},
                                                   {"sprites/ui/icon/star", kStatusSkillIcon}};
  for (const int heroResId : cast.heroResIds) {
    const HeroCharacterConfig* hero = config.GetHeroCharConfig(heroResId);
    if (!hero || !heroes.insert(heroResId).second) continue;
    character(true, static_cast<int>(hero->HeroID), hero->Stats.ModelScale);
    const std::string overlay = FightCharFx::RigPath(true, static_cast<int>(hero->HeroID));
    const float modelScale = hero->Stats.ModelScale;
    steps.emplace_back([=](Painter& painter) { RehearseRig(painter, overlay, modelScale, perUnit(painter)); });
    hero->ForEachHeroSkill([&](const HeroFightSkillConfig& skill) {
      icons.emplace_back(GameResources::SkillIconPath(skill.UniqNumber), kStatusSkillIcon);
    });
  }
  // What monsters drop.
  config.ForEachHeroChar([&](const HeroCharacterConfig& hero) {
    icons.emplace_back(FormatText("sprites/hero/hero{0:000}s", static_cast<int>(hero.HeroID)), kSoulStone);
    icons.emplace_back(FormatText("sprites/hero/hero{0:000}r", static_cast<int>(hero.HeroID)), kSoulStone);
  });
  config.ForEachHeroPartsConsumableItem([&](const ConsumableItemConfig& item) {
    icons.emplace_back(FormatText("sprites/consum_items/{0:00000}", item.ItemNumber), kItem);
  });
  steps.emplace_back([=](Painter& painter) {
    for (const std::string_view kind : kEffectRigKinds) {
      RehearseRig(painter, fmt::format("fight/fx/{}", kind), 1, perUnit(painter));
    }
  });
  steps.emplace_back([icons](Painter& painter) {
    for (const auto& [icon, side] : icons) RehearseIcon(painter, icon, side);
    for (const std::string_view possession : kPossessions) {
      RehearseIcon(painter, possession, possession == kPossessions[1] ? kJewel : kCoin);
      RehearseZoomed(painter, possession, kCounterZooms);
    }
    for (const std::string_view effect : kEffects) RehearseZoomed(painter, effect, kEffectZooms);
    for (const std::string_view piece : kLaterPieces) RehearseZoomed(painter, piece, kAtRest);
    RehearseIcon(painter, kClock, kClockSide);
    RehearseNumbers(painter);
  });
  for (const DungeonMonsterConfig* row : cast.waves) {
    for (const int id : {row->MonsterId, row->Monster2Id}) {
      const MonsterCharConfig* monster = id > 0 ? config.GetMonsterConfigWithId(id) : nullptr;
      if (monster && monsters.insert(monster->Id).second) character(false, monster->ResId, monster->Stats.ModelScale);
    }
    // The stage's progress shows the face of its boss, from the stage change on.
    const MonsterCharConfig* boss =
        row->TypeMonster == FightCharacterType::BossMonster ? config.GetMonsterConfigWithId(row->MonsterId) : nullptr;
    if (boss && faces.insert(boss->ResId).second) {
      const int resId = boss->ResId;
      steps.emplace_back([resId](Painter& painter) { FightMiniMapUI::RehearseFace(painter, resId); });
    }
  }
  // The layers' sizes in world units, as the background gives them in a field of the reference width: the view's,
  // and half its height for the ground and the sky; each picture appears in its layer at the size that keeps its shape.
  const Vec2 field = Vec2{kReferenceSize.x, cast.fieldHeight} / kFieldPixelsPerUnit;
  for (const int background : cast.backgrounds) {
    const FightSceneBgSetting* setting = config.FindFightSceneBg(background);
    if (!setting || !settings.insert(setting->stage).second) continue;
    // Layer 0 is the foreground, the bottom band of the ground.
    SpriteLibrary& sprites = Engine::Current().Service<SpriteLibrary>();
    const Sprite* ground = sprites.FindOptional(fmt::format("fight/bg/bg-{:03d}-001", setting->stage));
    const Sprite* front = sprites.FindOptional(fmt::format("fight/bg/bg-{:03d}-000", setting->stage));
    const float band = front && ground ? GameFieldViewBg::FrontShare(front->size, ground->size) : 1;
    for (int i = -1; i < setting->LayerCount(); ++i) {
      const std::string path = fmt::format("fight/bg/bg-{:03d}-{:03d}", setting->stage, i + 1);
      const bool still = i == setting->LayerCount() - 1;
      const Vec2 layer = i < 0             ? Vec2{field.x, field.y / 2 * band}
                         : i == 0 || still ? Vec2{field.x, field.y / 2}
                                           : field;
      steps.emplace_back([path, layer, still, perUnit](Painter& painter) {
        if (const Sprite* sprite = Engine::Current().Service<SpriteLibrary>().FindOptional(path)) {
          const Vec2 size = GameFieldViewBg::PictureSize(layer, sprite->size, still);
          painter.DrawSprite(*sprite, Affine::Scaling(Vec2(perUnit(painter))), {0, 0, size.x, size.y});
        }
      });
    }
  }
  return steps;
}

std::vector<std::function<void(Painter&)>> FightView::Rehearsal(const ConfigLookups& config, int heroResId,
                                                                int stages) {
  Cast cast;
  cast.heroResIds.push_back(heroResId);
  for (const DungeonMonsterConfig& row : config.NormalDungeonMonsterConfigs()) {
    if (row.Stage >= 1 && row.Stage <= stages) cast.waves.push_back(&row);
  }
  for (int stage = 1; stage <= stages; ++stage) cast.backgrounds.push_back(stage);
  return Rehearsal(config, cast);
}

void FightView::OnCreate() {
  fx_ = &view_.field.CreateChild("Fx").Add<FxManager>();
  SceneObject& cameraObject = view_.field.CreateChild("Camera");
  camera_ = &cameraObject.Add<Camera>(view_.field, kHalfHeight);
  // The field draws nothing until a fight starts on it.
  camera_->SetEnabled(false);
  SceneObject& background = cameraObject.CreateChild("Background");
  background.Add<WorldGroup>().depth = kBackgroundDepth;
  background_ = &background.Add<GameFieldViewBg>(*camera_);
  SceneObject& foreground = cameraObject.CreateChild("Foreground");
  foreground.Add<WorldGroup>().depth = kForegroundDepth;
  background_->SetFront(foreground);
}

void FightView::OnStart() {
  if (UIFx* effects = UIFx::Instance()) effects->AddPosProvider(*this);
}

void FightView::OnDestroy() {
  if (UIFx* effects = UIFx::Instance()) effects->RemovePosProvider(*this);
}

Vec2 FightView::WorldToFullViewport(Vec2 world) const {
  const Canvas* canvas = view_.overlay.Object().GetInParents<Canvas>();
  const Vec2 size = canvas ? canvas->Ui().Size() : Vec2{0, 0};
  if (size.x <= 0 || size.y <= 0) return {0, 0};
  const Vec2 point = camera_->WorldToCanvas(world);
  return {point.x / size.x, 1 - point.y / size.y};
}

Rect FightView::WorldToScreen(const Rect& world) const {
  const Canvas* canvas = view_.overlay.Object().GetInParents<Canvas>();
  if (!canvas || world.IsEmpty()) return {};
  const Vec2 a = WorldToCanvas(world.Min()), b = WorldToCanvas(world.Max());
  const Rect onCanvas =
      Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
  return canvas->ToScreen().Bounds(onCanvas);
}

bool FightView::GetScreenPosOf(std::string_view name, Vec2& position) const {
  constexpr std::string_view kIcon = ".icon";
  // The status anchor sits on the head; the point lies half a unit above it.
  constexpr float kAboveAnchor = 0.5f;
  for (const auto& [id, handle] : characters_) {
    const FightCharControl* control = handle.Get();
    if (!control || control->IsFree()) continue;
    const std::string& controlName = control->Object().Name();
    if (!name.starts_with(controlName)) continue;
    const std::string_view rest = name.substr(controlName.size());
    if (rest.empty()) {
      position = WorldToFullViewport(control->Object().WorldPosition());
      return true;
    }
    if (rest == kIcon) {
      position = WorldToFullViewport(control->RestingHeadPosition() + Vec2{0, kAboveAnchor});
      return true;
    }
  }
  position = {0, 0};
  return false;
}

void FightView::Init(FightViewLogic& logic) {
  logic_ = logic;
  logic.onCharStateChanged.Subscribe(this, [this](CharLogic& character, CharState previous) {
    if (previous == CharState::Prepar) return CreateCharacter(character);
    if (FightCharControl* control = CharacterOf(character.CharId())) control->OnCharStateChanged();
  });
  logic.onCharAttack.Subscribe(this, [this](CharLogic&, CharLogic& victim, const AttackInfo& attack) {
    FightCharControl* control = CharacterOf(victim.CharId());
    if (!control) return;
    control->OnCharAttackBy(attack);
    fx_->Fire(FxManager::kHitName, control->BodyPosition());
  });
  logic.onCharHpChanged.Subscribe(this, [this](CharLogic& character, int64_t delta) {
    if (FightCharControl* control = CharacterOf(character.CharId())) control->OnCharHpChanged(delta);
  });
  logic.onActionSpeedChanged.Subscribe(this, [this](CharLogic& character) {
    if (FightCharControl* control = CharacterOf(character.CharId()))
      control->SetActionSpeed(character.ActionSpeedMult());
  });
}

FightCharControl* FightView::CharacterOf(int charId) const {
  const auto found = characters_.find(charId);
  if (found == characters_.end()) return nullptr;
  FightCharControl* control = found->second.Get();
  return control && !control->IsFree() ? control : nullptr;
}

void FightView::CreateCharacter(CharLogic& logic) {
  FightCharControl* control = nullptr;
  Pool& pool = PoolOf(logic.IsPlayer());
  for (auto [it, end] = pool.equal_range(logic.ResId()); it != end && !control; it = pool.erase(it)) {
    control = it->second.Get();
  }
  if (!control) control = &view_.field.CreateChild("Fighter").Add<FightCharControl>();
  control->Object().SetActive(true);
  characters_[logic.CharId()] = control;
  control->Init(logic, *this);
  control->SetPaused(paused_);
  if (logic.IsPlayer()) PlaceCamera();
}

void FightView::UnlinkCharacterWithId(int id) {
  const auto found = characters_.find(id);
  if (found == characters_.end()) return;
  if (FightCharControl* control = found->second.Get()) control->DestroyCharControl();
  characters_.erase(id);
}

void FightView::FreeCharacter(FightCharControl& control) {
  std::erase_if(characters_, [&control](const auto& entry) { return entry.second.Get() == &control; });
  control.Object().SetActive(false);
  PoolOf(control.IsPlayer()).emplace(control.ResourceId(), control);
}

void FightView::ClearCurrentGame() {
  for (const auto& [id, control] : std::map(characters_)) {
    if (control) control->DestroyCharControl();
  }
  characters_.clear();
  camera_->SetEnabled(false);
}

void FightView::OnStartGame() {
  fx_->Pause(false);
  camera_->SetEnabled(true);
}

void FightView::SetPaused(bool paused) {
  paused_ = paused;
  fx_->Pause(paused);
  for (const auto& [id, control] : characters_) {
    if (control) control->SetPaused(paused);
  }
}

void FightView::SetupBg(int background) {
  const FightViewLogic* logic = logic_.Get();
  const FightSceneBgSetting* setting = logic ? logic->Services().Config.FindFightSceneBg(background) : nullptr;
  backgroundNumber_ = setting ? setting->stage : background;
  LateUpdate();
  background_->Init(setting);
}

bool FightView::IsOnScreen(Vec2 world) const {
  // A character counts as in view while any of it may still show: its middle within a character's reach of the edge.
  return std::abs(world.x - camera_->Object().WorldPosition().x) <
         camera_->HalfWidth() + Const_Values::CharVisibleRadius;
}

bool FightView::StandsInView(int charId) const {
  const FightCharControl* control = CharacterOf(charId);
  if (!control) return false;
  const float middle = camera_->Object().WorldPosition().x;
  const float half = camera_->HalfWidth();
  const Rect figure = control->RestingBounds();
  if (figure.IsEmpty()) return std::abs(control->Object().WorldPosition().x - middle) <= half;
  return figure.Min().x >= middle - half && figure.Max().x <= middle + half;
}

bool FightView::ShowsInView(const FightCharControl& fighter) const {
  const Rect figure = fighter.RestingBounds();
  if (figure.IsEmpty()) return IsOnScreen(fighter.Object().WorldPosition());
  const float middle = camera_->Object().WorldPosition().x;
  const float half = camera_->HalfWidth();
  return figure.Max().x > middle - half && figure.Min().x < middle + half;
}

void FightView::PlaceCamera() {
  const FightViewLogic* logic = logic_.Get();
  const CharLogic* hero = logic ? logic->GetCharacter(true, 0) : nullptr;
  if (!hero) return;
  SceneObject& cameraObject = camera_->Object();
  // The camera never looks left of the lane's start, where a run begins.
  cameraObject.position.x = std::max(hero->Position(), 0.0f) + kLookAhead;
  cameraObject.position.y = camera_->HalfHeight() * (1 - 2 * kGroundShare);
}

void FightView::LateUpdate() {
  const float fieldHeight = view_.overlay.Size().y;
  if (fieldHeight > 0) camera_->SetHalfHeight(kHalfHeight * fieldHeight / kDesignHeight);
  PlaceCamera();
  PlaceStatuses();
  StackNumbers();
  onPlaced.Fire();
}

Rect FightView::WidgetRoom(const Rect& span) const {
  Rect room = view_.overlay.CanvasBounds();
  const float middle = room.Center().y;
  for (const UiRect* cover : covers_) {
    if (!cover->Object().IsActiveInHierarchy()) continue;
    const Rect bounds = cover->CanvasBounds();
    // A widget pushed below a cover keeps a gap from it, so that the two do not read as one.
    const Rect band{bounds.x - kCoverGap, bounds.y, bounds.width + 2 * kCoverGap, bounds.height + kCoverGap};
    if (band.x >= span.Max().x || band.Max().x <= span.x) continue;
    // A row along the field's foot, such as a gold vault's time and counters, takes the room's bottom instead.
    if (band.Center().y > middle) {
      const float top = std::max(band.y, room.y);
      if (top < room.Max().y) room.height = top - room.y;
      continue;
    }
    const float bottom = std::min(band.Max().y, room.Max().y);
    if (bottom > room.y) room = {room.x, bottom, room.width, room.Max().y - bottom};
  }
  return room;
}

std::vector<CharStatusUI*> FightView::ShownStatuses() const {
  std::vector<CharStatusUI*> shown;
  for (SceneObject* child : view_.statusRoot.Object().Children()) {
    CharStatusUI* status = child->IsActive() ? child->Get<CharStatusUI>() : nullptr;
    if (status && !status->BarBounds().IsEmpty()) shown.push_back(status);
  }
  return shown;
}

namespace {

Rect Grown(const Rect& rect, float by) { return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by}; }
// Where a number or word is drawn: its box, with its outline around it, which swells with it. Numbers keep apart by
// what is drawn of them.
Rect InkBounds(const UiRect& rect) {
  const Rect box = rect.CanvasBounds();
  const Label* label = rect.Object().Get<Label>();
  const float outline = label ? label->Style().outlineWidth * std::abs(rect.Object().scale.x) : 0;
  return {box.x - outline, box.y - outline, box.width + 2 * outline, box.height + 2 * outline};
}

bool Apart(const Rect& a, const Rect& b, float gap) { return Grown(a, gap).Intersect(b).IsEmpty(); }
Rect Moved(const Rect& rect, Vec2 by) { return {rect.x + by.x, rect.y + by.y, rect.width, rect.height}; }
// From the middle of `from` to the nearest point of `to`.
float DistanceFromMiddle(const Rect& from, const Rect& to) {
  const Vec2 middle = from.Center();
  return std::hypot(std::max({to.x - middle.x, 0.0f, middle.x - to.Max().x}),
                    std::max({to.y - middle.y, 0.0f, middle.y - to.Max().y}));
}

}  // namespace

void FightView::PlaceStatuses() {
  for (SceneObject* child : view_.statusRoot.Object().Children()) {
    if (CharStatusUI* status = child->IsActive() ? child->Get<CharStatusUI>() : nullptr) status->Place();
  }
  // Fighters close together, such as a big boss at the hero's reach, would have their levels and bars touch, or one
  // put beside its face would stand by another fighter's head. The hero's stays where it is; each monster's, from the
  // left, keeps its place if that is clear of those before it and reads as its own: its middle over its own figure
  // and nearer its fighter's face than any other's, and not running on from one before it on its row, a clear gutter
  // between them. Else it goes where it is both: above its face; beside its own face, behind it first; above one
  // before it, past the column on the left when that is in the way; below the face over its own body, and lower
  // there, a step clear of the row of one before it; or, on that row, a gutter after that one (next after above its
  // face, where the field is too low for room beside it). Where nothing is both, the first place that is clear over
  // its figure, else the first that is clear, and below the one it touches when none is.
  std::vector<CharStatusUI*> statuses = ShownStatuses();
  std::ranges::stable_sort(statuses, [](const CharStatusUI* a, const CharStatusUI* b) {
    if (a->IsPlayer() != b->IsPlayer()) return a->IsPlayer();
    return a->ShownBounds().Center().x < b->ShownBounds().Center().x;
  });
  std::vector<Rect> faces;
  faces.reserve(statuses.size());
  for (const CharStatusUI* status : statuses) faces.push_back(status->FaceOrHead());
  const Rect field = view_.overlay.CanvasBounds();
  // Once the hero's are hidden, as when it has fallen and its figure still stands, the first monster's too must read
  // as its own.
  const size_t first = !statuses.empty() && statuses.front()->IsPlayer() ? 1 : 0;
  for (size_t i = first; i < statuses.size(); ++i) {
    CharStatusUI& status = *statuses[i];
    const auto before = std::span(statuses).first(i);
    // Whole on the field a little in from its sides, off its own face and apart from those placed before it; and with
    // its middle over its own figure where it must keep there.
    const Rect figure = status.KeepsOverTheFigure() ? status.FigureOnCanvas() : Rect{};
    const auto fits = [&](const Rect& at) {
      if (status.KeepsOverTheFigure() && (at.Center().x < figure.x || at.Center().x > figure.Max().x)) return false;
      const Rect room = WidgetRoom(at);
      constexpr float kSide = CharStatusUI::kSideGap - 0.5f;
      if (at.y < room.y - 0.5f || at.Max().y > room.Max().y + 0.5f || at.x < room.x + kSide ||
          at.Max().x > room.Max().x - kSide || status.CoversFace(at)) {
        return false;
      }
      return std::ranges::all_of(
          before, [&at](const CharStatusUI* other) { return Apart(at, other->ShownBounds(), kStatusApart); });
    };
    const auto readsAsOwn = [&](const Rect& at) {
      if (!status.OverOwnFigure(at, WidgetRoom(at)) || !ApartOnTheirRow(at, before)) return false;
      const float own = DistanceFromMiddle(at, faces[i]);
      for (size_t other = 0; other < faces.size(); ++other) {
        if (other != i && DistanceFromMiddle(at, faces[other]) <= own) return false;
      }
      return true;
    };
    const Rect mine = status.ShownBounds();
    if (fits(mine) && readsAsOwn(mine)) continue;
    // Right of the column on the left that a place would reach into.
    const auto pastColumn = [&](Rect at) {
      for (const UiRect* cover : covers_) {
        const Rect band = cover->CanvasBounds();
        if (cover->Object().IsActiveInHierarchy() && band.width < field.width / 2 && !Apart(at, band, kStatusApart)) {
          at.x = band.Max().x + kStatusApart;
        }
      }
      return at;
    };
    // Within the room's height there.
    const auto heldIn = [&](Rect at) {
      const Rect room = WidgetRoom(at);
      at.y = std::clamp(at.y, room.y, std::max(room.y, room.Max().y - at.height));
      return at;
    };
    // Down past every moment of its own face that it would cover.
    const auto belowTheFace = [&status](Rect at) {
      for (int pass = 0; pass < kFacePasses && status.CoversFace(at); ++pass) at.y += kStatusApart;
      return at;
    };
    const Rect face = faces[i];
    constexpr float kFaceGap = CharStatusUI::kFaceGap;
    std::vector<Rect> places{Moved(mine, {0, face.y - kFaceGap - mine.Max().y})};
    // On the row of one before it, a clear gutter after it, above its face or where it stands: in a field too low for
    // room beside a big face, next; elsewhere only once nothing off that row is left.
    const auto afterOnTheRow = [&](std::vector<Rect>& to) {
      for (const CharStatusUI* other : before) {
        const float after = other->ShownBounds().Max().x + CharStatusUI::kRowApart - mine.x;
        to.insert(to.end(), {Moved(places.front(), {after, 0}), Moved(mine, {after, 0})});
      }
    };
    if (status.KeepsOverTheFigure()) afterOnTheRow(places);
    places.insert(
        places.end(),
        {
            belowTheFace(heldIn(Moved(mine, {face.Max().x + kFaceGap - mine.x, face.y - mine.y}))),
            belowTheFace(heldIn(Moved(
                mine, {std::min(face.Max().x + kFaceGap, field.Max().x - CharStatusUI::kSideGap - mine.width) - mine.x,
                       face.y - mine.y}))),
        });
    for (const CharStatusUI* other : before) {
      const Rect there = other->ShownBounds();
      const Rect above = Moved(mine, {0, there.y - kStatusApart - mine.Max().y});
      places.insert(places.end(), {above, pastColumn(above)});
    }
    const Rect underFace =
        belowTheFace(Moved(mine, {face.Center().x - mine.Center().x, face.Max().y + kFaceGap - mine.y}));
    places.push_back(underFace);
    places.push_back(heldIn(Moved(mine, {face.x - kFaceGap - mine.Max().x, 0})));
    // Lower on its own body, a step clear of the row of one before it.
    for (const CharStatusUI* other : before) {
      places.push_back(Moved(underFace, {0, std::max(0.0f, other->ShownBounds().Max().y + mine.height - underFace.y)}));
    }
    if (!status.KeepsOverTheFigure()) afterOnTheRow(places);
    auto fitting = std::ranges::find_if(places, [&](const Rect& at) { return fits(at) && readsAsOwn(at); });
    // Where no place is all of that, one over its own figure comes before any other that fits.
    if (fitting == places.end()) {
      fitting = std::ranges::find_if(
          places, [&](const Rect& at) { return fits(at) && status.OverOwnFigure(at, WidgetRoom(at)); });
    }
    if (fitting == places.end()) fitting = std::ranges::find_if(places, fits);
    Rect to = mine;
    if (fitting != places.end()) {
      to = *fitting;
    } else if (const auto touched = std::ranges::find_if(
                   before,
                   [&mine](const CharStatusUI* other) { return !Apart(mine, other->ShownBounds(), kStatusApart); });
               touched != before.end()) {
      to = Moved(mine, {0, (*touched)->ShownBounds().Max().y + kStatusApart - mine.y});
    }
    status.Nudge(to.Min() - mine.Min());
  }
}

bool FightView::ApartOnTheirRow(const Rect& at, std::span<CharStatusUI* const> others) {
  return std::ranges::all_of(others, [&at](const CharStatusUI* other) {
    const Rect there = other->ShownBounds();
    // A step up or down of less than half the gutter still reads as one row; one over the other does not.
    constexpr float kStep = CharStatusUI::kRowApart / 2;
    const bool sameRow = at.y < there.Max().y + kStep && there.y < at.Max().y + kStep;
    const float gap = std::max(at.x - there.Max().x, there.x - at.Max().x);
    return !sameRow || gap < 0 || gap >= CharStatusUI::kRowApart;
  });
}

void FightView::StackNumbers() {
  std::erase_if(floating_, [](const FloatingNumber& number) { return !number.label; });
  // Over each fighter, from the newest number up to the oldest: each sits at its own place or above the one after it.
  std::map<const FightCharControl*, std::vector<std::pair<UiRect*, Vec2>>> stacks;
  std::map<const UiRect*, float> rose;
  for (auto number = floating_.rbegin(); number != floating_.rend(); ++number) {
    stacks[number->over].emplace_back(&number->label->Ui(), number->at);
    rose[&number->label->Ui()] = number->rose;
  }
  // Every fighter's level and bar stay readable, also under the numbers of a fighter close by, and its face seen.
  // A level and bar count as the further out that numbers keep from them, so that none reads as their label.
  constexpr float kOffStatus = kNumberOffStatus - kNumberGap;
  std::vector<Rect> labels;
  for (const CharStatusUI* status : ShownStatuses()) labels.push_back(Grown(status->ShownBounds(), kOffStatus));
  std::vector<Rect> faces;
  FaceBounds(faces);
  labels.insert(labels.end(), faces.begin(), faces.end());
  // How far up a number must go from `y` to clear every level and bar.
  const auto clearAbove = [&labels](Rect number) {
    for (size_t pass = 0; pass <= labels.size(); ++pass) {
      bool moved = false;
      for (const Rect& label : labels) {
        if (Apart(number, label, kNumberGap)) continue;
        number.y = label.y - kNumberGap - number.height;
        moved = true;
      }
      if (!moved) break;
    }
    return number.y;
  };
  // A number beside the column of buttons on the field's left keeps to the right of it, by the gap that the room left
  // below a cover keeps, so that the room above its fighter's bar is not taken for the column's.
  const auto clearBeside = [this](const Rect& number) {
    float x = number.x;
    for (const UiRect* cover : covers_) {
      const Rect band = cover->CanvasBounds();
      if (cover->Object().IsActiveInHierarchy() &&
          !Apart({x, number.y, number.width, number.height}, band, kCoverGap) &&
          band.Center().x < view_.overlay.CanvasBounds().Center().x &&
          band.width < view_.overlay.CanvasBounds().width / 2) {
        x = band.Max().x + kCoverGap + kNumberGap;
      }
    }
    return x;
  };
  // And how far down.
  const auto clearBelow = [&labels](Rect number) {
    for (size_t pass = 0; pass <= labels.size(); ++pass) {
      bool moved = false;
      for (const Rect& label : labels) {
        if (Apart(number, label, kNumberGap)) continue;
        number.y = label.Max().y + kNumberGap;
        moved = true;
      }
      if (!moved) break;
    }
    return number.y;
  };
  // A fighter that falls, or whose level and bar go, under numbers still rising keeps them rising from where its bar
  // last stood: brought back to their first places, they would drop onto the fallen figure.
  std::set<const FightCharControl*> barShown;
  for (const auto& [id, handle] : characters_) {
    const FightCharControl* fighter = handle.Get();
    const Rect shown = fighter && fighter->Status() ? fighter->Status()->BarBounds() : Rect{};
    if (!shown.IsEmpty()) lastBars_[fighter] = shown, barShown.insert(fighter);
  }
  std::erase_if(lastBars_,
                [&](const auto& entry) { return !barShown.contains(entry.first) && !stacks.contains(entry.first); });
  for (auto& [over, numbers] : stacks) {
    // The stack rises from above the fighter's own level and bar.
    Rect own = over->Status() ? over->Status()->BarBounds() : Rect{};
    if (const auto last = lastBars_.find(over); own.IsEmpty() && last != lastBars_.end()) own = last->second;
    const Rect bar = own.IsEmpty() ? own : Grown(own, kOffStatus);
    float top = bar.IsEmpty() ? 0 : bar.y;
    for (size_t i = 0; i < numbers.size(); ++i) {
      auto& [rect, at] = numbers[i];
      rect->MoveToCanvasPoint(at);
      Rect bounds = InkBounds(*rect);
      const Vec2 from = bounds.Min();
      if (i > 0 || !bar.IsEmpty()) bounds.y = std::min(bounds.y, top - kNumberGap - bounds.height);
      // From its place over the level and bar it rises as it fades, so that it reads as a blow, not as a label.
      bounds.y -= rose.at(rect);
      for (int pass = 0; pass < 2; ++pass) {
        bounds.x = clearBeside(bounds);
        bounds.y = clearAbove(bounds);
      }
      top = bounds.y;
      rect->MoveToCanvasPoint(at -= from - bounds.Min());
    }
    Rect span = InkBounds(*numbers.front().first);
    for (const auto& [rect, at] : numbers) {
      const Rect bounds = InkBounds(*rect);
      span = Rect::FromCorners({std::min(span.x, bounds.x), std::min(span.y, bounds.y)},
                               {std::max(span.Max().x, bounds.Max().x), std::max(span.Max().y, bounds.Max().y)});
    }
    // A stack that would rise out of the field, or under its counters, stands whole beside its fighter's bar, on the
    // side away from the column, its newest number level with the bar and the older ones rising above it, where that
    // is inside the field.
    // Judged by where the newest will have risen to, so that a stack does not leap aside halfway through its rise.
    const float riseLeft = std::max(0.0f, kDamageRise - rose.at(numbers.front().first));
    const float fieldTop = WidgetRoom(Rect::FromCorners({span.x, span.y - riseLeft}, span.Max())).y;
    if (top - riseLeft >= fieldTop) continue;
    if (!bar.IsEmpty()) {
      // The newest's place before it rose, so that beside the bar the stack still rises, up to the counters.
      const Rect newest = InkBounds(*numbers.front().first);
      const Vec2 beside{own.Max().x + kNumberOffStatus - span.x,
                        own.Max().y - newest.Max().y - rose.at(numbers.front().first)};
      const float right = view_.overlay.CanvasBounds().Max().x;
      std::vector<Rect> moved;
      for (const auto& [rect, at] : numbers) {
        Rect there = Moved(InkBounds(*rect), beside);
        there.y = std::max(there.y, WidgetRoom(there).y);
        moved.push_back(there);
      }
      // Another fighter's level, bar or face there is left to the pass below, which lifts the number past it.
      if (std::ranges::all_of(moved, [right](const Rect& there) { return there.Max().x <= right; })) {
        for (size_t i = 0; i < numbers.size(); ++i) {
          auto& [rect, at] = numbers[i];
          rect->MoveToCanvasPoint(at += moved[i].Min() - InkBounds(*rect).Min());
        }
        continue;
      }
    }
    // Else it comes down whole, below whatever level and bar it would cover.
    float down = fieldTop - top;
    if (!bar.IsEmpty() && top + down < bar.Max().y + kNumberGap) down = bar.Max().y + kNumberGap - top;
    for (size_t pass = 0; pass <= labels.size() * numbers.size(); ++pass) {
      float further = 0;
      for (auto& [rect, at] : numbers) {
        Rect bounds = InkBounds(*rect);
        bounds.y += down;
        further = std::max(further, clearBelow(bounds) - bounds.y);
      }
      if (further <= 0) break;
      down += further;
    }
    for (auto& [rect, at] : numbers) rect->MoveToCanvasPoint(at += Vec2{0, down});
  }
  // The stacks of fighters close together, or of one that falls while its numbers still rise, keep apart from one
  // another and inside the field: each number, the newest first, goes up past those already placed, or down where
  // the field's top leaves no room, and one that finds room neither way goes back to the pool.
  const Rect whole = view_.overlay.CanvasBounds();
  std::vector<Rect> placed = labels;
  const auto clear = [&placed](Rect number, bool up) {
    for (size_t pass = 0; pass <= placed.size(); ++pass) {
      bool moved = false;
      for (const Rect& other : placed) {
        if (Apart(number, other, kNumberGap)) continue;
        number.y = up ? other.y - kNumberGap - number.height : other.Max().y + kNumberGap;
        moved = true;
      }
      if (!moved) return std::optional<Rect>(number);
    }
    return std::optional<Rect>();
  };
  // The newest of all fighters' numbers goes first, so a crowded field drops the oldest, whoever they rose over.
  std::map<const UiRect*, std::pair<UiRect*, Vec2>*> stacked;
  for (auto& [over, numbers] : stacks) {
    for (auto& entry : numbers) stacked[entry.first] = &entry;
  }
  for (auto number = floating_.rbegin(); number != floating_.rend(); ++number) {
    auto& [rect, at] = *stacked.at(&number->label->Ui());
    Rect bounds = InkBounds(*rect);
    const Vec2 from = bounds.Min();
    // A little in from the field's sides, as the levels and bars keep.
    constexpr float kSide = CharStatusUI::kSideGap;
    bounds.x = std::clamp(bounds.x, whole.x + kSide, std::max(whole.x + kSide, whole.Max().x - kSide - bounds.width));
    std::optional<Rect> room = clear(bounds, true);
    if (!room || room->y < WidgetRoom(*room).y) room = clear(bounds, false);
    // The hero's number, sent down, would land on the hero's body below its level and bar: it goes instead.
    const CharStatusUI* own = number->over ? number->over->Status() : nullptr;
    const bool ontoTheHero = room && own && own->IsPlayer() && room->Max().y > own->BarBounds().Max().y + 0.5f;
    if (!room || ontoTheHero || room->Max().y > std::min(whole.Max().y, WidgetRoom(*room).Max().y)) {
      ReturnNumber(*number);
      continue;
    }
    placed.push_back(*room);
    rect->MoveToCanvasPoint(at -= from - room->Min());
  }
  std::erase_if(floating_, [](const FloatingNumber& number) { return !number.label; });
}

CharStatusUI& FightView::CreateStatus(FightCharControl& control) {
  CharStatusUI* status = nullptr;
  while (!freeStatus_.empty() && !status) {
    status = freeStatus_.back().Get();
    freeStatus_.pop_back();
  }
  if (!status) {
    const Box root = Box(view_.statusRoot).Column("Status").Floating().Anchor(0, 0).Gap(kStatusGap);
    const Box skills = root.Row("Skills").Gap(kStatusSkillGap).Height(kStatusSkillHeight);
    const Box bar = root.Row("Bar").Gap(theme::kIconGap);
    Label& level = bar.Text("Level", "", kStatusLevelRole);
    const Widget<Slider> hp = bar.Bar("Hp", BarStyle::Red).Size(kStatusBar.x, kStatusBar.y);
    status = &root.Add<CharStatusUI>(CharStatusUI::View{*hp, skills.Ui(), &level});
  }
  status->Object().SetActive(true);
  Slider& hp = *status->Object().Find("Bar/Hp")->Get<Slider>();
  hp.SetRange(0, 1);
  hp.FillImage().SetSprite(theme::SpriteOf(control.IsPlayer() ? BarStyle::Green : BarStyle::Red));
  status->Init(*camera_, control, [this](const Rect& span) { return WidgetRoom(span); });
  status->KeepOverTheFigure(levelsOverFigures_);
  return *status;
}

void FightView::FreeStatus(CharStatusUI& status) {
  status.OnFree();
  status.Object().SetActive(false);
  freeStatus_.emplace_back(status);
}

Rect FightView::HeadBounds(const FightCharControl& fighter) const {
  const float half = kHeadHalfSide * std::abs(fighter.ModelScale().y) / FightCharControl::kModelScale;
  const Vec2 head = fighter.HeadPosition();
  Vec2 low = head - Vec2{half, half}, high = head + Vec2{half, half};
  // A tall monster's face may hang well below or beside its head point: the box takes in the face itself.
  if (const std::optional<Rect> face = fighter.FaceBounds()) {
    low = {std::min(low.x, face->x), std::min(low.y, face->y)};
    high = {std::max(high.x, face->Max().x), std::max(high.y, face->Max().y)};
  }
  const Vec2 a = WorldToCanvas(low);
  const Vec2 b = WorldToCanvas(high);
  return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

void FightView::FaceBounds(std::vector<Rect>& faces, bool standingOnly) const {
  faces.clear();
  for (const auto& [id, handle] : characters_) {
    if (const FightCharControl* fighter = handle.Get();
        fighter && fighter->Object().IsActiveInHierarchy() && !(standingOnly && fighter->IsFallen())) {
      faces.push_back(HeadBounds(*fighter));
    }
  }
}

void FightView::ShowDamage(const FightCharControl& victim, int64_t amount, bool critical) {
  const Color color = victim.IsPlayer() ? theme::kBad : (critical ? theme::kGold : theme::kText);
  // Named by whom they hit and how, so that a look at the screen tells the hero's plain blows from the rest.
  ShowNumber(victim, victim.HeadPosition(), FormatText("{0}", amount), color,
             critical ? kCriticalDamageSize : kDamageSize, kDamageRise, HitJitter(),
             std::string(victim.IsPlayer() ? "Hurt" : "Damage") + (critical ? "Critical" : ""));
  if (critical)
    ShowNumber(victim, victim.HeadPosition() + Vec2{0, 0.4f}, Tr("fight/critical"), theme::kGold, kCriticalSize,
               kDamageRise, HitJitter());
}

void FightView::ShowDodge(const FightCharControl& victim) {
  ShowNumber(victim, victim.HeadPosition() + Vec2{0, 0.3f}, Tr("fight/dodge"), theme::kInfo, kDodgeSize, kDamageRise,
             HitJitter());
}

void FightView::ShowHeal(const FightCharControl& target, int64_t amount) {
  Random& random = Random::Cosmetic();
  const Vec2 jitter{random.Range(-kHealJitter, kHealJitter), -random.Range(0.0f, kHealLift)};
  ShowNumber(target, target.HeadPosition(), FormatText("+{0}", amount), theme::kGood, kHealSize, kHealRise, jitter,
             "Heal");
}

Vec2 FightView::HitJitter() { return {Random::Cosmetic().Range(-kNumberJitter, kNumberJitter), kNumberDrop}; }

void FightView::ShowNumber(const FightCharControl& over, Vec2 world, std::string text, Color color, float size,
                           float rise, Vec2 jitter, std::string name) {
  std::erase_if(floating_, [](const FloatingNumber& each) { return !each.label; });
  // The oldest over a crowded fighter goes back to the pool at once.
  const auto overThis = [&over](const FloatingNumber& each) { return each.over == &over; };
  if (static_cast<size_t>(std::ranges::count_if(floating_, overThis)) >= kMostNumbersOverOne) {
    const auto oldest = std::ranges::find_if(floating_, overThis);
    ReturnNumber(*oldest);
    floating_.erase(oldest);
  }
  Label* number = nullptr;
  while (!number && !freeNumbers_.empty()) {
    number = freeNumbers_.back().Get();
    freeNumbers_.pop_back();
  }
  if (!number) number = &*Box(view_.overlay).Text(name, "", TextRole::Value).Floating().Anchor(0, 0);
  SceneObject& object = number->Object();
  object.SetName(std::move(name));
  object.SetActive(true);
  object.MoveToFront();
  number->SetText(std::move(text));
  number->EditStyle().size = size;
  number->EditStyle().color = color;
  const Vec2 from = WorldToCanvas(world) + jitter;
  number->Ui().MoveToCanvasPoint(from);
  const int serial = ++numberSerial_;
  floating_.push_back({*number, &over, from, 0, serial});
  object.GetOrAdd<CanvasGroup>().SetAlpha(1);
  object.scale = {1, 1};
  StartRoutine(FloatNumber(serial, rise));
}

// Rises and fades on the game clock, so that it stands still while the fight's time does; meanwhile it swells to half
// as large again and settles back. Then it waits in the pool for the next hit.
Routine FightView::FloatNumber(int serial, float rise) {
  // Given back early to make room for a newer number, it may already fly for another hit.
  const auto record = [this, serial] {
    const auto found = std::ranges::find(floating_, serial, &FloatingNumber::serial);
    return found == floating_.end() || !found->label ? nullptr : &*found;
  };
  float time = 0;
  float grow = 0;
  bool growing = true;
  while (time < kNumberSeconds) {
    co_await NextFrame{};
    FloatingNumber* mine = record();
    if (!mine) co_return;
    const float dt = QORTime::DeltaTime();
    time += dt;
    const float t = Clamp01(time / kNumberSeconds);
    SceneObject& object = mine->label->Object();
    mine->rose = rise * t;
    object.GetOrAdd<CanvasGroup>().SetAlpha(1 - SmoothStep(t));
    grow += dt;
    if (growing) {
      object.scale = Vec2{1, 1} * Lerp(1.0f, kNumberPop, SmoothStep(2 * grow));
      if (grow > kNumberSwellSeconds) growing = false, grow = 0;
    } else {
      object.scale = Vec2{1, 1} * Lerp(object.scale.x, 1.0f, SmoothStep(grow));
    }
  }
  if (FloatingNumber* mine = record()) ReturnNumber(*mine);
}

void FightView::ReturnNumber(FloatingNumber& number) {
  Label& label = *number.label;
  label.Object().scale = {1, 1};
  label.Object().SetActive(false);
  freeNumbers_.emplace_back(label);
  number.label = nullptr;
}

}  // namespace morvane
