// The entry point of every test program. A program runs all its tests in one process, in any order, and each must see
// what it would see alone: before each test the process-wide dice are put back as a fresh process has them.

#include <gtest/gtest.h>

#include "engine/base/Random.h"

namespace {

class FreshDice final : public testing::EmptyTestEventListener {
 public:
  // Called before the test's fixture is made, so that its constructor draws from fresh dice too.
  void OnTestStart(const testing::TestInfo& /*test*/) override {
    morvane::Random::Global() = morvane::Random();
    morvane::Random::Cosmetic() = morvane::Random();
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<FreshDice>().release());
  return RUN_ALL_TESTS();
}
