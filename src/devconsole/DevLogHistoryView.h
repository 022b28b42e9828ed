// The console's log view: the kept log entries, oldest first, all of them or those of one level, in reused rows.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "devconsole/DevView.h"
#include "engine/base/Log.h"

namespace morvane {

class DevLogHistoryPieceUI;

class DevLogHistoryView : public DevView {
 public:
  // Makes one more row.
  explicit DevLogHistoryView(std::function<DevLogHistoryPieceUI&()> makePiece) : makePiece_(std::move(makePiece)) {}

  void SetActive(bool active) override;
  // Every entry without a level, else those of that level.
  void Show(std::optional<LogLevel> type);
  void Clear();

 private:
  void ReturnPieces();

  std::function<DevLogHistoryPieceUI&()> makePiece_;
  std::vector<DevLogHistoryPieceUI*> activePiece_;
  std::vector<DevLogHistoryPieceUI*> disablePieces_;
};

}  // namespace morvane
