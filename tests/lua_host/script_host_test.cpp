/*
 * Runs the Lua host on scripts the tests supply and checks what reaches them. The packaged
 * main.lua defines recorders that append their name and arguments to the global notes, and
 * TakeNotes reads and empties it, so a check sees only what happened since the last one.
 * ScriptHost puts a bundle held in memory behind the host; ScriptPush adds a signing key and a
 * started host, then feeds signed code through a loopback socket or straight to the receiver.
 */
#include <algorithm>
#include <cstdlib>

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/hash.h"
#include "common/client_event_manager.h"
#include "common/global_data.h"
#include "engine/core/folders.h"
#include "lua_host/hotfix_manager.h"
#include "lua_host/lua_manager.h"
#include "resources/res_manager.h"
#include "support/base/loopback.h"
#include "support/engine/engine_test.h"

namespace kage {
namespace {

// Serves chunks from memory and counts the requests, which shows whether the host answered from
// its own cache.
class ScriptBundle : public IResManager {
public:
    std::optional<std::string> LoadLuaText(std::string_view key) override {
        // Counted before the lookup, so a miss counts as well; LoadLua comes through here too and
        // adds one, not two.
        ++mLoads;
        return mChunks.Get(key);
    }
    std::optional<Bytes> LoadLua(std::string_view key) override {
        const std::optional<std::string> text = LoadLuaText(key);
        return text ? std::optional(ToBytes(*text)) : std::nullopt;
    }

    // The bundled main raises an error, so a host that preferred it to the packaged one would be
    // noticed. Util is required as Lua/Common/Util but stored under its last part alone.
    Map<std::string, std::optional<std::string>> mChunks{
        {"CommonCustomProvider", "note(require 'Lua/Common/Util')"},
        {"Util", "return 'util'"},
        {"main", "error 'not the packaged one'"},
        {"BagCtrl", "edition = 'bundled'"},
    };
    int mLoads = 0;
};

class ScriptHost : public EngineTest {
protected:
    // The members are built before this body, so mBundle can be installed here. The script must be
    // on disk before a test calls LuaStart. Its recorders join name and arguments with = and end
    // with a blank, as in "replaceLuaFile=Lua/Util=a ".
    ScriptHost() {
        IResManager::SetInstance(mBundle);
        WriteTextFile(Folders::Packaged() + "/Lua/main.lua", R"(
            notes = ''
            function note(...) notes = notes .. table.concat({...}, '=') .. ' ' end
            for name in ('main init_managers register_callback uninit_managers unregister_callback traceMemory '
                         .. 'traceProfiler replaceLuaFile'):gmatch '%S+' do
                _G[name] = function(...) note(name, ...) end
            end)");
    }

    // Needs LuaStart first, since the packaged main.lua is what defines notes.
    std::string TakeNotes() {
        const auto notes = mHost->GetGlobalLuaValue<std::string>("notes");
        mHost->ExcuteLua("notes = ''");
        return notes;
    }
    // Runs the chunk in a new scope each time, so the edition comes from the code now in force and
    // not from an earlier run.
    std::string EditionOfBag() {
        const LuaTable scope = mHost->Lua()->NewScope();
        EXPECT_TRUE(mHost->RunChunk("BagCtrl", scope));
        return scope.Get<std::string>("edition");
    }

