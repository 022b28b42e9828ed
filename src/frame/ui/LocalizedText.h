// A label's fixed translated text, by its key: shown when the label is first shown and again after every load of the
// translation table, so that open screens follow a reload. Once the screen writes a text of its own into the label,
// the label is the screen's and keeps what it was given.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace morvane {

class Image;
class Label;

class LocalizedText : public Component {
 public:
  // With no key, the label's text as it stands is the key.
  explicit LocalizedText(std::string localizedKey = {}) : localizedKey_(std::move(localizedKey)) {}

  const std::string& Key() const { return localizedKey_; }
  void OnChangeLanguage();

 protected:
  void OnCreate() override;
  void OnStart() override { OnChangeLanguage(); }

 private:
  Label* textObject_ = nullptr;
  std::string localizedKey_;
  // The text last put into the label from the table.
  std::string shown_;
};

// A picture that exists once per language: `assetFilePath` followed by the language's name, or by "English" when
// the language has none. It is put into the image when it is first shown.
class LocalizedSprite : public Component {
 public:
  explicit LocalizedSprite(std::string assetFilePath) : assetFilePath_(std::move(assetFilePath)) {}

  void OnChangeLanguage();
  // The path of the picture to show, or empty when there is none.
  static std::string PathFor(std::string_view assetFilePath, std::string_view language);

 protected:
  void OnStart() override { OnChangeLanguage(); }

 private:
  std::string assetFilePath_;
};

}  // namespace morvane
