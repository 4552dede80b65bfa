// A fixture that serves some of the sample's own files through the real resource manager, with the event bus and the
// script host that the sample's templates reach for when a copy of one is made.
#pragma once

#include <initializer_list>

#include <gtest/gtest.h>

#include "common/client_event_manager.h"
#include "lua_host/lua_manager.h"
#include "support/engine/engine_test.h"
#include "support/game/resource_files.h"

namespace kage {

class SampleFilesTest : public EngineTest {
protected:
    // `paths` name files of the sample's content folder, such as "assets/Prefab/HUD/ImageNum.prefab.lua"; each must be
    // there.
    explicit SampleFilesTest(std::initializer_list<const char*> paths) {
        for (const char* path : paths) EXPECT_TRUE(mFiles.AddFromSample(path)) << path;
        mFiles.Start(mEngine);
        Spawn<ClientEventManager>();
        Spawn<LuaManager>();
    }

    ResourceFiles mFiles{mFolder.Path()};
};

}  // namespace kage
