// How NetClientLogic sends a query and receives its reply. Included only by its own source files.
#pragma once

#include <concepts>

#include "net/client/NetClientLogic.h"
#include "net/sync/IDataSyncProvider.h"

namespace morvane {

// A reply that can say whether it is complete: one without a list that it must carry is not.
template <class Result>
bool IsWhole(const Result& result) {
  if constexpr (requires {
                  { result.IsValid() } -> std::convertible_to<bool>;
                }) {
    return result.IsValid();
  } else {
    return true;
  }
}

// The handler gets the reply when the server accepted it and it is whole, else nullptr; without a provider it gets
// nullptr at once. Replies that come after a restart request belong to the run before and are dropped. Answers
// whether the query went out; either way the handler has been or will be called.
template <class Query, class Result, class Handler>
Dispatch NetClientLogic::Send(void (IDataSyncProvider::*operation)(const Query&, Callback<const Result*>),
                              const Query& query, Handler handler, bool showMessage) {
  if (!provider_ || isRestarting_) {
    handler(static_cast<const Result*>(nullptr));
    return Dispatch::Answered;
  }
  auto onReply = [this, handler = std::move(handler), showMessage](const Result* result) mutable {
    const bool accepted = IsValidResult(result ? std::optional(result->ErrorNum) : std::nullopt, showMessage);
    if (accepted && !IsWhole(*result)) {
      LogError("An incomplete reply was refused");
      if (showMessage) ShowMessage("error/msg/default");
    }
    handler(accepted && IsWhole(*result) ? result : nullptr);
  };
  (provider_.get()->*operation)(query, Bind(&run_, std::move(onReply)));
  return Dispatch::Sent;
}

// The common form: `apply` changes the player's state from a valid reply and gives the callback's value; an invalid
// reply changes nothing and answers false.
template <class Query, class Result, class Apply>
Dispatch NetClientLogic::Run(void (IDataSyncProvider::*operation)(const Query&, Callback<const Result*>),
                             const Query& query, Done callback, Apply apply) {
  return Send(operation, query,
              [callback = std::move(callback), apply = std::move(apply)](const Result* result) mutable {
                const bool done = result && apply(*result);
                if (callback) callback(done);
              });
}

}  // namespace morvane
