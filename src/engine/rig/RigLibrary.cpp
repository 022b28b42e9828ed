/*
 * Builds rigs from JSON the first time a path is looked up, handing the ResourceCache a loader
 * that runs a short-lived reader. The reader goes through bones, then slots, then animations,
 * because each part refers by name to earlier ones and those names become indices on the way. A
 * second file named under "motions" can add animations, which give way to the rig's own. Any
 * exception abandons the half-built rig, so callers get a complete one or nullptr.
 */
#include "engine/rig/RigLibrary.h"

#include <nlohmann/json.hpp>
#include <span>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/gfx/Markup.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/scene/Engine.h"

namespace morvane {
namespace {

using RigJson = nlohmann::json;
using RigProperty = RigTimeline::Property;

constexpr std::string_view kRigExtension = ".rig.json";
// Keeps lengths above zero. A looping animation of no length would use up no time per round in
// RigPlayer::AdvanceTrack, and so would run to its limit of rounds in a step.
constexpr float kShortestAnimation = 0.001f;

struct RigChannel {
  const char* name;
  RigProperty property;
  // How many numbers follow the time in a key. For "move" it is 2, so [0.5, 10, 20] holds x 10 and
  // y 20 at half a second; a sprite key has a name there instead.
  size_t numbers;
};

constexpr RigChannel kBoneChannels[] = {
    {"rotate", RigProperty::Rotate, 1}, {"move", RigProperty::Move, 2}, {"scale", RigProperty::Scale, 2}};
constexpr RigChannel kSlotChannels[] = {
    {"alpha", RigProperty::Alpha, 1}, {"tint", RigProperty::Tint, 3}, {"sprite", RigProperty::Sprite, 0}};
constexpr std::pair<std::string_view, RigEase> kRigEases[] = {{"linear", RigEase::Linear},
                                                              {"smooth", RigEase::Smooth},
                                                              {"in", RigEase::In},
                                                              {"out", RigEase::Out},
                                                              {"step", RigEase::Step}};

// Builds one Rig from its file. Throws on anything malformed.
class RigReader {
 public:
  RigReader(const std::string& root, SpriteLibrary& sprites, Rig& rig) : root_(root), sprites_(sprites), rig_(rig) {}

  void Read() {
    const RigJson document = ReadFile(rig_.path);
    folder_ = document.value("folder", "");
    for (const RigJson& bone : document.at("bones")) ReadBone(bone);
    for (const RigJson& slot : document.at("slots")) ReadSlot(slot);
    ReadAnimations(document);
    if (document.contains("motions")) {
      // Set only after the rig's own animations are read, so an unknown target is an error in the
      // rig's file but is skipped in the shared one.
      sharedMotions_ = true;
      ReadAnimations(ReadFile(document["motions"]));
    }
  }

 private:
  RigJson ReadFile(const std::string& path) const {
    const auto text = ReadWholeFile(root_ + "/" + path + std::string(kRigExtension));
    if (!text) throw std::runtime_error("cannot read " + path);
    return RigJson::parse(*text);
  }

  static Vec2 ReadPair(const RigJson& owner, const char* name, Vec2 absent) {
    const auto pair = owner.find(name);
    if (pair == owner.end()) return absent;
    return pair->is_number() ? Vec2(pair->get<float>()) : Vec2(pair->at(0).get<float>(), pair->at(1).get<float>());
  }

  static RigPlacement ReadPlacement(const RigJson& owner) {
    return {ReadPair(owner, "at", {0, 0}), owner.value("angle", 0.0f), ReadPair(owner, "scale", {1, 1})};
  }

  static RigEase ReadEase(const std::string& text) {
    for (const auto& [name, ease] : kRigEases) {
      if (name == text) return ease;
    }
    throw std::runtime_error("unknown ease " + text);
  }

  int RequireBone(const std::string& name) const {
    const int bone = rig_.FindBone(name);
    if (bone < 0) throw std::runtime_error("unknown bone " + name);
    return bone;
  }

  // With the folder "hero/", "arm" is looked up as "hero/arm" and "/common/arm" as "common/arm".
  // No separator is put in, so the folder has to end with its own. An empty name means a slot
  // without a picture.
  const Sprite* FindSprite(const std::string& name) const {
    if (name.empty()) return nullptr;
    return sprites_.Find(name.starts_with('/') ? name.substr(1) : folder_ + name);
  }

  void ReadBone(const RigJson& bone) {
    // The parent is sought among the bones read so far, so a file must list it before its
    // children. Parents thus have lower indices, which RigPlayer relies on to work out transforms
    // in one forward pass.
    const int parent = bone.contains("parent") ? RequireBone(bone["parent"]) : -1;
    rig_.bones.push_back({bone.at("name"), parent, ReadPlacement(bone)});
  }

