// What the two background downloaders share: the check against the server's list, and the loading of what is missing
// while the game runs. Only the transfers and the writes leave the main thread, so nothing here needs a lock.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "patch/muti_thread_manager.h"
#include "patch/version_list.h"

namespace kage {

class WebRequest;

class BackgroundDownloader : public Component {
public:
    // Checks the list at that server root, and then raises one of the two events.
    void PrepareResource(std::string url);
    // Starts or resumes the loading, unless nothing is missing or a slot is busy.
    virtual void StartLoadOnline();

    PROPERTY const std::string& Version() const { return mLocal.version; }
    // Kilobytes, with the part of the file in transit.
    PROPERTY int UpdatedSize() const { return mProgress; }
    PROPERTY int UpdateTotalSize() const { return mQueuedSize; }
    PROPERTY int UpdatedNumber() const { return mStoredCount; }
    PROPERTY int UpdateTotalNumber() const { return mQueuedCount; }
    PROPERTY bool NeedOnlineLoad() const { return !mQueue.IsEmpty(); }

    // Clearing it pauses after the file in transit. It stays set after the last file, and is cleared when a file keeps
    // failing or cannot be stored.
    bool IsLoading = false;
    Action OnConnectResServerSuccessEvent;

protected:
    // `storeFolder` is below the data folder.
    BackgroundDownloader(std::string_view storeFolder, std::string_view listName);

    void OnCreated() override;
    std::string LocalListPath() const;

    const std::string mStoreRoot;
    std::string mServerRoot;
    Ref<MutiThreadManager> mThreads;
    VersionList mLocal;
    std::string mServerVersion;

private:
    virtual void OnLocalListRead(bool found) = 0;
    virtual void OnCheckFailed(const WebRequest& request) = 0;
    virtual void OnChecked() {}
    virtual bool Fetch(const OnlineAssetData& entry, JobHandlers handlers) = 0;
    virtual std::string VersionToWrite() const = 0;
    virtual void OnGaveUp() {}
    virtual void OnFinished() = 0;

    Routine Check();
    Routine LoadQueue();
    Routine Record(Shared<OnlineAssetData> entry);
    // Where the disk has less room than the rest of the queue needs: logs it, and tells the player in the words of a
    // patch at start-up, once until a file is stored again (the on-demand loading tries again by itself).
    void TellOfNoRoom();

    const std::string_view mListName;
    // The head is in transit, or next.
    List<Shared<OnlineAssetData>> mQueue;
    int mQueuedCount = 0;
    int mQueuedSize = 0;
    int mStoredCount = 0;
    int mStoredSize = 0;
    int mProgress = 0;
    bool mIsToldOfNoRoom = false;
    Routine mChecking;
    Routine mLoading;
};

}  // namespace kage
