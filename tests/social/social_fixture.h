// A local player whose server object carries the records that a test fills, with a registry that knows it and a
// connection that keeps what is sent.
#pragma once

#include <gmock/gmock.h>

#include "net/model/game_record.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/var.h"
#include "support/game/app_test.h"
#include "support/game/recording_sender.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

class SocialTest : public AppTest {
protected:
    SocialTest() {
        mRole = SceneObject::CreateDormant("Role")->AddComponent<RoleObject>();
        mRole->DataObject = mPlayer;
        mUnits->mRoleObject = mRole;
    }

    // Cells of a new row, each of its own type; the record is made by the first row.
    void AddRow(std::string_view name, std::initializer_list<Var> cells) {
        if (!mPlayer->FindRecord(name)) mPlayer->AddRecord2Set(name, MakeShared<GameRecord>(std::ssize(cells)));
        GameRecord& record = *mPlayer->GetGameRecordByName(name);
        const int row = record.GetRowCount();
        record.InsertRow(row);
        int col = 0;
        for (const Var& cell : cells) {
            record.SetColType(col, cell.Type());
            record.SetValue(row, col++, cell);
        }
    }
    void SetProp(std::string_view name, const Var& value) { mPlayer->UpdateProperty(name, value); }

    static Var I(int value) { return Var(VarType::Int, value); }
    static Var L(int64_t value) { return Var(VarType::Int64, value); }
    static Var B(int value) { return Var(VarType::Byte, static_cast<uint8_t>(value)); }
    static Var S(std::string value) { return Var(VarType::String, std::move(value)); }

    const Shared<GameSceneObj> mPlayer = MakeShared<GameSceneObj>();
    Ref<UnitObjectManager> mUnits = mLaunch->AddComponent<UnitObjectManager>();
    Ref<RoleObject> mRole;
    const Shared<RecordingSender> mSender = RecordingSender::Install();
};

}  // namespace kage
