/*
 * Stands between the game and the store's SDK: requests go out through one channel object, and
 * answers come back as JSON text to the callbacks. The usual path parses the answer, checks its
 * result, then passes a login to LoginManager or a receipt to the game server. Outcomes are
 * announced as events, and a failure closes the wait panel. GlobalData::SaveBind, set before the
 * answer arrives, decides whether OnLoginSuccessCallback signs in or binds an account.
 */
#include "platform/channel_mgr.h"

#include "base/json.h"
#include "base/numbers.h"
#include "common/global_data.h"
#include "common/interfaces/i_unit_object_manager.h"
#include "common/log_manager.h"
#include "common/player_prefs_manager.h"
#include "config/core/text_data.h"
#include "config/items/shop_define.h"
#include "engine/core/installed.h"
#include "host/sdk_services.h"
#include "net/model/custom_header.h"
#include "net/transport/game_command.h"
#include "platform/internal/announce.h"
#include "platform/login_manager.h"
#include "platform/payment_manager.h"
#include "platform/plugins_manager.h"
#include "platform/vantrix_mgr.h"

namespace kage {
namespace {

constexpr int kFloatButtonPlace = 3;
constexpr int kUserSignedIn = 1;
constexpr int kPaid = 1;
constexpr int kNotPaid = 0;

// An empty answer and a malformed one are logged, and have no value.
Json ReadAnswer(std::string_view callback, std::string_view text) {
    if (text.empty()) {
        LogManager::LogError("===", callback, " Json is null or empty!===");
        return nullptr;
    }
    Json answer = Json::Parse(text).value_or(nullptr);
    // The text "null" parses well but holds no value, so it is logged just like a malformed one.
    if (!answer.HasValue()) LogManager::LogError("===Json data is null===");
    return answer;
}

// Not the opposite of success: a result of "3" is neither, so Succeeded returns false for it but
// leaves the wait panel alone.
bool IsFailure(const Json& answer) {
    const std::string result = answer["result"].AsText();
    return result == "1" || result == "2";
}

// A failure lets the scripts close their wait panel.
bool Succeeded(std::string_view callback, const Json& answer) {
    const bool success = answer["result"].AsText() == "0";
    LogManager::Log(callback, success ? " succeeded" : " did not succeed");
    if (IsFailure(answer)) Announce(ClientEventDefine::CloseReconWaitPanel);
    return success;
}

template <class... Details>
void SendReceipt(std::string_view store, const Details&... details) {
    // The order matters: the player's id may be read only once a player is known to exist. The
    // details follow the id and the store's name in the order given, so each caller fixes the
    // layout of its own receipt.
    if (IUnitObjectManager::HasPlayerIfInstalled() &&
        GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_PAYMENT, PaymentManager::kReceipt,
                                Installed<IUnitObjectManager>::Get().PlayerRGuid(), store, details...)) {
        // Announced once the receipt is sent, without waiting for the server's reply.
        return Announce(ClientEventDefine::PaySuccessOrFailEvent, kPaid);
    }
    LogManager::LogError("the receipt of a purchase could not be sent: ", store);
    Announce(ClientEventDefine::CloseReconWaitPanel);
}

// These stores tell the charge address themselves.
void TakePaymentWithoutReceipt(std::string_view callback, std::string_view json) {
    if (Succeeded(callback, ReadAnswer(callback, json))) Announce(ClientEventDefine::PaySuccessOrFailEvent, kPaid);
}

}  // namespace

ChannelMgr::ChannelMgr() : mChannel(MakeShared<VantrixMgr>()) {}

void ChannelMgr::Init(bool debug, int language) {
    mChannel->Init(debug, language);
    // The listener is added only where the device reports Google's services. A missing plug-in
    // manager counts as having none.
    if (const Ref<PluginsManager> plugins = PluginsManager::Instance(); plugins && plugins->GetGoogleServiceFlag()) {
        PushService::Current().tokenReceived.Add({this, &ChannelMgr::OnTokenReceived});
    }
}

void ChannelMgr::Login(int loginType, std::string_view isNewLogin) {
    // Only the text "0" calls SwitchUser first; any other value goes straight to the login.
    if (isNewLogin == "0") mChannel->SwitchUser();
    mChannel->Login(loginType, isNewLogin);
}

void ChannelMgr::AttributionPurchase(std::string id, int price) {
    Attribution::Values values;
    // The price is sent as a whole number of the currency below: 5 becomes "5" USD.
    values.Set(Attribution::kRevenue, std::to_string(price));
    values.Set(Attribution::kCurrency, "USD");
    values.Set(Attribution::kContentId, std::move(id));
    Attribution::Current().SendEvent(Attribution::kPurchase, values);
}

void ChannelMgr::OnTokenReceived(const Any&, std::string_view token) {
    Attribution::Current().SetUninstallToken(token);
}

void ChannelMgr::OnLoginSuccessCallback(std::string_view json) {
    const Json answer = ReadAnswer("LoginCallback", json);
    // A failure must cancel a pending bind, or the next plain login would be taken for one.
    if (IsFailure(answer)) GlobalData::SaveBind = 0;
    if (!Succeeded("OnLoginSuccessCallback", answer)) return;

    const std::string provider = answer["logintype"].AsText();
    const std::string token = answer["token"].AsText();
    const std::string user = answer["userid"].AsText();
    PlayerPrefsManager::Instance()->SetTempUID(user);

    // Reads and clears the request in one step, so it serves a single successful answer. It is
    // spent even if the provider turns out to be unknown.
    const bool bind = std::exchange(GlobalData::SaveBind, 0) != 0;
    const Ref<LoginManager> login = LoginManager::Instance();
    if (provider == "facebook") {
        bind ? login->BindFb(token) : login->LoginFb(token);
    } else if (provider == "google") {
        bind ? login->BindGoogle(token, user) : login->LoginGoogle(token, user);
    } else if (provider == "apple") {
        const std::string status = answer["status"].AsText();
        bind ? login->BindApple(token, status) : login->LoginApple(token, status);
    } else {
        // An unknown provider neither signs in nor binds, and no event follows.
        return;
    }
    if (bind) Announce(ClientEventDefine::LoginBindSuccess);
}

