/*
 * Finds a picture by its path and reads just enough of the file to learn its size, slice margins
 * and pivot. LoadSprite tries the .svg and then the .png, and FindOptional hands it to the cache
 * as the loader. Find goes the same way and adds a report when a path that is not empty gives
 * nothing.
 */
#include "engine/gfx/SpriteLibrary.h"

#include <array>
#include <cctype>
#include <charconv>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace morvane {
namespace {

constexpr float kLargestSpriteSide = 8192;

// Up to four numbers from an attribute of an opening tag; those that are not there stay `absent`.
std::array<float, 4> ReadSvgNumbers(std::string_view tag, std::string_view name, float absent = 0) {
  std::array<float, 4> numbers{absent, absent, absent, absent};
  const std::string assignment = std::string(name) + "=";
  // A match must follow white space, so that looking for width passes over stroke-width.
  size_t at = tag.find(assignment);
  while (at != tag.npos && !std::isspace(static_cast<unsigned char>(tag[at - 1]))) at = tag.find(assignment, at + 1);
  if (at == tag.npos) return numbers;

  const char* const end = tag.data() + tag.size();
  // The extra 1 steps over the opening quote.
  const char* next = tag.data() + std::min(tag.size(), at + assignment.size() + 1);
  for (float& number : numbers) {
    while (next < end && (*next == ' ' || *next == ',')) ++next;
    const auto [rest, error] = std::from_chars(next, end, number);
    // A failed parse leaves the number as it was, so it keeps `absent`.
    if (error != std::errc{}) break;
    next = rest;
  }
  return numbers;
}

bool DescribeSvg(std::string_view text, Sprite& sprite) {
  const size_t begin = text.find("<svg");
  if (begin == text.npos || text.find("</svg>") == text.npos) return false;
  const std::string_view tag = text.substr(begin, text.find('>', begin) - begin);

  const auto viewBox = ReadSvgNumbers(tag, "viewBox");
  // Without width and height, viewBox="0 0 64 32" gives 64 by 32.
  sprite.size = {ReadSvgNumbers(tag, "width", viewBox[2])[0], ReadSvgNumbers(tag, "height", viewBox[3])[0]};
  const auto slice = ReadSvgNumbers(tag, "data-slice");
  sprite.border = {slice[0], slice[1], slice[2], slice[3]};
  const auto pivot = ReadSvgNumbers(tag, "data-pivot", NAN);
  // Both numbers must be there, or the pivot stays in the middle. On a 64 by 32 picture, "16 32"
  // becomes 0.25, 1.
  if (!std::isnan(pivot[1])) sprite.pivot = Vec2{pivot[0], pivot[1]} / sprite.size;
  return true;
}

bool DescribePng(std::string_view bytes, Sprite& sprite) {
  constexpr size_t kWidthAt = 16, kHeightAt = 20;
  if (!bytes.starts_with("\x89PNG") || bytes.size() < kHeightAt + 4) return false;
  const auto bigEndian = [&](size_t at) {
    uint32_t value = 0;
    // The cast stops bytes from 0x80 up from being sign-extended. The bytes 0, 0, 1, 44 give 256 +
    // 44 = 300.
    for (const char byte : bytes.substr(at, 4)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
  };
  sprite.size = Vec2(bigEndian(kWidthAt), bigEndian(kHeightAt));
  sprite.isVector = false;
  return true;
}

std::unique_ptr<Sprite> LoadSprite(const std::string& root, std::string_view path) {
  for (const auto& [extension, describe] : {std::pair{".svg", &DescribeSvg}, {".png", &DescribePng}}) {
    // Each attempt starts from a new Sprite, so a rejected .svg leaves nothing behind in the
    // .png's description.
    auto sprite = std::make_unique<Sprite>();
    sprite->path = path;
    sprite->file = root + "/" + sprite->path + extension;
    sprite->key = std::hash<std::string>{}(sprite->file);
    const auto bytes = ReadWholeFile(sprite->file);
    if (!bytes || !describe(*bytes, *sprite)) continue;
    // The comparisons also turn down NaN and infinity.
    const auto isUsable = [](float side) { return side >= 1 && side <= kLargestSpriteSide; };
    if (isUsable(sprite->size.x) && isUsable(sprite->size.y)) return sprite;
  }
  return nullptr;
}

}  // namespace

SpriteLibrary::SpriteLibrary() : root_(AssetRoot()) {}
SpriteLibrary::SpriteLibrary(std::string root) : root_(std::move(root)) {}

const Sprite* SpriteLibrary::Find(std::string_view path) {
  const Sprite* sprite = FindOptional(path);
  if (!sprite && !path.empty()) ReportMissing("sprite", path);
  return sprite;
}

const Sprite* SpriteLibrary::FindOptional(std::string_view path) {
  return sprites_.Find(path, [&] { return LoadSprite(root_, path); });
}

}  // namespace morvane
