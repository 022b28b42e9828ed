/*
 * Runs a row of reels as one machine: starts them together, stops them one after another and
 * supplies their pictures. InitSlots has to come first, because it fills the lists that the spin,
 * stop and text calls work on and makes this object the reels' picture source.
 */
#include "lobby/gacha/GachaSlotMachineControl.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "frame/resources/GameResources.h"

namespace morvane {

bool GachaSlotMachineControl::IsStopped() const {
  return std::all_of(slots_.begin(), slots_.end(), [](const GachaSlotControl* slot) { return slot->IsStopped(); });
}

// A reel that is slowing down or settling counts as neither spinning nor stopped, so this and
// IsStopped can both be false.
bool GachaSlotMachineControl::IsSpinning() const {
  return std::any_of(slots_.begin(), slots_.end(), [](const GachaSlotControl* slot) { return slot->IsSpinning(); });
}

bool GachaSlotMachineControl::IsStoppedAt(int index) const {
  return index >= 0 && index < static_cast<int>(slots_.size()) && slots_[static_cast<size_t>(index)]->IsStopped();
}

void GachaSlotMachineControl::InitSlots() {
  // Emptying the lists first lets this run again without listing a reel twice. Reels and labels
  // are gathered separately, so a child without a label shifts the later text indexes against the
  // reel indexes.
  slots_.clear();
  texts_.clear();
  for (SceneObject* child : slotsRoot_.Children()) {
    if (GachaSlotControl* slot = child->Get<GachaSlotControl>()) {
      slot->SetContext(this);
      slots_.push_back(slot);
    }
    if (Label* text = child->GetInChildren<Label>()) texts_.push_back(text);
  }
}

void GachaSlotMachineControl::StartSpin(std::span<const GachaSlotInfo> itemList) {
  for (GachaSlotControl* slot : slots_) {
    // Open acts only on closed reels, and a fixed reel ignores StartSpin too, so it keeps its
    // picture.
    slot->Open();
    slot->StartSpin(itemList);
  }
}

void GachaSlotMachineControl::StopSpin(std::span<const GachaSlotInfo> values, float delayStopTime) {
  int order = 0;
  for (size_t b = 0; b < slots_.size(); ++b) {
    if (slots_[b]->IsClosed()) continue;
    // The server decides how many values there are; a reel without one shows an empty cell.
    const GachaSlotInfo value = b < values.size() ? values[b] : GachaSlotInfo::Cleared();
    // Values go by reel index, but stop times count only the reels that are not closed. With reel
    // 0 closed and a delay of 0.5, reel 1 takes values[1] after 1 s and reel 2 takes values[2]
    // after 1.5 s.
    slots_[b]->StopSpin(value, static_cast<float>(order) * delayStopTime + 1);
    ++order;
  }
}

void GachaSlotMachineControl::CloseSlot() {
  if (!Object().IsActiveInHierarchy()) return;
  for (GachaSlotControl* slot : slots_) slot->Close();
}

void GachaSlotMachineControl::SetTextAt(int index, const std::string& text) {
  if (index < 0 || index >= static_cast<int>(texts_.size())) return;
  Label& label = *texts_[static_cast<size_t>(index)];
  if (label.Text() == text) return;
  label.SetText(text);
  label.Object().SetActive(true);
}

void GachaSlotMachineControl::ClearText() {
  for (Label* text : texts_) text->Object().SetActive(false);
}

const Sprite* GachaSlotMachineControl::GetItemImageOf(const GachaSlotInfo& entry) {
  GameResources* resources = GameResources::Instance();
  // A null picture makes the reel disable that image, so the cell looks empty.
  if (!resources) return nullptr;
  switch (entry.TypeId) {
    case GachaSlotType::Relic: return resources->GetRelicItemImage(entry.Identity);
    case GachaSlotType::NineStone: return resources->GetNineStonItemImageForSlot(entry.Identity);
    default: return nullptr;
  }
}

}  // namespace morvane