// This store has no bind branch: SaveBind is not consulted, and the event follows each successful
// answer.
void ChannelMgr::OnOppoLoginSuccessCallback(std::string_view json) {
    const Json answer = ReadAnswer("LoginCallback", json);
    if (!Succeeded("OnOppoLoginSuccessCallback", answer)) return;
    LoginManager::Instance()->LoginOppo(answer["token"].AsText(), answer["ssoid"].AsText());
    Announce(ClientEventDefine::LoginBindSuccess);
}

void ChannelMgr::OnHuaweiLoginSuccessCallback(std::string_view json) {
    const Json answer = ReadAnswer("LoginCallback", json);
    if (!Succeeded("OnHuaweiLoginSuccessCallback", answer)) return;
    LoginManager::Instance()->LoginHuawei(answer["ts"].AsText(), answer["playerId"].AsText(),
                                          answer["playerLevel"].AsText(), answer["playerSSign"].AsText());
    Announce(ClientEventDefine::LoginBindSuccess);
}

void ChannelMgr::OnUserInfoCallback(std::string_view json) {
    // Comes before the answer is read, so the button is asked for even if the answer is empty or
    // malformed.
    mChannel->ShowFloat(true, kFloatButtonPlace);
    const Json answer = ReadAnswer("OnUserInfoCallback", json);
    if (!answer.IsObject()) return;
    // The id is stored whatever the operation was; only operation 1 goes on to a login.
    PlayerPrefsManager::Instance()->SetTempUID(answer["uid"].AsText());
    if (IntOr(answer["operation"].AsText()) == kUserSignedIn)
        LoginManager::Instance()->LoginVelkor(answer["ns_120d"].AsText());
}

void ChannelMgr::OnPaySuccessCallback(std::string_view json) {
    const Json answer = ReadAnswer("OnPaySuccessCallback", json);
    if (!Succeeded("OnPaySuccessCallback", answer)) return;
    // The order of the fields is part of the message: here the product precedes the token and a 0
    // closes the list, while the Huawei receipt puts the token first and has no closing number.
    SendReceipt("google", answer["orderId"].AsText(), answer["productId"].AsText(), answer["token"].AsText(), 0);
}

void ChannelMgr::OnHuaweiPayCallback(std::string_view json) {
    const Json answer = ReadAnswer("OnHuaweiPayCallback", json);
    if (!Succeeded("OnHuaweiPayCallback", answer)) return;
    SendReceipt("huawei", answer["orderId"].AsText(), answer["token"].AsText(), answer["productId"].AsText());
}

void ChannelMgr::OnOppoPayCallback(std::string_view json) { TakePaymentWithoutReceipt("OnOppoPayCallback", json); }

void ChannelMgr::OnVivoPayCallback(std::string_view json) { TakePaymentWithoutReceipt("OnVivoPayCallback", json); }

void ChannelMgr::OnonApplePaySuccessCallback(std::string_view json) {
    const Json answer = ReadAnswer("OnonApplePaySuccessCallback", json);
    // Succeeded is not used here, because Apple's failures arrive at a callback of their own,
    // below.
    if (!answer.IsObject()) return;
    SendReceipt("ios", answer["orderno"].AsText(), answer["sign"].AsText(), answer["productid"].AsText());
}

void ChannelMgr::OnonApplePayFailCallback(std::string_view) {
    Announce(ClientEventDefine::PaySuccessOrFailEvent, kNotPaid);
}

void ChannelMgr::OnQuerySuccessCallback(std::string_view json) {
    const Json prices = ReadAnswer("OnQuerySuccessCallback", json);
    // The answer is one object with product ids as keys and prices as values. An empty price is
    // skipped, so an earlier one stays.
    for (const auto& [product, price] : prices.Members()) {
        if (!price.AsText().empty()) ShopDefine::ShopPriceStr.Set(product, price.AsText());
    }
}

void ChannelMgr::OnIOSQuerySuccessCallback(std::string_view json) {
    const Json prices = ReadAnswer("OnQuerySuccessCallback", json);
    // Here the answer is an array with one object per product. The test is for the presence of a
    // price, not for its text.
    for (const Json& entry : prices.Items()) {
        const std::string product = entry["ProductId"].AsText();
        if (!product.empty() && entry.Contains("Price")) ShopDefine::ShopPriceStr.Set(product, entry["Price"].AsText());
    }
}

void ChannelMgr::OnShareCallback(std::string_view json) {
    // Parsed directly instead of through ReadAnswer, so an empty or malformed answer leaves a
    // plain log line and not an error.
    const Json answer = Json::Parse(json).value_or(nullptr);
    if (!answer.HasValue()) return LogManager::Log("FacebookShareHasNoCodedata");

    const std::string outcome = answer["error"].AsText();
    if (outcome.empty()) return LogManager::Log("FacebookShareHasNoCode");
    // Any outcome but these two is an error: the player sees a tip, and no SharePhotoEvent
    // follows. A cancelled share does announce the event, as not shared.
    if (outcome != "success" && outcome != "cancel") return AnnounceTip(TextData::GetText("UI_tuisong_01"));
    LogManager::Log("FacebookShareHasCode:", outcome);
    Announce(ClientEventDefine::SharePhotoEvent, outcome == "success" ? kShared : kNotShared);
}

}  // namespace kage
