// The background downloaders' two threads: one download and one write may run at a time, beside the game.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/bytes.h"
#include "engine/core/manager.h"

namespace kage {

class JobSlot;

enum class TreadStatus { EXCUTE, DONE };

// `NotStored`: a file could not be written, as on a full disk; the failed write has been logged and counted.
enum class JobOutcome { Succeeded, Failed, CutOff, NotStored };

// Each request brings its own. They run on the job's thread, so they must not touch the engine. By the time of
// `onComplete` the slot is free, and the handler may place the next request.
using ThreadCompleteDelegate = std::function<void(JobOutcome)>;
using ThreadProgressDelegate = std::function<void(int kilobytes)>;

struct NO_SCRIPT JobHandlers {
    ThreadCompleteDelegate onComplete;
    ThreadProgressDelegate onProgress{};
};

// `fileName` is its path below both roots.
struct NO_SCRIPT DownloadOrder {
    std::string serverUrl;
    std::string fileName;
    std::string localUrl;
    std::string md5;
    // A server that sends nothing for this long has failed.
    double stallSeconds = 30;
};

// Any thread may place a request. One for a busy slot is refused, and no handler of it runs.
class MutiThreadManager : public Manager<MutiThreadManager> {
public:
    MutiThreadManager();
    ~MutiThreadManager() override;

    // Downloads are throttled, to leave the line to the game. A file is replaced only by one with the right MD5.
    NO_SCRIPT bool Load(DownloadOrder order, JobHandlers handlers);
    // The file is a pack, which is unpacked into the local root and not kept.
    NO_SCRIPT bool LoadZip(DownloadOrder order, JobHandlers handlers);
    NO_SCRIPT bool Write(std::string fileName, Bytes bytes, JobHandlers handlers);

    // Cuts the jobs off, and frees both slots at once.
    void Close();

    PROPERTY TreadStatus LoadStatus() const;
    PROPERTY TreadStatus WriteStatus() const;

private:
    void OnAppQuit() override { Close(); }

    std::unique_ptr<JobSlot> mLoadSlot;
    std::unique_ptr<JobSlot> mWriteSlot;
};

}  // namespace kage
