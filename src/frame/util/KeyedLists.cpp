/*
 * Reports repeated keys for the header's templates: an indexed list throws std::invalid_argument,
 * while Indexer logs an error and carries on.
 */
#include "frame/util/KeyedLists.h"

#include <stdexcept>

#include "frame/util/Debug.h"
#include "frame/util/TypeName.h"

namespace morvane {

void ThrowDuplicateKey(const std::type_info& table, FormatArg key) {
  throw std::invalid_argument(FormatText("key is already (TyeName : {0},Key:{1})", TypeName(table), key));
}

void LogDuplicateKey(const std::type_info& index, int key) {
  Debug::LogErrorFormat("error Indexer AddValue!!!{0}={1}", TypeName(index), key);
}

}  // namespace morvane
