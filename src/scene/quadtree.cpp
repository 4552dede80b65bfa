/*
 * Files objects into the cells of a quadtree and swaps whole cells in and out as a focus point
 * moves. Objects enter through Receive, which passes them down to each leaf they overlap. Update
 * then works on two timers: one finds the focus cell and, when it has changed, starts the swaps,
 * and the other polls the cells whose swap has begun. A cell on its way in waits in the swap-in
 * queue and counts as held only once all its objects report completion. Which cells must leave is
 * worked out from the held cells alone.
 */
#include "scene/quadtree.h"

#include <algorithm>

#include "engine/core/time.h"

namespace kage {
namespace {

using Objects = List<Listener<IQtUserData>>;

// By index, since a script's callback may file more objects.
void CallEach(const Objects& objects, void (IQtUserData::*call)()) {
    for (int index = 0; index < objects.Count(); ++index) {
        if (IQtUserData* object = objects[index].Get()) (object->*call)();
    }
}

// Objects that are gone are passed over, so they cannot keep a cell waiting, and an empty list
// reports true. A cell without objects is therefore complete at the first poll.
bool AllReport(const Objects& objects, bool (IQtUserData::*ask)()) {
    for (int index = 0; index < objects.Count(); ++index) {
        if (IQtUserData* object = objects[index].Get(); object && !(object->*ask)()) return false;
    }
    return true;
}

}  // namespace

void UQtNode::Receive(Listener<IQtUserData> userData) {
    // An object outside this node is dropped here with its whole subtree. At the root this means
    // that an object beyond the tree's bound is filed nowhere, without a message.
    if (!userData || !UQtAlgo::Intersects(*userData.Get(), _bound)) return;
    for (const Shared<UQtNode>& child : _subNodes) child->Receive(userData);
}

void UQtLeaf::Receive(Listener<IQtUserData> userData) {
    // An object that overlaps several cells is filed in each of them, but at most one can own it.
    // Nothing here looks for duplicates, so an object received twice is also called twice.
    if (!userData || !UQtAlgo::Intersects(*userData.Get(), Bound())) return;
    (UQtAlgo::Contain(*userData.Get(), Bound()) ? _ownedObjects : _affectedObjects).Add(userData);
}

bool UQtLeaf::Contains(Listener<IQtUserData> userData) const {
    return _ownedObjects.Contains(userData) || _affectedObjects.Contains(userData);
}

// Affected objects are swapped in too, since they reach into this cell. One that spans several
// arriving cells gets a SwapIn call from each of them.
void UQtLeaf::SwapIn() {
    CallEach(_ownedObjects, &IQtUserData::SwapIn);
    CallEach(_affectedObjects, &IQtUserData::SwapIn);
}

void UQtLeaf::SwapOut() { CallEach(_ownedObjects, &IQtUserData::SwapOut); }

bool UQtLeaf::IsSwapInCompleted() const {
    return AllReport(_ownedObjects, &IQtUserData::IsSwapInCompleted) &&
           AllReport(_affectedObjects, &IQtUserData::IsSwapInCompleted);
}

// Asks just the objects that SwapOut has called. Affected ones may stay in for another cell, and
// waiting for them could hold the cell in the queue.
bool UQtLeaf::IsSwapOutCompleted() const { return AllReport(_ownedObjects, &IQtUserData::IsSwapOutCompleted); }

bool UQtAlgo::Intersects(IQtUserData& userData, Rect nodeBound) {
    // The tree lies on the ground plane, so height plays no part: the y of these flat vectors is
    // the world's z.
    const Vector2 center = userData.GetCenter().XZ();
    const Vector2 extents = userData.GetExtends().XZ();
    return nodeBound.Overlaps(Rect::MinMax(center - extents, center + extents));
}

bool UQtAlgo::Intersects(Rect nodeBound, Vector2 targetCenter, float targetRadius) {
    return nodeBound.x <= targetCenter.x + targetRadius && nodeBound.XMax() >= targetCenter.x - targetRadius &&
           nodeBound.y <= targetCenter.y + targetRadius && nodeBound.YMax() >= targetCenter.y - targetRadius;
}

// The extents are half sizes but are compared with the full sides. In a cell 25 wide, an object
// with half size 20 is owned although it reaches into the neighbours, which file it as affected.
// With half size 30 no such cell owns it, and it is affected in each cell it overlaps.
bool UQtAlgo::Contain(IQtUserData& userData, Rect nodeBound) {
    const Vector3 extents = userData.GetExtends();
    return nodeBound.Contains(userData.GetCenter().XZ()) && nodeBound.width > extents.x && nodeBound.height > extents.z;
}

void UQtAlgo::BuildRecursively(UQtNode& node) {
    const Rect bound = node.Bound();
    const Vector2 half = bound.Size() / 2;
    // Tests the children's sides, not this node's, so the given node is split at least once. A
    // root of 400 gives nodes of 200, 100 and 50; halving 50 gives 25, which is under the
    // threshold of 50, so the leaves are 25 wide. Both sides must pass, so a long, narrow bound
    // stops splitting by its shorter side.
    const bool splitAgain = half.x >= UQtConfig::CellSizeThreshold && half.y >= UQtConfig::CellSizeThreshold;
    List<Shared<UQtNode>> children;
    for (const float y : {bound.y, bound.y + half.y}) {
        for (const float x : {bound.x, bound.x + half.x}) {
            const Rect quarter{x, y, half.x, half.y};
            if (splitAgain) {
                BuildRecursively(*children.Add(MakeShared<UQtNode>(quarter)));
            } else {
                children.Add(MakeShared<UQtLeaf>(quarter));
            }
        }
    }
    node.SetSubNodes(std::move(children));
}

void UQtAlgo::TraverseAllLeaves(const Shared<UQtNode>& node, const Delegate<UQtForeachLeaf>& func) {
    if (const auto leaf = node.As<UQtLeaf>()) func(leaf);
    for (const Shared<UQtNode>& child : node->SubNodes()) TraverseAllLeaves(child, func);
}

// Returns null for a point outside the node. The cast at the end yields the node itself for a
// leaf, and null for an inner node none of whose children took the point.
Shared<UQtLeaf> UQtAlgo::FindLeafRecursively(const Shared<UQtNode>& node, Vector2 point) {
    if (!node->Bound().Contains(point)) return nullptr;
    for (const Shared<UQtNode>& child : node->SubNodes()) {
        if (Shared<UQtLeaf> found = FindLeafRecursively(child, point)) return found;
    }
    return node.As<UQtLeaf>();
}

void UQtAlgo::GenerateLeavesByDist(const Shared<UQtNode>& node, const UQtLeaf& active, float dist, Leaves& leaves) {
    // The distance is measured from the centre of the active cell, not from the focus point, so
    // the result is the same wherever in that cell the focus stands. A node out of reach cuts off
    // its whole subtree.
    if (!Intersects(node->Bound(), active.Bound().Center(), dist)) return;
    if (const auto leaf = node.As<UQtLeaf>()) leaves.Add(leaf);
    for (const Shared<UQtNode>& child : node->SubNodes()) GenerateLeavesByDist(child, active, dist, leaves);
}

// The gap between the two distances keeps cells from flickering at a border. With cells 25 wide
// and the active one spanning x 0 to 25, the centre is 12.5: cells that start at up to 100 come
// in, those at 125 and 150 stay only if they are held already, and one at 175 goes out.
void UQtAlgo::GenerateSwappingLeaves(const Shared<UQtNode>& node, const UQtLeaf& active, const Leaves& holdingLeaves,
                                     Leaves& inLeaves, Leaves& outLeaves) {
    inLeaves.Clear();
    GenerateLeavesByDist(node, active, UQtConfig::CellSwapInDist, inLeaves);
    inLeaves.RemoveIf([&](const Shared<UQtLeaf>& leaf) { return holdingLeaves.Contains(leaf); });
    outLeaves = holdingLeaves.Where([&](const Shared<UQtLeaf>& leaf) {
        return !Intersects(leaf->Bound(), active.Bound().Center(), UQtConfig::CellSwapOutDist);
    });
}

UQuadtree::UQuadtree(Rect bound) : _root(MakeShared<UQtNode>(bound)) { UQtAlgo::BuildRecursively(*_root); }

// The focus is handled before the queues, so when both timers are due, a cell that completes at
// once is held within the same call. Swaps start only on entering another cell; when the focus
// leaves the tree there is no focus cell, and the held cells stay.
void UQuadtree::Update(Vector2 focusPoint) {
    const double now = Time::Now();
    if (now - _lastSwapTriggeredTime > UQtConfig::SwapTriggerInterval) {
        _lastSwapTriggeredTime = now;
        if (UpdateFocus(focusPoint) && _focusLeaf) PerformSwapInOut(*_focusLeaf);
    }
    if (now - _lastSwapProcessedTime > UQtConfig::SwapProcessInterval) {
        _lastSwapProcessedTime = now;
        ProcessSwapQueues();
    }
}

bool UQuadtree::UpdateFocus(Vector2 focusPoint) {
    _focusPoint = {focusPoint.x, focusPoint.y, 0};
    const Shared<UQtLeaf> leaf = UQtAlgo::FindLeafRecursively(_root, focusPoint);
    if (leaf == _focusLeaf) return false;
    // Raised before the field changes, as both the old and the new cell are needed. Listeners
    // already see the new focus point.
    FocusCellChanged(_focusLeaf, leaf);
    _focusLeaf = leaf;
    return true;
}

void UQuadtree::PerformSwapInOut(const UQtLeaf& activeLeaf) {
    UQtAlgo::Leaves coming, going;
    UQtAlgo::GenerateSwappingLeaves(_root, activeLeaf, _holdingLeaves, coming, going);
    // A cell that is still loading is not held yet, so the step above offers it again. Without
    // this filter it would be swapped in and queued a second time.
    coming.RemoveIf([this](const Shared<UQtLeaf>& leaf) { return _swapInQueue.Contains(leaf); });

    for (const Shared<UQtLeaf>& leaf : going) {
        leaf->SwapOut();
        // Must come before the check of the affected objects. While this cell is still held it
        // contains them itself, so none of them would be swapped out.
        _holdingLeaves.Remove(leaf);
        // Goes through a snapshot, because SwapOut may run code that files more objects. An object
        // shared by two departing cells is let go with the later one, when no held cell contains
        // it any more.
        for (const Listener<IQtUserData>& object : leaf->AffectedObjects().Snapshot()) {
            if (object && !IsHoldingUserData(object)) object->SwapOut();
        }
        _swapOutQueue.AddUnique(leaf);
        CellSwapOut(leaf);
    }
    for (const Shared<UQtLeaf>& leaf : coming) {
        leaf->SwapIn();
        _swapInQueue.Add(leaf);
        CellSwapIn(leaf);
    }
}

void UQuadtree::ProcessSwapQueues() {
    _swapInQueue.RemoveIf([this](const Shared<UQtLeaf>& leaf) {
        const bool arrived = leaf->IsSwapInCompleted();
        if (arrived) _holdingLeaves.Add(leaf);
        return arrived;
    });
    _swapOutQueue.RemoveIf([](const Shared<UQtLeaf>& leaf) { return leaf->IsSwapOutCompleted(); });
}

bool UQuadtree::IsHoldingUserData(const Listener<IQtUserData>& userData) const {
    return std::ranges::any_of(_holdingLeaves, [&](const Shared<UQtLeaf>& leaf) { return leaf->Contains(userData); });
}

}  // namespace kage
