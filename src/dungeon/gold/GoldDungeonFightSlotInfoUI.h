// The card of one gold-dungeon slot, laid over the slot's field while the slot is free: the stage's name and
// picture, the lock with its unlock count, the tickets left with a purchase button, and one entry per hero of the
// slot. A tap on a hero enters the fight through the scene, or asks for a ticket when none is left. While the slot
// fights the card is faded out and takes no touches.
#pragma once

#include <array>
#include <optional>

#include "engine/scene/Component.h"

namespace morvane {

class ButtonControl;
class CanvasGroup;
class IGoldDungeonHost;
class IGoldDungeonSceneLogicContext;
class Image;
class Label;
class UiRect;
struct FightServices;
struct GoldDungeonPlayerSlot;

class GoldDungeonFightSlotInfoUI final : public Component {
 public:
  static constexpr int kHeroEntries = 2;
  static constexpr float kFadeSeconds = 1;
  // The card's words and pictures leave in the first half of its fade, with it, so that the card never stands as an
  // empty frame over the dark field and has nothing left to lie among the fight's own once the field comes in.
  static constexpr float kContentFadeSeconds = 0.5f;

  struct HeroEntry {
    Image& icon;
    ButtonControl& button;
    CanvasGroup& levelGroup;
    Label& level;
  };

  struct View {
    CanvasGroup& group;
    Image& picture;
    Label& name;
    Label& tickets;
    ButtonControl& buyTicket;
    UiRect& lockView;
    Label& lockMessage;
    UiRect& activeView;
    std::array<HeroEntry, kHeroEntries> heroes;
    // What lies inside the frame.
    std::array<CanvasGroup*, 3> content;
  };

  struct EnterSlotInfo {
    int Index = 0;
    bool IsLock = true;
  };

  explicit GoldDungeonFightSlotInfoUI(View view) : view_(view) {}

  void Init(IGoldDungeonSceneLogicContext& context, IGoldDungeonHost& host, const FightServices& services);
  void SetSlotInfo(EnterSlotInfo info) { info_ = info; }
  int FightSlotIndex() const { return info_ ? info_->Index : -1; }
  bool IsActiveView() const { return isActiveView_; }

  void OnEnableUI();
  void OnDisableUI();
  void UpdateDungeonInfo();
  void UpdateFightHeroInfo();

 protected:
  void OnCreate() override;

 private:
  const GoldDungeonPlayerSlot* Slot() const;
  int HeroAt(int entry) const;
  void OnHeroSelectedAction(int entry);
  void OnClickBuyTicket();
  Routine FadeOut();

  View view_;
  IGoldDungeonSceneLogicContext* context_ = nullptr;
  IGoldDungeonHost* host_ = nullptr;
  const FightServices* services_ = nullptr;
  std::optional<EnterSlotInfo> info_;
  bool isActiveView_ = false;
};

}  // namespace morvane
