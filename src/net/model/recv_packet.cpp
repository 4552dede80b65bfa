/*
 * Binds each server message id to the static decoder that reads that message. InstallDecoders
 * walks one constant table and adds an event for each row to the intake it is given. When such an
 * event fires, the handler wraps the shared receiver and the message's bytes in a fresh Incoming
 * and passes it to the decoder. The receiver therefore has to be set before the first message is
 * handled, but not before the decoders are installed.
 */
#include "net/model/recv_packet.h"

#include "net/model/internal/incoming.h"

namespace kage {

void RecvPacket::InstallDecoders(SocketRevMsgHandle& intake) {
    using enum GlobalServerMsg;
    // A new message needs a row here besides its decoder, or this intake will not call it.
    static constexpr std::pair<GlobalServerMsg, void (*)(Incoming&)> kDecoders[] = {
        {SERVER_LOGIN_SUCCEED, &recvLoginSuccess},
        {SERVER_PROPERTY_TABLE, &recvPropertyTable},
        {SERVER_RECORD_TABLE, &recvRecordTable},
        {SERVER_ENTRY_SCENE, &recvEntryScene},
        {SERVER_EXIT_SCENE, &recvExitScene},
        {SERVER_ADD_OBJECT, &recvAddObj},
        {SERVER_REMOVE_OBJECT, &recvRemoveObj},
        {SERVER_SCENE_PROPERTY, &recvSceneProperty},
        {SERVER_OBJECT_PROPERTY, &recvObjectProperty},
        {SERVER_CREATE_VIEW, &recvCreateView},
        {SERVER_DELETE_VIEW, &recvDeleteView},
        {SERVER_VIEW_PROPERTY, &recvViewProperty},
        {SERVER_VIEW_ADD, &recvViewAdd},
        {SERVER_VIEW_REMOVE, &recvViewRemove},
        {SERVER_VIEW_CHANGE, &recvViewChange},
        {SERVER_RECORD_ADDROW, &recvRecordAddRow},
        {SERVER_RECORD_DELROW, &recvRecordDelRow},
        {SERVER_RECORD_GRID, &recvRecordGrid},
        {SERVER_RECORD_CLEAR, &recvRecordClear},
        {SERVER_SPEECH, &recvSpeech},
        {SERVER_SYSTEM_INFO, &recvSystemInfo},
        {SERVER_MENU, &recvMenu},
        {SERVER_CLEAR_MENU, &recvClearMenu},
        {SERVER_CUSTOM, &recvCustom},
        {SERVER_LOCATION, &recvOnLocation},
        {SERVER_MOVING, &recvOnMoving},
        {SERVER_ALL_DEST, &recvAllDest},
        {SERVER_WARNING, &recvWarning},
        {SERVER_FROM_GMCC, &recvFromGmcc},
        {SERVER_ALL_PROP, &recvAllProp},
        {SERVER_ADD_MORE_OBJECT, &recvAddMoreObject},
        {SERVER_REMOVE_MORE_OBJECT, &recvRemoveMoreObject},
        {SERVER_SET_VERIFY, &recvSetVerify},
        {SERVER_SET_ENCODE, &setEncode},
        {SERVER_ERROR_CODE, &recvErrorCode},
        {SERVER_WORLD_INFO, &recvWorldInfo},
        {SERVER_QUEUE, &recvQueue},
        {SERVER_TERMINATE, &recvTerminate},
        {SERVER_LINK_TO, &recvLinkTo},
        {SERVER_UNLINK, &recvUnLink},
        {SERVER_LINK_MOVE, &recvLinkMove},
        {SERVER_ROLE_TRANSFERED, &recvServerFightReConnect},
        {SERVER_LOGIN_STRING, &recvLoginString},
        {SERVER_SET_QR, &recvSetQR},
    };
    for (const auto& [id, decoder] : kDecoders) {
        // The handler captures the decoder alone. It looks up m_receiver anew for each message, so
        // the receiver can be set or replaced after installation.
        intake.AddEvent(id, [decode = decoder](GlobalServerMsg, ByteView message, int) {
            if (!Incoming::Require(m_receiver != nullptr, "GameReceiver is null")) return;
            // Built anew for each message, so no read position carries over to the next one. It
            // takes the receiver by dereference, which is why the null test comes first.
            Incoming in(*m_receiver, message);
            decode(in);
        });
    }
}

}  // namespace kage
