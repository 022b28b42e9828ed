#include "lobby/CurrencyBar.h"

#include "engine/base/TextFormat.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Label.h"
#include "lobby/LobbyPages.h"
#include "net/client/IUserPossessionContext.h"

namespace morvane {

void CurrencyBar::OnEnable() {
  // The subscription goes with this component; the source may be gone first after a restart.
  source_ = Engine::Current().Service<LobbyPages>().Possessions();
  if (source_) source_->OnUpdatePossessionInfo().Subscribe(this, [this] { Refresh(); });
  Refresh();
}

void CurrencyBar::Refresh() {
  for (size_t i = 0; i < kShown.size(); ++i) {
    const int amount = source_ ? source_->GetUserPossessionOf(kShown[i]) : 0;
    amounts_[i]->SetText(FormatText("{0:N0}", amount));
  }
}

}  // namespace morvane
