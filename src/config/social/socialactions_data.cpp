#include "config/social/socialactions_data.h"

#include "config/core/table.h"

namespace kage {

using namespace cells;

namespace {

const StagedTable<SocialactionsData> kStaged;

Shared<SocialActionViewData> ActionIn(const RowList<SocialActionViewData>& actions, int id) {
    return FirstRow(actions, [=](const SocialActionViewData& action) { return action.ID == id; });
}

}  // namespace

void SocialactionsData::Declare(Table& table) const {
    table.File<SocialactionData>("socialaction")
        .Column(&SocialactionData::ID, "ID")
        .Column(&SocialactionData::ActionName, "ActionName")
        .Column(&SocialactionData::LastTime, "LastTime", NumText("5000"))
        .Column(&SocialactionData::ToIdleTime, "ToIdleTime", NumText("5000"))
        .Column(&SocialactionData::EffectName, "EffectName")
        .Column(&SocialactionData::IsLocal, "IsLocal")
        .Column(&SocialactionData::EffectOffect, "EffectOffect", Parse(&StrictVector3).IfEmpty({}))
        .Column(&SocialactionData::OverState, "OverState")
        .Each([](const Shared<SocialactionData>& action) {
            if (!action->ActionName.empty()) mSocialActions.AddUnique(action->ActionName);
        })
        .Into(mSocialactionDataList, &SocialactionData::ID, OnRepeat::LogError("socialaction repeat:{}"));
    table.File<SocialActionViewData>("social_action_view")
        .At("Object/Property")
        .Column(&SocialActionViewData::ID, "ID")
        .Column(&SocialActionViewData::Type, "Type")
        .Column(&SocialActionViewData::Name, "Name")
        .Column(&SocialActionViewData::IconName, "IconName")
        .Column(&SocialActionViewData::ItemId, "ItemId")
        .Column(&SocialActionViewData::ActionEndTime, "ActionEndTime")
        .Column(&SocialActionViewData::WaitTime, "WaitTime")
        .Column(&SocialActionViewData::ActionName, "ActionName")
        .Column(&SocialActionViewData::StepActionName, "StepActionName")
        .Column(&SocialActionViewData::StopActionName, "StopActionName")
        .Column(&SocialActionViewData::AcceptActionName, "AcceptActionName")
        .Column(&SocialActionViewData::NoticeTipText, "NoticeTipText")
        .Column(&SocialActionViewData::BubbleText, "BubbleText")
        .Column(&SocialActionViewData::NeedBreak, "NeedBreak", Flag())
        .Column(&SocialActionViewData::Distance, "Distance")
        .Into(mSingleActionList)
        .Where([](const SocialActionViewData& action) { return action.Type == 1; })
        .Into(mDoubleActionList)
        .Where([](const SocialActionViewData& action) { return action.Type != 1; });
    table.File<SocialBonePos>("social_action_bonepos")
        .At("Object/Property")
        .Column(&SocialBonePos::Job, "Job")
        .Column(&SocialBonePos::StartPos, "StartPos", ListOf<Vector3>(';', Vector3Of(), Empty::OnePiece))
        .Column(&SocialBonePos::BonePos, "BonePos", ListOf<Vector3>(';', Vector3Of(), Empty::OnePiece))
        .Into(mActionBonePosDic, &SocialBonePos::Job, OnRepeat::Replace);
    table.File("social_animator")
        .IntoNested(mSocialAnimatorDic, "Job", "ClipName", "AnimatorName", OnRepeat::KeepFirst);
}

Shared<SocialactionData> SocialactionsData::GetSocialactionData(int64_t id) { return mSocialactionDataList.Get(id); }

float SocialactionsData::GetSociallastTimeById(int64_t id) {
    return FieldOf(GetSocialactionData(id), &SocialactionData::LastTime);
}

std::string SocialactionsData::GetActionNameById(int64_t id) {
    return FieldOf(GetSocialactionData(id), &SocialactionData::ActionName);
}

List<std::string>& SocialactionsData::GetSocialActions() { return mSocialActions; }

RowList<SocialActionViewData>& SocialactionsData::GetSingleSocialViewData() { return mSingleActionList; }

RowList<SocialActionViewData>& SocialactionsData::GetDoubleSocialViewData() { return mDoubleActionList; }

bool SocialactionsData::CheckIsDoubleAction(int id) { return ActionIn(mDoubleActionList, id) != nullptr; }

Shared<SocialActionViewData> SocialactionsData::GetActionDataById(int id) {
    const Shared<SocialActionViewData> single = ActionIn(mSingleActionList, id);
    return single ? single : ActionIn(mDoubleActionList, id);
}

Vector3 SocialactionsData::GetStartPos(int myJob, int otherJob) {
    return FieldOf(mActionBonePosDic.Get(myJob), &SocialBonePos::StartPos).Get(int64_t{otherJob} - 1);
}

Vector3 SocialactionsData::GetBonePos(int myJob, int otherJob) {
    return FieldOf(mActionBonePosDic.Get(myJob), &SocialBonePos::BonePos).Get(int64_t{otherJob} - 1);
}

std::string SocialactionsData::GetSocialAnimator(int job, std::string_view actionName) {
    return FindNested(mSocialAnimatorDic, job, actionName);
}

Vector3 SocialactionsData::GetVector3(std::string_view data) { return Vector3Of()(data); }

void SocialactionsData::LoadSocialactionDataComplete(const Any& asset, const Any&) {
    SocialactionsData().ReadFile("socialaction", asset);
}

void SocialactionsData::LoadSocialActionViewDataComplete(const Any& asset, const Any&) {
    SocialactionsData().ReadFile("social_action_view", asset);
}

void SocialactionsData::LoadSocialBonePosDataComplete(const Any& asset, const Any&) {
    SocialactionsData().ReadFile("social_action_bonepos", asset);
}

void SocialactionsData::LoadSocialAnimatorDataComplete(const Any& asset, const Any&) {
    SocialactionsData().ReadFile("social_animator", asset);
}

}  // namespace kage
