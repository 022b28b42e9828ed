// Small configuration documents for the tests of this folder.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfigLookups.h"
#include "config/GameConfigs.h"
#include "engine/base/Log.h"

namespace morvane {

// The least that loads, with further top-level members added or replacing their namesakes. Single quotes stand for
// double ones.
inline std::string Document(std::string tables = {}) {
  std::string text = "{" + tables;
  for (const std::string name : {"ConfigInfo", "RelicConfigScript", "NineStoneLevelUpCost", "NormalDungeonMedalConfigs",
                                 "BossDungeonStageConfig"}) {
    if (text.find("'" + name + "'") != std::string::npos) continue;
    text += (text.size() > 1 ? ",'" : "'") + name + (name == "ConfigInfo" ? "':{'Version':2}" : "':[]");
  }
  std::ranges::replace(text, '\'', '"');
  return text + "}";
}

class ConfigFixture : public testing::Test, public Tracked {
 protected:
  ConfigFixture() {
    OnLog().Subscribe(this, [this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }

  void Load(const std::string& tables) { EXPECT_TRUE(data.Load(Document(tables))) << data.LoadingError(); }

  ConfigLookups data;
  std::vector<std::string> errors;
};

}  // namespace morvane