    const Ref<ScriptBundle> mBundle = Spawn<ScriptBundle>();
    const Ref<LuaManager> mHost = Spawn<LuaManager>();
};

TEST_F(ScriptHost, StartsThePackagedScriptAndThenTheBundle) {
    mHost->LuaStart();
    mHost->UnRegistLuaCustomMsg();
    mHost->RegistLuaCustomMsg();
    // The first two notes come from LuaStart, the next pair from UnRegistLuaCustomMsg and the last
    // from RegistLuaCustomMsg.
    EXPECT_EQ(TakeNotes(), "main util uninit_managers unregister_callback init_managers register_callback ");
}

TEST_F(ScriptHost, RequireWorksWithSourcesCachedAsText) {
    GlobalData::UseLuaBytes = false;
    mHost->LuaStart();
    EXPECT_EQ(TakeNotes(), "main util ");
    // The flag belongs to the whole process, so it is put back for the tests that follow.
    GlobalData::UseLuaBytes = true;
}

TEST_F(ScriptHost, CachesKeepTheFirstOfEachName) {
    mHost->SetUILua("Shop", ToBytes("first"));
    mHost->SetUILua("Shop", ToBytes("second"));
    EXPECT_EQ(mHost->GetUILua("Shop"), ToBytes("first"));
    EXPECT_EQ(mHost->GetUILua("Missing"), std::nullopt);
    EXPECT_FALSE(mHost->RunChunk("Missing", mHost->Lua()->NewScope()));
    // Shop was answered from the cache, and the two requests for Missing reached the bundle just
    // once.
    EXPECT_EQ(mBundle->mLoads, 1);

    mHost->ExcuteLua("for size = 1, 2 do LuaManager.Instance():AddUITable('Bag', {size = size}) end");
    EXPECT_EQ(mHost->GetPanelLuaValue<int>("Bag", "size"), 1);
    mHost->RemoveUITable("Bag");
    EXPECT_EQ(mHost->GetPanelLuaValue<std::optional<int>>("Bag", "size"), std::nullopt);
}

TEST_F(ScriptHost, OnlyTrueIsAutoMoving) {
    EXPECT_THROW(mHost->AutoMoving(), LuaError);
    // 1 and 'true' are truthy in Lua but must not pass as true; the empty text makes the function
    // return nothing at all.
    for (const std::string result : {"true", "1", "false", "", "'true'"}) {
        mHost->ExcuteLua("function GetAutoMoveFlag() return " + result + " end");
        EXPECT_EQ(mHost->AutoMoving(), result == "true") << result;
    }
}

TEST_F(ScriptHost, TracesEveryTenSecondsWhenAsked) {
    mHost->LuaStart();
    TakeNotes();
    for (int second = 1; second <= 25; ++second) {
        StepSeconds(1);
        // 25 seconds hold two marks, 10 and 20. The flag is off at the first and on at the second,
        // so one pair of notes is expected.
        mHost->mShowLuaPofiler = second > 15;
        mHost->OnUpdate();
    }
    EXPECT_EQ(TakeNotes(), "traceMemory traceProfiler ");
}

TEST_F(ScriptHost, ScriptsShareTheEventBus) {
    const Ref<ClientEventManager> bus = Spawn<ClientEventManager>();
    mHost->LuaStart();
    TakeNotes();
    mHost->ExcuteLua("ClientEventManager.Instance():AddEventListener(ClientEventDefine.SwitchScene, note)");
    // 66 is the number behind SwitchScene: the listener was added by name and is reached by
    // number, from here and from Lua.
    bus->DispatchEvent(66, "Village");
    mHost->ExcuteLua(R"(
        local bus = ClientEventManager.Instance()
        bus:DispatchEvent(66, 7)
        bus:RemoveEventListener(66, note)
        bus:DispatchEvent(66, 8))");
    EXPECT_EQ(TakeNotes(), "Village 7 ");
}

// Each vector that a script makes carries a finalizer. With thousands made a frame, as the script that measures the
// units about the player makes them, what the collector leaves must level off near what is live, not grow with every
// cycle.
TEST_F(ScriptHost, ScriptGarbageLevelsOff) {
    mHost->ExcuteLua(R"(
        function measure()
            local sum = Vector3(0, 0, 0)
            for i = 1, 1000 do sum = sum + Vector3(i, 0, 0) * 0.5 end
            return sum
        end)");
    const LuaFunction measure = mHost->GetGlobalLuaValue<LuaFunction>("measure");
    // Each frame makes 3000 userdata of about 100 bytes, which 300 frames make 90 MB of.
    constexpr int kFrames = 300;
    // One MiB is about three and a half frames' worth of garbage at 300 KB a frame, far below the
    // 90 MB of the whole run.
    constexpr int64_t kMostBytes = 1 << 20;
    int64_t most = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        measure.Call();
        mHost->OnUpdate();
        // Keeps the peak over the frames, so a bulge that is collected before the end still fails
        // the test.
        most = std::max(most, mHost->Lua()->MemoryBytes());
    }
    EXPECT_LT(most, kMostBytes);
}

class ScriptPush : public ScriptHost {
protected:
    // Sets the key anew for each test, which also undoes the unsetenv in the last one. The notes
    // of the start are dropped so that tests see only their pushes.
    ScriptPush() {
        setenv(HotfixManager::kKeyVariable, "sesame", 1);
        mHost->LuaStart();
        TakeNotes();
    }

