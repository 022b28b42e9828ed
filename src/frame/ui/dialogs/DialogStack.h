// What the modal and the overlay stack share. Each scene has its own of both. A stack knows its dialogs by the names
// of their objects, which are its direct children: placed there inactive by the scene, or made from a template.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"

namespace morvane {

// `Dialog` is the base of the named dialogs, `Entry` what the stack holds while it is open.
template <class Self, class Dialog, class Entry>
class DialogStack : public Component {
 public:
  // The scene's stack; a scene without one gets it on a canvas of its own.
  static Self& Instance() {
    if (!Current()) {
      SceneObject& canvas = Canvas::Create(Engine::Current().SceneRoot(), Self::kName, Self::kFallbackOrder).Object();
      Self::AddTo(canvas);
    }
    return *Current();
  }
  // The scene's stack, without making one.
  static Self* Find() { return Current().Get(); }

  // How a stack made on demand is set up.
  static Self& AddTo(SceneObject& canvas) { return canvas.Add<Self>(); }

  Dialog* FindDialog(std::string_view name) const {
    const SceneObject* object = Object().Find(name);
    return object ? object->template Get<Dialog>() : nullptr;
  }

  // `beforeOpen` fills the dialog in, also when it is open already. nullptr when there is no T of that name; a dialog
  // of that name that is not a T is logged as an error.
  template <class T = Dialog>
  T* OpenDialog(std::string_view name, const std::type_identity_t<std::function<void(T&)>>& beforeOpen = {},
                std::function<void()> beforeClose = {}) {
    Dialog* found = FindDialog(name);
    T* dialog = dynamic_cast<T*>(found);
    if (found && !dialog) {
      LogError("dialog \"" + std::string(name) + "\" of " + std::string(Self::kName) + " is no " +
               ReadableTypeName(typeid(T).name()));
    }
    if (!dialog) return nullptr;
    if (beforeOpen) beforeOpen(*dialog);
    dialog->OpenDialog(std::move(beforeClose));
    return dialog;
  }

  // nullptr when the template is missing or is not a dialog of this stack; the latter is logged as an error.
  Dialog* AppendDialogUIAtTemplate(std::string_view path, std::string_view name) {
    SceneObject* copy = Engine::Current().Instantiate(path, Object());
    if (!copy) return nullptr;
    Dialog* dialog = copy->Get<Dialog>();
    copy->SetName(std::string(name));
    if (!dialog) LogError("template \"" + std::string(path) + "\" is no dialog of " + std::string(Self::kName));
    dialog ? copy->SetActive(false) : copy->Destroy();
    return dialog;
  }

  // Makes the dialog on first use and keeps it for the life of the scene.
  template <class T = Dialog>
  T* OpenDialogWithTemplate(std::string_view path, std::string_view name,
                            const std::type_identity_t<std::function<void(T&)>>& beforeOpen = {},
                            std::function<void()> beforeClose = {}) {
    if constexpr (requires { T::kTemplate; }) NoteWantedTemplate<T>();
    if (!FindDialog(name)) AppendDialogUIAtTemplate(path, name);
    return OpenDialog<T>(name, beforeOpen, std::move(beforeClose));
  }

  void CloseDialog(std::string_view name) {
    if (Dialog* dialog = FindDialog(name)) dialog->CloseDialog();
  }

  // False when nothing is open.
  bool CloseLastDialog() {
    Entry* top = CurrentDialog();
    if (top) top->CloseDialog();
    return top != nullptr;
  }

  Entry* CurrentDialog() const {
    for (size_t i = open_.size(); i-- > 0;) {
      if (open_[i].life.IsAlive()) return open_[i].entry;
    }
    return nullptr;
  }

  // True while a dialog is open, or still on the screen as it fades out after closing.
  bool IsShowingDialog() const {
    return CurrentDialog() != nullptr || std::ranges::any_of(closing_, [](const OpenEntry& closing) {
             return closing.life.IsAlive() && dynamic_cast<Component&>(*closing.entry).Object().IsActiveInHierarchy();
           });
  }

 protected:
  void OnCreate() override {
    if (!Current()) Current() = static_cast<Self*>(this);
    for (SceneObject* child : Object().Children()) {
      if (child->Get<Dialog>()) child->SetActive(false);
    }
  }

  void Push(Entry& entry) {
    std::erase_if(closing_, [&](const OpenEntry& closing) { return closing.entry == &entry; });
    open_.push_back({&entry, dynamic_cast<Component&>(entry).Token()});
  }
  // The entry is kept among the closing ones until it has faded out; those that have are dropped meanwhile.
  void Remove(const Entry& entry) {
    std::erase_if(closing_, [](const OpenEntry& closing) {
      return !closing.life.IsAlive() || !dynamic_cast<Component&>(*closing.entry).Object().IsActiveInHierarchy();
    });
    for (const OpenEntry& open : open_) {
      if (open.entry == &entry) closing_.push_back(open);
    }
    std::erase_if(open_, [&](const OpenEntry& open) { return open.entry == &entry; });
  }

 private:
  struct OpenEntry {
    Entry* entry;
    LifeToken life;
  };

  static Handle<Self>& Current() { return Engine::Current().Service<Handle<Self>>(); }

  std::vector<OpenEntry> open_;
  std::vector<OpenEntry> closing_;
};

}  // namespace morvane