  void ReadSlot(const RigJson& json) {
    const std::string spriteName = json.value("sprite", "");
    RigSlot slot{json.value("name", spriteName),
                 RequireBone(json.at("bone")),
                 FindSprite(spriteName),
                 ReadPlacement(json).ToAffine(),
                 Color::White(),
                 json.value("additive", false),
                 json.value("face", false)};
    if (slot.sprite && json.contains("pivot")) {
      const Vec2 ownPivot = slot.sprite->pivot * slot.sprite->size;
      // Moves the picture before the slot's own placement applies. A 100 by 40 sprite with its
      // pivot at (0.5, 0.5) has it at pixel (50, 20); a file pivot of (10, 20) shifts the picture
      // by (40, 0).
      slot.offset = slot.offset * Affine::Translation(ownPivot - ReadPair(json, "pivot", ownPivot));
    }
    if (json.contains("tint")) slot.color = ParseColor(json["tint"].get<std::string>()).value();
    // Multiplies the tint's own alpha: 0.5 in the tint and 0.5 here give 0.25.
    slot.color.a *= json.value("alpha", 1.0f);
    rig_.slots.push_back(std::move(slot));
  }

  void ReadAnimations(const RigJson& document) {
    // Held in a variable because items() only refers to the object; a temporary would be gone
    // before the loop ran.
    const RigJson animations = document.value("animations", RigJson::object());
    for (const auto& [name, json] : animations.items()) {
      // The first definition of a name wins, which lets a rig replace a shared animation with its
      // own.
      if (rig_.FindAnimation(name)) continue;
      RigAnimation animation{name, std::max(json.at("length").get<float>(), kShortestAnimation), {}, {}};
      ReadTimelines(json.value("bones", RigJson::object()), &Rig::FindBone, kBoneChannels, animation);
      ReadTimelines(json.value("slots", RigJson::object()), &Rig::FindSlot, kSlotChannels, animation);
      for (const RigJson& event : json.value("events", RigJson::array())) {
        // An event written past the end is moved to the end, where playback can still reach it:
        // 1.2 becomes 1 in an animation of length 1.
        animation.events.push_back({std::clamp(event.at(0).get<float>(), 0.0f, animation.length), event.at(1)});
      }
      // RigPlayer walks the events with a rising index, so they must be in time order. The stable
      // sort keeps events of equal time in file order.
      std::ranges::stable_sort(animation.events, {}, &RigEvent::time);
      rig_.animations.push_back(std::move(animation));
    }
  }

  // Serves bones and slots alike: `find` settles which list the target index belongs to, and
  // `channels` which timeline names are allowed for it.
  void ReadTimelines(const RigJson& targets, int (Rig::*find)(std::string_view) const,
                     std::span<const RigChannel> channels, RigAnimation& animation) const {
    for (const auto& [targetName, timelines] : targets.items()) {
      const int target = (rig_.*find)(targetName);
      if (target < 0 && sharedMotions_) continue;
      if (target < 0) throw std::runtime_error("unknown bone or slot " + targetName);
      for (const auto& [channelName, keys] : timelines.items()) {
        const auto channel = std::ranges::find(channels, channelName, &RigChannel::name);
        if (channel == channels.end()) throw std::runtime_error("unknown timeline " + channelName);
        RigTimeline timeline{channel->property, target, {}};
        for (const RigJson& key : keys) timeline.keys.push_back(ReadKey(key, *channel));
        std::ranges::stable_sort(timeline.keys, {}, &RigKey::time);
        // Timelines without keys are dropped, so each stored one has a key to sample.
        if (!timeline.keys.empty()) animation.timelines.push_back(std::move(timeline));
      }
    }
  }

  // Reads [time, numbers..., ease], the ease being optional: [0.5, 90, "in"] for "rotate" has
  // three entries where two are required, so the last is the ease. Sprite keys take the other
  // branch, or their name would be read as an ease.
  RigKey ReadKey(const RigJson& json, const RigChannel& channel) const {
    RigKey key{.time = json.at(0)};
    for (size_t i = 0; i < channel.numbers; ++i) key.value[i] = json.at(i + 1);
    if (channel.property == RigProperty::Sprite) {
      key.sprite = FindSprite(json.at(1));
    } else if (json.size() > channel.numbers + 1) {
      key.ease = ReadEase(json.back());
    }
    return key;
  }

  const std::string& root_;
  SpriteLibrary& sprites_;
  Rig& rig_;
  std::string folder_;
  bool sharedMotions_ = false;
};

}  // namespace

RigLibrary::RigLibrary() : RigLibrary(AssetRoot(), Engine::Current().Service<SpriteLibrary>()) {}
RigLibrary::RigLibrary(std::string root, SpriteLibrary& sprites) : root_(std::move(root)), sprites_(sprites) {}

const Rig* RigLibrary::Find(std::string_view path) {
  const Rig* rig = FindOptional(path);
  if (!rig && !path.empty()) ReportMissing("rig", path);
  return rig;
}

const Rig* RigLibrary::FindOptional(std::string_view path) {
  return rigs_.Find(path, [&]() -> std::unique_ptr<Rig> {
    auto rig = std::make_unique<Rig>();
    rig->path = path;
    // Checked ahead of reading to tell an absent rig, which is silent here, from a broken one,
    // which is logged and reported below.
    if (!FileExists(root_ + "/" + rig->path + std::string(kRigExtension))) return nullptr;
    try {
      RigReader(root_, sprites_, *rig).Read();
      return rig;
    } catch (const std::exception& error) {
      LogWarning(rig->path + ": " + error.what());
      ReportMissing("rig", path);
      return nullptr;
    }
  });
}

}  // namespace morvane