    // The signature covers the message without the trailer line that carries it, and adds 75
    // characters: 11 for the newline and label, 64 for the hex digest.
    static std::string Signed(const std::string& message, std::string_view key = "sesame") {
        return message + "\n--#luaSig=" + ToHex(Hmac(HashKind::Sha256, AsBytes(key), AsBytes(message)));
    }

    const Ref<HotfixManager> mPush = HotfixManager::Instance();
};

TEST_F(ScriptPush, InstallsWhatArrivesOverTheChannel) {
    EXPECT_EQ(EditionOfBag(), "bundled");
    LoopbackServer server;
    mPush->StartConnectSocketServer(LoopbackServer::kAddress, server.Port());
    LoopbackPeer tool = server.Accept();
    // The first does not compile; it is logged, and the pushes behind it are still installed.
    for (const std::string& text : {Signed("#LuaPush#luaName=UI/BagCtrl#luaSrc=edition = ("),
                                    Signed("#LuaPush#luaName=UI/BagCtrl#luaSrc=edition = 'pushed'"),
                                    Signed("#LuaPush#luaName=Lua/Util#luaSrc=a\nb")}) {
        // A length of four bytes, lowest first, precedes the text. Only the first is filled, so a
        // signed text must stay below 256 bytes.
        tool.Write(Bytes{static_cast<uint8_t>(text.size()), 0, 0, 0});
        tool.Write(text);
    }
    std::string notes;
    // Each round handles what has arrived, then takes the notes, kept in a local because reading
    // empties them. The awaited note belongs to the last push, so the BagCtrl push sent before it
    // has been handled by then.
    EXPECT_TRUE(Eventually([&] { return mPush->Update(), !(notes = TakeNotes()).empty(); }));
    EXPECT_EQ(notes, "replaceLuaFile=Lua/Util=a\nb ");
    EXPECT_EQ(EditionOfBag(), "pushed");

    // Called directly, a chunk that does not compile throws to the caller, and the edition
    // installed before stays in force.
    EXPECT_THROW(mPush->OnReceiveSocketData(Signed("#LuaPush#luaName=BagCtrl#luaSrc=(")), LuaError);
    EXPECT_EQ(EditionOfBag(), "pushed");
}

TEST_F(ScriptPush, DropsWhatIsUnsignedAlteredOrMalformed) {
    const std::string message = "#LuaPush#luaName=Util#luaSrc=x";
    std::string altered = Signed(message);
    // Changes the source from x to y after signing: the form stays valid and only the signature no
    // longer fits.
    altered[message.size() - 1] = 'y';
    for (const std::string& text : {message, message + "\n--#luaSig=", Signed(message, "guess"), altered,
                                    Signed("#LuaPush#luaName=Util"), Signed("hello")}) {
        mPush->OnReceiveSocketData(text);
    }
    // Without a key in the environment even a message signed with an empty key must be dropped; a
    // missing key may not act as an empty one.
    unsetenv(HotfixManager::kKeyVariable);
    mPush->OnReceiveSocketData(Signed(message, ""));
    EXPECT_EQ(TakeNotes(), "");

    // A connection attempt to port 1, where the test runs no server, must leave the current client
    // in place.
    const auto before = mPush->GetSocketClient();
    mPush->StartConnectSocketServer(LoopbackServer::kAddress, 1);
    EXPECT_TRUE(mPush->GetSocketClient() == before);
}

}  // namespace
}  // namespace kage
