// Shows one reward that the player has just received: its picture, "X count" and a sentence with its name. Only its
// button closes it; the back key does not.
#pragma once

#include <cstdint>
#include <string>

#include "frame/context/AppContext.h"
#include "frame/resources/GameResources.h"
#include "frame/ui/dialogs/DialogUI.h"

namespace morvane {

class Image;
class Label;
struct Sprite;

class RewardItemPopupDialog : public DialogUI {
 public:
  // Placed in scenes under the modal stack, and opened by this name.
  static constexpr const char* kName = "RewardItemDialog";

  static SceneObject& Build(SceneObject& parent);

  // `reward` is a reward record (TypeId, Identity, Count); its name comes from the configuration service.
  template <class Reward, class Data = GameData>
  void InitRewardInfo(const Reward& reward) {
    const Data* data = AppContext::GameConfigData<Data>();
    GameResources* resources = AppContext::Resources();
    Show(resources ? resources->GetRewardItemImage(reward.TypeId, reward.Identity) : nullptr,
         data ? data->GetRewardItemName(reward.TypeId, reward.Identity) : std::string(), reward.Count);
  }

  bool UsingBlurPostEffect() const override { return true; }
  bool OnBackButtonCloseAction() override { return false; }

 protected:
  void OnCreate() override;
  void OnWillOpen() override;

 private:
  void Show(const Sprite* icon, std::string name, int64_t count);

  Image* iconImage_ = nullptr;
  Label* messageText_ = nullptr;
  Label* countText_ = nullptr;
  const Sprite* icon_ = nullptr;
  std::string name_;
  int64_t count_ = 0;
};

}  // namespace morvane
