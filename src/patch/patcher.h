// What the three start-up patchers share: a store with its local list, the comparison with a server's list, and the
// fetching of what differs, one file at a time. Only the transfers leave the main thread.
//
// The process may die at any moment. So a file is whole on disk before the list names it, the list has stopped naming
// a file before that is deleted, and the version advances last.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/delegate.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "patch/internal/file_batch.h"
#include "patch/internal/file_stream.h"
#include "patch/no_room.h"
#include "patch/version_list.h"

namespace kage {

class WebRequest;

using UpdateStateDelegate = Action;
using CheckUpdateDelegate = Delegate<void(bool needUpdate)>;
// An HTTP status, 0 if no answer came, or a PatchError.
using ConnectResServerDelegate = Delegate<void(int64_t code)>;
using UpdateErrorDelegate = Delegate<void(int code)>;

struct PatchError {
    static constexpr int WriteFailed = 201;
    static constexpr int DeleteFailed = 202;
    // A file that stopped coming: no byte for a while.
    static constexpr int Stalled = 203;
    static constexpr int WrongMd5 = 401;
    // The content matches its MD5, but is not what the name says: a bundle that its loader would refuse.
    static constexpr int Unopenable = 402;
    static constexpr int PackNotFetched = 404;
};

// Call PrepareResource, SetResServerUrl and CheckUpdater, and StartUpdate once the player agrees.
class Patcher : public Component {
public:
    virtual void PrepareResource() = 0;
    virtual void SetResServerUrl(std::string url) = 0;
    void CheckUpdater();
    void StartUpdate();
    // Fetches what is queued, and then ends the patch.
    void UpdateResNext();

    // The name of the list, here and on the server.
    virtual std::string GetRVL() const = 0;
    std::string GetServerRVL() const { return GetRVL(); }

    // Of the entry's name with that MD5: where its file lies in the store, and where it lies on the current server.
    std::string GetAssetLocalPath(const VersionAssetData& entry, std::string_view md5) const;
    std::string GetAssetServerPath(const VersionAssetData& entry, std::string_view md5) const;
    // How the lists spell the digest of a file.
    static std::string GetMd5(ByteView content);
    // Nothing if the text is no version list.
    NO_SCRIPT static std::optional<VersionList> ParserResVersionList(std::string_view text);

    PROPERTY const std::string& Version() const { return mLocal.version; }
    // Kilobytes.
    PROPERTY int UpdatedSize() const { return mTally.storedSize; }
    PROPERTY int UpdateTotalSize() const { return mTally.queuedSize; }
    PROPERTY int UpdatedNumber() const { return mTally.storedCount; }
    PROPERTY int UpdateTotalNumber() const { return mTally.queuedCount; }

    // The patch has stopped, over a list or a file. CheckUpdater takes it up again.
    ConnectResServerDelegate OnConnectResServerErrorEvent;
    // Whether the code of the last stop is the client's own verdict on what came (a PatchError, or 200 for an answer
    // that is no usable list) rather than a status that a server answered with, which may have the same number.
    NO_SCRIPT bool HasOwnCode() const { return mHasOwnCode; }
    // A write that failed where the disk had less room than the rest of the patch needs.
    struct NoRoom {
        // Where the patch stores its files.
        std::string folder;
        int64_t neededBytes = 0;
    };
    // Why the last stop's write failed, if that was for lack of room.
    NO_SCRIPT const std::optional<NoRoom>& LackOfRoom() const { return mLackOfRoom; }
    // True when files are queued; false when the patch has ended.
    CheckUpdateDelegate CheckUpdateEvent;
    // Every error, including those that a retry gets over.
    UpdateErrorDelegate UpdateErrorEvent;
    // One more entry is stored.
    UpdateStateDelegate OnUpdatingEvent;

protected:
    struct Rules {
        // Below the data folder.
        std::string_view storeFolder;
        float listTimeoutSeconds;
        // Begins the log line of a failed request for the list.
        std::string_view listErrorLabel;
        // A versioned store mirrors the server's list; the other kind only ever gains entries.
        bool isVersioned;
    };

    explicit Patcher(const Rules& rules);

    void ResetCounters() { mTally = {}; }
    // Takes a frame, unless the list is held already. A damaged list counts as absent.
    Routine ParserLocalRVL();
    std::string LocalListPath() const { return mStoreRoot + "/" + GetRVL(); }

