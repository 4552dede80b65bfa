// The receiving half of a connection to a game server.
#pragma once

#include <cstdint>
#include <string>

#include "base/shared.h"
#include "net/transport/socket_rev_msg_handle.h"

namespace kage {

class GameClient;

class GameReceiver {
public:
    void SetGameClient(Shared<GameClient> client);
    NO_SCRIPT SocketRevMsgHandle& Intake() { return m_RecvHandle; }

    // 0 for no heartbeat, 1 for a beat after silence, 2 for a periodic trace. The intervals are seconds.
    uint32_t GetBeatType() const { return mnBeatType; }
    uint32_t GetBeatInterval() const { return m_nBeatInterval; }
    uint32_t GetCheckInterval() const { return m_nCheckInterval; }
    void SetBeatType(uint32_t type) { mnBeatType = type; }
    void SetBeatInterval(uint32_t seconds) { m_nBeatInterval = seconds; }
    void SetCheckInterval(uint32_t seconds) { m_nCheckInterval = seconds; }

    const std::string& GetPropertyTableMd5() const { return m_strPropertyTableMd5; }
    const std::string& GetRecordTableMd5() const { return m_strRecordTableMd5; }

private:
    SocketRevMsgHandle m_RecvHandle;
    uint32_t mnBeatType = 0;
    uint32_t m_nBeatInterval = 10;
    uint32_t m_nCheckInterval = 15;
    std::string m_strPropertyTableMd5;
    std::string m_strRecordTableMd5;
};

}  // namespace kage
