// The application's configuration service: the lookups of ConfigLookups, kept in the player's language, with the
// display names of rewards and the user's options. It is made before every other service. The records it hands out
// stay valid until the application ends, across reloads and restarts.
#pragma once

#include "config/ConfigLookups.h"
#include "config/client/UserGameOptionInfo.h"
#include "config/dungeons/GoldDungeonRoll.h"
#include "engine/base/Event.h"
#include "frame/base/AppContextBehaviour.h"

namespace morvane {

class GameData : public AppContextBehaviour, public ConfigLookups, public GoldDungeonRoll {
 public:
  // nullptr while the application has none.
  static GameData* Current();

  void OnStartup() override;

  void LoadTranslations(bool fromInternet = false);
  // Loads the bundled document. On failure the previous configuration stays, and LoadingError says what is wrong.
  bool LoadGameData();
  bool LoadGameData(std::string_view text);
  // A load ends within its call.
  bool IsLoading() const { return false; }

  // Call ApplyAndSaveUserGameOption after a change.
  IUserGameOptionInfo& GameOption() { return gameOption_; }
  const IUserGameOptionInfo& GameOption() const { return gameOption_; }
  void LoadUserGameOption();
  void ApplyAndSaveUserGameOption();

  // Empty for what has no name.
  static std::string GetItemGradeName(ItemGradePosition grade);
  static std::string GetNineStoneGroupName(NineStoneIds stoneId);
  // The name of a kind of reward, and that of one reward.
  static std::string GetRewardItemPositionName(RewardItemType type, int identity = 0);
  std::string GetRewardItemName(RewardItemType type, int identity) const;

  Event<> onPlayerDataSave;
  // Raised after every successful load, when the records have their texts.
  Event<> onConfigDataUpdated;

 private:
  // They would leave the records without texts.
  using ConfigLookups::Load;
  using ConfigLookups::LoadBundled;

  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdateTranslations();
  void OnConfigDataUpdated();

  UserGameOptionInfo gameOption_;
  bool started_ = false;
};

}  // namespace morvane
