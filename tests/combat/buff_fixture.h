// A world for buffs: the effect world, a server clock, buff rows, and units whose server objects carry the buff,
// shield and cooldown records, each with a buff component that the test ticks.
#pragma once

#include <gmock/gmock.h>

#include "combat/buff.h"
#include "combat/buff_component.h"
#include "fx/effects_fixture.h"
#include "net/model/custom_system.h"
#include "net/model/game_record.h"
#include "net/session/time_sync_manager.h"
#include "net/transport/var.h"

namespace kage {

class BuffTest : public EffectTest {
protected:
    // Effects 501, 502 and 503 show "Prefab/Effect/Aura501" and its like.
    BuffTest() {
        for (int id : {501, 502, 503}) {
            const std::string path = "Prefab/Effect/Aura" + std::to_string(id);
            Template(path);
            Row(id, "Aura" + std::to_string(id));
        }
        mClock->Init();
    }
    ~BuffTest() override { SkillData::mBuffInfoDic.Clear(); }

    // The server's clock is known from now on, at `nowMs`.
    void SyncClock(int64_t nowMs = kNow) { CustomSystem::on_custom(VarList::Of(5, 355, nowMs / 1000, nowMs, 8, 0)); }

    Shared<BuffInfo> BuffRow(int64_t id, BuffType type, std::string effect = "", int weight = 0) {
        const Shared<BuffInfo> row = MakeShared<BuffInfo>();
        row->mId = id;
        row->mBuffType = type;
        row->mEffect = std::move(effect);
        row->mEffectWeight = weight;
        row->mShowUI = true;
        SkillData::mBuffInfoDic[id] = row;
        return row;
    }

    // A unit with a model, the three records and an initialised buff component.
    template <class T>
    Ref<T> BuffUnit(std::string name, ObjID ident) {
        const Ref<T> unit = Unit<T>(std::move(name), ident);
        GiveModel(unit);
        unit->DataObject->AddRecord2Set(
            "buff_rec", MakeRecord("buff_rec", {VarType::Int64, VarType::Int64, VarType::Int, VarType::Int,
                                                VarType::Int64, VarType::Int, VarType::Word, VarType::Float}));
        unit->DataObject->AddRecord2Set("damage_absorb_rec",
                                        MakeRecord("damage_absorb_rec", {VarType::Int64, VarType::Int}));
        unit->DataObject->AddRecord2Set("cool_down_rec", MakeRecord("cool_down_rec", {VarType::Int64, VarType::Int,
                                                                                      VarType::Int64, VarType::Int64}));
        if constexpr (std::is_same_v<T, RoleObject>) mUnits->mRoleObject = unit;
        unit->BuffComponent = unit->Object()->template AddComponent<BuffComponent>();
        unit->BuffComponent->UnitObject = unit;
        unit->BuffComponent->Init();
        return unit;
    }
    static Var I64(int64_t value) {
        Var cell;
        cell.SetInt64(value);
        return cell;
    }
    static Var I32(int value) {
        Var cell;
        cell.SetInt(value);
        return cell;
    }
    static Var Word(int value) {
        Var cell;
        cell.SetWord(static_cast<int16_t>(value));
        return cell;
    }
    static Var Real(float value) {
        Var cell;
        cell.SetFloat(value);
        return cell;
    }

    static Shared<GameRecord> MakeRecord(std::string name, std::initializer_list<int> types) {
        const Shared<GameRecord> record = MakeShared<GameRecord>(static_cast<int>(types.size()));
        record->SetName(std::move(name));
        int col = 0;
        for (int type : types) record->SetColType(col++, type);
        return record;
    }
    static Shared<GameRecord> RecordOf(const Ref<IUnitObject>& unit, std::string_view name) {
        return unit->DataObject->GetGameRecordByName(name);
    }

    // Appends a "buff_rec" row and tells the component, as the record dispatch does; returns the row.
    int AddBuffRow(const Ref<IUnitObject>& unit, int64_t configId, int64_t uid, int64_t endMs, int lay = 1,
                   float value = 0, bool notify = true) {
        const Shared<GameRecord> record = RecordOf(unit, "buff_rec");
        const int row = record->GetRowCount();
        record->InsertRow(row);
        record->SetValue(row, 0, I64(configId));
        record->SetValue(row, 1, I64(uid));
        record->SetValue(row, 2, I32(0));
        record->SetValue(row, 3, I32(0));
        record->SetValue(row, 4, I64(endMs));
        record->SetValue(row, 5, I32(0));
        record->SetValue(row, 6, Word(lay));
        record->SetValue(row, 7, Real(value));
        if (notify) unit->BuffComponent->on_record_add_row("buff_rec", row, record->GetRowCount());
        return row;
    }
    void RemoveBuffRow(const Ref<IUnitObject>& unit, int row) {
        unit->BuffComponent->on_record_remove_row_before("buff_rec", row);
        RecordOf(unit, "buff_rec")->DeleteRow(row);
        unit->BuffComponent->on_record_remove_row("buff_rec", row);
    }

    // Frames up to and including the next on which the component runs its tenth-frame work.
    void TickBuffs(const Ref<IUnitObject>& unit, int frames = 10) {
        for (int frame = 0; frame < frames; ++frame) {
            Tick();
            if (unit && unit->BuffComponent) unit->BuffComponent->OnUpdate();
        }
    }

    // What the event bus raised, by id.
    void Listen(uint16_t id) {
        mEvents->AddEventListener(id, [this, id](const Any& argument) { mRaised.Add({id, argument}); });
    }
    int RaisedCount(uint16_t id) const {
        int count = 0;
        for (const auto& [raised, argument] : mRaised) count += raised == id;
        return count;
    }

    static constexpr int64_t kNow = 1'800'000'000'000;
    const Ref<TimeSyncManager> mClock = Spawn<TimeSyncManager>("Clock");
    List<std::pair<uint16_t, Any>> mRaised;
};

}  // namespace kage
