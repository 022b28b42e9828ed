// A fight on a small configuration of the test's own, with a player who owns nothing and a view that shows nothing.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfigLookups.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "fight/FightViewLogic.h"
#include "net/player/NineStoneRecords.h"
#include "tests/config/ConfigFixture.h"

namespace morvane {

// Answers every question of the fight with nothing, zero or a refusal, except for the three public
// fields, which a test sets to give the player something.
class NoPlayer final : public IFightPlayer {
 public:
  // Kinds of possession other than gold read as 0, whatever Gold is set to.
  int GetUserPossessionOf(PossessionType type) const override { return type == PossessionType::Gold ? Gold : 0; }
  const UserGameHeroInfo* GetHeroCharInfo(int) const override { return nullptr; }
  const UserTemplarsInfo* ActiveTemplars() const override { return nullptr; }
  void ForEachRelicItem(const Visitor<UserRelicItem>&) const override {}
  // Visits the stones in the order they were added; the other collections never call their
  // visitor.
  void ForEachEquipNineStoneItem(const Visitor<UserNineStoneItem>& action) const override {
    for (const UserNineStoneItem& stone : Stones) action(stone);
  }
  int GetNineStoneBonusLineScore(NineStoneIds) const override { return 0; }
  // One answer serves every level, as the arguments are ignored.
  bool IsBossLevelCompleteClear(int, int) const override { return BossLevelsCleared; }
  bool EnableAutoSpin() const override { return false; }
  void ForEachFightUsingItem(const Visitor<UserFightUsingItem>&) const override {}
  void ForEachFightBuffItem(const Visitor<UserFightBuffItem>&) const override {}
  const UserFightUsingItem* GetFightUsingItem(int) const override { return nullptr; }
  bool IsFightBuffItemValid(int) const override { return false; }
  bool UseUsingItem(int, int) override { return false; }
  bool UseBuffItem(int, int) override { return false; }
  void SwitchOffUsingItem(int) override {}
  void RemoveExpiredBuffItems() override {}
  // Shares its event with OnUpdateFightBuffItem, so a handler added through one is also reached
  // through the other.
  Event<>& OnUpdateFightUsingItem() override { return event_; }
  Event<>& OnUpdateFightBuffItem() override { return event_; }
  Event<int>& OnReChargeSpinCount() override { return spins_; }
  int GetNextRelicSlotIndex() const override { return -1; }
  bool UnlockRelicSlot(int) override { return false; }

  int Gold = 0;
  bool BossLevelsCleared = false;
  std::vector<UserNineStoneItem> Stones;

 private:
  Event<> event_;
  Event<int> spins_;
};

class NoView final : public IFightView {
 public:
  void Init(FightViewLogic&) override {}
  void OnStartGame() override {}
  void ClearCurrentGame() override {}
  void UnlinkCharacterWithId(int) override {}
  void SetupBg(int) override {}
  void SetPaused(bool) override {}
};

// Being Tracked lets the fixture itself own its log subscription.
class FightFixture : public testing::Test, public Tracked {
 protected:
  FightFixture() {
    // Subscribed in the constructor, so errors logged while a test loads its tables are collected
    // too; a test that counts later errors clears the list first. The line is a view, so its text
    // is copied into the list.
    OnLog().Subscribe(this, [this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }

  // Tables in the notation of Document.
  void Load(const std::string& tables) {
    // A failed assertion leaves only this function, so Init is not called on tables that did not
    // load.
    ASSERT_TRUE(config.Load(Document(tables))) << config.LoadingError();
    simulation.Init(view);
  }

  ConfigLookups config;
  NoPlayer player;
  IFightAchievements achievements;
  NoView view;
  // Declared after the configuration, player, achievements and view it works with, so it is built
  // after them and destroyed before them.
  FightViewLogic simulation{{config, player, achievements}};
  std::vector<std::string> errors;
};

}  // namespace morvane
