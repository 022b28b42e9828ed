/*
 * Shows one log entry in a row that switches between a folded and an unfolded height. The row
 * keeps its own copy of the entry, so a tap can rebuild either text without asking the log
 * history. OnCreate has to run before SetEntry or OnTap, because it records the size that folding
 * restores.
 */
#include "devconsole/DevLogHistoryPieceUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "frame/ui/ButtonControl.h"

namespace morvane {

namespace {
// Room below the whole trace of an unfolded row.
constexpr float kExpandedMargin = 30;
}  // namespace

// "a\nb" gives "a", while "a" alone and "\nb" both give an empty text.
std::string DevLogHistoryPieceUI::ShortTrace(const std::string& stackTrace) {
  const size_t lineEnd = stackTrace.find('\n');
  if (stackTrace.empty() || lineEnd == std::string::npos || lineEnd == 0) return "";
  return stackTrace.substr(0, lineEnd);
}

const char* DevLogHistoryPieceUI::IconOf(LogLevel type) {
  switch (type) {
    case LogLevel::Error: return "sprites/ui/icon/close";
    case LogLevel::Warning: return "sprites/ui/icon/alert";
    case LogLevel::Info: return "sprites/ui/icon/help";
  }
  return "";
}

void DevLogHistoryPieceUI::OnCreate() {
  orgSizeDelta_ = view_.rect.Style().size;
  view_.buttonArea.action = [this] { OnTap(); };
}

void DevLogHistoryPieceUI::SetEntry(const LogHistory::Entry& entry) {
  logEntry_ = entry;
  // A reused row may have been unfolded for its last entry.
  isActive_ = false;
  view_.title.SetText(entry.condition);
  view_.message.SetText(ShortTrace(entry.stackTrace));
  view_.rect.SetSize(orgSizeDelta_);
  view_.icon.SetSprite(std::string_view(IconOf(entry.type)));
  view_.buttonArea.SetInteractable(true);
}

void DevLogHistoryPieceUI::Disable() {
  // OnTap checks for an entry, so even a direct call does nothing on an emptied row.
  logEntry_.reset();
  view_.title.SetText("");
  view_.message.SetText("");
  view_.buttonArea.SetInteractable(false);
}

void DevLogHistoryPieceUI::OnTap() {
  if (!logEntry_) return;
  if (!isActive_) {
    view_.message.SetText(logEntry_->stackTrace);
    // The whole trace is set before this, so that the automatic height is measured for the long
    // text and not for the folded one.
    view_.rect.SetSize({orgSizeDelta_.x, LayoutStyle::kAuto});
    const float fitted = view_.rect.Size().y + kExpandedMargin;
    // Unfolding never makes a row shorter: with an original height of 80, a measured 40 plus the
    // margin gives 70 and the row stays at 80, while 200 gives 230.
    view_.rect.SetSize({orgSizeDelta_.x, std::max(fitted, orgSizeDelta_.y)});
  } else {
    view_.message.SetText(ShortTrace(logEntry_->stackTrace));
    view_.rect.SetSize(orgSizeDelta_);
  }
  isActive_ = !isActive_;
}

}  // namespace morvane
