/*
 * Runs the patchers against a PatchServer and checks what the store folder, the local list, the
 * log and the server's requests hold afterwards. A typical test publishes a version, makes a
 * patcher with Prepared and passes it to Run, which answers the patcher's events and steps the
 * engine until a result code arrives. A second Prepared in a test stands for the next start of the
 * application over the same store. Tests of full disks put a SmallDisk over the store once the old
 * version is installed. The tests of DiskRoom, ReadPack and Md5Text need neither an engine nor a
 * server.
 */
#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include "base/files.h"
#include "common/global_data.h"
#include "common/player_prefs_manager.h"
#include "engine/core/folders.h"
#include "patch/high_res_updater.h"
#include "patch/no_room.h"
#include "patch/pack.h"
#include "patch/patch_server.h"
#include "patch/resources_updater.h"
#include "patch/small_disk.h"
#include "patch/store_layout.h"
#include "patch/zip_updater.h"
#include "support/base/log_capture.h"
#include "support/engine/engine_test.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::Key;
using testing::Pair;
using testing::UnorderedElementsAre;
using Fault = PatchServer::Fault;

// Negative, so that it cannot be mistaken for an HTTP status or a patch error, nor for the 0 that
// a patcher without servers gives.
constexpr int64_t kEnded = -1;
// Publish builds this name from GlobalData::AppVersion(), so the tests rely on that being 1.0.0.
// With "App" before it, it names the small list that carries the version alone.
const std::string kList = "ResVersion1.0.0.xml";
// The base patcher stores only bundles and films.
const std::string kOldLogin = BundleOf("old login");
const std::string kNewLogin = BundleOf("new login");
// Held by two names of one folder, which therefore share one file in the store, named by the MD5.
const std::string kShared = BundleOf("shared");
const NamedFiles kOld = {
    {"ui/login", kOldLogin}, {"ui/twin", kShared}, {"ui/other twin", kShared}, {"gone", BundleOf("gone")}};

class PatcherTest : public EngineTest {
protected:
    // The version that a patch sets is the process's, and a later start would show it in place of its own store's.
    ~PatcherTest() override { GlobalData::ResVersion.clear(); }

    // Agrees to the download. Gives kEnded, or the code that the dialog would show.
    int64_t Run(Ref<Patcher> patcher) {
        // The handlers below write to this local, so each Run must set them anew before it calls
        // CheckUpdater.
        std::optional<int64_t> result;
        patcher->OnConnectResServerErrorEvent = [&](int64_t code) { result = code; };
        patcher->UpdateErrorEvent = [this](int code) { mErrors.push_back(code); };
        // Raised with true when there is something to fetch. A patcher other than the ZipUpdater
        // reports its end by raising it with false, which also covers a store that was up to date
        // from the start.
        patcher->CheckUpdateEvent = [&](bool needUpdate) {
            needUpdate ? patcher->StartUpdate() : void(result = kEnded);
        };
        patcher->OnUpdatingEvent = [&] { mProgress.emplace_back(patcher->UpdatedSize(), patcher->UpdateTotalSize()); };
        if (const Ref<ZipUpdater> zip = patcher.As<ZipUpdater>()) zip->EndUpdateEvent = [&] { result = kEnded; };
        patcher->CheckUpdater();
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
        // The -2 stands for a patcher that gave no result in the time that StepUntil allows. It
        // matches no expected code, so the caller's check fails as well.
        return result.value_or(-2);
    }

    // Makes a patcher as a fresh start would: the local list is read first, and the servers are
    // named only after that. A folder such as "/a" becomes a root that the patcher asks below
    // "/a/res". An empty list of folders leaves it with no server at all.
    Ref<ResourcesUpdater> Prepared(List<std::string> folders = {""}) {
        const Ref<ResourcesUpdater> patcher = Spawn<ResourcesUpdater>();
        patcher->PrepareResource();
        Step(2);
        for (std::string& folder : folders) folder = mServer.Root() + folder;
        patcher->UseServers(folders, "/res");
        return patcher;
    }

    // Brings the store to version 1.0.9 through a real patch, then forgets its requests and
    // progress so that a test sees just its own. The ASSERT leaves this helper alone, not the test
    // that called it.
    void InstallOld() {
        mServer.Publish("/res", "1.0.9", kOld);
        ASSERT_EQ(Run(Prepared()), kEnded);
        mServer.TakeRequests();
        mProgress.clear();
    }

