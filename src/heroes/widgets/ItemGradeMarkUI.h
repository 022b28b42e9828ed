// An item's grade as that many copies of one mark, from 1 (Normal) to 6 (Legend), optionally greyed. Any other grade
// hides the widget, and hiding it forgets the grade, so that showing the same grade again draws it anew.
#pragma once

#include <vector>

#include "config/enums/Enums.h"
#include "engine/ui/Image.h"
#include "frame/layout/Box.h"

namespace morvane {

class ItemGradeMarkUI : public Component {
 public:
  static constexpr int kNoGrade = 7;

  // A row of marks of the given size.
  static ItemGradeMarkUI& Build(const BoxParent& parent, float markSize = theme::kGradeMark,
                                std::string name = "GradeMark");

  int Position() const { return position_; }
  void SetPosition(int position);
  void SetPosition(ItemGradePosition grade) { SetPosition(static_cast<int>(grade)); }
  bool Visibility() const;
  void SetVisibility(bool visible);
  void SetDissalbeImageEf(bool greyed);
  // Nothing outside 1 to 6.
  void SetGradePosition(int position);
  void SetAlpha(float alpha);

  // The marks shown, and the copies made of the template so far.
  int ShownMarks() const;
  int MadeMarks() const { return static_cast<int>(marks_.size()) - 1; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float markSize_ = 22;
  // The first is the template, which stays hidden.
  std::vector<Handle<Image>> marks_;
  int position_ = kNoGrade;
  bool greyed_ = false;
};

}  // namespace morvane
