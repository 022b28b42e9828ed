// The base of a page of a PagesUI: the lobby's pages and the in-fight pages. A page is active only while its
// container is shown, and is told when it becomes or stops being the current one.
#pragma once

#include "engine/scene/Component.h"

namespace morvane {

class ButtonControl;
class CanvasGroup;

// What a page sees of its container.
class IPageUIOwner {
 public:
  virtual void ClosePages() = 0;
  virtual void FireGoHomePage() = 0;

 protected:
  ~IPageUIOwner() = default;
};

class PageUI : public Component {
 public:
  // `goHomeButton`, when given, shows the container's home page.
  explicit PageUI(ButtonControl* goHomeButton = nullptr) : goHomePageBtn_(goHomeButton) {}

  // Does nothing when both arguments are the last ones.
  virtual void OnShowPageUI(bool show, bool isCurrent);
  virtual void OnShowPage(bool /*show*/, bool /*isCurrent*/) {}
  // True when the page used the back key itself.
  virtual bool OnBackBtn() { return false; }
  // Whether the page allows going home.
  virtual bool OnFireGoHomPage() { return true; }
  void FireGoHomePage();

  void SetOwner(IPageUIOwner* owner) { owner_ = owner; }
  CanvasGroup& Canvas() const { return *canvas_; }
  int ShowPageCount() const { return showPageCount_; }
  bool IsActivePage() const { return isActivePage_; }

 protected:
  // An override must call this one.
  void OnCreate() override;

 private:
  ButtonControl* goHomePageBtn_;
  IPageUIOwner* owner_ = nullptr;
  CanvasGroup* canvas_ = nullptr;
  int showPageCount_ = 0;
  bool hasShown_ = false;
  bool preShowFlag_ = false;
  bool preActivePage_ = false;
  bool isActivePage_ = false;
};

}  // namespace morvane
