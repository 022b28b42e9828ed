// Things loaded by resource path. Each path is tried once, found or not, and what was loaded keeps its address.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace morvane {

template <class T>
class ResourceCache {
 public:
  // `load()` gives a std::unique_ptr<T>, empty on failure. A path that could leave its folder is never loaded.
  template <class Load>
  T* Find(std::string_view path, Load load) {
    if (const auto known = entries_.find(path); known != entries_.end()) return known->second.get();
    std::unique_ptr<T> loaded;
    if (!path.empty() && path.find("..") == std::string_view::npos) loaded = load();
    return entries_.emplace(path, std::move(loaded)).first->second.get();
  }

 private:
  struct Hash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  std::unordered_map<std::string, std::unique_ptr<T>, Hash, std::equal_to<>> entries_;
};

}  // namespace morvane
