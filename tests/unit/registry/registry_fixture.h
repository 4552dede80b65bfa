// A unit registry wired to a replicated scene, with the managers that it calls, on a manual clock. The test ticks the
// registry itself, as the main loop does.
#pragma once

#include <gmock/gmock.h>

#include "net/model/game_client.h"
#include "net/model/game_receiver.h"
#include "net/session/net_manager.h"
#include "net/transport/var.h"
#include "resources/res_manager.h"
#include "scene/game_scene_manager.h"
#include "scene/loading_manager.h"
#include "support/base/log_capture.h"
#include "support/game/app_test.h"
#include "support/game/model_shelf.h"
#include "unit/base/i_unit_object.h"
#include "unit/base/visual_object_manager.h"
#include "unit/player/role_object.h"
#include "unit/player/role_safe_callback_manager.h"
#include "unit/registry/bind_prop_manager.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

class RegistryTest : public AppTest {
protected:
    // Ids from Id(n) have 7 as their second part, so even Id(1) differs from the local player's.
    static constexpr ObjID kOwn{1, 1};

    // Members are built before this body runs, so the managers exist when they are wired. The
    // scene is created here because Object adds to the current scene, and the registry must be
    // registered with mReceiver for Arrive and Leave to reach it.
    RegistryTest() {
        mClient->CreateScene();
        mClient->SetPlayerIdent(kOwn);
        mReceiver->SetGameClient(mClient);
        mNet->GameClient = mClient;
        mUnits->RegisterCallback(mReceiver);
        // A static flag outlives a test, so it is set to a known value.
        GameSceneManager::mIsReconnect = false;
        // The holder pool is made on its first frame.
        Step();
    }
    // The bindings are static too and would distort the counts of a later test.
    ~RegistryTest() override { BindPropManager::Clear(); }

    static ObjID Id(uint32_t n) { return {n, 7}; }

    // This adds the object to the scene without raising an event, which leaves the test free to
    // set more properties before Arrive announces it.
    Shared<GameSceneObj> Object(ObjID id, int type, std::string_view script, int64_t configId = 0) {
        const Shared<GameSceneObj> object = mClient->GetCurrentScene()->AddSceneObj(id);
        object->SetObjId(id);
        Set(*object, "Type", Var(VarType::Int, type));
        Set(*object, "Script", Var(VarType::String, std::string(script)));
        Set(*object, "Resource", Var(VarType::String, std::string("10010001")));
        Set(*object, "ConfigID", Var(VarType::Int64, configId));
        return object;
    }
    static void Set(GameSceneObj& object, std::string_view name, const Var& value) {
        object.UpdateProperty(name, value);
    }
    void Arrive(ObjID id) { mReceiver->Raise(SocketEvent::E_ON_ADD_OBJECT, id, 0); }
    // The object is taken out of the scene before the event is raised, so the registry's handler
    // can no longer find it there.
    void Leave(ObjID id) {
        mClient->GetCurrentScene()->RemoveSceneObj(id);
        mReceiver->Raise(SocketEvent::E_ON_REMOVE_OBJECT, id);
    }
    void ArriveOwn() {
        Object(kOwn, UnitObjectManager::UnitObjectType_Player, "");
        Arrive(kOwn);
    }
    // The direct AddObj makes the player available on return, without waiting for a tick.
    Ref<IUnitObject> ArrivePlayer(uint32_t n) {
        Object(Id(n), UnitObjectManager::UnitObjectType_Player, "");
        Arrive(Id(n));
        mUnits->AddObj(Id(n));
        return mUnits->FindUnitObject(Id(n));
    }
    // Frames of the main loop.
    void Tick(int frames = 1) {
        // The frame advances before the registry updates, so the update sees the new frame count.
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            mUnits->OnUpdate();
        }
    }
    // Idle holders stay in the list but are not counted. Two readings therefore tell how many were
    // taken or given back in between.
    int HoldersInUse() const {
        int used = 0;
        for (const Shared<VisualObject>& holder : mHolders->mVisualObjects) used += holder->mActive() ? 1 : 0;
        return used;
    }

    // Declared first, the capture is in place before the managers below are made.
    LogCapture mLog;
    const Shared<GameClient> mClient = MakeShared<GameClient>();
    const Shared<GameReceiver> mReceiver = MakeShared<GameReceiver>();
    Ref<NetManager> mNet = mLaunch->AddComponent<NetManager>();
    Ref<GameSceneManager> mScenes = mLaunch->AddComponent<GameSceneManager>();
    Ref<LoadingManager> mLoading = mLaunch->AddComponent<LoadingManager>();
    Ref<RoleSafeCallbackManager> mSafe = mLaunch->AddComponent<RoleSafeCallbackManager>();
    Ref<VisualObjectManager> mHolders = mLaunch->AddComponent<VisualObjectManager>();
    Ref<UnitObjectManager> mUnits = mLaunch->AddComponent<UnitObjectManager>();
};

}  // namespace kage
