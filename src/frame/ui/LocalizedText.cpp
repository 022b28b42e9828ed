#include "frame/ui/LocalizedText.h"

#include "engine/gfx/SpriteLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/data/Translations.h"

namespace morvane {
namespace {

constexpr std::string_view kFallbackLanguage = "English";

// Hears the table's loads once for the whole game and hands them to the localized texts of the open scenes, shown or
// hidden, so that a screen with many texts costs nothing until the table changes.
struct LocalizedTextsListener {
  LocalizedTextsListener() {
    Translations::Instance().onChangeLanguage.Add([] {
      Engine::Current().Root().ForEachInChildren<LocalizedText>([](LocalizedText& text) { text.OnChangeLanguage(); });
    });
  }
};

}  // namespace

void LocalizedText::OnCreate() {
  textObject_ = Object().Get<Label>();
  if (!textObject_) return;
  shown_ = textObject_->Text();
  if (localizedKey_.empty()) localizedKey_ = shown_;
  Engine::Current().Service<LocalizedTextsListener>();
}

void LocalizedText::OnChangeLanguage() {
  if (!textObject_ || localizedKey_.empty()) return;
  // A text that the screen wrote itself is not the table's to change.
  if (textObject_->Text() != shown_) return;
  shown_ = Translations::Instance().GetTextValue(localizedKey_);
  textObject_->SetText(shown_);
}

std::string LocalizedSprite::PathFor(std::string_view assetFilePath, std::string_view language) {
  if (assetFilePath.empty()) return {};
  SpriteLibrary& sprites = Engine::Current().Service<SpriteLibrary>();
  for (const std::string_view suffix : {language, kFallbackLanguage}) {
    std::string path = std::string(assetFilePath) + std::string(suffix);
    if (sprites.Exists(path)) return path;
  }
  return {};
}

void LocalizedSprite::OnChangeLanguage() {
  Image* image = Object().Get<Image>();
  if (!image) return;
  const std::string path = PathFor(assetFilePath_, Translations::CurrentLanguage());
  if (!path.empty()) image->SetSprite(path);
}

}  // namespace morvane