    static std::map<std::string, std::string> Store() { return FilesIn(Folders::Data()); }
    // Fails the test by throwing where the list is missing or does not parse.
    static VersionList LocalList() { return VersionList::Read(Folders::Data() + "/" + kList).value(); }

    LogCapture mLog;
    PatchServer mServer;
    std::vector<int> mErrors;
    std::vector<std::pair<int, int>> mProgress;
};

TEST_F(PatcherTest, FetchesWhatChangedAndDeletesWhatNoEntryNeeds) {
    InstallOld();
    // Against the old list, the login changes, the twin stays, two films are new, and "ui/other
    // twin" and "gone" have no entry any more.
    mServer.Publish(
        "/res", "1.0.10",
        {{"ui/login", kNewLogin}, {"ui/twin", kShared}, {"Video/cg/A & b.mp4", "film"}, {"Video/a.mp4", "clip"}});
    const Ref<ResourcesUpdater> patcher = Prepared();
    EXPECT_EQ(Run(patcher), kEnded);

    // The shared file stays although "ui/other twin" is dropped, because "ui/twin" still needs it.
    // A film in Video/cg keeps its own name, while one directly in Video is named by its MD5.
    EXPECT_THAT(Store(), UnorderedElementsAre(Key(kList), Pair("ui/" + Md5Of(kNewLogin), kNewLogin),
                                              Pair("ui/" + Md5Of(kShared), kShared), Pair("Video/cg/A & b.mp4", "film"),
                                              Pair("Video/" + Md5Of("clip"), "clip")));
    EXPECT_THAT(LocalList().entries.Keys(), ElementsAre("ui/login", "ui/twin", "Video/cg/A & b.mp4", "Video/a.mp4"));
    EXPECT_EQ(LocalList().version, "1.0.10");
    EXPECT_EQ(GlobalData::ResVersion, "1.0.10");
    // Three files are fetched, and ListOf gives each as 1 kilobyte, so the total is 3 and each
    // file adds 1.
    EXPECT_THAT(mProgress, ElementsAre(Pair(1, 3), Pair(2, 3), Pair(3, 3)));
    // The reference is empty once the patch has finished. After a failure the patcher stays and
    // can be run again, as later tests do.
    EXPECT_FALSE(patcher);
}

TEST_F(PatcherTest, StartsFromThePackagedListAndTakesALowerVersionUnseen) {
    WriteTextFile(Folders::Packaged() + "/" + kList, ListOf("1.2.0", kOld));
    // The store's own list is cut off in the middle, so the packaged one must be used, and its 9.9
    // must not be taken for the version.
    WriteTextFile(Folders::Data() + "/" + kList, "<root version='9.9'><as");
    mServer.Publish("/res", "1.2", {{"a", BundleOf("a")}});
    const Ref<ResourcesUpdater> patcher = Prepared();
    EXPECT_EQ(GlobalData::ResVersion, "1.2.0");

    EXPECT_EQ(Run(patcher), kEnded);
    // 1.2 is not newer than 1.2.0, so the list of files is not even asked for. The version is
    // taken over, and the entries stay the four of the packaged list.
    EXPECT_THAT(mServer.TakeRequests(), ElementsAre("/res/App" + kList));
    EXPECT_EQ(LocalList().version, "1.2");
    EXPECT_EQ(LocalList().entries.Count(), 4);
}

TEST_F(PatcherTest, ABadServerLeavesTheOldVersionAsItWas) {
    InstallOld();
    const auto before = Store();
    const std::string file = "/res/ui/" + Md5Of(kNewLogin);
    const std::string list = "/res/" + kList;
    // The codes are the patcher's own where the HTTP status says nothing: 401 here means an MD5
    // that does not match, although the server answered 200. A cut body or a list that makes no
    // sense gives the 200 of its answer.
    const std::tuple<const char*, std::function<void()>, int64_t> cases[] = {
        {"a wrong MD5", [&] { mServer.Break(file, Fault::WrongContent); }, 401},
        {"a cut download", [&] { mServer.Break(file, Fault::Cut); }, 200},
        {"no content", [&] { mServer.Break(file, Fault::NoContent); }, 204},
        {"a name that leaves",
         [&] {
             // Only the list is put, not the file that it names, so asking for that file would
             // give 404. The 201 shows that the name itself was refused.
             mServer.Put(list, ListOf("2.0", {{"ui/login", kNewLogin}, {"../evil/x", "x"}}));
         },
         201},
        {"an absolute name",
         [&] {
             mServer.Put(list, ListOf("2.0", {{"/tmp/x", "x"}}));
         },
         201},
        {"an MD5 that leaves", [&] { mServer.Put(list, "<root version='2.0'><as n='a' m='../x' s='1'/></root>"); },
         201},
        {"an empty list", [&] { mServer.Put(list, "<root version='2.0'/>"); }, 200},
        {"a page for a list", [&] { mServer.Put(list, "<html/>"); }, 200},
        {"a page for the version", [&] { mServer.Put("/res/App" + kList, "Welcome to the hotel"); }, 200},
    };
    for (const auto& [what, misbehave, code] : cases) {
        SCOPED_TRACE(what);
        // Restores both lists, which an earlier case may have replaced. It leaves faults alone, so
        // the file's fault is cleared separately, and both must come before the case misbehaves.
        mServer.Publish("/res", "2.0", {{"ui/login", kNewLogin}});
        mServer.Break(file, Fault::None);
        misbehave();
        EXPECT_EQ(Run(Prepared()), code);
        // Not even the login, whose entry is good in several of these cases, may have been stored.
        EXPECT_EQ(Store(), before);
    }
    // With no root to ask there is no status to show, and the code is 0.
    EXPECT_EQ(Run(Prepared({})), 0);
    EXPECT_FALSE(FolderExists(mFolder / "evil"));
}

