// One tracked quest in the main screen's left panel: its title, a line for each criterion (or one for its state),
// an optional deadline line and a help button. The cell lays its lines out under each other and tells the list its
// height.
#pragma once

#include <cstdint>
#include <string>

#include "base/list.h"
#include "base/ref.h"
#include "base/shared.h"
#include "ui/widgets/custom_list.h"
#include "ui/widgets/tree_view.h"

namespace kage {

class GameSceneObj;
class GUISpriteName;
class Image;
class RectTransform;
class TextLabel;
struct QuestDataItem;

class QuestSCCellRenderer : public CustomCellRenderer {
public:
    void Initialize() override;
    void Release() override;
    // The base's own click, which selects the cell in its list, stays as it is.
    using CustomCellRenderer::OnClickItem;

    void onsetdata(Shared<CustomListData> data);
    void OnFightingCapacityChanged(Shared<GameSceneObj> obj);
    // For scripts: runs the bound quest while it is in progress, for any value but 0.
    void OnClickItem(int value);
    void SetSubTaskInfo(Shared<CustomListData> data);
    void ReArrange(Shared<CustomListData> data);
    float cellheight();
    static std::string DesKeySplit(std::string_view desKey);
    void onClickBangzhu(const std::string& panel, int64_t criterionId);
    static void CheckTeamOpen(const std::string& panel);
    void onClickHiredFollow();

    Ref<RectTransform> mSelf;
    Ref<TextLabel> mTitleTex;
    Ref<TextLabel> mConditionTex;
    Ref<RectTransform> mBGIma;
    Ref<GUISpriteName> mBangzhu;
    Ref<TextLabel> mTime;
    Ref<Image> mHelpAnimatorImage;
    Shared<CustomListData> currData;
    Ref<SceneObject> helpEffect;
    List<Ref<TextLabel>> textArr;

protected:
    bool NeedsScript() const override { return false; }

private:
    Shared<QuestDataItem> Quest() const;
    // The criterion lines of a quest in progress; false when a bounty line without a target ends the pass early.
    bool WriteCriteria(const QuestDataItem& quest, std::string& helpText, int64_t& helpId, bool& showedTarget);
    void SetHelpButton(const QuestDataItem& quest, const std::string& helpText, int64_t helpId, bool showedTarget);
    int LastLine() const;
};

// A quest cell of the tree views, whose look and behaviour are the tree cell's and its script's.
class QuestCellRenderer : public TreeViewCellRenderer {
public:
    void Initialize() override {}
    void Release() override { TreeViewCellRenderer::Release(); }
};

}  // namespace kage