    std::string Address(std::string_view name) const;
    Shared<WebRequest> RequestList(const std::string& address) const;
    // The list in a finished request. If there is none, the failure has been reported.
    std::optional<VersionList> TakeList(const WebRequest& request, std::string_view errorLabel);
    Routine OnUpdateVersionRes();
    void EndUpdate();

    const std::string mStoreRoot;
    std::optional<std::string> mServerRoot;
    VersionList mLocal;
    bool mHoldsLocalList = false;
    VersionList mServer;
    FileBatch mWritten;

private:
    struct Tally {
        int queuedCount = 0;
        int queuedSize = 0;
        int storedCount = 0;
        int storedSize = 0;
    };

    // By default the entries are packs, from a single server.
    virtual Routine Check() { return OnUpdateVersionRes(); }
    virtual void OnListRequested(const std::string& /*address*/) {}
    virtual bool IsUsable(const VersionList& /*serverList*/) const { return true; }
    virtual std::string PathOf(const VersionAssetData& entry) const;
    virtual bool WriteAssetOnLocal(const VersionAssetData& entry, ByteView content);
    // Why the content, intact as it is, would be refused when it is loaded; empty if it would not.
    virtual std::string ProblemOf(const VersionAssetData& /*entry*/, ByteView /*content*/) const { return ""; }
    // Adds the room that storing the entry takes; its content, where that has come, tells more than the list does.
    virtual void CountRoom(const VersionAssetData& entry, std::optional<ByteView> content, DiskRoom& room) const;
    virtual int ErrorCodeOf(int /*statusOfFailedFile*/) const { return PatchError::PackNotFetched; }
    virtual int ServerCount() const { return 1; }
    virtual void MoveToNextServer() {}
    virtual void OnPatchEnded();

    void OnAppQuit() override { WriteLocalRVL(); }

    void CompareWithRVL();
    Routine UpdateNewRes();
    std::vector<FileStream::Order> OrdersOfQueue() const;
    struct Fault {
        int code;
        // False for a status that the server answered with.
        bool isOwnCode = true;
    };
    // Nothing if the entry's content has come.
    std::optional<Fault> FaultOf(const FileStream::Arrival& arrival, const VersionAssetData& entry);
    // Writes and records the first entry of the queue, which it then leaves.
    bool StoreHead(ByteView content);
    // Whether the disk has room for the head and then for the list that records it. Where it is short, the list is
    // saved first, so that no file stored whole goes unrecorded for want of room for the list.
    bool HasRoomForHead(ByteView content);
    // The list's longest text while the queue is fetched: each name with the longer of its two entries.
    int64_t LongestListText() const;
    // The list's draft beside the saved list, and what the saved list grows by.
    void CountListRoom(DiskRoom& room) const;
    // Of the queue, its head's content where that has come, and the list.
    int64_t RoomForRest(std::optional<ByteView> headContent) const;
    void UpdateLocalRVL(const Shared<VersionAssetData>& entry);
    // Saves the list, and then deletes the files that it has stopped naming.
    void WriteLocalRVL();
    void DeleteUnlessListed(const VersionAssetData& former);
    // A failure is logged and reported.
    bool DeleteAsset(const std::string& path);
    // Once the server's list is known: the entries that it has dropped leave the local list.
    void DeleteLowVersionRes();
    // Lets go of the lists, and ends the component's part.
    void RemoveUpdater();
    // A fault that a retry may get over.
    void ReportRetry(int code);
    void SendErrorCode(int code);
    void GiveUp(int code, bool isOwnCode = true);
    // The head of the queue could not be stored.
    void GiveUpWriting(ByteView headContent);
    // Until CheckUpdater.
    void Stop(int64_t code, bool isOwnCode);

    const Rules mRules;
    List<Shared<VersionAssetData>> mQueue;
    Tally mTally;
    // What the saved list still names, and the one in memory does not.
    List<Shared<VersionAssetData>> mSuperseded;
    bool mHasUnsavedChanges = false;
    // Bytes, from the start of the fetching.
    int64_t mLongestListText = 0;
    // Real time.
    double mNextSave = 0;
    // The check or the fetching; there is never more than one.
    Routine mWork;
    bool mHasOwnCode = false;
    std::optional<NoRoom> mLackOfRoom;
};

}  // namespace kage
