// The popup that shows what a claim gave: a title and one box per reward. There is one in a scene, made on first use
// under the scene's popup canvas and reused; it closes itself after its display time, and a second opening while it
// is up is dropped. While it is up, and not yet fading out, it takes the back key, which closes it early and goes no
// further.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/enums/QORRewardInfo.h"
#include "engine/scene/SceneObject.h"
#include "frame/resources/InHierarchyTemplateUtil.h"
#include "frame/ui/popups/BackKeyTaker.h"

namespace morvane {

class AcquireItemBoxUI;
class CanvasGroup;
class Label;

class AcquireItemWildPopupUI : public Component, public BackKeyTaker {
 public:
  static constexpr const char* kTemplate = "prefabs/ui/AcquireItemWildPopupUI";
  static constexpr const char* kName = "AcquireItemWildPopupUI";
  static constexpr float kFadeSeconds = 0.8f;

  struct View {
    Label& title;
    SceneObject& mainView;
    SceneObject& itemView;
    // The hidden model of the reward boxes, laid out in the item view.
    AcquireItemBoxUI& boxTemplate;
  };

  static SceneObject& Build(SceneObject& parent);
  // Nothing when the scene has no popup canvas.
  static AcquireItemWildPopupUI* OpenUI(const std::string& title, float seconds, const QORRewardInfo& reward);
  static AcquireItemWildPopupUI* OpenUI(const std::string& title, float seconds,
                                        const std::vector<QORRewardInfo>& rewards);

  explicit AcquireItemWildPopupUI(View view);

  void Open(const std::string& title, float seconds, const std::vector<QORRewardInfo>& rewards);
  bool IsShown() const { return Object().IsActive(); }
  bool OnBackKey() override;

 private:
  Routine CloseAfter(float seconds);
  Routine FadeOut();

  View view_;
  InHierarchyTemplateUtil<AcquireItemBoxUI> boxes_;
  RoutineHandle close_;
  bool closing_ = false;
};

}  // namespace morvane
