// A packed store with a chain of dependencies: UI/Panel needs UI/Row, which needs Art/Dot.
#pragma once

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/text.h"
#include "common/global_data.h"
#include "engine/assets/location.h"
#include "engine/core/folders.h"
#include "resources/bundle.h"
#include "resources/cache_manager.h"
#include "support/base/log_capture.h"
#include "support/engine/engine_test.h"
#include "support/game/resource_files.h"

namespace kage {

// Gives each test its packed files, a record of the answers and a captured log. The files are only
// added here, so a test can add its own before it starts or installs them.
class ResourcesTest : public EngineTest {
protected:
    struct Answer {
        Any asset;
        Any userObject;
    };

    ResourcesTest() {
        GlobalData::LoadAsync = true;
        mFiles.Add("assets/Art/Dot.png.lua", "return png(64, 64, function() return 1, 1, 1 end)");
        mFiles.Add("assets/UI/Row.prefab.lua", "return Object { Image { sprite = 'Art/Dot.png' } }");
        mFiles.Add("assets/UI/Panel.prefab.lua", "return Object { Object { template = 'UI/Row.prefab' } }");
    }

    static Ref<IResManager> Resources() { return IResManager::Instance(); }
    // The callback holds a plain pointer to the fixture and must not be called after it is gone.
    LoadComplete Record() {
        return [this](const Any& asset, const Any& userObject) { mAnswers.Add({asset, userObject}); };
    }
    // The answer, which must come within the call.
    Any LoadNow(std::string_view path, std::string_view extend = IResExtend::Prefab) {
        // Emptied first, so that a count of 1 proves a single answer to this very call and not one
        // left from before.
        mAnswers.Clear();
        Resources()->LoadAsset(path, Record(), {}, extend, false, false);
        EXPECT_EQ(mAnswers.Count(), 1) << path;
        return mAnswers.RemoveLast().asset;
    }
    void LoadLater(std::string_view path, Any userObject = {}, std::string_view extend = IResExtend::Prefab) {
        Resources()->LoadAsset(path, Record(), userObject, extend, true, true);
    }
    // The engine's frame goes first, then the manager's update, which is called by hand; the
    // manager must exist.
    void Tick(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            Resources()->OnUpdate();
        }
    }

    // Made anew from the current data folder, so the path changes after Folders::UseData.
    static std::string ListPath() {
        return fmt::format("{}/ResVersion{}.xml", Folders::Data(), GlobalData::AppVersion());
    }
    // The bundle must be loaded, since the entry is used without a check.
    static int UsesOf(std::string_view name) { return Bundle::InLoaded(Bundle::UrlOf(name))->depIndex; }

    ResourceFiles mFiles{mFolder.Path()};
    List<Answer> mAnswers;
    LogCapture mLog;
};

}  // namespace kage
