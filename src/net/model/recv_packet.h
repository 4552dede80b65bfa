// The decoders of the server's messages, whose layouts are in docs/protocol.md.
#pragma once

#include "base/annotations.h"
#include "base/ref.h"

namespace kage {

class GameReceiver;
class Incoming;
class SocketRevMsgHandle;

// Each reads its fields, applies them to the receiver or to its client's world, and raises a network event. A field
// that is cut short ends the decoder: what was applied stays, and no event follows.
class NO_SCRIPT RecvPacket {
public:
    // Gives a new intake the decoder of each message id.
    static void InstallDecoders(SocketRevMsgHandle& intake);

    static inline Ref<GameReceiver> m_receiver;

private:
    // recv_packet_session.cpp
    static void recvPropertyTable(Incoming& in);
    static void recvRecordTable(Incoming& in);
    static void recvLoginSuccess(Incoming& in);
    static void recvSetVerify(Incoming& in);
    static void setEncode(Incoming& in);
    static void recvErrorCode(Incoming& in);
    static void recvWorldInfo(Incoming& in);
    static void recvQueue(Incoming& in);
    static void recvTerminate(Incoming& in);
    static void recvServerFightReConnect(Incoming& in);
    static void recvLoginString(Incoming& in);
    static void recvSetQR(Incoming& in);
    static void recvCustom(Incoming& in);
    static void recvSpeech(Incoming& in);
    static void recvSystemInfo(Incoming& in);
    static void recvWarning(Incoming& in);
    static void recvFromGmcc(Incoming& in);
    static void recvMenu(Incoming& in);
    static void recvClearMenu(Incoming& in);

    // recv_packet_scene.cpp
    static void recvEntryScene(Incoming& in);
    static void recvExitScene(Incoming& in);
    static void recvSceneProperty(Incoming& in);
    static void recvAddObj(Incoming& in);
    static void recvAddMoreObject(Incoming& in);
    static void recvRemoveObj(Incoming& in);
    static void recvRemoveMoreObject(Incoming& in);
    static void recvObjectProperty(Incoming& in);
    static void recvAllProp(Incoming& in);

    // recv_packet_motion.cpp
    static void recvOnLocation(Incoming& in);
    static void recvOnMoving(Incoming& in);
    static void recvAllDest(Incoming& in);
    static void recvLinkTo(Incoming& in);
    static void recvLinkMove(Incoming& in);
    static void recvUnLink(Incoming& in);

    // recv_packet_records.cpp
    static void recvRecordAddRow(Incoming& in);
    static void recvRecordDelRow(Incoming& in);
    static void recvRecordGrid(Incoming& in);
    static void recvRecordClear(Incoming& in);

    // recv_packet_views.cpp
    static void recvCreateView(Incoming& in);
    static void recvDeleteView(Incoming& in);
    static void recvViewProperty(Incoming& in);
    static void recvViewAdd(Incoming& in);
    static void recvViewRemove(Incoming& in);
    static void recvViewChange(Incoming& in);
};

}  // namespace kage
