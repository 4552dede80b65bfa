// A fixed quadtree over the ground plane (world x and z), which keeps the objects near a moving focus swapped in.
#pragma once

#include <array>

#include "base/delegate.h"
#include "base/list.h"
#include "base/listener.h"
#include "base/math.h"
#include "base/shared.h"

namespace kage {

struct UQtConfig {
    // A node's children are split again while both their sides are this long.
    static constexpr float CellSizeThreshold = 50;
    // Half sides of squares around the focus cell. Between the two, a cell stays as it is.
    static constexpr float CellSwapInDist = 100;
    static constexpr float CellSwapOutDist = 150;
    // Seconds of game time between two looks at the focus, and at the queues.
    static constexpr float SwapTriggerInterval = 0.5f;
    static constexpr float SwapProcessInterval = 0.2f;
};

class IQtUserData {
public:
    virtual ~IQtUserData() = default;
    virtual Vector3 GetCenter() = 0;
    // Half sizes.
    virtual Vector3 GetExtends() = 0;
    virtual void SwapIn() = 0;
    virtual void SwapOut() = 0;
    virtual bool IsSwapInCompleted() = 0;
    virtual bool IsSwapOutCompleted() = 0;
};

class UQtNode {
public:
    static constexpr int SubCount = 4;

    explicit UQtNode(Rect bound) : _bound(bound) {}
    virtual ~UQtNode() = default;

    PROPERTY Rect Bound() const { return _bound; }
    // Empty for a cell.
    PROPERTY const List<Shared<UQtNode>>& SubNodes() const { return _subNodes; }
    NO_SCRIPT virtual void SetSubNodes(List<Shared<UQtNode>> subNodes) { _subNodes = std::move(subNodes); }
    virtual void Receive(Listener<IQtUserData> userData);

private:
    Rect _bound;
    List<Shared<UQtNode>> _subNodes;
};

// A cell. It owns the objects that are centred in it and small enough, and is affected by all others that overlap it.
class UQtLeaf final : public UQtNode {
public:
    explicit UQtLeaf(Rect bound) : UQtNode(bound) {}

    NO_SCRIPT void SetSubNodes(List<Shared<UQtNode>>) override {}
    void Receive(Listener<IQtUserData> userData) override;
    PROPERTY const List<Listener<IQtUserData>>& AffectedObjects() const { return _affectedObjects; }
    bool Contains(Listener<IQtUserData> userData) const;

    void SwapIn();
    // The owned objects only: the others may still be wanted by another cell.
    void SwapOut();
    bool IsSwapInCompleted() const;
    bool IsSwapOutCompleted() const;

private:
    List<Listener<IQtUserData>> _ownedObjects;
    List<Listener<IQtUserData>> _affectedObjects;
};

// The signatures of the tree's events, and of a walk's callback.
using UQtCellChanged = void(Shared<UQtLeaf> left, Shared<UQtLeaf> entered);
using UQtCellSwapIn = void(Shared<UQtLeaf> leaf);
using UQtCellSwapOut = void(Shared<UQtLeaf> leaf);
using UQtForeachLeaf = void(const Shared<UQtLeaf>& leaf);

class NO_SCRIPT UQtAlgo {
public:
    using Leaves = List<Shared<UQtLeaf>>;

    // Touching is not enough.
    static bool Intersects(IQtUserData& userData, Rect nodeBound);
    // With the square of that half side. Touching is enough.
    static bool Intersects(Rect nodeBound, Vector2 targetCenter, float targetRadius);
    static bool Contain(IQtUserData& userData, Rect nodeBound);

    static void BuildRecursively(UQtNode& node);
    static void TraverseAllLeaves(const Shared<UQtNode>& node, const Delegate<UQtForeachLeaf>& func);
    static Shared<UQtLeaf> FindLeafRecursively(const Shared<UQtNode>& node, Vector2 point);
    static void GenerateLeavesByDist(const Shared<UQtNode>& node, const UQtLeaf& active, float dist, Leaves& leaves);
    static void GenerateSwappingLeaves(const Shared<UQtNode>& node, const UQtLeaf& active, const Leaves& holdingLeaves,
                                       Leaves& inLeaves, Leaves& outLeaves);
};

class UQuadtree {
public:
    explicit UQuadtree(Rect bound);

    void Receive(Listener<IQtUserData> qud) { _root->Receive(std::move(qud)); }
    // Once a frame.
    void Update(Vector2 focusPoint);

    PROPERTY Rect SceneBound() const { return _root->Bound(); }
    // The point on the ground, then 0.
    PROPERTY Vector3 FocusPoint() const { return _focusPoint; }

    // For development views, which the player has none of.
    bool EnableDebugLines = false;
    // The cell left and the cell entered; either may be none.
    Event<UQtCellChanged> FocusCellChanged;
    Event<UQtCellSwapIn> CellSwapIn;
    Event<UQtCellSwapOut> CellSwapOut;

private:
    bool UpdateFocus(Vector2 focusPoint);
    void PerformSwapInOut(const UQtLeaf& activeLeaf);
    void ProcessSwapQueues();
    bool IsHoldingUserData(const Listener<IQtUserData>& userData) const;

    Shared<UQtNode> _root;
    Vector3 _focusPoint;
    Shared<UQtLeaf> _focusLeaf;
    UQtAlgo::Leaves _holdingLeaves;
    // Begun, and not yet seen complete.
    UQtAlgo::Leaves _swapInQueue;
    UQtAlgo::Leaves _swapOutQueue;
    double _lastSwapTriggeredTime = 0;
    double _lastSwapProcessedTime = 0;
};

}  // namespace kage
