/*
 * Builds a reward row whose component keeps pointers to the three widgets it fills.
 */
#include "frame/ui/popups/AcquireItemBoxUI.h"

#include "engine/base/TextFormat.h"
#include "frame/layout/Box.h"

namespace morvane {

AcquireItemBoxUI& AcquireItemBoxUI::Build(SceneObject& parent) {
  const Box row = Box(parent).Panel("AcquireItemBox", PanelStyle::Card).AsRow();
  Image& icon = row.Icon("Icon", "", theme::kGoodsIcon);
  Label& name = row.Text("Name", "", TextRole::Heading).Left().Grow();
  Label& count = row.Text("Count", "", TextRole::Value).Right();
  return row.Add<AcquireItemBoxUI>(name, count, icon);
}

void AcquireItemBoxUI::Show(const Sprite* icon, const std::string& name, int64_t count) {
  itemIcon_->SetSprite(icon);
  itemName_->SetText(name);
  itemCount_->SetText(FormatText("x {0:N0}", count));
}

// Drops the picture when the row goes off, so that it does not come back with the previous
// reward's. The cast picks the pointer overload, as SetSprite also takes a name.
void AcquireItemBoxUI::OnDisable() { itemIcon_->SetSprite(static_cast<const Sprite*>(nullptr)); }

}  // namespace morvane
