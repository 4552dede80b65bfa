// Where scene objects stand, where they are going, and what they hang on.
#include "net/model/internal/incoming.h"
#include "net/model/recv_packet.h"

namespace kage {
namespace {

using enum SocketEvent;

// False if the scene has no such object.
bool Send(Incoming& in, ObjID id, const OuterDest& destination) {
    // Uses the client unchecked, so callers must have passed HasClient first, as both do.
    const Shared<GameSceneObj> object = in.client->GetSceneObj(id);
    if (!object) return false;
    object->Apply(destination);
    in.Raise(E_ON_MOVING, id);
    return true;
}

// Serves both the link and the link-move message, which carry the same fields: the object, what it
// hangs on and the offset. An id that the scene does not know is dropped with neither a warning
// nor an event.
void Link(Incoming& in, SocketEvent event) {
    ObjID id, target;
    OuterPost offset;
    if (!in.Read(id, target, offset) || !in.HasClient()) return;
    if (const Shared<GameSceneObj> object = in.client->GetSceneObj(id)) {
        object->SetLinkIdent(target);
        object->SetLinkPos(offset.x, offset.y, offset.z, offset.orient);
        in.Raise(event, id, target, offset.x, offset.y, offset.z, offset.orient);
    }
}

}  // namespace

void RecvPacket::recvOnLocation(Incoming& in) {
    ObjID id;
    OuterPost at;
    if (!in.client || !in.ReadOrWarn(id, "read object failed") || !in.ReadOrWarn(at, "init outer post failed")) return;
    if (const Shared<GameSceneObj> object = in.client->GetSceneObj(id)) {
        object->Apply(at);
        // The destination becomes the very point just applied, so that one from an earlier moving
        // message does not outlive the relocation.
        object->SetDestination(at.x, at.y, at.z, at.orient, 0, 0, 0, 0);
        in.Raise(E_ON_LOCATION, id);
    }
}

void RecvPacket::recvOnMoving(Incoming& in) {
    ObjID id;
    OuterDest destination;
    if (!in.HasClient() || !in.ReadOrWarn(id, "loadAr.ReadObject error")) return;
    // Send runs only after the destination was read whole, so the warning below means a missing
    // object and not a short message.
    if (in.ReadOrWarn(destination, "initOuterDest failed") && !Send(in, id, destination)) {
        LogManager::LogWarning("function recvOnMoving() sceneObj is null",
                               "GlobalServerMsg : ", static_cast<int>(GlobalServerMsg::SERVER_MOVING),
                               "ident : ", id.ToString());
    }
}

void RecvPacket::recvAllDest(Incoming& in) {
    int16_t count;
    if (!in.HasClient() || !in.ReadOrWarn(count, "loadAr.ReadInt16 error")) return;
    // Without a scene the entries stay unread, yet the closing event still carries the server's
    // count: with a count of 3 and no scene, entries is 0 and the event says 3.
    const int entries = in.Scene() ? count : 0;
    for (int i = 0; i < entries; ++i) {
        ObjID id;
        OuterDest destination;
        if (!in.ReadOrWarn(id, "read object failed") || !in.ReadOrWarn(destination, "initOuterDest failed")) return;
        // The result is ignored on purpose of the batch: an unknown object is skipped, and as its
        // entry was read in full, the next one starts at the right place.
        Send(in, id, destination);
    }
    in.Raise(E_ON_ALL_DEST, count);
}

void RecvPacket::recvLinkTo(Incoming& in) { Link(in, E_ON_LINK_TO); }

void RecvPacket::recvLinkMove(Incoming& in) {
    // Tests the client before any field is read, while a link message is read first.
    if (in.HasClient()) Link(in, E_ON_LINK_MOVE);
}

void RecvPacket::recvUnLink(Incoming& in) {
    ObjID id;
    if (!in.Read(id) || !in.HasClient()) return;
    if (const Shared<GameSceneObj> object = in.client->GetSceneObj(id)) {
        // The link is undone by the zero ident alone. The link position is not reset here, so it
        // has meaning only together with a non-zero ident.
        object->SetLinkIdent(ObjID::zero);
        in.Raise(E_ON_UN_LINK, id);
    }
}

}  // namespace kage
