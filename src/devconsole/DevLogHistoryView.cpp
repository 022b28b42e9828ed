/*
 * Lists log entries in pooled rows. A row is in either activePiece_ or disablePieces_; Show first
 * returns all active rows, then takes rows from the pool and makes a new one only when the pool is
 * empty.
 */
#include "devconsole/DevLogHistoryView.h"

#include "devconsole/DevLogHistoryPieceUI.h"
#include "frame/time/LogHistory.h"

namespace morvane {

void DevLogHistoryView::SetActive(bool active) {
  if (active) return Show(std::nullopt);
  ReturnPieces();
}

void DevLogHistoryView::ReturnPieces() {
  for (DevLogHistoryPieceUI* piece : activePiece_) {
    piece->Disable();
    piece->Object().SetActive(false);
    disablePieces_.push_back(piece);
  }
  activePiece_.clear();
}

void DevLogHistoryView::Show(std::optional<LogLevel> type) {
  ReturnPieces();
  // A copy: showing a row may itself log.
  const std::vector<LogHistory::Entry> entries = LogHistory::Instance().Entries();
  for (const LogHistory::Entry& entry : entries) {
    // Without a level the first test fails and every entry passes.
    if (type && entry.type != *type) continue;
    DevLogHistoryPieceUI* piece = nullptr;
    if (!disablePieces_.empty()) {
      piece = disablePieces_.front();
      disablePieces_.erase(disablePieces_.begin());
    } else {
      piece = &makePiece_();
    }
    piece->Object().SetActive(true);
    piece->SetEntry(entry);
    activePiece_.push_back(piece);
  }
}

void DevLogHistoryView::Clear() {
  // Rows hold their own copies of entries, so clearing the history alone would leave the old texts
  // on display.
  ReturnPieces();
  LogHistory::Instance().Clear();
}

}  // namespace morvane
