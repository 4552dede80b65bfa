// One fighter's row of the damage and threat list that the mini map shows in a fight: a bar of its share of the
// damage, its damage, damage per second and threat, and a mark while the locked boss attacks it.
#pragma once

#include "base/any.h"
#include "base/ref.h"
#include "base/shared.h"
#include "ui/widgets/smart_custom_grid.h"

namespace kage {

class Image;
class TextLabel;
struct DamageItem;

class TeamDamageRenderer : public SmartCustomGridItem {
public:
    TeamDamageRenderer(Ref<SceneObject> cell, Ref<SceneObject> owner);

    // Anything but a DamageItem is ignored.
    void setData(const Any& data) override;

    Ref<Image> progress;
    Ref<TextLabel> name;
    Ref<TextLabel> damage;
    Ref<TextLabel> dps;
    Ref<TextLabel> aggro;
    Ref<SceneObject> effect;
    Shared<DamageItem> mData;
};

}  // namespace kage
