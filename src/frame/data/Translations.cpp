/*
 * Fills one map of texts from bundled files, a local copy or a download, and answers lookups from
 * it. Every load ends in LoadDocuments, which builds a new map aside and swaps it in only when all
 * its documents were read, then raises the events. A download comes back through OnDownloaded,
 * which keeps the reply as the local copy once it has loaded. Keys are stored in lower case and
 * looked up the same way.
 */
#include "frame/data/Translations.h"

#include "engine/base/Files.h"
#include "engine/scene/Engine.h"
#include "frame/data/DataFileManager.h"
#include "frame/data/ITextDownloader.h"
#include "frame/util/Debug.h"
#include "frame/util/Util.h"

namespace morvane {
namespace {

std::string LocalCopyName() { return FormatText("TranslationsData_{0}", Translations::CurrentLanguage()); }

// A row is [key, text, altText]; the alternative text wins.
void AddTranslationRow(std::unordered_map<std::string, std::string>& texts, const JsonNode& row) {
  const std::vector<JsonNode>& cells = row.children;
  if (cells.size() < 2) return;
  // The row ["Menu/Play", "Play", "Start"] stores "Start" under "menu/play"; with an empty third
  // cell it stores "Play".
  const std::string& text = cells.size() > 2 && !cells[2].text.empty() ? cells[2].text : cells[1].text;
  // A row without any text is skipped, so an earlier row's text for that key stays. Otherwise the
  // later of two rows with one key wins, across documents too.
  if (!text.empty()) texts[Util::ToLower(Util::Trim(cells[0].text))] = text;
}

}  // namespace

void TranslationsMetaData::Members(JsonMembers& m) {
  m("version", version);
  m("module version", moduleVersion);
  m("updated", updatedAt);
  m("language", language);
}

Translations::Translations() { LoadFromAssetFiles(); }

Translations& Translations::Instance() { return Engine::Current().Service<Translations>(); }

const std::string* Translations::Find(std::string_view key) const {
  // The key is lowered but not trimmed, unlike when it is stored, so a lookup with spaces around
  // the key finds nothing.
  const auto found = texts_.find(Util::ToLower(key));
  return found == texts_.end() ? nullptr : &found->second;
}

std::string Translations::GetTextValue(std::string_view key) const {
  if (const std::string* text = Find(key)) return *text;
  if (!key.empty()) ReportMissing("text", key);
  return std::string(key);
}

std::string Translations::GetTextValue(std::string_view key, std::string_view fallback) const {
  const std::string* text = Find(key);
  return text ? *text : std::string(fallback);
}

// The text lasts until the next successful load, which replaces the whole map. No event is raised
// here.
void Translations::AddData(std::string_view key, std::string text) {
  texts_[Util::ToLower(Util::Trim(key))] = std::move(text);
}

void Translations::FireOnUpdated() {
  onChangeLanguage.Fire();
  onUpdated.Fire();
}

void Translations::LoadData(std::string_view url, bool fromInternet) {
  if (!fromInternet) {
    // A missing copy reads as an empty text, which LoadFromString refuses, so a missing and an
    // unreadable copy both lead to the bundled table.
    if (!LoadFromString(DataFileManager::Instance().ReadFile(LocalCopyName()).value_or(""))) LoadFromAssetFiles();
    return;
  }
  isLoading_ = true;
  loadingError_.clear();
  Debug::LogFormat("<color=aqua>Download Translations.. {0}</color>", CurrentLanguage());
  ITextDownloader* downloader = Engine::Current().FindService<ITextDownloader>();
  if (!downloader || url.empty()) return OnDownloaded(std::nullopt);
  downloader->Download(FormatText("{0}&lang={1}", url, Util::ToLower(CurrentLanguage())),
                       Bind(this, [this](const std::optional<std::string>& reply) { OnDownloaded(reply); }));
}

void Translations::OnDownloaded(const std::optional<std::string>& reply) {
  isLoading_ = false;
  if (!reply || reply->empty()) {
    loadingError_ = "error!! no translations were received";
    return;
  }
  try {
    // Written only after the reply has loaded, so a bad reply cannot replace a good local copy. If
    // the write throws, the new texts are already in use and loadingError_ tells of the write.
    if (LoadFromString(*reply)) DataFileManager::Instance().WriteFile(LocalCopyName(), *reply);
  } catch (const std::runtime_error& error) {
    loadingError_ = error.what();
  }
}

bool Translations::LoadFromString(std::string_view text) {
  return !text.empty() && LoadDocuments(std::array{std::string(text)});
}

bool Translations::LoadFromAssetFiles() {
  std::vector<std::string> documents;
  for (const std::string& path : ListFiles(AssetPath("data/translations"), ".json")) {
    documents.push_back(ReadWholeFile(path).value_or(""));
  }
  return !documents.empty() && LoadDocuments(documents);
}

bool Translations::LoadDocuments(std::span<const std::string> documents) {
  std::unordered_map<std::string, std::string> texts;
  TranslationsMetaData header;
  try {
    for (const std::string& document : documents) {
      const JsonNode root = JsonNode::Parse(document);
      const JsonNode* rows = root.Get("translations");
      if (!rows || rows->kind != JsonNode::Kind::Array) throw JsonError("the table has no translations");
      // One header serves all documents: a later one overrides just the members it carries.
      JsonCodec::Read(root, header, BindingFlags::Public);
      for (const JsonNode& row : rows->children) AddTranslationRow(texts, row);
    }
  } catch (const JsonError& error) {
    loadingError_ = FormatText("error!! {0}", error.what());
    Debug::LogError(loadingError_);
    return false;
  }
  // Nothing above has touched the table in use. The members are all set before the events, so a
  // listener already sees the new texts and count.
  texts_ = std::move(texts);
  metaData_ = header;
  ++loadCount_;
  loadingError_.clear();
  FireOnUpdated();
  return true;
}

}  // namespace morvane
