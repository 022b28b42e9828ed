/*
 * Lays out one skill row and keeps it in step with the player's record. InitSkillConfig picks the
 * hero and skill and must run before UpdateView, which paints the row from Config, the fight entry
 * and the record read afresh from the client. A press on the price button goes through
 * OnClickLevelUp to the owner's OnLevelUpAction; nothing here changes the skill's level. Once the
 * level has risen, OnFireLevelUp plays the burst and repaints.
 */
#include "heroes/hero/HeroSkillInfoSlotUI.h"

#include "config/GameData.h"
#include "config/characters/CharacterConfigs.h"
#include "config/characters/LevelUpCost.h"
#include "config/characters/SkillConfigs.h"
#include "engine/base/TextFormat.h"
#include "frame/data/Translations.h"
#include "frame/layout/Theme.h"
#include "frame/ui/anim/AniUtil.h"
#include "heroes/hero/HeroStats.h"
#include "heroes/model/HeroScreenServices.h"
#include "heroes/model/ItemSprites.h"
#include "heroes/widgets/PriceButton.h"
#include "net/client/NetClientLogic.h"
#include "net/player/HeroRecords.h"

namespace morvane {

HeroSkillInfoSlotUI& HeroSkillInfoSlotUI::Build(const BoxParent& parent, int index) {
  const Widget<Image> row = parent.Panel(FormatText("Skill{0}", index), PanelStyle::Card).AsRow().Gap(theme::kGap);
  const Widget<Image> back = row.Icon("IconImage", theme::kRounded, theme::kSkillFrame).Tint(theme::kWell);
  Image& icon = *back.Icon("Icon", "", theme::kSkillIcon).Anchor(0.5f, 0.5f);
  // Floats over the icon and stays inactive until OnFireLevelUp switches it on.
  Image& effect = *back.Picture("LevelUpEf", ItemSprites::Burst(), Image::Fit::Contain).Floating();
  effect.Object().SetActive(false);
  const Box texts = row.Column("View").Grow().Gap(theme::kLineGap);
  Label& name = *texts.Text("Name", "", TextRole::Heading).Left();
  Label& desc = *texts.Text("Desc", "", TextRole::Caption).Left().Wrap();
  PriceUnitButton& levelUp = BuildPriceButton(row, "LevelUpBtn", ButtonStyle::Positive, Tr("main/page/hero/skill up"));
  levelUp.Object().Ui()->EditStyle().size.x = 170;
  return row.Add<HeroSkillInfoSlotUI>(View{*row, icon, *back, name, desc, levelUp, effect});
}

void HeroSkillInfoSlotUI::OnCreate() {
  view_.levelUp.action = [this] { OnClickLevelUp(); };
}

// Keeps the entry as a pointer, not a copy, and UpdateView reads it on every repaint, so the entry
// must stay in place as long as the row shows it.
void HeroSkillInfoSlotUI::InitSkillConfig(int hero, int skillIndex, const FightSkillEntry* entry) {
  HeroSkillIndex = skillIndex;
  entry_ = entry;
  hero_ = hero;
  // Cleared before the lookups, so a row reused for a hero without configuration is hidden by the
  // next UpdateView instead of showing the earlier skill.
  Config = nullptr;
  const GameData* data = Data();
  const HeroCharacterConfig* heroConfig = data ? data->GetHeroCharConfig(hero) : nullptr;
  if (!heroConfig) return;
  if (const HeroFightSkillConfig* skill = heroConfig->GetSkillAt(skillIndex);
      skill && skill->SkillIndex == skillIndex) {
    HeroSkillUniqNumber = skill->UniqNumber;
    Config = data->GetHeroSkillConfig(HeroSkillUniqNumber);
  }
  view_.icon.SetSprite(ItemSprites::Skill(HeroSkillUniqNumber));
}

// Looks the record up on each call, so a new level shows without another InitSkillConfig. A
// missing client or record counts as level 0.
int HeroSkillInfoSlotUI::Level() const {
  const NetClientLogic* net = Net();
  return HeroSkillLevel(net ? net->GetHeroCharInfo(hero_) : nullptr, HeroSkillIndex);
}

void HeroSkillInfoSlotUI::UpdateView() {
  Object().SetActive(Config != nullptr);
  if (!Config || !entry_) return;
  const NetClientLogic* net = Net();
  const UserGameHeroInfo* record = net ? net->GetHeroCharInfo(hero_) : nullptr;
  // Must be set before the texts below are built, since GetSkillLevel reads the stored flag, as
  // OnClickLevelUp does later. With an unlock level of 10, a hero at level 9 leaves the skill
  // locked.
  IsSkillUnLock = record && record->HeroLevel >= Config->UnLockLevel;
  const int level = Level();
  // An unlocked skill at level 0 gets a grey icon but keeps its frame in colour; only a locked one
  // greys all three images.
  const bool dim = !IsSkillUnLock || level <= 0;
  view_.icon.SetGrey(dim);
  view_.iconBack.SetGrey(dim);
  view_.frame.SetGrey(!IsSkillUnLock);

  const std::string name = Tr(FormatText("hero/skill/name/{0}", HeroSkillUniqNumber));
  const bool levelShown = IsSkillUnLock && level < Config->MaxLevel;
  view_.levelUp.Object().SetActive(levelShown);
  if (levelShown) {
    const GameData* data = Data();
    // The cost is keyed by the level to be reached: a skill at level 3 asks for the cost of level
    // 4.
    if (const LevelUpCost* cost = data ? data->GetHeroSkillLevelUpCostInfo(level + 1) : nullptr) {
      SetPrice(view_.levelUp, cost->PriceUnit, cost->Price, IsEnableSkillLevelUp());
    }
  }
  if (IsSkillUnLock && level > 0) {
    view_.desc.SetColor(theme::kPlainText);
    view_.name.SetText(FormatText("{0} <color=#12c90e><size=20>{1}</size></color>", name, GetSkillLevel(level)));
  } else {
    view_.desc.SetColor(theme::kLocked);
    view_.name.SetText(FormatText("<color=#6b6b6b>{0}<size=20> {1}</size></color>", name, GetSkillLevel(level)));
  }
  view_.desc.SetText(entry_->DescToString(Tr(FormatText("hero/skill/fmt/{0}", HeroSkillUniqNumber))));
}

// The lock is tested first, so a locked skill names the hero level it needs whatever level is
// passed in.
std::string HeroSkillInfoSlotUI::GetSkillLevel(int level) const {
  if (!Config) return "";
  if (!IsSkillUnLock) return Tr("common/needlevel", Config->UnLockLevel);
  return level >= Config->MaxLevel ? "MAX LEVEL" : FormatText("Lv {0:N0}", level);
}

// A skill can't overtake its hero: at hero level 12 a skill of level 12 is refused even if its
// highest level is 20. The price plays no part in this answer.
bool HeroSkillInfoSlotUI::IsEnableSkillLevelUp() const {
  const NetClientLogic* net = Net();
  const UserGameHeroInfo* record = net ? net->GetHeroCharInfo(hero_) : nullptr;
  const int level = Level();
  return Config && record && level < record->HeroLevel && level < Config->MaxLevel;
}

void HeroSkillInfoSlotUI::OnClickLevelUp() {
  if (IsSkillUnLock && Config && Level() < Config->MaxLevel && OnLevelUpAction) OnLevelUpAction(*this);
}

void HeroSkillInfoSlotUI::OnFireLevelUp() {
  // The callbacks below outlive this call. Capturing this reference binds them to the image
  // itself, not to a local variable.
  Image& effect = view_.effect;
  effect.Object().SetActive(true);
  // Ends a fade still running from a quick earlier level-up, so that two routines don't drive the
  // same image.
  flash_.Stop();
  flash_ = AniUtil::StartSmoothLerp(
      *this, 0.8f, [&effect](float t) { effect.SetAlpha(1 - t); }, [&effect] { effect.Object().SetActive(false); });
  UpdateView();
}

}  // namespace morvane
