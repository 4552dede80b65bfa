// Carries what happens to a game socket from the network thread to the main thread.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>

#include "base/annotations.h"
#include "base/fifo.h"
#include "base/shared.h"

namespace kage {

// Any thread may call it.
class AsyncEvent {
public:
    static constexpr int ASYNCRECVBUF_COUNT = 0;
    static constexpr int ASYNCRECVBUF_LENGTH = 4096;

    enum e_SocketEvent { E_SOCKETEVENT_CONNECTED, E_SOCKETEVENT_CONNECTFAILED, E_SOCKETEVENT_CLOSED };

    struct RecvBufferData {
        std::array<uint8_t, ASYNCRECVBUF_LENGTH> m_abyRecvBuffer{};
        int m_iRecvSize = 0;
        // When the network thread received it.
        NO_SCRIPT std::chrono::steady_clock::time_point arrivedAt{};
    };

    struct EventData {
        e_SocketEvent m_eEvent = E_SOCKETEVENT_CONNECTED;
        std::string m_strIP;
        int m_iPort = 0;
    };

    // A zeroed buffer, which comes back through one of the next two.
    Shared<RecvBufferData> GetBufferData();
    void PushFreeData(Shared<RecvBufferData> data);
    void PushRecvData(Shared<RecvBufferData> data);
    int RecvDataCount() const;
    void DiscardRecvData();
    // Drops the events that wait, which tell of a connection that has since been closed.
    void DiscardEvents();

    // The event overtakes the data that waits.
    void PushEvent(e_SocketEvent event, std::string address = "", int port = 0);
    // A close that waits for the data before it, since a server says why it hangs up.
    void PushCloseAfterData();

    // Takes the next event or, failing that, the next buffer, and empties the other; false if nothing waits.
    bool PeekData(Shared<RecvBufferData>& data, Shared<EventData>& event);

private:
    struct WaitingEvent {
        Shared<EventData> event;
        // How many buffers must have been taken first.
        int64_t dueAfter = 0;
    };

    mutable std::mutex mMutex;
    Fifo<Shared<RecvBufferData>> mFree;
    Fifo<Shared<RecvBufferData>> mReceived;
    Fifo<WaitingEvent> mEvents;
    int64_t mBuffersTaken = 0;
};

}  // namespace kage
