// One member cell of the team list on the left panel of the main screen: face, name, level, HP and MP bars, and the
// captain, follow and aggro marks.
#pragma once

#include <cstdint>

#include "base/any.h"
#include "base/shared.h"
#include "ui/widgets/smart_custom_grid.h"

namespace kage {

class Image;
class TextLabel;
struct TeamDataInfo;

class TeamItemRenderer : public SmartCustomGridItem {
public:
    TeamItemRenderer(Ref<SceneObject> cell, Ref<SceneObject> grid);

    // Data other than a TeamDataInfo is ignored.
    void setData(const Any& data) override;
    Any getData() const override;
    void destroy() override;
    // A maximum of 0 leaves the bar.
    void updateHP(int64_t current, int64_t maximum);
    void updateMP(int64_t current, int64_t maximum);
    void setAggroImg(bool display);

    Ref<TextLabel> name;
    Ref<Image> aggroImg;
    Shared<TeamDataInfo> mData;
};

}  // namespace kage
