/*
 * Declares the tables of the NPCs, traps, skill packs, chapter doors and talking NPCs, and answers
 * lookups by id from the static maps they fill. In those maps a later row replaces an earlier one
 * with the same key. Shadow flags take a side path: callbacks on the rows of several files pass
 * through NoteShadow into one map in NoShadowNpcData, where the first row stays. NpcData and
 * FuncNpcData both feed that map, so clearing FuncNpcData also drops the flags that NpcData noted.
 */
#include "config/world/npc_data.h"

#include "common/log_manager.h"
#include "config/core/table.h"

namespace kage {

using namespace cells;

namespace {

const StagedTable<NpcData> kStagedNpcs;
const StagedTable<FuncNpcData> kStagedFunctionNpcs;

// Stores an entry for rows that do cast a shadow too, and only the value 1 sets the flag. If id 7
// comes first with 0 in one file and then with 1 in another, it keeps false and the second row is
// logged as an error.
void NoteShadow(int64_t id, const BinXmlNode& node) {
    const Shared<NoShadowNpcInfo> info = MakeShared<NoShadowNpcInfo>(id, node.GetIntValue("NoCastShadow") == 1);
    if (!NoShadowNpcData::mNpcShadowDic.TryAdd(id, info)) LogManager::LogError("ID is repeat please subtitute: ", id);
}

// Fits NoteShadow to NpcItem rows, for both the load and SetNpcDataDic.
void NoteNpcShadow(const Shared<NpcItem>& npc, const BinXmlNode& node) { NoteShadow(npc->ID, node); }

TableFile<NpcItem> NpcFile() {
    // The one column list for Declare and SetNpcDataDic, so a column added here reaches both. ID
    // is parsed as an int although the field is wider, so ids must fit in 32 bits. BreakTime comes
    // in milliseconds: 1500 is stored as 1.5. UnlessEmpty leaves Itemid, TaskIds and TalkFontIds
    // null for an empty cell, so readers must test the pointer before using the list. Some fields
    // differ in name from their column, such as WarNpcType from "FlagEffectID" and DeadEffect from
    // "DieCG"; search for both when changing one.
    return TableFile<NpcItem>("npc")
        .ContinuedIn("world_npc")
        .Column(&NpcItem::ID, "ID", As<int>())
        .Column(&NpcItem::IsKillStar, "IsKillStar")
        .Column(&NpcItem::Script, "Script")
        .Column(&NpcItem::NamePrefix, "NamePrefix")
        .Column(&NpcItem::Resource, "Resource")
        .Column(&NpcItem::ResourceB, "ResourceB")
        .Column(&NpcItem::BreakTime, "BreakTime",
                As<float>().Then([](float milliseconds) { return milliseconds / 1000; }))
        .Column(&NpcItem::TriggerType, "TriggerType", ListOf<std::string>(';', Empty::OnePiece))
        .Column(&NpcItem::Photo, "Photo", "Textures/Npc/icon")
        .Column(&NpcItem::NpcType, "NpcType", 1)
        .Column(&NpcItem::Level, "Level")
        .Column(&NpcItem::RunSpeed, "RunSpeed")
        .Column(&NpcItem::WarNpcType, "FlagEffectID")
        .Column(&NpcItem::WarSealType, "WarSealType")
        .Column(&NpcItem::WarSealMaxNum, "WarSealMaxNum")
        .Column(&NpcItem::WarChargeMaxNum, "WarChargeMaxNum")
        .Column(&NpcItem::SpringRange, "SpringRange")
        .Column(&NpcItem::PartnerID, "Partnerid")
        .Column(&NpcItem::DoubleTestRange, "DoubleTestRange")
        .Column(&NpcItem::GatherIconName, "GatherIconName")
        .Column(&NpcItem::GatherOverPanel, "GatherOverPanel")
        .Column(&NpcItem::GatherType, "GatherType")
        .Column(&NpcItem::Smash, "Smash")
        .Column(&NpcItem::GatherItemType, "GatherItemType")
        .Column(&NpcItem::SocialActionId, "SocialActionId")
        .Column(&NpcItem::ToolType, "ToolTypeLimit")
        .Column(&NpcItem::ToolLevelLimit, "LiveLevel")
        .Column(&NpcItem::CostVigour, "ConstVitality")
        .Column(&NpcItem::CostDurability, "Durability")
        .Column(&NpcItem::Itemid, "itemid", ListOf<int>(',').UnlessEmpty())
        .Column(&NpcItem::InteractiveAction, "InteractiveAction")
        .Column(&NpcItem::InteractiveBubble, "InteractiveBubble")
        .Column(&NpcItem::TaskIds, "TaskID", ListOf<int64_t>(',').UnlessEmpty())
        .Column(&NpcItem::TalkFontIds, "TalkFontIds", ListOf<std::string>(',').UnlessEmpty())
        .Column(&NpcItem::CarryType, "CarryType")
        .Column(&NpcItem::SpecialSkillId, "SpecialSkillId")
        .Column(&NpcItem::FireEffect, "FireEffect")
        .Column(&NpcItem::CollideRadius, "CollideRadius")
        .Column(&NpcItem::IsCollide, "IsCollide", Flag())
        .Column(&NpcItem::Radius, "Radius")
        .Column(&NpcItem::SkillStr, "SkillStr")
        .Column(&NpcItem::DropID, "DropID")
        .Column(&NpcItem::BornEffect, "BornEffect")
        .Column(&NpcItem::DeadEffect, "DieCG")
        .Column(&NpcItem::DestroyEffect, "DestroyEffect")
        .Column(&NpcItem::EventLoadEffect, "EventLoadEffect")
        .Column(&NpcItem::Weapon, "Weapon")
        .Column(&NpcItem::PatrolSpeed, "PatrolSpeed")
        .Column(&NpcItem::ScaleMode, "ScaleMode", 100)
        .Column(&NpcItem::ScaleEffect, "ScaleEffect", 100)
        .Column(&NpcItem::Sound, "Sound")
        .Column(&NpcItem::Quality, "Quality")
        .Column(&NpcItem::TextPhoto, "TextPhoto")
        .Column(&NpcItem::NinjaTrainPhoto, "NinjaTrainPhoto")
        .Column(&NpcItem::LockScale, "LockScale", 1)
        .Column(&NpcItem::LockOffset, "LockOffset", NumText("0.8"))
        .Column(&NpcItem::GuideNpcType, "GuideNpcType")
        .Column(&NpcItem::IsBigBoss, "IsBigBoss", Flag())
        .Column(&NpcItem::CanBeLocked, "CanBeLocked", Flag())
        .Column(&NpcItem::DeadCantDisplace, "DeadCantDisplace", Flag())
        .Column(&NpcItem::IsNeedHate, "IsNeedHate", Flag())
        .Column(&NpcItem::Level5Hide, "Level5Hide", Flag())
        .Column(&NpcItem::Taplogo, "Taplogo")
        .Column(&NpcItem::Fixed, "Fixed")
        .Column(&NpcItem::BossCameraId, "BossCameraId")
        .Column(&NpcItem::HitRadius, "HitRadius")
        .Column(&NpcItem::MonsterType, "MonsterType")
        .Column(&NpcItem::BossHUD, "BossHUD", Flag())
        .Column(&NpcItem::Proficiency, "Proficiency")
        .Column(&NpcItem::LowYield, "LowYield", Flag())
        .Column(&NpcItem::ConcernFuncId, "ConcernFuncId")
        .Column(&NpcItem::QuestLimitStr, "QuestLimit")
        .Into(NpcData::mNpcDic, &NpcItem::ID, OnRepeat::Replace);
}

}  // namespace

// Split from the text at each call; nothing is cached in the row.
List<int64_t> NpcItem::QuestLimit() const { return ListOf<int64_t>(',')(QuestLimitStr); }

void NpcData::Declare(Table& table) const {
    table.Add(NpcFile()).Each(&NoteNpcShadow);
    // KeptOnLoad means that a load adds to the traps already there: an old row stays unless a new
    // one has its ID.
    table.File<TrapNpcItem>("trap_npc")
        .Column(&TrapNpcItem::ID, "ID", As<int>())
        .Column(&TrapNpcItem::DestroyEffect, "DestroyEffect")
        .Into(mTrapNpcDic, &TrapNpcItem::ID, OnRepeat::Replace)
        .KeptOnLoad()
        .Each([](const Shared<TrapNpcItem>& trap, const BinXmlNode& node) { NoteShadow(trap->ID, node); });
    // KeptOnClear lets the skill packs outlive a Clear of this config, unlike the NPCs and traps.
    table.File<NpcSkillPak>("npc_skill_pak")
        .Column(&NpcSkillPak::ID, "ID", As<int>())
        .Column(&NpcSkillPak::Num, "Num")
        .Column(&NpcSkillPak::NormalSkill, "NormalSkill")
        .Column(&NpcSkillPak::RandomSkillLib, "RandomSkillLib")
        .Into(mNpcSkillPakDic, &NpcSkillPak::ID, OnRepeat::Replace)
        .KeptOnClear();
    // Only the shadow flag is taken from this file. No row object is built, so the id is read
    // straight from the node, and GetNpcItem knows nothing of these doors.
    table.File("door_npc").Each([](const Shared<NoRow>&, const BinXmlNode& node) {
        NoteShadow(node.GetLongValue("ID"), node);
    });
}

void NpcData::SetNpcDataDic(const List<BinXmlNode>& rows) {
    // KeptOnLoad is what makes this an addition; without it the rows would take the place of the
    // whole map. For an id that is already known the NpcItem is replaced, but its shadow flag
    // stays as first noted and the repeat is logged.
    NpcFile().KeptOnLoad().Each(&NoteNpcShadow).ReadNodes(rows);
}

Shared<NpcItem> NpcData::GetNpcItem(int64_t id) { return mNpcDic.Get(id); }

// FieldOf deals with an id that has no row, so this and the two getters below need no null test.
int NpcData::GetToolLevelLimit(int64_t id) { return FieldOf(GetNpcItem(id), &NpcItem::ToolLevelLimit); }

std::string NpcData::GetNinjaTrainPhotoById(int64_t id) { return FieldOf(GetNpcItem(id), &NpcItem::NinjaTrainPhoto); }

std::string NpcData::GetTextPhotoById(int64_t id) { return FieldOf(GetNpcItem(id), &NpcItem::TextPhoto); }

// Walks all NPCs at each call and gives one entry for each item, not for each NPC: NPC 12 with
// items 5 and 6 yields (12, 5) and (12, 6), both with that NPC's Proficiency and LowYield.
RowList<GatherNpcData> NpcData::GetNpcItemsByToolType(int toolType) {
    RowList<GatherNpcData> yields;
    for (const auto& [id, npc] : mNpcDic) {
        // Itemid is null when the NPC's cell was empty, so it must be tested before the loop
        // dereferences it.
        if (npc->ToolType != toolType || !npc->Itemid) continue;
        // The cast to int loses nothing for rows read through NpcFile, which parses their ID as an
        // int.
        for (const int item : *npc->Itemid)
            yields.Add(MakeShared<GatherNpcData>(static_cast<int>(npc->ID), item, npc->Proficiency, npc->LowYield));
    }
    return yields;
}

Shared<TrapNpcItem> NpcData::GetTrapNpcItem(int64_t id) { return mTrapNpcDic.Get(id); }

Shared<NpcSkillPak> NpcData::GetNpcSkillPak(int64_t id) { return mNpcSkillPakDic.Get(id); }

void FuncNpcData::Declare(Table& table) const {
    // Keyed by the NPC, not by the chapter in ID: if chapters 3 and 5 both name NPC 40, only the
    // later row stays and GetFuncNpcOpen(40) gives 5. The position comes from the column
    // "DropIcons".
    table.File<FunNpcItem>("chapterdoor")
        .Column(&FunNpcItem::ID, "ID")
        .Column(&FunNpcItem::NpcId, "NpcId")
        .Column(&FunNpcItem::pos, "DropIcons", Vector3Of())
        .Into(mFuncNpcDic, &FunNpcItem::NpcId, OnRepeat::Replace);
    // Here the column "ID" is the NPC's id and becomes the key. TalkFontIds and BubbleIds are each
    // null when their cell is empty, so test both before pairing them by index.
    table.File<FunctionNpcItem>("func_npc")
        .Column(&FunctionNpcItem::NpcId, "ID")
        .Column(&FunctionNpcItem::Script, "Script")
        .Column(&FunctionNpcItem::SpringRange, "SpringRange")
        .Column(&FunctionNpcItem::Resource, "Resource")
        .Column(&FunctionNpcItem::MoveSpeed, "MoveSpeed")
        .Column(&FunctionNpcItem::TalkFontIds, "TalkFontIds", ListOf<std::string>(',').UnlessEmpty())
        .Column(&FunctionNpcItem::BubbleIds, "BubbleId", ListOf<std::string>(',').UnlessEmpty())
        .Column(&FunctionNpcItem::NpcFunctionName, "NpcFunctionName")
        .Column(&FunctionNpcItem::CantTalk, "CantTalk")
        .Column(&FunctionNpcItem::NotQuit, "NotQuit")
        .Column(&FunctionNpcItem::TaskTriggerRadius, "TaskTriggerRadius", 1)
        .Column(&FunctionNpcItem::ChatButton, "ChatButton")
        .Column(&FunctionNpcItem::HitAction, "HitAction")
        .Column(&FunctionNpcItem::WorldCGID, "WorldCGID")
        .Into(mFunctionNpcDic, &FunctionNpcItem::NpcId, OnRepeat::Replace)
        .Each([](const Shared<FunctionNpcItem>& npc, const BinXmlNode& node) { NoteShadow(npc->NpcId, node); });
}

void FuncNpcData::Clear() {
    IConfigData::Clear();
    // The shadow map is filled by callbacks, not through an Into, so it is emptied by hand. If it
    // kept its entries, the next load would find its ids taken, keep the old flags and log each
    // one as a repeat.
    NoShadowNpcData::mNpcShadowDic.Clear();
}

Shared<FunctionNpcItem> FuncNpcData::GetFunctionNpcItem(int64_t npcId) { return mFunctionNpcDic.Get(npcId); }

bool FuncNpcData::HasDoorNpc(int64_t npcId) { return mFuncNpcDic.Contains(npcId); }

// The fallback of -1 keeps an NPC that is no door apart from a door whose chapter is 0.
int FuncNpcData::GetFuncNpcOpen(int64_t npcId) { return FieldOf(mFuncNpcDic.Get(npcId), &FunNpcItem::ID, -1); }

// The result does not tell a missing door from one at the origin; ask HasDoorNpc first where that
// matters.
Vector3 FuncNpcData::GetFuncNpcPos(int64_t npcId) { return FieldOf(mFuncNpcDic.Get(npcId), &FunNpcItem::pos); }

void NoShadowNpcData::Clear() {
    IConfigData::Clear();
    mNpcShadowDic.Clear();
}

// An entry alone does not mean that the shadow is off, since rows with a false flag are stored as
// well; read NoCastShadow.
Shared<NoShadowNpcInfo> NoShadowNpcData::GetInfoByCfgID(int64_t id) { return mNpcShadowDic.Get(id); }

}  // namespace kage
