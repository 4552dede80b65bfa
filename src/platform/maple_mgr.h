// Pulls the list of game servers that an account may choose from.
#pragma once

#include <string>

#include "base/delegate.h"
#include "base/map.h"
#include "engine/core/manager.h"
#include "engine/core/routine.h"
#include "net/session/server_status_manager.h"

namespace kage {

// There is no list if the pull failed, for whatever reason.
using PullServerListComplete = Delegate<void(Shared<DistrictsServerList> serverlist, const Any& args)>;

class MapleMgr : public Manager<MapleMgr> {
public:
    // GlobalData::OpenID goes before `account`. With neither, nothing is asked and `comCb` is not called.
    void PullServerList(PullServerListComplete comCb, std::string account, Any args);
    Routine Get(PullServerListComplete comCb, std::string account, Any args);
    // Whether the service answered the pull whose completion runs, or ran last: where there is no list, it answered
    // with one that could not be used, rather than not at all or with an error status.
    NO_SCRIPT bool WasAnswered() const { return mWasAnswered; }

    // For the scripts to fill.
    List<Shared<ServersModel>> mServersDetail;
    Map<int, Shared<List<Shared<ServersModel>>>> mDistricts;

private:
    bool mWasAnswered = false;
};

}  // namespace kage