// Each is intact by its MD5, but the resource manager would not open it: it is fetched once more, never stored, and
// the player is told. The retry is a warning in the log, and only the end of the patch an error.
TEST_F(PatcherTest, AFileThatMatchesItsMd5ButWouldNotOpenIsFetchedOnceMoreAndNotStored) {
    InstallOld();
    const auto before = Store();
    // Three ways to fail as a bundle: plain text, nothing at all, and a bundle cut to its first 40
    // bytes. The last is XML whose elements are not closed.
    const std::pair<std::string, std::string> cases[] = {
        {"scenes/village/root", "not a bundle"},
        {"scenes/village/empty", ""},
        {"luascript", BundleOf("a").substr(0, 40)},
        {"ABManifest.xml", "<root><assetbundle name='a'>"},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        // The login is the one already in the store, so the unopenable file is the only one to
        // fetch.
        mServer.Publish("/res", "2.0", {{"ui/login", kOldLogin}, {name, content}});
        mServer.TakeRequests();
        mErrors.clear();
        mLog.Clear();
        EXPECT_EQ(Run(Prepared()), 402);
        EXPECT_EQ(Store(), before);
        const std::string file = "/res/" + StorePathOf({name, Md5Of(content)});
        EXPECT_EQ(std::ranges::count(mServer.TakeRequests(), file), 2);
        // The event comes for both tries, while the log has a warning for the first and an error
        // for the second.
        EXPECT_THAT(mErrors, ElementsAre(402, 402));
        EXPECT_THAT(mLog.Errors(), ElementsAre(testing::HasSubstr("[Error]402")));
        EXPECT_THAT(mLog.Lines(LogLevel::Warning), testing::Contains(testing::HasSubstr("[Warning]402")));
    }

    // What must open depends on the name: the manifest has to be whole XML, but a film and a text
    // file are stored whatever they hold, even when empty.
    mServer.Publish("/res", "2.0",
                    {{"ui/login", kOldLogin},
                     {"ABManifest.xml", "<root><assetbundle name='ui/login'/></root>"},
                     {"Video/cg/a.mp4", "not a bundle"},
                     {"notes.txt", ""}});
    EXPECT_EQ(Run(Prepared()), kEnded);
    EXPECT_THAT(LocalList().entries.Keys(), ElementsAre("ui/login", "ABManifest.xml", "Video/cg/a.mp4", "notes.txt"));
}

// A download that failed first, at the first root, leaves the unopenable file its one more try at the second.
TEST_F(PatcherTest, AFileThatWouldNotOpenHasItsOneMoreTryAfterAFailedDownload) {
    InstallOld();
    const auto before = Store();
    const std::string content = "not a bundle";
    const std::string path = "/res/" + StorePathOf({"scenes/village/root", Md5Of(content)});
    // A damaged download is fetched again from the same root, so only those that move on to the next are here.
    const std::pair<Fault, int> cases[] = {{Fault::Cut, 200}, {Fault::NoContent, 204}};
    for (const auto& [fault, code] : cases) {
        SCOPED_TRACE(code);
        const NamedFiles files = {{"ui/login", kOldLogin}, {"scenes/village/root", content}};
        // The first root has the lists and the files, the second only the files. The second is
        // thus asked for nothing but the file that the first failed to give.
        mServer.Publish("/a/res", "2.0", files);
        mServer.PutFiles("/b/res", files);
        mServer.Break("/a" + path, fault);
        mServer.TakeRequests();
        mErrors.clear();
        EXPECT_EQ(Run(Prepared({"/a", "/b"})), 402);
        EXPECT_EQ(Store(), before);
        EXPECT_EQ(std::ranges::count(mServer.TakeRequests(), "/b" + path), 2);
        // The order of the tries is the first root, the second, then both once more. The failed
        // download does not use up the one more try that the unopenable file has.
        EXPECT_THAT(mErrors, ElementsAre(code, 402, code, 402));
    }
}

