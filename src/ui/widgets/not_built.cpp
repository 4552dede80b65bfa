#include "base/not_built.h"

#include "ui/widgets/gui_image_loader.h"
#include "ui/widgets/gui_sprite_name.h"

namespace kage {

void GUISpriteName::SetSpriteName(std::string) { NOT_BUILT(); }

void GUIImageLoader::UnLoad() { NOT_BUILT(); }

}  // namespace kage
