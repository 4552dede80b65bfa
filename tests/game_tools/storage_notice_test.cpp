#include <gtest/gtest.h>

#include "base/files.h"
#include "common/client_event_define.h"
#include "config/core/text_data.h"
#include "engine/core/folders.h"
#include "engine/core/preferences.h"
#include "support/base/log_capture.h"
#include "support/game/app_test.h"

namespace kage {
namespace {

namespace fs = std::filesystem;

class StorageNoticeTest : public AppTest {
protected:
    StorageNoticeTest() {
        TextData::mSystemDic.Set("sys_storage_failed", "Not kept.");
        TextData::mSystemDic.Set("sys_storage_full", "Full.");
        CreateFolder(mData / "preferences.json");
        WriteTextFile(mData / "Kenji", "");
    }
    ~StorageNoticeTest() override {
        TextData::mSystemDic.Remove("sys_storage_failed");
        TextData::mSystemDic.Remove("sys_storage_full");
        RemoveFolder(mData / "preferences.json");
    }

    // The settings cannot be written where a folder stands, nor a file under a file.
    void FailToWrite() {
        Preferences::SetInt("MusicVolume", ++mChanges);
        Preferences::Save();
        WriteTextFile(mData / "Kenji" / "Aiko.txt", "[]");
    }

    const fs::path mData = Folders::Data();
    const LogCapture mLog;
    int mChanges = 0;
};

// However many writes fail, the player hears of it once, and only once the tips are shown; a folder in the way, or a
// file, is not told as a full device.
TEST_F(StorageNoticeTest, TellsOfFailedWritesOnceTheTipsAreShown) {
    FailToWrite();
    Step();
    const Shared<List<Any>> tips = RecordEvents(ClientEventDefine::TipsPanel_ShowTip);
    for (int frame = 0; frame < 3; ++frame) {
        FailToWrite();
        Step();
    }
    ASSERT_EQ(tips->Count(), 1);
    EXPECT_EQ((*tips)[0].Text(), "Not kept.");
    EXPECT_EQ(mLog.Errors().size(), 8u);
}

// The device that is always full stands for one that filled up.
TEST_F(StorageNoticeTest, AFullDeviceIsToldSo) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    const Shared<List<Any>> tips = RecordEvents(ClientEventDefine::TipsPanel_ShowTip);
    EXPECT_FALSE(AppendToFile("/dev/full", AsBytes(std::string_view("entry"))));
    Step();
    ASSERT_EQ(tips->Count(), 1);
    EXPECT_EQ((*tips)[0].Text(), "Full.");
}

}  // namespace
}  // namespace kage
