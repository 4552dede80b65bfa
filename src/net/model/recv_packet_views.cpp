// Views and their items. The event follows even when the view or the item is missing.
#include "net/model/internal/incoming.h"
#include "net/model/recv_packet.h"

namespace kage {
namespace {

using enum SocketEvent;

// Warns if there is none.
Shared<GameView> FindView(const Incoming& in, int ident, std::string_view warning = "no view") {
    // Views are keyed by the decimal text of their ident. The client is used unchecked, so callers
    // must have passed HasClient.
    const Shared<GameView> view = in.client->GetView(std::to_string(ident));
    // Only warns; the null view goes back to the caller, which has to test it.
    in.Require(view != nullptr, warning);
    return view;
}

}  // namespace

// The server writes a view's ident unsigned when it creates and deletes it, and signed in all other messages.
void RecvPacket::recvCreateView(Incoming& in) {
    // An ident from 0 to 32767 has the same text in both forms: a view created here as "12" is
    // looked up as "12" by the other messages.
    uint16_t ident;
    int16_t capacity, count;
    if (!in.Read(ident, capacity, count) || !in.HasClient()) return;
    const Shared<GameView> view = in.client->CreateView(std::to_string(ident), capacity);
    // A bad property list is only warned about: the view stays, with whatever was read, and is
    // announced.
    in.Require(in.receiver.RecvProperty(view, in.reader, count, false), "RecvProperty failed");
    in.Raise(E_ON_CREATE_VIEW, std::to_string(ident), capacity, count);
}

void RecvPacket::recvDeleteView(Incoming& in) {
    uint16_t ident;
    if (!in.Read(ident) || !in.HasClient()) return;
    // Deleting a view that is not there gives a warning, and the event still tells listeners that
    // it should be gone.
    if (!in.client->DeleteView(std::to_string(ident))) LogManager::LogWarning("delete failed view id = ", ident);
    in.Raise(E_ON_DELETE_VIEW, std::to_string(ident));
}

void RecvPacket::recvViewProperty(Incoming& in) {
    int16_t ident, count;
    if (!in.Read(ident, count) || !in.HasClient()) return;
    // Without the view its properties stay unread, which disturbs nothing because they end the
    // message.
    if (const Shared<GameView> view = FindView(in, ident)) {
        in.Require(in.receiver.RecvProperty(view, in.reader, count, true), "property error");
    }
    in.Raise(E_ON_VIEW_PROPERTY, std::to_string(ident), count);
}

void RecvPacket::recvViewAdd(Incoming& in) {
    int16_t ident, slot, count;
    int unused;
    if (!in.Read(ident, slot, unused, count) || !in.HasClient()) return;
    if (const Shared<GameView> view = FindView(in, ident, "no view ")) {
        // Added before its properties are read, so the item stays in the view even if the list
        // turns out bad. The slot's decimal text is its key, as the ident's is for a view.
        const Shared<GameViewObj> item = view->AddViewObj(std::to_string(slot));
        in.Require(in.receiver.RecvViewProperty(view->Ident(), item, in.reader, count, false), "property error");
    }
    in.Raise(E_ON_VIEW_ADD, std::to_string(ident), std::to_string(slot), count);
}

void RecvPacket::recvViewRemove(Incoming& in) {
    int16_t ident, slot;
    if (!in.Read(ident, slot) || !in.HasClient()) return;
    if (const Shared<GameView> view = FindView(in, ident)) {
        // A false result, like a missing view, costs only a warning.
        in.Require(view->RemoveViewObj(std::to_string(slot)), "remove failed");
    }
    in.Raise(E_ON_VIEW_REMOVE, std::to_string(ident), std::to_string(slot));
}

void RecvPacket::recvViewChange(Incoming& in) {
    int16_t ident, from, to;
    if (!in.HasClient() || !in.Read(ident, from, to)) return;
    if (const Shared<GameView> view = FindView(in, ident)) {
        // Slots are passed as text: from 3 to 5 becomes "3" and "5". A refusal is only warned
        // about.
        in.Require(view->ChangeViewObj(std::to_string(from), std::to_string(to)), "change failed");
    }
    // Names both slots, so that a listener can refresh the one left as well as the one taken.
    in.Raise(E_ON_VIEW_CHANGE, std::to_string(ident), std::to_string(from), std::to_string(to));
}

}  // namespace kage
