// One reward line of the acquired-items popup: the reward's picture, name and "x count".
#pragma once

#include <cstdint>
#include <string>

#include "frame/context/AppContext.h"
#include "frame/resources/GameResources.h"

namespace morvane {

class Image;
class Label;
struct Sprite;

class AcquireItemBoxUI : public Component {
 public:
  AcquireItemBoxUI(Label& itemName, Label& itemCount, Image& itemIcon)
      : itemName_(&itemName), itemCount_(&itemCount), itemIcon_(&itemIcon) {}

  static AcquireItemBoxUI& Build(SceneObject& parent);

  // Works for any reward with TypeId, Identity and Count. Data can be replaced by another config
  // type that offers GetRewardItemName with the same arguments.
  template <class Reward, class Data = GameData>
  void InitBoxUI(const Reward& reward) {
    const Data* data = AppContext::GameConfigData<Data>();
    GameResources* resources = AppContext::Resources();
    // Missing resources leave the row without a picture and missing data leaves the name empty;
    // the count is shown either way.
    Show(resources ? resources->GetRewardItemImage(reward.TypeId, reward.Identity) : nullptr,
         data ? data->GetRewardItemName(reward.TypeId, reward.Identity) : std::string(), reward.Count);
  }

 protected:
  void OnDisable() override;

 private:
  void Show(const Sprite* icon, const std::string& name, int64_t count);

  // Widgets of the row itself, set once from references and not owned here.
  Label* itemName_;
  Label* itemCount_;
  Image* itemIcon_;
};

}  // namespace morvane
