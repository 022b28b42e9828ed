/*
 * Turns the state of a running fight into a flat list of label and value lines and mirrors that
 * list onto a column of reusable labels. ShowFightDebugView stores the fight and its stone scores;
 * from then on Update collects the lines afresh through LinesOf and hands them to ShowLines, which
 * writes them one by one with SetDebugMessage. Hiding the object drops both sources, so refreshes
 * do nothing until the next show.
 */
#include "devconsole/DebugFightHeroInfo.h"

#include <array>
#include <utility>

#include "engine/base/TextFormat.h"
#include "engine/ui/Label.h"
#include "fight/FightViewLogic.h"
#include "fight/character/HeroCharLogic.h"
#include "fight/slot/FightNineStoneLogic.h"
#include "frame/layout/Theme.h"
#include "frame/ui/ButtonControl.h"

namespace morvane {
namespace {

// The order here is the order on screen: LinesOf copies the nine entries out first, whether or not
// the fight has a hero.
constexpr std::array<std::pair<const char*, NineStoneIds>, 9> kStoneLines{{
    {"드래곤스톤", NineStoneIds::King},
    {"전장의스톤1", NineStoneIds::Sword1},
    {"전장의스톤2", NineStoneIds::Sword2},
    {"전장의스톤3", NineStoneIds::Sword3},
    {"화염의스톤", NineStoneIds::Fire},
    {"물의스톤", NineStoneIds::Water},
    {"비약의스톤", NineStoneIds::Potion},
    {"대지의", NineStoneIds::Ground},
    {"어둠의스톤", NineStoneIds::Dark},
}};

}  // namespace

std::vector<DebugFightHeroInfo::Line> DebugFightHeroInfo::LinesOf(const FightViewLogic& fight,
                                                                  const IFightNineStoneLogicContext& stones) {
  std::vector<Line> lines;
  lines.reserve(kStoneLines.size());
  for (const auto& [label, id] : kStoneLines) {
    lines.push_back({label, static_cast<float>(stones.GetLineMatchScore(id))});
  }
  // Without a hero these 14 lines are left out and the monsters' lines move up, from index 23 to
  // index 9.
  if (const HeroCharLogic* hero = fight.Hero()) {
    const auto slot = static_cast<uint64_t>(hero->Abilities().SlotAttackDamage());
    const std::array<std::pair<const char*, float>, 14> heroLines{{
        {"무기데미지", static_cast<float>(hero->AttackDamage())},
        {"마법데미지", static_cast<float>(hero->MagicDamage())},
        {"무기 방어", static_cast<float>(hero->Defense())},
        {"마법 방어", static_cast<float>(hero->MagicDefense())},
        {"슬롯 데미지", static_cast<float>(slot)},
        {"공격 속도", hero->AttackTimeLength()},
        {"이동 속도", hero->MoveSpeed()},
        {"회피확률", hero->DodgeProbPer()},
        {"회피데미지", static_cast<float>(hero->DodgeDamage())},
        {"초당 HP회복양", static_cast<float>(hero->HpRechargePerSec())},
        {"몬스터HP가져오기", static_cast<float>(hero->Abilities().EnemyTakeHP())},
        {"크리티컬 확률", hero->CriticalProbPer()},
        {"크리티컬 데미지%", hero->CriticalDamagePer()},
        {"최대 HP", static_cast<float>(hero->MaxHp())},
    }};
    for (const auto& [label, value] : heroLines) lines.push_back({label, value});
  }
  int shown = 0;
  fight.ForEachCharacters(false, [&](const CharLogic& monster) {
    // The dead are skipped before counting, so the numbers stay gapless: if the first of three
    // monsters is dead, the other two are shown as 1 and 2.
    if (monster.IsDead()) return;
    ++shown;
    const std::array<std::pair<const char*, float>, 7> monsterLines{{
        {"몬스터 {0}HP", static_cast<float>(monster.MaxHp())},
        {"몬스터 {0}무기대미지", static_cast<float>(monster.AttackDamage())},
        {"몬스터 {0}마법대미지", static_cast<float>(monster.MagicDamage())},
        {"몬스터 {0}무기방버", static_cast<float>(monster.Defense())},
        {"몬스터 {0}마법방어", static_cast<float>(monster.MagicDefense())},
        {"몬스터 {0}크리티컬데미지%", monster.CriticalDamagePer()},
        {"몬스터 {0}크리티컬확률", monster.CriticalProbPer()},
    }};
    for (const auto& [label, value] : monsterLines) lines.push_back({FormatText(label, shown), value, true});
  });
  return lines;
}

void DebugFightHeroInfo::OnCreate() {
  view_.exitButton.action = [this] { Object().SetActive(false); };
}

void DebugFightHeroInfo::OnDisable() {
  fight_ = nullptr;
  stones_ = nullptr;
}

void DebugFightHeroInfo::ShowFightDebugView(FightViewLogic& fight, const IFightNineStoneLogicContext& stones) {
  Object().SetActive(true);
  fight_ = fight;
  stones_ = &stones;
  UpdateView();
}

void DebugFightHeroInfo::Update() { UpdateView(); }

void DebugFightHeroInfo::UpdateView() {
  if (!fight_ || !stones_) return;
  ShowLines(LinesOf(*fight_, *stones_));
}

void DebugFightHeroInfo::ShowLines(const std::vector<Line>& lines) {
  for (size_t i = 0; i < lines.size(); ++i) {
    SetDebugMessage(static_cast<int>(i), lines[i].label, lines[i].value, lines[i].monster);
  }
  // Surplus labels are hidden but stay in lines_ for reuse. With a hero and two monsters there are
  // 23 + 14 = 37 lines; when one monster dies, 30 remain and labels 30 to 36 are hidden.
  for (size_t i = lines.size(); i < lines_.size(); ++i) lines_[i]->Object().SetActive(false);
}

void DebugFightHeroInfo::SetDebugMessage(int index, const std::string& key, float value, bool monster) {
  while (static_cast<int>(lines_.size()) <= index) lines_.push_back(&view_.makeLine());
  Label& line = *lines_[index];
  // A shorter refresh may have hidden this label, so it is shown again before the early return
  // below.
  line.Object().SetActive(true);
  const auto remembered = preAttributes_.find(key);
  if (remembered != preAttributes_.end() && remembered->second == value) return;
  line.SetText(FormatText("{0} : {1}", key, value));
  // Set along with the text, because a label can change roles: index 9 is a hero line with a hero
  // and a monster line without one.
  line.SetColor(monster ? theme::kBad : theme::kText);
}

}  // namespace morvane
