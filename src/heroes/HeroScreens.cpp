/*
 * Connects the hero, relic and stone screens to the engine and the lobby. Pages are registered
 * with LobbyPages by their build functions, dialogs with the engine as templates by type. Other
 * code reaches some of these dialogs indirectly, through the relic details service or the
 * functions stored on LobbyPages, so it needs no knowledge of the dialog classes.
 */
#include "heroes/HeroScreens.h"

#include "config/GameData.h"
#include "dungeon/boss/BossDungeonHost.h"
#include "engine/scene/Engine.h"
#include "frame/context/AppContext.h"
#include "heroes/gacha/GachaPoolPopups.h"
#include "heroes/hero/HeroConsumItemDialog.h"
#include "heroes/hero/HeroOverlayDialog.h"
#include "heroes/hero/HeroPageUi.h"
#include "heroes/hero/HeroPartsItemCreateDialog.h"
#include "heroes/other/OtherUserInfoDialog.h"
#include "heroes/relic/RelicDetailInfoDialog.h"
#include "heroes/relic/RelicEquipCancelDialog.h"
#include "heroes/relic/RelicsPageUI.h"
#include "heroes/stone/NineStoneDetailDialog.h"
#include "heroes/stone/NineStoneEquipCancelDialog.h"
#include "heroes/stone/NineStoneOverlayDialog.h"
#include "heroes/stone/NineStonePageUI.h"
#include "heroes/stone/NineStoneScoreViewPopupDialog.h"
#include "heroes/templars/TemplarsDetailDialog.h"
#include "heroes/widgets/RelicLevelUpView.h"
#include "lobby/pages/LobbyPages.h"

namespace morvane {
namespace {

// Opens relic details by item number for callers that know only the interface. It holds no state
// and looks the config up on each call.
class RelicDetailsOpener final : public IRelicDetailsOpener {
 public:
  void OpenRelicDetails(int relicItemNumber) override {
    const GameData* data = AppContext::GameConfigData();
    const RelicItemConfig* config = data ? data->GetRelicItemConfig(relicItemNumber) : nullptr;
    // Without game data, or for a number that has no config, no dialog opens.
    if (!config) return;
    // The config is captured as a pointer, so it must still be there when the dialog runs this
    // setup.
    RelicDetailInfoDialog::Open([config](RelicDetailInfoDialog& dialog) {
      // No equip context is handed over: the dialog is opened from the fight only to show the
      // relic.
      dialog.InitItem(config, static_cast<IRelicItemEquipContext*>(nullptr),
                      RelicDetailInfoDialog::DisplayType::FightScene);
    });
  }
};

}  // namespace

// Has to run before a lobby page or dialog listed here is asked for. A new dialog that is opened
// by template needs its own line here.
void RegisterHeroScreens(Engine& engine) {
  LobbyPages& pages = engine.Service<LobbyPages>();
  pages.Register(LobbyPage::HerosPage, HeroPageUi::Build);
  pages.Register(LobbyPage::RelicsPage, RelicsPageUI::Build);
  pages.Register(LobbyPage::NineStonePage, NineStonePageUI::Build);
  engine.RegisterTemplate<HeroOverlayDialog>();
  engine.RegisterTemplate<NineStoneOverlayDialog>();
  engine.RegisterTemplate<NineStoneDetailDialog>();
  engine.RegisterTemplate<NineStoneEquipCancelDialog>();
  engine.RegisterTemplate<NineStoneScoreViewPopupDialog>();
  engine.RegisterTemplate<RelicDetailInfoDialog>();
  // The engine receives the opener through a unique_ptr and looks it up under the interface type,
  // not the concrete one.
  engine.Provide<IRelicDetailsOpener>(std::make_unique<RelicDetailsOpener>());
  engine.RegisterTemplate<RelicEquipCancelDialog>();
  engine.RegisterTemplate<HeroPartsItemCreateDialog>();
  engine.RegisterTemplate<HeroConsumItemDialog>();
  engine.RegisterTemplate<RelicLevelUpView>();
  engine.RegisterTemplate<OtherUserInfoDialog>();
  engine.RegisterTemplate<RelicGachaItemPopupDialog>();
  engine.RegisterTemplate<NineStoneGachaItemPopupDialog>();
  engine.RegisterTemplate<TemplarsDetailDialog>();
  // These assignments replace whatever functions the lobby held before. None of them captures
  // anything, so they depend on no object's lifetime.
  pages.showOtherPlayer = [](const NetFightOtherUserInfo& info) { OtherUserInfoDialog::Open(info); };
  pages.showRelicPool = [](bool isJewelGacha) { RelicGachaItemPopupDialog::Open(isJewelGacha); };
  pages.showStonePool = [] { NineStoneGachaItemPopupDialog::Open(); };
}

}  // namespace morvane
