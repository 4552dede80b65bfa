// Entering a scene, and the coming, changing and going of its objects.
#include "net/model/internal/incoming.h"
#include "net/model/recv_packet.h"

namespace kage {
namespace {

using enum SocketEvent;

// What an add message says ahead of the properties.
struct Arrival {
    ObjID id;
    // Read only to get past it, since the position comes after it in the message.
    int unused = 0;
    OuterPost position;
    OuterDest destination;
    int16_t propertyCount = 0;
};

// Applies what was read ahead of the properties and announces the object. It comes after the
// property list has been read, so listeners of the event find the object with its properties and
// its place.
void Place(Incoming& in, const Arrival& arrival, GameSceneObj& object) {
    object.Apply(arrival.position);
    object.Apply(arrival.destination);
    in.Raise(E_ON_ADD_OBJECT, arrival.id, arrival.propertyCount);
}

bool ChangeProperties(Incoming& in, Shared<GameObj> object, int count) {
    // The true at the end is passed when something that exists is changed; decoders that fill a
    // newly made object pass false.
    return in.Require(in.receiver.RecvProperty(std::move(object), in.reader, count, true), "property error");
}

void ChangeViewItem(Incoming& in, ObjID id, int count) {
    // Here the id is no scene object's id but a pair: m_nIdent is the view and m_nSerial the item
    // in it. An ident of 7 with a serial of 3 means item "3" of view "7".
    const std::string view = std::to_string(id.m_nIdent);
    const std::string item = std::to_string(id.m_nSerial);
    const Shared<GameViewObj> object = in.receiver.GetViewObj(view, item);
    if (in.Require(object != nullptr, "view obj is null")) {
        in.Require(in.receiver.RecvViewProperty(view, object, in.reader, count, true), "property error");
    }
    // Follows even if the item was missing or its properties were bad.
    in.Raise(E_ON_VIEW_OBJECT_PROPERTY, view, item, count);
}

// The first event goes out while the object is still in the scene, the second once it is gone.
// Neither depends on the object being there, so a caller that wants no events for unknown ids must
// check first.
void Remove(Incoming& in, ObjID id) {
    in.Raise(E_ON_BEFORE_REMOVE_OBJECT, id);
    if (const Shared<GameScene> scene = in.Scene()) scene->RemoveSceneObj(id);
    in.Raise(E_ON_REMOVE_OBJECT, id);
}

}  // namespace

void RecvPacket::recvEntryScene(Incoming& in) {
    ObjID player;
    if (!in.Read(player) || !in.HasClient()) return;
    // Set before the rest is read, so a message cut short after this point leaves the client with
    // the new player's ident but without a new scene.
    in.client->SetPlayerIdent(player);
    int unused;
    if (!in.Read(unused)) return;

    // From here a failure leaves the new scene in place, perhaps with part of its properties, and
    // without the entry event.
    const Shared<GameScene> scene = in.client->CreateScene();
    int16_t count;
    if (in.Read(count) && in.Require(in.receiver.RecvProperty(scene, in.reader, count, false), "RecvProperty Failed")) {
        in.Raise(E_ON_ENTRY_SCENE, player, count);
    }
}

void RecvPacket::recvExitScene(Incoming& in) {
    // Only announces the exit; the scene and its objects are not touched here.
    if (in.HasClient()) in.Raise(E_ON_EXIT_SCENE);
}

void RecvPacket::recvSceneProperty(Incoming& in) {
    int16_t count;
    if (!in.HasClient() || !in.Read(count)) return;
    if (const Shared<GameScene> scene = in.Scene()) ChangeProperties(in, scene, count);
    in.Raise(E_ON_SCENE_PROPERTY, count);
}

void RecvPacket::recvAddObj(Incoming& in) {
    Arrival arrival;
    const bool complete = in.ReadOrWarn(arrival.id, "read object failed") && in.Read(arrival.unused) &&
                          in.ReadOrWarn(arrival.position, "initOuterPost failed") &&
                          in.ReadOrWarn(arrival.destination, "initOuterDest failed") &&
                          in.ReadOrWarn(arrival.propertyCount, "read nPropCount failed");
    // Nothing is applied until the fields ahead of the properties are complete and there is a
    // scene, so a message cut short there adds no object.
    if (!complete || !in.HasClient("client is null")) return;
    const Shared<GameScene> scene = in.Scene("current scene is null");
    if (!scene) return;

    const Shared<GameSceneObj> object = scene->AddSceneObj(arrival.id);
    // The object is in the scene already. If its properties fail it stays there, but without a
    // place and unannounced, unlike in recvAddMoreObject.
    if (in.Require(in.receiver.RecvProperty(object, in.reader, arrival.propertyCount, false), "RecvProperty failed")) {
        Place(in, arrival, *object);
    }
}

// After a bad property list there is no telling where the next entry starts, so this batch and recvAllProp's end there.
void RecvPacket::recvAddMoreObject(Incoming& in) {
    int16_t count;
    if (!in.HasClient() || !in.Read(count)) return;
    const Shared<GameScene> scene = in.Scene();
    if (!scene) return;

    for (int i = 0; i < count; ++i) {
        Arrival arrival;
        if (!in.Read(arrival.id, arrival.unused, arrival.position, arrival.destination, arrival.propertyCount)) return;
        const Shared<GameSceneObj> object = scene->AddSceneObj(arrival.id);
        const bool whole =
            in.Require(in.receiver.RecvProperty(object, in.reader, arrival.propertyCount, false), "property error");
        // Done even after a bad property list, as the position and destination were read ahead of
        // it and are whole. The batch ends only after that.
        Place(in, arrival, *object);
        if (!whole) return;
    }
    in.Raise(E_ON_ADD_MORE_OBJECT, count);
}

void RecvPacket::recvRemoveObj(Incoming& in) {
    ObjID id;
    if (in.Read(id) && in.HasClient()) Remove(in, id);
}

void RecvPacket::recvRemoveMoreObject(Incoming& in) {
    int16_t count;
    if (!in.HasClient("GameCLient is null") || !in.Read(count) || !in.Scene()) return;
    for (int i = 0; i < count; ++i) {
        ObjID id;
        if (!in.Read(id)) return;
        // Unknown ids are skipped without events, whereas recvRemoveObj raises both events for
        // whatever id it gets.
        if (in.client->GetSceneObj(id)) Remove(in, id);
    }
    // Carries the number sent, not the number removed: with 5 ids of which 2 are unknown, it says
    // 5.
    in.Raise(E_ON_REMOVE_MORE_OBJECT, count);
}

void RecvPacket::recvObjectProperty(Incoming& in) {
    uint8_t inView;
    ObjID id;
    int16_t count;
    if (!in.Read(inView, id, count) || !in.HasClient()) return;
    if (inView) return ChangeViewItem(in, id, count);

    // The properties of an unknown object can stay unread, because nothing is read after them. In
    // recvAllProp they cannot.
    if (const Shared<GameSceneObj> object = in.client->GetSceneObj(id)) {
        ChangeProperties(in, object, count);
        in.Raise(E_ON_OBJECT_PROPERTY, id, count);
    }
}

void RecvPacket::recvAllProp(Incoming& in) {
    int16_t objects;
    if (!in.HasClient() || !in.Read(objects) || !in.Scene()) return;
    for (int i = 0; i < objects; ++i) {
        ObjID id;
        int16_t count;
        if (!in.Read(id, count)) return;
        // An unknown object's properties must still be read to reach the next entry. They go into
        // a temporary GameObj that is dropped at once, and no event is raised for them.
        if (const Shared<GameSceneObj> object = in.client->GetSceneObj(id)) {
            const bool whole = ChangeProperties(in, object, count);
            in.Raise(E_ON_OBJECT_PROPERTY, id, count);
            // The object's own event has gone out by now; what is withheld is the rest of the
            // batch and its closing event.
            if (!whole) return;
        } else if (!in.Require(in.receiver.RecvProperty(MakeShared<GameObj>(), in.reader, count, false),
                               "property error")) {
            return;
        }
    }
    in.Raise(E_ON_ALL_PROP, objects);
}

}  // namespace kage