TEST_F(PatcherTest, AFailedWriteIsNotRecordedAndARetryResumes) {
    InstallOld();
    // The path "blocked/second" needs a folder of this name, so its write must fail while "first"
    // can still be stored.
    WriteTextFile(Folders::Data() + "/blocked", "a file where a folder must go");
    mServer.Publish("/res", "2.0", {{"first", BundleOf("1")}, {"blocked/second", BundleOf("2")}});
    const Ref<ResourcesUpdater> patcher = Prepared();
    EXPECT_EQ(Run(patcher), 201);
    // The version moves on only when the whole patch is stored, so the next run sees that there is
    // more to do.
    EXPECT_EQ(LocalList().version, "1.0.9");
    EXPECT_FALSE(LocalList().entries.Contains("blocked/second"));

    RemoveFile(Folders::Data() + "/blocked");
    mServer.TakeRequests();
    // Runs the same patcher again. It asks for both lists anew, but not for "first", which was
    // recorded before the failure.
    EXPECT_EQ(Run(patcher), kEnded);
    EXPECT_THAT(mServer.TakeRequests(),
                ElementsAre("/res/App" + kList, "/res/" + kList, "/res/blocked/" + Md5Of(BundleOf("2"))));
}

// Bytes that no zip makes smaller, so that a file's size is its content's.
std::string Noise(size_t bytes, unsigned seed) {
    // The same seed gives the same bytes in each run, and different seeds keep the files' MD5s
    // apart.
    std::mt19937 random(seed);
    std::string noise(bytes, '\0');
    for (char& byte : noise) byte = static_cast<char>(random());
    return noise;
}

