// The JSON tree and the binding: any text either fails with JsonError or gives a tree that writes out as text which
// reads back as the same tree; a record read from it writes out as text which reads back as the same record.
#include <cstdlib>

#include "frame/json/JsonReader.h"
#include "frame/json/JsonWriter.h"
#include "fuzz/FuzzTarget.h"
#include "net/player/UserNetDbSet.h"
#include "net/wire/Api.h"

namespace morvane::fuzz {
namespace {

void Expect(bool holds) {
  if (!holds) std::abort();
}

// Reading what was written must give the same text again: nothing is lost or changed on the way.
template <class Record>
void RoundTrip(const JsonNode& root, BindingFlags flags) {
  std::optional<Record> record;
  try {
    record = JsonReader::LoadObject<Record>(&root, flags);
  } catch (const JsonError&) {
    return;
  }
  if (!record) return;
  const std::string written = JsonWriter::WriteToString(*record, flags);
  const std::optional<Record> again = JsonReader::ReadFromString<Record>(written, flags);
  Expect(again.has_value());
  Expect(JsonWriter::WriteToString(*again, flags) == written);
}

}  // namespace

std::vector<std::string> Examples() {
  ResultGetUserDbSet login;
  login.DbSet.emplace().HeroInfos.emplace(2);
  login.DbSet->RelicItems.emplace(1);
  login.SetCode(NetTransfeErrorCode::VAILD);
  return {
      R"({"a": [1, 2.5, -3e4, true, null, "x\u00e9\ud83d\ude00"], "b": {"c": {}}, "": ""})",
      JsonWriter::WriteToString(login, BindingFlags::Public),
      JsonWriter::WriteToString(UserNetDbSet{}, BindingFlags::All),
  };
}

}  // namespace morvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvane;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  JsonNode root;
  try {
    root = JsonNode::Parse(text);
  } catch (const JsonError&) {
    return 0;
  }
  const std::string written = root.ToString();
  fuzz::Expect(JsonNode::Parse(written).ToString() == written);

  fuzz::RoundTrip<ResultGetUserDbSet>(root, BindingFlags::Public);
  fuzz::RoundTrip<UserNetDbSet>(root, BindingFlags::All);
  return 0;
}
