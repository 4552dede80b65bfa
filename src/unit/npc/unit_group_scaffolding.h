// Pieces for placing NPCs in groups: an authoring marker, a squad's rules, the controller interfaces of a group
// member and a group's layout. Nothing in the client makes or calls them; the content tools and scripts may.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "base/list.h"
#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class SceneTransform;

// An NPC component whose operations do nothing.
class NpcCompnent : public Component {
public:
    void ClearActionToIdle() {}
    void OnAnimatorTransEffect() {}
};

// Placed on an NPC marker while a scene is authored.
class NpcEditorProperty : public Component {
public:
    int64_t ownerID = 0;

    // The world position in x, y, z and the Y angle of the rotation, degrees, in w.
    Vector4 GetData() const;
    // "x,y,z,angle": the position to two decimals, halves to the even neighbour, and the angle to a whole number.
    std::string GetPosString() const;
};

// One optional rule of a squad: its priority, its limits and its text.
class OptionalRule : public Component {
public:
    int priority = 0;
    int limitCount = 0;
    int limitTime = 0;
    int refreshtime = 0;
    std::string desc;

    // A new object "Optional Rule" under `transform`; the fields are filled only from a rule of more than 4 entries.
    static Ref<OptionalRule> create(const List<int>& rule, Ref<SceneTransform> transform, std::string desc);
};

// The rules of a squad, on a new object "Rules", each rule with the description of the same index.
class BrevaneMonsterRule : public Component {
public:
    static constexpr std::string_view TITLE = "Rules";
    int squadID = 0;

    static Ref<BrevaneMonsterRule> create(int squadID, const List<List<int>>& ruleList, Ref<SceneTransform> transform,
                                          const List<std::string>& descs);
};

// What a member of a group answers to.
class IUnitAssignmentController {
public:
    virtual ~IUnitAssignmentController() = default;
    virtual void setActive(bool flag) = 0;
};

class IPositionController {
public:
    virtual ~IPositionController() = default;
    virtual void setPosition(Vector3 position) = 0;
    virtual Vector3 getPosition() = 0;
};

class IIndexController {
public:
    virtual ~IIndexController() = default;
    virtual int getIndex() = 0;
    virtual void setIndex(int index) = 0;
};

class IUnitRankController {
public:
    virtual ~IUnitRankController() = default;
    virtual uint8_t getRank() = 0;
    virtual void setRank(uint8_t rank) = 0;
};

class IEnemyDetection {
public:
    virtual ~IEnemyDetection() = default;
    virtual void detected() = 0;
};

// A group member whose every operation is still to be written.
class OmbrinCustomMonster : public IUnitAssignmentController,
                            public IPositionController,
                            public IIndexController,
                            public IUnitRankController {
public:
    int Direction = 0;

    void setActive(bool flag) override;
    void setPosition(Vector3 position) override;
    Vector3 getPosition() override;
    int getIndex() override;
    void setIndex(int index) override;
    uint8_t getRank() override;
    void setRank(uint8_t rank) override;
};

// Puts each unit of the group where `locate` says for its index, then switches it.
template <class Unit>
class NO_SCRIPT UnitGroupAssignmentController {
public:
    explicit UnitGroupAssignmentController(List<Unit> units) : Units(std::move(units)) {}
    virtual ~UnitGroupAssignmentController() = default;

    List<Unit> Units;

    void setActive(bool flag) {
        for (int i = 0; i < Units.Count(); ++i) {
            Units[i].setPosition(locate(i));
            Units[i].setActive(flag);
        }
    }

protected:
    virtual Vector3 locate(int index) = 0;
};

}  // namespace kage
