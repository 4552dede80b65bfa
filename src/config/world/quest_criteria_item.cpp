/*
 * Turns the raw cell texts of a quest criterion into lists, positions and panel settings when they
 * are asked for. Nothing is cached, so a caller that needs a result repeatedly should keep it. The
 * separators belong to the cell: buttons, descriptions, actions and talks use commas, while NPC,
 * story and effect ids use semicolons.
 */
#include "config/world/quest_criteria_item.h"

#include "config/core/cells.h"

namespace kage {
namespace {

using namespace cells;

List<QuestFlowScenePos> ScenePositions(std::string_view text) {
    List<QuestFlowScenePos> positions;
    for (const std::string_view entry : Pieces(text, ';')) {
        const Pieces parts(entry, ':');
        // An entry needs exactly one colon. "101:pos" gives scene 101, while "101" and "101:pos:3"
        // are dropped silently, as is the empty piece after a closing semicolon.
        if (parts.Count() == 2) positions.Add({parts.Number<int>(0), Vector3Of()(parts[1])});
    }
    return positions;
}

// A missing piece means tab 1. For "Bag,3", index 1 gives 3 and index 2 gives 1.
int TabAt(std::string_view panelInfo, int index) {
    const Pieces parts(panelInfo, ',');
    return index < parts.Count() ? parts.Number<int>(index) : 1;
}

}  // namespace

// "501;502,3" gives the items 501 and 502 with a Count of 3. Any other number of commas gives an
// empty object and not null, which callers rely on when they dereference the result.
Shared<QuestCollectItem> QuestCriteriaItem::CollectItemList() const {
    const Pieces parts(CollectItemStr, ',');
    if (parts.Count() != 2) return MakeShared<QuestCollectItem>();
    return MakeShared<QuestCollectItem>(ListOf<int64_t>(';', Empty::OnePiece)(parts[0]), parts.Number<int>(1));
}

// The text of a bubble can hold neither separator: a comma would split the entry, and
// "12:Hi:there" has three pieces and is left out.
List<std::string> QuestCriteriaItem::DoingBubble() const {
    return ListOf<std::string>(',')(DoingBubbleStr).Where([](const std::string& entry) {
        return Pieces(entry, ':').Count() == 2;
    });
}

// The tables end every effect with a semicolon, so the last piece is none.
List<int> QuestCriteriaItem::DestroyNpcEffectID() const {
    // Every effect needs its semicolon: "5;6;" gives 5 and 6, but "5;6" would give only 5.
    List<int> effects = ListOf<int>(';', Empty::OnePiece)(DestroyNpcEffectIDStr);
    effects.RemoveLast();
    return effects;
}

List<std::string> QuestCriteriaItem::GatherBtnList() const { return ListOf<std::string>(',')(btnListStr); }
List<std::string> QuestCriteriaItem::GatherDesc() const { return ListOf<std::string>(',')(GatherDescStr); }
List<int> QuestCriteriaItem::GatherAction() const { return ListOf<int>(',')(GatherActionStr); }
List<int64_t> QuestCriteriaItem::AdventureTalkList() const { return ListOf<int64_t>(',')(AdventureTalkStr); }
List<int64_t> QuestCriteriaItem::FlowNpc() const { return ListOf<int64_t>(';', Empty::OnePiece)(FlowNpcStr); }
List<QuestFlowScenePos> QuestCriteriaItem::FlowNpcTargetPos() const { return ScenePositions(FlowNpcTargetPosStr); }
List<QuestFlowScenePos> QuestCriteriaItem::FlowNpcBornPos() const { return ScenePositions(FlowNpcBornPosStr); }
List<int> QuestCriteriaItem::StartStoryID() const { return ListOf<int>(';')(startStoryIDStr); }
List<int> QuestCriteriaItem::ReachStoryID() const { return ListOf<int>(';')(reachStoryIDStr); }
List<int> QuestCriteriaItem::WaitStoryID() const { return ListOf<int>(';')(waitStoryIDStr); }
List<int64_t> QuestCriteriaItem::FlowDestoryNpc() const { return ListOf<int64_t>(';')(FlowDestoryNpcStr); }
std::string QuestCriteriaItem::panel() const { return std::string(Pieces(panelInfo, ',')[0]); }
int QuestCriteriaItem::panelTab() const { return TabAt(panelInfo, 1); }
int QuestCriteriaItem::panelSubTab() const { return TabAt(panelInfo, 2); }

}  // namespace kage
