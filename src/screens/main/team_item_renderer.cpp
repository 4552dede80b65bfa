/*
 * Shows one team member in a list cell and passes a tap on it to the server. The constructor finds
 * the widgets and hooks the click, and setData fills in what the member's row holds. HP, MP and
 * the aggro arrow are not touched by setData; they come separately through updateHP, updateMP and
 * setAggroImg. OnClick works from the mData that setData stored, so a tap before the first data
 * does nothing. destroy unhooks the click and lets go of every reference.
 */
#include "screens/main/team_item_renderer.h"

#include "common/global_data.h"
#include "config/core/create_role_data.h"
#include "config/core/text_data.h"
#include "config/items/fashion_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_label.h"
#include "game_tools/game_tools.h"
#include "net/model/custom_header.h"
#include "net/transport/game_command.h"
#include "social/team_data_provider.h"
#include "ui/widgets/component_at_path.h"
#include "ui/widgets/gui_event_listener.h"
#include "ui/widgets/gui_image_loader.h"

namespace kage {

namespace {

// Members with such small guids are no players: helpers, whose names are text ids, and who have no information
// to ask for. The three edges differ by one, as the server's rows need them.
constexpr int64_t kLastTextNamed = 9;
constexpr int64_t kLastHelperMark = 9;
// One above the other two edges: a member with rguid 10 shows its name as it is and has no helper
// mark, yet a tap on it asks for nothing.
constexpr int64_t kLastUnclickable = 10;
constexpr int kOnline = 1;
constexpr int kOffline = 0;
constexpr int kAway = 2;
constexpr int kAskPlayerInfo = 2;

// A null material takes the grey off again, so the same call serves both directions.
void SetGrey(const Ref<Graphic>& graphic, bool grey) {
    if (graphic) graphic->SetMaterial(grey ? GlobalData::GetGrayMat() : nullptr);
}

// Hides by scaling to zero, which leaves the object active, unlike SetShown, which switches the
// whole object off.
void SetScaleShown(const Ref<Component>& component, bool shown) {
    if (component) component->Transform()->SetLocalScale(shown ? Vector3::One() : Vector3{0, 0, 0});
}

void SetShown(const Ref<Component>& component, bool shown) {
    if (component && component->Object()->ActiveSelf() != shown) component->Object()->SetActive(shown);
}

// With current 30 and maximum 120 the bar fills to 0.25. The value is not clamped here.
void SetShare(const Ref<Image>& bar, int64_t current, int64_t maximum) {
    if (bar && maximum != 0)
        bar->SetFillAmount(static_cast<float>(static_cast<double>(current) / static_cast<double>(maximum)));
}

}  // namespace

TeamItemRenderer::TeamItemRenderer(Ref<SceneObject> cell, Ref<SceneObject> owner) {
    cellObject = cell;
    this->owner = owner;
    icon = ComponentAtPath<Image>(cell, "Frm_Member/Img_iconbg/Img_icon");
    icon_loader = ComponentAtPath<GUIImageLoader>(cell, "Frm_Member/Img_iconbg/Img_icon");
    name = ComponentAtPath<TextLabel>(cell, "Frm_Member/Txt_Name");
    hp = ComponentAtPath<Image>(cell, "Frm_Member/Img_ProgHpBg/Img_ProgHp");
    mp = ComponentAtPath<Image>(cell, "Frm_Member/Img_ProgMpBg/Img_ProgMp");
    leader = ComponentAtPath<Image>(cell, "Frm_Member/Img_Header");
    levelText = ComponentAtPath<TextLabel>(cell, "Frm_Member/Img_LevelBg/LevelText");
    aggroImg = ComponentAtPath<Image>(cell, "Frm_Member/Img_AggroArrow");
    follow = ComponentAtPath<Image>(cell, "Frm_Member/follow");
    yongb = cell ? cell->Transform()->Find("Frm_Member/yongb") : nullptr;
    levImage = ComponentAtPath<Image>(cell, "Frm_Member/Img_LevelBg");
    // The handler captures a bare this, so it must not outlive the renderer; destroy clears it for
    // that reason.
    if (cell) GUIEventListener::Get(cell)->onClick = [this](Ref<SceneObject> clicked) { OnClick(clicked); };
}

// Only the part of the looks before the first '#' counts: "12#34" looks up item 12. Without a '#',
// find gives npos and the whole string is taken. An unknown item, or one with no head icon, falls
// through to the portrait for job and sex.
std::string MemberPortrait(const TeamDataInfo& member) {
    const std::string_view looks = member.fashion;
    const std::string_view clothing = looks.substr(0, looks.find('#'));
    if (const Shared<FashionItem> garb = FashionData::GetFashionItem(GameTools::IntParse(clothing));
        garb && !garb->HeadIcon.empty())
        return garb->HeadIcon;
    return CreateRoleData::GetPlayerHeadIcon(member.job, member.sex);
}

void TeamItemRenderer::setData(const Any& data) {
    const Shared<TeamDataInfo> member = data.TryAs<Shared<TeamDataInfo>>().value_or(nullptr);
    if (!member) return;
    mData = member;
    if (name)
        name->SetText(member->rguid <= kLastTextNamed ? TextData::GetCharacterText(member->memName) : member->memName);
    if (levelText) levelText->SetText(std::to_string(member->level));
    // Offline and away members are both greyed. A state other than these three leaves the tint
    // that the cell already has.
    if (member->lineState == kOnline || member->lineState == kOffline || member->lineState == kAway) {
        const bool grey = member->lineState != kOnline;
        for (const Ref<Image>& part : {icon, hp, mp, leader}) SetGrey(part, grey);
    }
    // A helper shows yongb and loses the level badge; for others it is the reverse. Both are set
    // on each call, because the cell may have shown another kind of member before.
    const bool helper = member->rguid <= kLastHelperMark;
    SetScaleShown(yongb, helper);
    SetShown(levImage, !helper);
    if (icon_loader) icon_loader->SetImagePath(MemberPortrait(*member));
    SetShown(leader, member->isLeader);
    SetScaleShown(follow, member->followTarget >= 1);
}

Any TeamItemRenderer::getData() const { return mData; }

// The click handler has to go while cellObject is still set, since the listener is found through
// it.
void TeamItemRenderer::destroy() {
    if (cellObject)
        if (const Ref<GUIEventListener> listener = cellObject->GetComponent<GUIEventListener>()) listener->onClick = {};
    icon = hp = mp = leader = aggroImg = follow = levImage = nullptr;
    icon_loader = nullptr;
    name = levelText = nullptr;
    yongb = nullptr;
    cellObject = owner = nullptr;
    mData = nullptr;
}

void TeamItemRenderer::updateHP(int64_t current, int64_t maximum) { SetShare(hp, current, maximum); }

void TeamItemRenderer::updateMP(int64_t current, int64_t maximum) { SetShare(mp, current, maximum); }

void TeamItemRenderer::setAggroImg(bool display) { SetShown(aggroImg, display); }

void TeamItemRenderer::undateLeader(bool isLeader) { SetShown(leader, isLeader); }

void TeamItemRenderer::OnClick(Ref<SceneObject> /*clicked*/) {
    if (!mData || mData->rguid <= kLastUnclickable) return;
    GameCommand::SendCustom(CustomHeader::CHECKINFO_CLIENT_TITLE_MSG, kAskPlayerInfo, mData->memName);
}

}  // namespace kage