// A patch that fills the disk records every file that it stored whole, and names the room that the rest needs, in
// the filesystem's blocks: the disk grown by the figure shown lets the next start finish without fetching a stored
// file again, and the start after it fetches nothing.
TEST_F(PatcherTest, ADiskGrownByTheRoomThatItsFullnessNamedTakesTheRest) {
    // Files that came with the application make the list some blocks long.
    NamedFiles installed;
    // The packaged list names these with the MD5s that the server will publish, so they are not
    // fetched, but they lengthen every list that is saved.
    for (int i = 0; i < 200; ++i) installed.emplace_back(fmt::format("packaged/p{}", i), std::to_string(i));
    WriteTextFile(Folders::Packaged() + "/" + kList, ListOf("0.9", installed));
    NamedFiles old = installed;
    old.insert(old.end(), {{"Video/cg/intro.mp4", Noise(9000, 1)}, {"ui/login", BundleOf(Noise(3000, 2))}});
    mServer.Publish("/res", "1.0", old);
    ASSERT_EQ(Run(Prepared()), kEnded);
    // The film is replaced in place, beside its old copy; the scenes, a little over whole blocks, go into a folder
    // that is new.
    NamedFiles files = {{"Video/cg/intro.mp4", Noise(11000, 3)}, {"ui/login", BundleOf(Noise(6000, 4))}};
    for (unsigned i = 0; i < 12; ++i) {
        // The noise fills 1, 2 or 3 blocks in turn, and the zip's own bytes push each file into
        // one more: 2, 3 and 4 blocks, or 36 for the twelve.
        files.emplace_back(fmt::format("scenes/s{}", i), BundleOf(Noise(SmallDisk::kBlockBytes * (1 + i % 3), 10 + i)));
    }
    NamedFiles published = installed;
    published.insert(published.end(), files.begin(), files.end());
    mServer.Publish("/res", "2.0", published);
    // Replaces the list that Publish has just put, which gives 1 kilobyte for each file. The room
    // that the patch names needs the true sizes.
    mServer.Put("/res/" + kList, SizedListOf("2.0", published));
    mServer.TakeRequests();
    // Compares the content too, so a file that is there but written in part does not count as
    // stored.
    const auto isStored = [](const std::pair<std::string, std::string>& file) {
        return ReadTextFile(Folders::Data() + "/" + StorePathOf({file.first, Md5Of(file.second)})) == file.second;
    };

    SmallDisk disk(Folders::Data(), 0);
    // Leaves 40,000 bytes beyond what the store already uses: enough for some of the files and too
    // few for the 36 blocks of scenes and the rest.
    disk.Grow(disk.UsedBytes() + 40'000);
    const Ref<ResourcesUpdater> first = Prepared();
    ASSERT_EQ(Run(first), PatchError::WriteFailed);
    const std::optional<Patcher::NoRoom> lack = first->LackOfRoom();
    ASSERT_TRUE(lack);
    const VersionList saved = LocalList();
    std::vector<std::string> recorded;
    for (const auto& file : files) {
        const Shared<VersionAssetData> entry = saved.entries.Get(file.first);
        const bool isRecorded = entry && entry->md5 == Md5Of(file.second);
        // Holds both ways: an entry without its file would never be fetched again, and a file
        // without its entry would be fetched twice. An entry that still has the old MD5 counts as
        // not recorded.
        EXPECT_EQ(isRecorded, isStored(file)) << file.first;
        if (isRecorded) recorded.push_back("/res/" + StorePathOf({file.first, Md5Of(file.second)}));
    }
    // Of the 14 files, from 2 to 12 must be recorded, so that the disk really filled up in the
    // middle of the patch.
    ASSERT_THAT(recorded, testing::SizeIs(testing::AllOf(testing::Gt(1u), testing::Lt(files.size() - 1))));

    // As the player reads it: hundredths of a megabyte.
    mServer.TakeRequests();
    // Turns the shown figure back into bytes: 0.25 megabytes are 25 hundredths, and 25 * 1048576 /
    // 100 gives 262144. Multiplying before the division loses less than a byte. What rounding
    // takes off the figure must not leave the disk short.
    disk.Grow(static_cast<uint64_t>(std::lround(NeededMegabytes(lack->neededBytes) * 100)) * (1 << 20) / 100);
    ASSERT_EQ(Run(Prepared()), kEnded);
    // The first patch's download ahead of its writes may still be asked for meanwhile.
    const std::vector<std::string> fetched = mServer.TakeRequests();
    for (const std::string& path : recorded) EXPECT_THAT(fetched, testing::Not(testing::Contains(path)));
    EXPECT_TRUE(std::ranges::all_of(files, isStored));
    EXPECT_EQ(LocalList().version, "2.0");

    ASSERT_EQ(Run(Prepared()), kEnded);
    // A store that is complete costs one request, for the version.
    EXPECT_THAT(mServer.TakeRequests(), ElementsAre("/res/App" + kList));
}

// A disk whose entries for files run out while it has room stops the patch too, with every file stored recorded.
TEST_F(PatcherTest, ADiskOutOfEntriesForFilesStopsThePatchWithWhatItStoredRecorded) {
    InstallOld();
    NamedFiles files;
    for (int i = 0; i < 8; ++i) files.emplace_back(fmt::format("ui/n{}", i), BundleOf(std::to_string(i)));
    mServer.Publish("/res", "2.0", files);
    // There is room for a gigabyte but none for entries, which are then raised to four more than
    // are in use. Eight new files cannot fit, whatever their size.
    SmallDisk disk(Folders::Data(), 1 << 30, 0);
    disk.AddEntries(disk.UsedEntries() + 4);
    ASSERT_EQ(Run(Prepared()), PatchError::WriteFailed);

    const VersionList saved = LocalList();
    std::vector<std::string> recorded;
    for (const auto& [name, content] : files) {
        const std::string path = "ui/" + Md5Of(content);
        // The contents "0" to "7" differ, so each name has a file of its own and the two checks
        // can be compared one by one.
        EXPECT_EQ(saved.entries.Contains(name), FileExists(Folders::Data() + "/" + path)) << name;
        if (saved.entries.Contains(name)) recorded.push_back("/res/" + path);
    }
    ASSERT_THAT(recorded, testing::SizeIs(testing::AllOf(testing::Gt(0u), testing::Lt(files.size()))));
    // Drops the requests of the patch that failed, so that a recorded file found below would have
    // been fetched twice.
    mServer.TakeRequests();
    disk.AddEntries(100);
    ASSERT_EQ(Run(Prepared()), kEnded);
    const std::vector<std::string> fetched = mServer.TakeRequests();
    for (const std::string& path : recorded) EXPECT_THAT(fetched, testing::Not(testing::Contains(path)));
}

// A file replaced within the list's saving gap still takes its room; a head short of room saves the list first, which
// deletes it, so a disk with room enough once that is done takes the whole patch.
TEST_F(PatcherTest, ADiskShortOfRoomUntilASupersededFileGoesTakesThePatch) {
    // Ten blocks of noise and the zip's own bytes take 11 blocks, which come free when the file is
    // superseded and deleted.
    const std::string oldBig = BundleOf(Noise(10 * SmallDisk::kBlockBytes, 5));
    mServer.Publish("/res", "1.0", {{"ui/big", oldBig}});
    ASSERT_EQ(Run(Prepared()), kEnded);
    // The three come in one frame: the first is saved at once, the second supersedes the old copy within the gap,
    // and the third fits only where that copy is gone.
    const NamedFiles files = {{"ui/a", BundleOf("a")},
                              {"ui/big", BundleOf("new big")},
                              {"ui/c", BundleOf(Noise(8 * SmallDisk::kBlockBytes, 6))}};
    mServer.Publish("/res", "2.0", files);
    const auto pathOf = [&](size_t file) { return "/res/ui/" + Md5Of(files[file].second); };
    // Atomic because the observer sets and reads them on a thread of the server's while the test
    // uses them on its own.
    std::atomic<bool> isFirstAsked = false, isLastAsked = false, isReleased = false;
    mServer.OnRequest([&](const std::string& path) {
        if (path.starts_with(pathOf(2))) isLastAsked = true;
        if (!path.starts_with(pathOf(0))) return;
        // Holds the answer to the first file. The server calls the observer under its mutex, so
        // requests that come after it wait as well, and the test must not call the server's
        // methods until it lets go.
        isFirstAsked = true;
        while (!isReleased) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });

    SmallDisk disk(Folders::Data(), 0);
    // Six blocks are free. The first two files take one each, so the third, which needs 9, cannot
    // fit until the 11 of the old copy are back.
    disk.Grow(disk.UsedBytes() + 6 * SmallDisk::kBlockBytes);
    const Ref<ResourcesUpdater> patcher = Prepared();
    std::optional<int64_t> result;
    // Sets the events by hand instead of calling Run, which would step the engine to the end and
    // leave no point at which to hold the frames still.
    patcher->OnConnectResServerErrorEvent = [&](int64_t code) { result = code; };
    patcher->CheckUpdateEvent = [&](bool needUpdate) { needUpdate ? patcher->StartUpdate() : void(result = kEnded); };
    patcher->CheckUpdater();
    ASSERT_TRUE(StepUntil([&] { return isFirstAsked.load(); }));
    isReleased = true;
    // Waits without stepping, for up to about 5 seconds, until the last file is asked for. The
    // further 100 milliseconds let its answer arrive, so that the next frame finds all three.
    for (int wait = 0; wait < 5000 && !isLastAsked; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result, kEnded);
    EXPECT_FALSE(FileExists(Folders::Data() + "/ui/" + Md5Of(oldBig)));
    for (const auto& [name, content] : files) {
        EXPECT_EQ(LocalList().entries.Get(name)->md5, Md5Of(content)) << name;
        EXPECT_EQ(ReadTextFile(Folders::Data() + "/ui/" + Md5Of(content)), content) << name;
    }
}

// A file takes whole blocks of the disk, and each folder of its path not yet made takes one more; a list saved again
// takes its draft's room beside itself, and what it grows by.
TEST(DiskRoom, CountsWholeBlocksNewFoldersAndDrafts) {
    const std::string root = testing::TempDir() + "disk_room";
    // Clears what an earlier run may have left, since a folder "new" that already exists would
    // change the counts.
    RemoveFolder(root);
    ASSERT_TRUE(CreateFolder(root + "/have"));
    // Taken from the filesystem that holds the folder, so the cases below are given in blocks and
    // not in bytes.
    const int64_t block = DiskRoom(root).BlockBytes();
    struct Case {
        std::vector<std::pair<std::string, int64_t>> files;
        int64_t blocks;
        int64_t entries;
    };
    // An empty file takes an entry but no block. In the last case "new" counts once for its two
    // files, and "have/new" is another folder: 3 files and 2 folders make 5.
    const Case cases[] = {
        {{{"x", 0}}, 0, 1},
        {{{"x", 1}}, 1, 1},
        {{{"x", block}}, 1, 1},
        {{{"x", block + 1}}, 2, 1},
        {{{"have/x", 1}}, 1, 1},
        {{{"new/deeper/x", 1}}, 3, 3},
        {{{"new/x", 1}, {"new/y", 1}, {"have/new/z", 1}}, 5, 5},
    };
    for (const Case& c : cases) {
        DiskRoom room(root);
        for (const auto& [path, bytes] : c.files) room.AddFile(path, bytes);
        EXPECT_EQ(room.Bytes(), c.blocks * block) << c.files.front().first;
        EXPECT_EQ(room.Entries(), c.entries) << c.files.front().first;
    }

    DiskRoom list(root);
    // The new list takes 3 blocks and the old one 1. The draft needs 3 beside the old list, and
    // the growth is 2 more, so 5 blocks and one entry, the draft's.
    list.AddReplacement(2 * block + 1, block);
    EXPECT_EQ(list.Bytes(), (3 + 2) * block);
    EXPECT_EQ(list.Entries(), 1);
    RemoveFolder(root);
}

TEST_F(PatcherTest, FilesTooLargeToWaitTogetherAllArrive) {
    // Five mebibytes, so the two large files come to 10 together, while ListOf still gives them as
    // 1 kilobyte each. The small file after them must arrive too.
    constexpr size_t kSize = 5 << 20;
    mServer.Publish("/res", "2.0",
                    {{"a.bin", std::string(kSize, 'a')}, {"b.bin", std::string(kSize, 'b')}, {"c.bin", "c"}});
    EXPECT_EQ(Run(Prepared()), kEnded);
    EXPECT_THAT(LocalList().entries.Keys(), ElementsAre("a.bin", "b.bin", "c.bin"));
}

TEST_F(PatcherTest, FailuresMoveOnThroughTheRoots) {
    mServer.Put("/b/res/App" + kList, ListOf("2.0", {}));
    mServer.Put("/b/res/" + kList, ListOf("2.0", {{"x", BundleOf("x")}}));
    mServer.PutFiles("/a/res", {{"x", BundleOf("x")}});
    const Ref<ResourcesUpdater> patcher = Prepared({"/a", "/b", "/c"});
    // A root that cannot give the version ends the run, and the next run starts from the root
    // after it.
    EXPECT_EQ(Run(patcher), 404);
    EXPECT_EQ(Run(patcher), kEnded);

    std::string roots;
    for (const std::string& path : mServer.TakeRequests()) roots += path[1];
    // The letter after the first slash is the root's. The first run asks "a" for the version. The
    // second asks "b" for the version, the list and the file, then "c" and, back at the start, "a"
    // for the file.
    EXPECT_EQ(roots, "abbbca");
    EXPECT_THAT(mErrors, ElementsAre(404, 404));
}

TEST_F(PatcherTest, TheHighResolutionSetIsPatchedOnlyWhereItIsHeld) {
    const Ref<HighResUpdater> patcher = Spawn<HighResUpdater>();
    std::vector<bool> held;
    patcher->CheckLocalFinishedEvent = [&](bool isHeld) { held.push_back(isHeld); };
    patcher->PrepareResource();
    Step(2);
    // The list alone decides that the set is held: the first check found none, the second finds
    // this one. Its entry is not on the server and must be gone after the patch.
    WriteTextFile(Folders::Data() + "/HighRes/HighResVersionZip.xml", ListOf("1.0", {{"dropped", "x"}}));
    patcher->PrepareResource();
    Step(2);
    EXPECT_THAT(held, ElementsAre(false, true));

    // A pack may hold a name twice, and the later record wins. The record without data must still
    // become a file.
    const NamedFiles packs = {{"chars/pack", PackOf({{"a/b/c", "first"}, {"a/b/c", "second"}, {"d", ""}})}};
    mServer.PutFiles("/high", packs);
    mServer.Put("/high/HighResVersionZip.xml", ListOf("3.1", packs));
    patcher->SetResServerUrl(mServer.Root() + "/high");
    EXPECT_EQ(Run(patcher), kEnded);
    const std::string list =
        fmt::format(R"(<root version="3.1"><as n="chars/pack" m="{}" s="1"/></root>)", Md5Of(packs[0].second));
    // The store has the records and not the pack itself. The list sorts first because capitals
    // come before small letters in the map.
    EXPECT_THAT(Store(), ElementsAre(Pair("HighRes/HighResVersionZip.xml", list), Pair("HighRes/a/b/c", "second"),
                                     Pair("HighRes/d", "")));
}

TEST_F(PatcherTest, ThePackedPatchKeepsOldEntriesAndRefusesABadPack) {
    // The quality chooses the folder below the server's address, so the files are put under
    // "/zip/Mid" while the patcher is given "/zip".
    Spawn<PlayerPrefsManager>()->SetGameOptions_DefaultQuality("Mid");
    WriteTextFile(Folders::Data() + "/ZipResVersion.xml", "<root><as n='kept' m='A' s='2'/></root>");
    // The second pack starts with a good record, which shows whether the names are checked before
    // anything of the pack is written.
    const NamedFiles packs = {{"good", PackOf({{"a", "a"}})}, {"bad", PackOf({{"b", "b"}, {"../c", "c"}})}};
    mServer.PutFiles("/zip/Mid", packs);
    mServer.Put("/zip/Mid/ZipResVersion.xml", ListOf("", packs));
    const Ref<ZipUpdater> patcher = Spawn<ZipUpdater>();
    patcher->PrepareResource();
    patcher->SetResServerUrl(mServer.Root() + "/zip");
    EXPECT_EQ(Run(patcher), 201);
    EXPECT_FALSE(Store().contains("b"));

    // Takes the bad pack off the list, so the same patcher can finish on its second run.
    mServer.Put("/zip/Mid/ZipResVersion.xml", ListOf("", {packs[0]}));
    EXPECT_EQ(Run(patcher), kEnded);
    EXPECT_EQ(Store()["a"], "a");
    // An entry that the server does not list stays here, unlike in the high resolution set, and
    // the new one goes after it.
    EXPECT_THAT(Store()["ZipResVersion.xml"], testing::StartsWith(R"(<root><as n="kept" m="A" s="2"/><as n="good")"));
    EXPECT_TRUE(patcher);
}

TEST(Pack, NoLengthIsTrusted) {
    // Its 17 bytes are the record's length 13 at 0, the name's length 2 at 4, "ab" at 8, the
    // data's length 3 at 10 and "cde" at 14. The cases below overwrite the lengths at these
    // offsets.
    const std::string good = PackOf({{"ab", "cde"}});
    const auto with = [&](size_t offset, int32_t length) {
        std::string pack = good;
        std::memcpy(&pack[offset], &length, sizeof length);
        return pack;
    };
    // The number is the count of records, or -1 for a refused pack. Two bytes left over are too
    // few for a length and are ignored, and a record length of 0 gives no records. A data length
    // of 4 is refused because 3 bytes are left. "a/../b" is refused although it would stay inside
    // the folder.
    const std::pair<std::string, int> cases[] = {
        {good, 1},
        {"", 0},
        {good + "xy", 1},
        {with(0, 0), 0},
        {with(0, -1), -1},
        {with(0, 99), -1},
        {with(4, -4), -1},
        {with(4, INT32_MAX), -1},
        {with(10, -1), -1},
        {with(10, 4), -1},
        {PackOf({{std::string("a\0b", 3), ""}}), -1},
        {PackOf({{"a/../b", ""}}), -1},
    };
    for (const auto& [pack, count] : cases) {
        const auto records = ReadPack(AsBytes(pack));
        EXPECT_EQ(records ? std::ssize(*records) : -1, count) << testing::PrintToString(pack);
    }
}

// The MD5 given, not the entry's: the store still holds the file of an entry's former MD5.
TEST_F(PatcherTest, NamesTheFileOfAnyMd5AsTheStoreAndTheServerDo) {
    const Ref<ResourcesUpdater> patcher = Prepared({"/b"});
    const std::pair<std::string, std::string> cases[] = {{"gone", "AFF0"},
                                                         {"ui/login", "ui/AFF0"},
                                                         {"Video/a.mp4", "Video/AFF0"},
                                                         {"Video/cg/A b.mp4", "Video/cg/A b.mp4"}};
    for (const auto& [name, path] : cases) {
        // The entry's own MD5 differs from the one passed in, so a path built from the entry would
        // show up as B0.
        const VersionAssetData entry{name, "B0"};
        EXPECT_EQ(patcher->GetAssetLocalPath(entry, "AFF0"), Folders::Data() + "/" + path) << name;
        EXPECT_EQ(patcher->GetAssetServerPath(entry, "AFF0"), AddressOf(mServer.Root() + "/b/res", path)) << name;
    }
}

// The usual form of this MD5 starts with a zero, which is dropped here and leaves 31 digits. Lists
// and store paths are made from this text, so a padded one would match neither.
TEST(Md5Text, HasNoLeadingZeros) { EXPECT_EQ(Md5Of("a"), "CC175B9C0F1B6A831C399E269772661"); }

}  // namespace
}  // namespace kage
