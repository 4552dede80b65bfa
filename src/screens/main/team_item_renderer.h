// One member of the team tracker in the main screen's left panel: head icon, name, level, HP and MP, and the leader,
// follow and threat marks. A tap asks the server for another player's information.
#pragma once

#include <cstdint>
#include <string>

#include "base/any.h"
#include "base/ref.h"
#include "base/shared.h"
#include "ui/widgets/smart_custom_grid.h"

namespace kage {

class GUIImageLoader;
class Image;
class SceneTransform;
class TextLabel;
struct TeamDataInfo;

// The portrait of a member: that of the garb he wears, as his row's looks name it, where it has one; else his job's.
std::string MemberPortrait(const TeamDataInfo& member);

class TeamItemRenderer : public SmartCustomGridItem {
public:
    TeamItemRenderer(Ref<SceneObject> cell, Ref<SceneObject> owner);

    // Anything but a TeamDataInfo is ignored.
    void setData(const Any& data) override;
    Any getData() const override;
    void destroy() override;

    // A maximum of 0 leaves the bar.
    void updateHP(int64_t current, int64_t maximum);
    void updateMP(int64_t current, int64_t maximum);
    void setAggroImg(bool display);
    void undateLeader(bool isLeader);
    void OnClick(Ref<SceneObject> clicked);

    Ref<Image> icon;
    Ref<GUIImageLoader> icon_loader;
    Ref<TextLabel> name;
    Ref<Image> hp;
    Ref<Image> mp;
    Ref<Image> leader;
    Ref<TextLabel> levelText;
    Ref<Image> aggroImg;
    Ref<Image> follow;
    Ref<SceneTransform> yongb;
    Ref<Image> levImage;
    Shared<TeamDataInfo> mData;
};

}  // namespace kage
