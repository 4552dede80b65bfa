/*
 * Declares how the tables of NPC talk, NPC functions, client-made NPCs and patrol paths are read
 * into static maps, and answers lookups by id from those maps. Talk cells stay plain text in their
 * row at load; the first draw for an NPC parses the cell into a list kept in that same row, and a
 * random entry of it is returned. Client NPCs are grouped by scene and patrol steps by path, so
 * those lookups give whole lists.
 */
#include "config/world/npc_behaviour_data.h"

#include "base/numbers.h"
#include "config/core/table.h"
#include "engine/core/random.h"

namespace kage {

using namespace cells;

namespace {

const StagedTable<FuncNpcOptionData> kStagedOptions;
const StagedTable<ClientCreateNpcData> kStagedClientNpcs;

using Talks = RowList<DefaultTalkItem>;

// Text with fewer than two pieces gives 0 for both bounds: "5" yields 0 and 0, while "3,8" yields
// 3 at index 0 and 8 at index 1.
float SpeakBound(std::string_view text, int index) {
    const Pieces bounds(text, ',');
    return bounds.Count() < 2 ? 0 : ParseFloat(bounds[index]);
}

// "text:sound:action:seconds,...", where an entry may end early.
Shared<Talks> ParsedOnce(Shared<Talks>& talks, std::string_view text) {
    if (text.empty()) return nullptr;
    // The list lives in the row that owns the text, so a change to the text after the first
    // reading has no effect.
    if (talks) return talks;
    talks = MakeShared<Talks>();
    for (const std::string_view entry : Pieces(text, ',')) {
        DefaultTalkItem& talk = *talks->Add(MakeShared<DefaultTalkItem>());
        // The added colons stand in for fields left out: "hello" becomes "hello:::", four pieces
        // of which three are empty. A full entry then has pieces to spare, which is why the arity
        // is AtLeast.
        ReadTuple(talk, std::string(entry) + ":::", ':', Arity::AtLeast, &DefaultTalkItem::defaultTalk,
                  &DefaultTalkItem::sound, &DefaultTalkItem::ActionName, &DefaultTalkItem::ActionTime);
    }
    return talks;
}

// Relies on Range leaving out its upper bound; otherwise Get could be asked for an index one past
// the end.
Shared<DefaultTalkItem> Draw(const Shared<Talks>& talks) {
    return talks ? talks->Get(Random::Range(0, talks->Count())) : nullptr;
}

void ReadPlacement(ClientCreateNpcInfo& npc, const BinXmlNode& node) {
    npc.BornPos = {node.GetFloatValue("x"), node.GetFloatValue("y"), node.GetFloatValue("z")};
    // The file holds the turn about the vertical axis in radians, so 1.5708 becomes about 90
    // degrees.
    npc.BornRotation = {0, node.GetFloatValue("ay") * Math::kRadToDeg, 0};
    const std::string centre = node.GetStringValue("AroundPos");
    // Without a centre both AroundPos and AroundSpeed keep their zeros, even if the row names a
    // speed.
    if (centre.empty()) return;
    const Pieces around(centre, ',');
    npc.AroundPos = {around.Number<float>(0), around.Number<float>(1), around.Number<float>(2)};
    npc.AroundSpeed = node.GetFloatValue("AroundSpeed");
}

}  // namespace

float FuncNpcOptionItem::SpeakMinTime() const { return SpeakBound(SpeakTimeStr, 0); }
float FuncNpcOptionItem::SpeakMaxTime() const { return SpeakBound(SpeakTimeStr, 1); }
// dtalkList belongs to defaultTalkStr and talkList to bubbleTalkStr; crossing them would return
// one cell's lines for the other. Neither method is const, since the first call stores the list.
Shared<Talks> FuncNpcOptionItem::defaultTalk() { return ParsedOnce(dtalkList, defaultTalkStr); }
Shared<Talks> FuncNpcOptionItem::bubbleTalk() { return ParsedOnce(talkList, bubbleTalkStr); }
// Unlike the talk lists this is split again at each call, so a loop should hold on to the result.
List<int> FuncNpcOptionItem::funcID() const { return ListOf<int>(',')(functionID); }

void FuncNpcOptionData::Declare(Table& table) const {
    table.File<FuncNpcOptionItem>("func_npc_option")
        .Column(&FuncNpcOptionItem::npcID, "ID")
        .Column(&FuncNpcOptionItem::type, "Type")
        .Column(&FuncNpcOptionItem::storyID, "StoryID")
        .Column(&FuncNpcOptionItem::bubbleRange, "Range")
        .Column(&FuncNpcOptionItem::bubbleCD, "BubbleCD")
        .Column(&FuncNpcOptionItem::SpeakTimeStr, "BubbleSpeak")
        .Column(&FuncNpcOptionItem::probability, "probability")
        .Column(&FuncNpcOptionItem::defaultTalkStr, "DefaultTalk")
        .Column(&FuncNpcOptionItem::bubbleTalkStr, "BubbleTalk")
        .Column(&FuncNpcOptionItem::functionID, "Function")
        .Into(mFuncNpcOptionDic, &FuncNpcOptionItem::npcID, OnRepeat::Replace);
    table.File<NpcFunctionItem>("npc_function")
        .Column(&NpcFunctionItem::funcID, "ID")
        .Column(&NpcFunctionItem::name, "Name")
        .Column(&NpcFunctionItem::Type, "Type")
        .Column(&NpcFunctionItem::SubType, "SubType")
        .Column(&NpcFunctionItem::oneFuncOpen, "OneFuncOpen")
        .Column(&NpcFunctionItem::MarryStep, "MarryStep")
        .Column(&NpcFunctionItem::ShowTips, "ShowTips")
        .Column(&NpcFunctionItem::Icon, "Icon")
        .Column(&NpcFunctionItem::ActID, "ActID")
        .Into(mNpcFunctionDic, &NpcFunctionItem::funcID, OnRepeat::Replace);
}

void FuncNpcOptionData::Init() {
    // Clearing comes before the base call so that it cannot drop rows read during that call.
    mNpcFunctionDic.Clear();
    IConfigData::Init();
}

Shared<FuncNpcOptionItem> FuncNpcOptionData::GetNpcFunctionOption(int64_t npcId) {
    return mFuncNpcOptionDic.Get(npcId);
}

Shared<DefaultTalkItem> FuncNpcOptionData::RandomDefaultTalk(int64_t npcId) {
    const Shared<FuncNpcOptionItem> option = GetNpcFunctionOption(npcId);
    return option ? Draw(option->defaultTalk()) : nullptr;
}

// The row's probability, range and cooldown play no part here; a caller has to apply them before
// it draws.
Shared<DefaultTalkItem> FuncNpcOptionData::RandomBubbleTalk(int64_t npcId) {
    const Shared<FuncNpcOptionItem> option = GetNpcFunctionOption(npcId);
    return option ? Draw(option->bubbleTalk()) : nullptr;
}

Shared<NpcFunctionItem> FuncNpcOptionData::GetFunctionItem(int functionId) { return mNpcFunctionDic.Get(functionId); }

void ClientCreateNpcData::Declare(Table& table) const {
    table.File<ClientCreateNpcInfo>("client_create_npc")
        .Column(&ClientCreateNpcInfo::ID, "ID")
        .Column(&ClientCreateNpcInfo::NpcID, "NpcID")
        .Column(&ClientCreateNpcInfo::SceneID, "SceneID")
        .Column(&ClientCreateNpcInfo::Script, "Script")
        .Column(&ClientCreateNpcInfo::PathID, "PathID")
        .Column(&ClientCreateNpcInfo::PatrolMode, "PatrolMode")
        .Column(&ClientCreateNpcInfo::Weight, "Weight")
        .Hook(&ReadPlacement)
        .IntoGroups(mClientCreateNpcDic, &ClientCreateNpcInfo::SceneID);

    // Describes the child nodes of one path. The callback below holds a copy, so it does not
    // depend on this local once Declare has returned.
    const auto steps = TableFile<PatrolPathInfo>("Step")
                           .Column(&PatrolPathInfo::StepID, "ID")
                           .Column(&PatrolPathInfo::ResetTime, "ResetTime")
                           .Hook([](PatrolPathInfo& step, const BinXmlNode& node) {
                               // A step has no height of its own: y is set to 0, so Pos is a place
                               // on the ground plane only.
                               step.Pos = {node.GetFloatValue("x"), 0, node.GetFloatValue("z")};
                           });
    // The callback fills the map itself, with no Into to tie it to the file, so Empties has to
    // name it.
    table.File("npc_patrol_path")
        .At("Object/Property")
        .Each([steps](const Shared<NoRow>&, const BinXmlNode& node) {
            const RowList<PatrolPathInfo> points = steps.ReadChildren(node);
            // A path without steps gets no entry at all, rather than an empty list.
            if (points.IsEmpty()) return;
            const int64_t id = node.GetLongValue("ID");
            // TryAdd leaves a list that is already there, so nodes with the same ID join up: two
            // steps and then three make one path of five, in file order.
            mPatrolPathDic.TryAdd(id, MakeShared<RowList<PatrolPathInfo>>());
            mPatrolPathDic[id]->AddRange(points);
        })
        .Empties(mPatrolPathDic);
}

Shared<RowList<ClientCreateNpcInfo>> ClientCreateNpcData::GetNpcListBySceneID(int sceneId) {
    return mClientCreateNpcDic.Get(sceneId);
}

Shared<RowList<PatrolPathInfo>> ClientCreateNpcData::GetPathListByID(int64_t pathId) {
    return mPatrolPathDic.Get(pathId);
}

}  // namespace kage
