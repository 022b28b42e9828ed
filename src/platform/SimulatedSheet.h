// The sheet that stands in for the screens of outside services (sign-in, store, ads). The local services ask through
// it; a higher layer supplies the presenter that draws it. Each request is answered exactly once.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace morvane {

enum class SheetAnswer { Accept, Cancel, Fail };

// Every text is a translation key, or is shown as it stands when the table has no such key.
struct SheetRequest {
  std::string Title;
  std::string Message;
  std::string AcceptText;
  // A line set off below the message, such as a price.
  std::string Detail = {};
  // False for a sheet that only informs: it has just the accept button.
  bool CanDecline = true;
};

class SimulatedSheet {
 public:
  using Callback = std::function<void(SheetAnswer)>;
  using Presenter = std::function<void(const SheetRequest&, Callback)>;

  void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

  // Fails at once while there is no presenter.
  void Show(const SheetRequest& request, Callback callback) const {
    if (presenter_) {
      presenter_(request, std::move(callback));
    } else {
      callback(SheetAnswer::Fail);
    }
  }

 private:
  Presenter presenter_;
};

}  // namespace morvane
