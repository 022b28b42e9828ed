// An operation of the server with its record types taken off: a route, the text to send, and a handler for the text
// that comes back. This is all that the layers below the operation table need to know.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Log.h"
#include "frame/json/JsonReader.h"
#include "frame/json/JsonWriter.h"
#include "net/wire/Api.h"

namespace morvane {

// Gets nullptr when no readable reply came. The record lives for the length of the call.
template <class Result>
using ResultCallback = std::function<void(const Result*)>;

struct WireCall {
  std::string Path;
  bool Token = true;
  bool Background = false;
  int Retries = 1;
  std::string Body;
  // Gets nullptr when the request failed.
  std::function<void(const std::string*)> OnReply;
};

template <class Result>
std::optional<Result> ReadWireReply(const std::string* body, std::string_view path) {
  try {
    return body ? JsonReader::ReadFromString<Result>(*body, BindingFlags::Public) : std::nullopt;
  } catch (const JsonError&) {
    // The error's own text may quote the reply, and replies carry secrets.
    LogError("Unreadable reply from " + std::string(path));
    return std::nullopt;
  }
}

template <class Query, class Result>
WireCall MakeWireCall(const Operation<Query, Result>& operation, const std::type_identity_t<Query>& query,
                      std::type_identity_t<ResultCallback<Result>> callback) {
  const auto onReply = [path = operation.Path, callback = std::move(callback)](const std::string* body) {
    const std::optional<Result> result = ReadWireReply<Result>(body, path);
    if (callback) callback(result ? &*result : nullptr);
  };
  return {.Path = std::string(operation.Path),
          .Token = operation.Token,
          .Background = operation.Background,
          .Retries = operation.Retries,
          .Body = JsonWriter::WriteToString(query, BindingFlags::Public),
          .OnReply = onReply};
}

}  // namespace morvane
