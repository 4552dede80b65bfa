#include "net/transport/async_event.h"

namespace kage {

Shared<AsyncEvent::RecvBufferData> AsyncEvent::GetBufferData() {
    const std::lock_guard lock(mMutex);
    if (mFree.IsEmpty()) return MakeShared<RecvBufferData>();
    const Shared<RecvBufferData> data = mFree.Pop();
    *data = {};
    return data;
}

void AsyncEvent::PushFreeData(Shared<RecvBufferData> data) {
    const std::lock_guard lock(mMutex);
    if (data) mFree.Push(std::move(data));
}

void AsyncEvent::PushRecvData(Shared<RecvBufferData> data) {
    const std::lock_guard lock(mMutex);
    if (data) mReceived.Push(std::move(data));
}

int AsyncEvent::RecvDataCount() const {
    const std::lock_guard lock(mMutex);
    return mReceived.Count();
}

void AsyncEvent::DiscardRecvData() {
    const std::lock_guard lock(mMutex);
    for (; !mReceived.IsEmpty(); ++mBuffersTaken) mFree.Push(mReceived.Pop());
}

void AsyncEvent::DiscardEvents() {
    const std::lock_guard lock(mMutex);
    while (!mEvents.IsEmpty()) mEvents.Pop();
}

void AsyncEvent::PushEvent(e_SocketEvent event, std::string address, int port) {
    const std::lock_guard lock(mMutex);
    mEvents.Push({MakeShared<EventData>(EventData{event, std::move(address), port})});
}

void AsyncEvent::PushCloseAfterData() {
    const std::lock_guard lock(mMutex);
    mEvents.Push({MakeShared<EventData>(EventData{E_SOCKETEVENT_CLOSED}), mBuffersTaken + mReceived.Count()});
}

bool AsyncEvent::PeekData(Shared<RecvBufferData>& data, Shared<EventData>& event) {
    const std::lock_guard lock(mMutex);
    data = nullptr;
    event = nullptr;
    if (!mEvents.IsEmpty() && mEvents.Items().front().dueAfter <= mBuffersTaken) {
        event = mEvents.Pop().event;
    } else if (!mReceived.IsEmpty()) {
        data = mReceived.Pop();
        ++mBuffersTaken;
    }
    return data || event;
}

}  // namespace kage
