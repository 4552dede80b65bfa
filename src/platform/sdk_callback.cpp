/*
 * Receives the SDK's answers and, for nearly all of them, just logs that one has come. Only
 * reloadGame acts on the game, by handing its text to ChannelMgr.
 */
#include "platform/sdk_callback.h"

#include "common/log_manager.h"
#include "platform/channel_mgr.h"

namespace kage {

// The text goes on unparsed, so making sense of it is left to OnUserInfoCallback.
void SDKCallback::reloadGame(std::string_view jsonData) {
    LogManager::LogError("Callback->reloadGame");
    ChannelMgr::Instance()->OnUserInfoCallback(jsonData);
}

void SDKCallback::purchaseCallBack(std::string_view) { LogManager::Log("Callback->purchaseCallBack"); }
void SDKCallback::getProductsCallback(std::string_view) { LogManager::Log("Callback->getProductsCallback"); }
void SDKCallback::getFriendsListCallBack(std::string_view) { LogManager::Log("Callback->getFriendsListCallBack"); }
// The log says FBShareCallback, and ConnectFBCallBack for the next method, so search for those and
// not for the method names.
void SDKCallback::shareCallBack(std::string_view) { LogManager::Log("Callback->FBShareCallback"); }
void SDKCallback::connectCallBack(std::string_view) { LogManager::Log("Callback->ConnectFBCallBack"); }
void SDKCallback::sendRequestCallback(std::string_view) { LogManager::Log("Callback->sendRequestCallback "); }
void SDKCallback::GCLoginCallBack(std::string_view) { LogManager::Log("Callback->GCLoginCallBack"); }
// Unlike the answers above, this text is written to the log, so it must stay a plain status.
void SDKCallback::soundChangeCallBack(std::string_view status) {
    LogManager::Log("Callback->soundChangeCallBack ", status);
}
void SDKCallback::statusChangeCallBack(std::string_view status) {
    LogManager::Log("Callback->statusChangeCallBack ", status);
}

}  // namespace kage
