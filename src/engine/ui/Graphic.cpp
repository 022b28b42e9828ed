/*
 * Tells whether a graphic looks grey, from its own paint or from a greyed rectangle on its object
 * or an ancestor.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"

namespace morvane {

bool Graphic::IsGrey() const {
  if (paint_.grey > 0) return true;
  for (const SceneObject* object = &Object(); object; object = object->Parent()) {
    if (object->Ui() && object->Ui()->greyed) return true;
  }
  return false;
}

}  // namespace morvane
