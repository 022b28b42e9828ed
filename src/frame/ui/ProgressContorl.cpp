/*
 * Shows a count as text and as the fill of a bar.
 */
#include "frame/ui/ProgressContorl.h"

#include "engine/base/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace morvane {

void ProgressContorl::OnCreate() { defaultBarSprite_ = barImage_.GetSprite(); }

void ProgressContorl::SetProgress(int count, int max) {
  if (max < 1) {
    SetText(FormatAmount(count));
    barImage_.SetFillAmount(count < 1 ? 0 : 1);
    barImage_.SetSprite(defaultBarSprite_);
    return;
  }
  SetText(FormatText("{0:N0} / {1:N0}", count, max));
  // Without a full-bar sprite the current one stays.
  if (maxStateSprite_) barImage_.SetSprite(count >= max ? maxStateSprite_ : defaultBarSprite_);
  // The casts keep the fraction: 5 of 10 gives 0.5 where integer division gives 0.
  barImage_.SetFillAmount(static_cast<float>(count) / static_cast<float>(max));
}

void ProgressContorl::SetText(const std::string& text) {
  if (stateText_) stateText_->SetText(text);
}

}  // namespace morvane
