// The actions that players play on their units, alone or in pairs.
#pragma once

#include <cstdint>
#include <string>

#include "base/any.h"
#include "base/math.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

// The times are in milliseconds.
struct SocialactionData {
    int64_t ID = 0;
    std::string ActionName;
    float LastTime = 0;
    float ToIdleTime = 0;
    int EffectName = 0;
    int IsLocal = 0;
    Vector3 EffectOffect;
    std::string OverState;
};

// The button of an action: for one player if `Type` is 1, and otherwise for two.
struct SocialActionViewData {
    int ID = 0;
    int Type = 0;
    std::string Name;
    std::string IconName;
    int64_t ItemId = 0;
    float ActionEndTime = 0;
    float WaitTime = 0;
    std::string ActionName;
    std::string StepActionName;
    std::string StopActionName;
    std::string AcceptActionName;
    std::string NoticeTipText;
    std::string BubbleText;
    bool NeedBreak = false;
    float Distance = 0;
};

// Where a partner of each job, from job 1 on, joins a unit of this one.
struct SocialBonePos {
    int Job = 0;
    List<Vector3> StartPos;
    List<Vector3> BonePos;
};

// Clear leaves the rows in place.
class SocialactionsData : public IConfigData {
public:
    void Clear() override { mLoaded = false; }

    static Shared<SocialactionData> GetSocialactionData(int64_t id);
    static float GetSociallastTimeById(int64_t id);
    static std::string GetActionNameById(int64_t id);
    // The animator states of all actions ever loaded.
    static List<std::string>& GetSocialActions();

    static RowList<SocialActionViewData>& GetSingleSocialViewData();
    static RowList<SocialActionViewData>& GetDoubleSocialViewData();
    static bool CheckIsDoubleAction(int id);
    static Shared<SocialActionViewData> GetActionDataById(int id);

    static Vector3 GetStartPos(int myJob, int otherJob);
    static Vector3 GetBonePos(int myJob, int otherJob);
    static std::string GetSocialAnimator(int job, std::string_view actionName);
    static Vector3 GetVector3(std::string_view data);

    // Each reads the asset of one file, for scripts that fetch it themselves.
    static void LoadSocialactionDataComplete(const Any& asset, const Any& user = {});
    static void LoadSocialActionViewDataComplete(const Any& asset, const Any& user = {});
    static void LoadSocialBonePosDataComplete(const Any& asset, const Any& user = {});
    static void LoadSocialAnimatorDataComplete(const Any& asset, const Any& user = {});

    static inline RowMap<int64_t, SocialactionData> mSocialactionDataList;
    static inline List<std::string> mSocialActions;
    static inline RowList<SocialActionViewData> mSingleActionList;
    static inline RowList<SocialActionViewData> mDoubleActionList;
    static inline RowMap<int, SocialBonePos> mActionBonePosDic;
    static inline Map<int, Shared<Map<std::string, std::string>>> mSocialAnimatorDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
