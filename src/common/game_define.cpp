#include "common/game_define.h"

#include "engine/core/scene_transform.h"

namespace kage {
namespace {

// An optimised model has its bones right under its root; any other has the whole skeleton.
const Map<GameDefine::ModelPoint, List<std::string>>& BonePaths() {
    using enum GameDefine::ModelPoint;
    static const std::string pelvis = "Bone001/Dummy001/Bip001/Bip001 Pelvis";
    static const std::string spine1 = pelvis + "/Bip001 Spine/Bip001 Spine1";
    static const std::string chest = spine1 + "/Bip001 Spine2/Bip001 Spine3";
    static const std::string leftArm = chest + "/Bip001 L Clavicle/Bip001 L UpperArm";
    static const std::string rightArm = chest + "/Bip001 R Clavicle/Bip001 R UpperArm";
    static const Map<GameDefine::ModelPoint, List<std::string>> paths = {
        {ModelPoint_Bip001_L_Foot, {"Bip001 L Foot", pelvis + "/Bip001 L Thigh/Bip001 L Calf/Bip001 L Foot"}},
        {ModelPoint_Bip001_R_Foot, {"Bip001 R Foot", pelvis + "/Bip001 R Thigh/Bip001 R Calf/Bip001 R Foot"}},
        {ModelPoint_Bip001_L_Hand, {"Bip001 L Hand", leftArm + "/Bip001 L Forearm/Bip001 L Hand"}},
        {ModelPoint_Bip001_R_Hand, {"Bip001 R Hand", rightArm + "/Bip001 R Forearm/Bip001 R Hand"}},
        {ModelPoint_Bip001_Head, {"Bip001 Head", chest + "/Bip001 Neck/Bip001 Head"}},
        {ModelPoint_Bip001_Neck, {"Bip001 Neck", chest + "/Bip001 Neck"}},
        {ModelPoint_Bip001_L_UpperArm, {"Bip001 L UpperArm", leftArm}},
        {ModelPoint_Bip001_R_UpperArm, {"Bip001 R UpperArm", rightArm}},
        {ModelPoint_Bip001_Spine, {"Bip001 Spine", pelvis + "/Bip001 Spine"}},
        {ModelPoint_Bip001_Spine2, {"Bip001 Spine2", spine1 + "/Bip001 Spine2", "Bip001 Spine1", spine1}},
        {ModelPoint_Bip001_L_Forearm, {"Bip001 L Forearm", leftArm + "/Bip001 L Forearm"}},
        {ModelPoint_Bip001_R_Forearm, {"Bip001 R Forearm", rightArm + "/Bip001 R Forearm"}},
        {ModelPoint_Bip001_L_Thigh, {"Bip001 L Thigh", pelvis + "/Bip001 L Thigh"}},
        {ModelPoint_Bip001_R_Thigh, {"Bip001 R Thigh", pelvis + "/Bip001 R Thigh"}},
        {ModelPoint_Bip001_L_Calf, {"Bip001 L Calf", pelvis + "/Bip001 L Thigh/Bip001 L Calf"}},
        {ModelPoint_Bip001_R_Calf, {"Bip001 R Calf", pelvis + "/Bip001 R Thigh/Bip001 R Calf"}},
        {ModelPoint_Bip001_Bone035, {"Bone035"}},
        {ModelPoint_Bip001_Weapon, {"WQ", "Bip001 Prop1", "Bip001/WQ/Bone001"}},
        {ModelPoint_Bip001_Weapon2,
         {"WQ_2", "Bip001 Prop2", chest + "/Gd_jian", "WQ", "Bip001 Prop1", "Bip001/WQ/Bone001"}},
        {ModelPoint_Bip001_Bone051, {"Bone051"}},
        {ModelPoint_Bip001_10120029_01, {"10120029_01"}},
        {ModelPoint_Bip001, {"Bip001 Pelvis", pelvis}},
        {ModelPoint_HitPoint, {"Hitpoint"}},
    };
    return paths;
}

}  // namespace

Map<int, int64_t> GameDefine::RoleLingdangeSkill::skillIDIndex;

Shared<List<int64_t>> GameDefine::RoleLingdangeSkill::GetSkillIDs() {
    return skillIDIndex.IsEmpty() ? nullptr : MakeShared<List<int64_t>>(skillIDIndex.Values());
}

Ref<SceneTransform> GameDefine::GetModelPoint(Ref<SceneTransform> trans, ModelPoint point) {
    if (!trans || point == ModelPoint_Original) return trans;
    const List<std::string>* paths = BonePaths().Find(point);
    if (!paths) return nullptr;
    for (const std::string& path : *paths) {
        if (const Ref<SceneTransform> bone = trans->Find(path)) return bone;
    }
    return nullptr;
}

}  // namespace kage
