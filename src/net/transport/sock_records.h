// Plain records about sockets. Only scripts make them.
#pragma once

#include <string>

#include "base/any.h"
#include "base/bytes.h"

namespace kage {

// Each value is written out because the numbers jump from 1 to 10054, so a new entry shifts no
// other and none can serve as an array index.
enum class SockEventType {
    Accept = 0,
    Connected = 1,
    ServerDisconnect = 10054,
    SaveByteLog = 10055,
    ConnectFail = 10061,
    Error = 10062,
    Closed = 10063,
    Send = 10064,
    Receive = 10065,
    PutInfo = 10066,
};

// A fresh event already has the type Accept, so the type alone does not show whether a record was
// filled in.
struct SockEvent {
    SockEventType m_Type = SockEventType::Accept;
    Any m_Sock;
    Any m_Data;

    SockEventType GetEventType() const { return m_Type; }
    Any GetEventSock() const { return m_Sock; }
    Any GetEventData() const { return m_Data; }
};

// Nothing here ties m_nSize to the length of m_Data; whoever fills in one sets the other.
struct SockMsg {
    Bytes m_Data;
    int m_nSize = 0;

    const Bytes& GetMsgData() const { return m_Data; }
    int GetMsgSize() const { return m_nSize; }
};

struct SockError {
    int m_nType = 0;
    std::string m_sMsg;

    int GetErrorType() const { return m_nType; }
    const std::string& GetErrorMsg() const { return m_sMsg; }
};

struct MsgStat {};

}  // namespace kage
