// Every table about how skills play, from the skill down to its sounds, and the buffs, passives and forms besides. Most
// come as a main and an other file; where both have a key, the main file's row stays. Callers only read the rows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/combat/buff_info.h"
#include "config/combat/change_role_data.h"
#include "config/combat/passive_skill_rows.h"
#include "config/combat/skill_constants.h"
#include "config/combat/skill_presentation_rows.h"
#include "config/combat/skill_rows.h"
#include "config/core/bin_xml.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

class SkillData : public IConfigData {
public:
    // Nothing for a negative id.
    static Shared<SkillInfo> GetSkillInfo(int64_t skillId);
    // The ids of the skills that share the cooldown.
    static Shared<List<int64_t>> GetSkillByCoolDownType(int64_t coolDownType);
    // An unknown skill is its own type.
    static int64_t GetCoolDownTypeBySkillId(int64_t skillId);

    static Shared<SkillStepInfo> GetSkillStepInfo(int stepId);
    static Shared<SkillStepParamInfo> GetSkillStepParamInfo(int paramId);
    static Shared<SkillRangeInfo> GetSkillRangeInfo(int shapeId);
    static Shared<SkillStickRangeData> GetSkillRangeStickInfo(int64_t id);

    static Shared<SkillEffectInfo> GetSkillEffectInfo(int effectId);
    static Shared<SkillActionInfo> GetSkillActionInfo(int actionId);
    static Shared<CameraShakeInfo> GetCameraShakeInfo(int shakeId);
    static Shared<SkillCameraAnimation> GetCameraAnimation(int modelId);
    static Shared<SkillSoundInfo> GetSkillSoundInfo(int soundId);

    static Shared<BuffInfo> GetBuffInfo(int64_t buffId);
    static Shared<SkillPSEffect> GetSkillPSEffectInfo(int64_t id);
    // The modifier that the passive skill points to at that level.
    static Shared<SkillModifyInfo> GetPassiveSkillEffect(int64_t passiveSkillId, int level);
    static Shared<ChangeRoleData> GetChangeRoleInfo(int64_t formId);

    // Zero unless there are exactly three pieces.
    static Vector3 GetVector3(const List<std::string>& pieces);
    static std::string JoinSkill(const ChangeRoleData& form);

    // Each adds the rows at the row path below `doc` to those of its table; a repeated id is logged and left out.
    static void ParseSkillStepXML(const BinXmlNode& doc, std::string_view head);
    static void ParseSkillStepParamsXML(const BinXmlNode& doc, std::string_view head);
    static void ParseSkillShapeXML(const BinXmlNode& doc, std::string_view head);
    static void ParseSkillCGXML(const BinXmlNode& doc, std::string_view head);
    static void ParseSkillEffectXML(const BinXmlNode& doc, std::string_view head);
    static void ParseSkillPassiveEffectXML(const BinXmlNode& doc, std::string_view head);
    static void ParseSkillPassiveXML(const BinXmlNode& doc, std::string_view head);
    static void ParseSkillModifyXML(const BinXmlNode& doc, std::string_view head);
    // The same for the forms, given as their row nodes.
    static void SetChangeRoleDicData(const List<BinXmlNode>& rows);

    // These do nothing: Init reads every file.
    static void InitSkillStep() {}
    static void InitSkillStepParam() {}
    static void InitBuff() {}
    static void InitSkillAction() {}
    static void InitSkillPSEffect() {}
    static void InitChangeRole() {}
    static void InitSkillPassive() {}
    static void InitSkillModify() {}

    static inline RowMap<int64_t, SkillInfo> mSkillInfoDic;
    static inline Map<int64_t, Shared<List<int64_t>>> mSkillCoolDic;
    static inline RowMap<int64_t, SkillStickRangeData> mSkillStickRangeDataList;
    static inline RowMap<int, SkillStepInfo> mSkillStepInfoDic;
    static inline RowMap<int, SkillRangeInfo> mSkillRangeInfoDic;
    static inline RowMap<int, CameraShakeInfo> mCameraShakeInfoDic;
    static inline RowMap<int, SkillEffectInfo> mSkillEffectInfoDic;
    static inline RowMap<int, SkillSoundInfo> mSkillSoundInfoDic;
    static inline RowMap<int, SkillStepParamInfo> mSkillStepParamInfoDic;
    static inline RowMap<int64_t, BuffInfo> mBuffInfoDic;
    static inline RowMap<int, SkillCameraAnimation> mCameraAnimationDic;
    static inline RowMap<int, SkillActionInfo> mSkillActionDic;
    static inline RowMap<int64_t, SkillPSEffect> mSkillPSEffectDic;
    static inline RowMap<int64_t, ChangeRoleData> mChangeRoleDic;
    static inline NestedRowMap<int64_t, int, PassiveSkillInfo> mPassiveSkillDic;
    static inline RowMap<int64_t, SkillModifyInfo> mSkillModifyDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
