/*
 * Turns the player's scene data into the anger, energy and experience displays of the combat
 * panel. The functions in gauges do the plain arithmetic, while the panel methods read properties
 * such as Ang, SkillStar and PlayerExp and push the results into widgets. CheckEnergy decides
 * which energy holders are active and then calls ChangeSkillEnergy, which finds its holder by that
 * same active flag.
 */
#include <cmath>
#include <string>

#include "config/combat/skill_data.h"
#include "config/core/text_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "scene/loading_manager.h"
#include "screens/combat/internal/gauge_rules.h"
#include "screens/combat/joy_stick_panel.h"
#include "ui/widgets/touch_button.h"
#include "unit/player/role_object.h"

namespace kage {

namespace gauges {

// A maximum of 0 counts as 1, so with no bonus the division still has a divisor. With ang 50,
// maxAng 80 and maxAngAdd 20 the ratio is 0.5, which is then divided by kAngerFullShare to give
// the fill amount.
float AngerFill(int ang, int maxAng, int maxAngAdd) {
    const float divisor = static_cast<float>(maxAngAdd) + static_cast<float>(maxAng == 0 ? 1 : maxAng);
    // A bonus that cancels the maximum, or outweighs it, leaves nothing to fill against.
    if (!(divisor > 0)) return 0;
    return static_cast<float>(ang) / divisor / kAngerFullShare;
}

// need is corrected in place when below 1, so the caller also sees the new value: exp 99 with need
// 0 becomes need 100 and a share of 0.99. The division runs in double because large 64-bit amounts
// would lose digits as float.
float ExperienceShare(int64_t exp, int64_t& need) {
    if (need < 1) need = exp + 1;
    return static_cast<float>(static_cast<double>(exp) / static_cast<double>(need));
}

// Truncates rather than rounds, so a share of 0.999 reads 99 and not 100 before the level is
// complete. An infinite or NaN share gives 0, since casting it to int is undefined.
int ExperiencePercent(float share) {
    const float percent = share * 100.0f;
    return std::isfinite(percent) ? static_cast<int>(std::trunc(percent)) : 0;
}

}  // namespace gauges

namespace {

// The guide scene keeps its own anger display.
constexpr std::string_view kGuideScene = "10610000";
constexpr int kAngerSlot = 10;
// The experience bar spans the design width of the screen.
constexpr float kExpBarWidth = 1334;
constexpr float kExpLabelMargin = 20;
constexpr int kExpLabelTopLevel = 70;
constexpr uint32_t kMostEnergyMarks = 3;

template <class T>
void SetShown(const Ref<T>& widget, bool shown) {
    if (widget) widget->Object()->SetActive(shown);
}

void SetWidth(const Ref<RectTransform>& rectangle, float width) {
    if (rectangle) rectangle->SetSizeDelta({width, rectangle->SizeDelta().y});
}

}  // namespace

void JoyStickPanel::ChangeSkillAnger(const Any&) {
    const Ref<RoleObject> role = GetRole();
    const Shared<GameSceneObj> data = PlayerData();
    if (!data || data->QueryPropInt("PlayerTemp") != 0) return;
    if (const Ref<LoadingManager> loading = LoadingManager::Instance();
        loading && loading->CurrentSceneName == kGuideScene)
        return;
    const int ang = data->QueryPropInt("Ang");
    const int maxAng = data->QueryPropInt("MaxAng");
    const int maxAngAdd = data->QueryPropInt("MaxAngAdd");
    const bool available = !mAngerLock && mAngerEquip;
    SetShown(mAngerImg, available);
    SetShown(mAngerImgBg, available);
    // The sum is widened to 64 bits so that two large int values cannot overflow. Below the limit
    // the slot is hidden; at or above it the slot is shown only if anger is available and the role
    // has no changed resource, and otherwise stays as it was.
    if (static_cast<int64_t>(ang) < static_cast<int64_t>(maxAng) + maxAngAdd) {
        ShowSlotRoot(kAngerSlot, false);
    } else if (available && !role->ChangeResource) {
        ShowSlotRoot(kAngerSlot, true);
        PlaySkill11AppearEffect(true);
    }
    const float fill = gauges::AngerFill(ang, maxAng, maxAngAdd);
    if (mAngerImg) mAngerImg->SetFillAmount(fill);
    // Has to follow the SetShown calls above, which may just have turned the background on; an
    // empty gauge hides it again.
    if (fill <= 0) SetShown(mAngerImgBg, false);
}

void JoyStickPanel::CheckEnergy() {
    const Ref<RoleObject> role = GetRole();
    for (const auto& [slot, holder] : mEnergys) {
        if (!holder) continue;
        const Shared<SkillInfo> row = SkillData::GetSkillInfo(GetSkillIdByIndex(slot));
        const bool shown = (!role || !role->ChangeResource) && row && row->mHasEnergy;
        // The holder's flag is set before the marks are refreshed, because ChangeSkillEnergy skips
        // inactive holders.
        holder->Object()->SetActive(shown);
        if (shown) ChangeSkillEnergy({});
    }
}

void JoyStickPanel::ChangeSkillEnergy(const Any&) {
    Ref<SceneTransform> holder;
    // The first active holder among slots 0 to 2 receives the marks; the search stops there.
    for (const int slot : {0, 1, 2}) {
        const Ref<SceneTransform> each = mEnergys.Get(slot);
        if (each && each->Object()->ActiveSelf()) {
            holder = each;
            break;
        }
    }
    const Shared<GameSceneObj> data = PlayerData();
    if (!holder || !data) return;
    // A negative count wraps to a huge unsigned value, so the single upper check below rejects it
    // too and leaves the marks unchanged.
    const uint32_t stars = static_cast<uint32_t>(data->QueryPropInt("SkillStar"));
    if (stars > kMostEnergyMarks) return;
    // The marks are children named "1" to "3". With two stars, children 1 and 2 are shown and 3 is
    // hidden; a missing child is skipped.
    for (uint32_t mark = 1; mark <= kMostEnergyMarks; ++mark) {
        if (const Ref<SceneTransform> child = holder->Find(std::to_string(mark)))
            child->Object()->SetActive(mark <= stars);
    }
}

// Without a role or data the bar shrinks to zero width and the label keeps its zero text, so no
// old progress stays on screen.
void JoyStickPanel::SetProgress() {
    const Ref<RectTransform> bar = mExpProgress ? mExpProgress->Object()->GetComponent<RectTransform>() : nullptr;
    if (!bar) return;
    const Ref<RoleObject> role = GetRole();
    const Shared<GameSceneObj> data = PlayerData();
    std::string label = "0/0(0%)";
    float share = 0;
    if (role && data) {
        const int64_t exp = data->QueryPropInt64("PlayerExp");
        int64_t need = data->QueryPropInt64("PlayerUpgradeExp");
        // need goes in by reference, so the label below prints the corrected requirement instead
        // of a zero.
        share = gauges::ExperienceShare(exp, need);
        if (role->Level > kExpLabelTopLevel) {
            label = TextData::GetText("UI_ChatPanel_LvMax");
        } else {
            label = GameTools::FormatMoney(Any(exp), false, -1) + "/" + GameTools::FormatMoney(Any(need), false, -1) +
                    "(" + GameTools::FormatMoney(Any(gauges::ExperiencePercent(share)), false, -1) + "%)";
        }
    }
    // A share of 0.25 gives a bar 333.5 wide. Past the top label level the text changes, but the
    // bar still follows the share.
    SetWidth(bar, share * kExpBarWidth);
    if (!mExpText) return;
    mExpText->SetText(label);
    // Measured after SetText, because the preferred width depends on the text now set.
    SetWidth(mExpRect, mExpText->PreferredWidth() + kExpLabelMargin);
}

}  // namespace kage
