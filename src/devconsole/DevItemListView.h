// The console's item lists: one row per configured item with its picture, its name, the player's count and a button
// that sets the count through the server's developer operations. A list fills itself whenever it is shown and after
// every count that the server took.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "devconsole/DevView.h"

namespace morvane {

class ButtonControl;
class Image;
class Label;
struct Sprite;

class DevItemListView : public DevView {
 public:
  struct Row {
    SceneObject& root;
    Image& icon;
    Label& name;
    Label& count;
    ButtonControl& button;
  };
  using RowMaker = std::function<Row()>;
  using Done = std::function<void()>;

  // One item of the list, with how its count is set.
  struct Entry {
    int itemNumber = 0;
    const Sprite* icon = nullptr;
    std::string name;
    int count = 0;
    std::function<void(int itemNumber, int count, const Done& done)> set;
  };

  explicit DevItemListView(RowMaker makeRow) : makeRow_(std::move(makeRow)) {}

  void SetActive(bool active) override;
  void Fill();
  // The rows in use, for tests.
  int ShownRows() const { return shown_; }
  const Row& RowAt(int index) const { return rows_[index]; }

 protected:
  virtual void ForEachEntry(const std::function<void(Entry)>& action) const = 0;

 private:
  RowMaker makeRow_;
  std::vector<Row> rows_;
  int shown_ = 0;
};

// Hero-part materials, or part-making buff items: the two buttons above the list switch between them.
class DevConsumableView : public DevItemListView {
 public:
  enum class DisplayType { None, HeroParts, HeroPatsProb };

  DevConsumableView(RowMaker makeRow, ButtonControl& heroParts, ButtonControl& heroPartProb);

  void SetActive(bool active) override;
  void Show(DisplayType type);

 protected:
  void OnCreate() override;
  void ForEachEntry(const std::function<void(Entry)>& action) const override;

 private:
  ButtonControl& heroParts_;
  ButtonControl& heroPartProb_;
  DisplayType displayType_ = DisplayType::None;
};

class DevNineStoneItemView : public DevItemListView {
 public:
  using DevItemListView::DevItemListView;

 protected:
  void ForEachEntry(const std::function<void(Entry)>& action) const override;
};

class DevRelicItemView : public DevItemListView {
 public:
  using DevItemListView::DevItemListView;

 protected:
  void ForEachEntry(const std::function<void(Entry)>& action) const override;
};

}  // namespace morvane
