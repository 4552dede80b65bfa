// Server objects with missing, mistyped or absurd properties, for each kind of unit: each is skipped or shown with
// defaults, and the units beside it carry on as before.
#include <cmath>
#include <limits>

#include "net/transport/outer_data.h"
#include "unit/move/move_component.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/registry/model_fixture.h"

namespace kage {
namespace {

using Units = UnitObjectManager;

// Each case brings in one faulty object next to two healthy units, then checks the faulty one's
// fate and that the healthy ones are as they were.
class BadInputFaults : public ModelTest<ModelShelf> {
protected:
    BadInputFaults() {
        mNav->SetApplyGravity(true);
        mPrefs->SetScreenPlayer(50);
    }

    // A unit that should be untouched by its neighbours: where it stands, and what it is.
    struct Witness {
        ObjID id;
        // Kept so that a unit rebuilt under the same id is noticed, even if it looks the same.
        Ref<IUnitObject> unit;
        Vector3 at;
        int job;
        std::string model;
    };

    // The unit must already be registered, as it is used without a check. It should have its model
    // too, because ExpectUntouched insists on one.
    Witness Watch(ObjID id) {
        const Ref<IUnitObject> unit = mUnits->FindUnitObject(id);
        return {id, unit, unit->Position(), unit->Job, unit->ModelObject ? unit->ModelObject->Name() : ""};
    }

    // Looks the unit up afresh by id. A failed ASSERT leaves only this helper, so the test goes on
    // to the other witness and the next case.
    void ExpectUntouched(const Witness& w) {
        const Ref<IUnitObject> unit = mUnits->FindUnitObject(w.id);
        ASSERT_TRUE(unit) << w.id.ToString();
        EXPECT_EQ(unit, w.unit);
        EXPECT_EQ(unit->Position(), w.at);
        EXPECT_EQ(unit->Job, w.job);
        ASSERT_TRUE(unit->ModelObject);
        EXPECT_EQ(unit->ModelObject->Name(), w.model);
    }

    // Created by its initialiser, which runs after the base has set up mLaunch and before the
    // constructor's body uses it.
    Ref<NavMeshDataManager> mNav = mLaunch->AddComponent<NavMeshDataManager>();
};

TEST_F(BadInputFaults, ABadServerObjectIsSkippedOrShownByDefaultAndDisturbsNoOtherUnit) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    ArriveOwn();
    ArrivePlayer(100);
    Object(Id(101), Units::UnitObjectType_Npc, "FunctionNpc");
    Arrive(Id(101));
    Tick();
    const Witness player = Watch(Id(100));
    const Witness npc = Watch(Id(101));

    // The shown column says whether a new unit must appear in spite of the bad value. Bad numbers
    // for job, speed or scale are survivable, but an object without a usable resource or place is
    // left out. A null property marks the case of the bad place, which is not set by name.
    const struct {
        const char* what;
        const char* property;
        Var value;
        bool shown;
    } cases[] = {
        {"a job that is text", "Job", Var(VarType::String, std::string("warrior")), true},
        {"a job outside 1 to 4", "Job", Var(VarType::Int, 99), true},
        {"a negative job", "Job", Var(VarType::Int, -3), true},
        {"a speed that is no number", "MoveSpeed", Var(VarType::Float, kNaN), true},
        {"a speed that is text", "MoveSpeed", Var(VarType::String, std::string("fast")), true},
        {"an endless speed", "RunSpeed", Var(VarType::Float, std::numeric_limits<float>::infinity()), true},
        {"no resource", "Resource", Var(VarType::String, std::string()), false},
        {"a resource that is a path", "Resource", Var(VarType::String, std::string("../../secret")), true},
        {"a resource that is a number", "Resource", Var(VarType::Int, 7), false},
        {"a scale that is no number", "sx", Var(VarType::Float, kNaN), true},
        {"a place that is no number", nullptr, Var(), false},
    };
    const struct {
        const char* kind;
        int type;
        const char* script;
        bool own;
    } kinds[] = {{"an NPC", Units::UnitObjectType_Npc, "FunctionNpc", false},
                 {"another player", Units::UnitObjectType_Player, "", false},
                 {"the local player", Units::UnitObjectType_Player, "", true}};

    uint32_t next = 200;
    for (const auto& kind : kinds) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind.kind) + " with " + c.what);
            // Each NPC and other player gets a fresh id from 200 up, so nothing from an earlier
            // case can be mistaken for its unit. The local player has to keep its one id.
            const ObjID id = kind.own ? kOwn : Id(next++);
            // The server sends the local player again, as it does after a reconnect.
            if (kind.own) mClient->GetCurrentScene()->RemoveSceneObj(id);
            const Shared<GameSceneObj> object = Object(id, kind.type, kind.script);
            if (c.property) {
                Set(*object, c.property, c.value);
            } else {
                // The position does not go through a named property but arrives as a movement post
                // applied to the object.
                OuterPost nowhere;
                nowhere.x = kNaN;
                object->Apply(nowhere);
            }
            // Null for a fresh id, but for the local player it is the unit left by the previous
            // case, so being shown means being replaced by a different unit.
            const Ref<IUnitObject> before = mUnits->FindUnitObject(id);
            // Cleared here so that the errors read below belong to this case alone.
            mLog.Clear();
            Arrive(id);
            // Another player is also added explicitly after its arrival, unlike the NPCs and the
            // local player.
            if (kind.type == Units::UnitObjectType_Player && !kind.own) mUnits->AddObj(id);
            Tick(3);
            // A local player that is left out keeps the unit it had.
            const Ref<IUnitObject> unit = mUnits->FindUnitObject(id);
            EXPECT_EQ(unit && unit != before, c.shown);
            if (c.shown && unit) {
                EXPECT_TRUE(std::isfinite(unit->Position().x) && std::isfinite(unit->Position().y));
                // Not every unit has a move component. Where there is one, neither NaN nor
                // infinity may have reached its speed.
                if (unit->MoveComponent) {
                    EXPECT_TRUE(std::isfinite(unit->MoveComponent->mSpeed));
                }
            } else if (!c.shown) {
                // For a fresh id both are null; for the local player it is the same unit as
                // before.
                EXPECT_EQ(unit, before);
                EXPECT_FALSE(mLog.Errors().empty()) << "a unit left out says why";
            }
            // Errors are allowed, but none may speak of an exception: the bad value has to be
            // dealt with where it is read, not by a throw caught further up.
            for (const std::string& line : mLog.Errors()) {
                EXPECT_EQ(line.find("exception"), std::string::npos) << line;
            }
            ExpectUntouched(player);
            ExpectUntouched(npc);
            // The local player stays, since the next case needs it as the unit to be replaced or
            // kept.
            if (!kind.own) Leave(id);
            Tick();
        }
    }
    // After all the arrivals and departures each holder in use is matched by a registered unit, so
    // neither refused nor departed units have kept one.
    EXPECT_EQ(HoldersInUse(), mUnits->UnitObjects().Count());
}

}  // namespace
}  // namespace kage
