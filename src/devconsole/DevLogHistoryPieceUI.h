// One row of the console's log history: the entry's message, the first line of its trace and an icon for its level.
// A tap shows the whole trace and grows the row to fit it; a second tap folds it back. Rows are reused, and a row
// given an entry always starts folded.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "frame/time/LogHistory.h"

namespace morvane {

class ButtonControl;
class Image;
class Label;
class UiRect;

class DevLogHistoryPieceUI : public Component {
 public:
  struct View {
    UiRect& rect;
    Image& icon;
    Label& title;
    Label& message;
    ButtonControl& buttonArea;
  };

  explicit DevLogHistoryPieceUI(View view) : view_(view) {}

  // The text before the first line break; nothing for a trace without one after its first character.
  static std::string ShortTrace(const std::string& stackTrace);
  static const char* IconOf(LogLevel type);

  void SetEntry(const LogHistory::Entry& entry);
  // Forgets the entry, empties both texts and stops taking taps.
  void Disable();
  void OnTap();
  bool IsExpanded() const { return isActive_; }
  const std::optional<LogHistory::Entry>& Entry() const { return logEntry_; }

 protected:
  void OnCreate() override;

 private:
  View view_;
  std::optional<LogHistory::Entry> logEntry_;
  bool isActive_ = false;
  Vec2 orgSizeDelta_{};
};

}  // namespace morvane
