#include "config/social/team_data.h"

#include "common/interfaces/i_unit_object_manager.h"
#include "config/core/table.h"
#include "engine/core/installed.h"

namespace kage {

using namespace cells;

namespace {

const StagedTable<TeamData> kStagedTeamData;
const StagedTable<TeammateData> kStagedTeammateData;
const StagedTable<TeamSceneData> kStagedTeamSceneData;

template <class Id>
Shared<TeamSceneInfo> MissionWith(Id TeamSceneInfo::*member, Id id) {
    TeamSceneData::CheckInited();
    return LastRow(TeamSceneData::mTeamSceneDic, [=](const TeamSceneInfo& mission) { return mission.*member == id; });
}

}  // namespace

void TeamData::Declare(Table& table) const {
    table.File<TeamItem>("team")
        .Column(&TeamItem::id, "id")
        .Column(&TeamItem::maintype, "maintype")
        .Column(&TeamItem::maindesc, "maindesc")
        .Column(&TeamItem::type, "type")
        .Column(&TeamItem::desc, "desc")
        .Column(&TeamItem::minmember, "minmember")
        .Column(&TeamItem::maxmember, "maxmember")
        .Column(&TeamItem::minlevel, "minlevel")
        .Column(&TeamItem::maxlevel, "maxlevel")
        .Column(&TeamItem::targetid, "targetid")
        .Column(&TeamItem::ActID, "ActID")
        .Column(&TeamItem::NpcId, "NpcId")
        .Column(&TeamItem::Pos, "Pos", Vector3Of())
        .Column(&TeamItem::SceneId, "SceneId")
        .Column(&TeamItem::partnerid, "PartnerChallenge")
        .Column(&TeamItem::BtnHide, "BtnHide")
        .Column(&TeamItem::Robot, "Robot")
        .Column(&TeamItem::NeedList, "NeedList", As<uint8_t>().Then([](uint8_t flag) { return flag == 1; }))
        .Into(mAllConfigDic, &TeamItem::id, OnRepeat::Replace)
        .Each([](const Shared<TeamItem>& target) {
            if (!mConfigDic.Contains(target->maintype) && !target->NeedList) mTypes.Add(target->maintype);
        })
        .IntoGroups(mConfigDic, &TeamItem::maintype)
        .Empties(mTypes)
        .Empties(mFollowDic)
        .KeptOnLoad();
}

Shared<TeamItem> TeamData::GetItemById(int64_t id) { return mAllConfigDic.Get(id); }

Shared<TeamItem> TeamData::GetItemByTargetId(int64_t id) {
    return FirstRow(mAllConfigDic, [=](const TeamItem& target) { return target.targetid == id; });
}

Shared<RowList<TeamItem>> TeamData::GetItem(int maintype) { return mConfigDic.Get(maintype); }

List<int>& TeamData::GetTypes() { return mTypes; }

int64_t TeamData::FindFirstChild(int maintype) {
    const Shared<RowList<TeamItem>> group = GetItem(maintype);
    if (!group || !IUnitObjectManager::HasPlayerIfInstalled()) return 0;
    const IUnitObjectManager& player = Installed<IUnitObjectManager>::Get();
    return FieldOf(FirstRow(*group, [&](const TeamItem& target) { return target.minlevel <= player.PlayerLevel(); }),
                   &TeamItem::id);
}

bool TeamData::CanTeamFollow(int sceneId, float x, float y, float z) {
    const Shared<RowList<TeamFollow>> areas = mFollowDic.Get(sceneId);
    return !areas || !FirstRow(*areas, [=](const TeamFollow& area) {
        return Vector3::Distance({x, y, z}, {area.posX, area.posY, area.posZ}) < area.radius;
    });
}

Shared<TeamItem> TeamItem::Clone(const TeamItem& src) {
    return MakeShared<TeamItem>(TeamItem{.id = src.id,
                                         .maintype = src.maintype,
                                         .maindesc = src.maindesc,
                                         .desc = src.desc,
                                         .maxmember = src.maxmember,
                                         .maxlevel = src.maxlevel,
                                         .targetid = src.targetid,
                                         .NpcId = src.NpcId,
                                         .Pos = src.Pos,
                                         .SceneId = src.SceneId,
                                         .BtnHide = src.BtnHide,
                                         .Robot = src.Robot});
}

void TeammateData::Declare(Table& table) const {
    table.File<TeammateProvenceData>("teammate_province_name")
        .Column(&TeammateProvenceData::id, "ID")
        .Column(&TeammateProvenceData::turnType, "TurnType")
        .Column(&TeammateProvenceData::name, "Name")
        .Column(&TeammateProvenceData::provence, "Provence")
        .Into(mTeammateList);
    table.File<ComradeCost>("comrade_upgrade_title_color_config")
        .At("Object/Property")
        .Column(&ComradeCost::id, "ID")
        .Column(&ComradeCost::colorType, "TitleColor")
        .Column(&ComradeCost::cost, "UpgradeCost")
        .Into(mComradeCostDic, &ComradeCost::id, OnRepeat::Replace);
}

RowList<TeammateProvenceData>& TeammateData::GetDataList() { return mTeammateList; }

Shared<TeammateProvenceData> TeammateData::GetItemDataById(std::string_view id) {
    return FirstRow(mTeammateList, [=](const TeammateProvenceData& province) { return province.id == id; });
}

Shared<ComradeCost> TeammateData::GetUpCost(int colorType) {
    return FirstRow(mComradeCostDic, [=](const ComradeCost& cost) { return cost.colorType == colorType; });
}

void TeamSceneData::Declare(Table& table) const {
    table.File<TeamSceneInfo>("team_scene")
        .Column(&TeamSceneInfo::ID, "ID")
        .Column(&TeamSceneInfo::MissionName, "MissionName")
        .Column(&TeamSceneInfo::MissionPicture, "MissionPicture")
        .Column(&TeamSceneInfo::SceneID, "SceneID")
        .Column(&TeamSceneInfo::Time, "Time")
        .Column(&TeamSceneInfo::LeaveTime, "LeaveTime")
        .Column(&TeamSceneInfo::DoingTaskLimit, "DoingTaskLimit")
        .Column(&TeamSceneInfo::scene, "scene", As<int>())
        .Column(&TeamSceneInfo::location, "location", GroundPosition())
        .Column(&TeamSceneInfo::FuncNpcID, "FuncNpcID")
        .Column(&TeamSceneInfo::TeamSceneType, "TeamSceneType")
        .Column(&TeamSceneInfo::Path, "AutoPath", ListOf<Vector3>(';', Vector3Of(), Empty::OnePiece))
        .Into(mTeamSceneDic, &TeamSceneInfo::ID, OnRepeat::Reject)
        .MarksAfter(mInited);
}

void TeamSceneData::CheckInited() { LoadOnQuery<TeamSceneData>(mInited); }

Shared<TeamSceneInfo> TeamSceneData::GetInfoByID(int id) { return MissionWith(&TeamSceneInfo::ID, id); }

Shared<TeamSceneInfo> TeamSceneData::GetInfoByNpcID(int64_t id) { return MissionWith(&TeamSceneInfo::FuncNpcID, id); }

Shared<TeamSceneInfo> TeamSceneData::GetInfoByTaskID(int id) { return MissionWith(&TeamSceneInfo::DoingTaskLimit, id); }

Shared<TeamSceneInfo> TeamSceneData::GetInfoBySceneID(int id) { return MissionWith(&TeamSceneInfo::SceneID, id); }

}  // namespace kage
