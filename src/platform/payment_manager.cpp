/*
 * Passes the store's JSON answers on to the game server as custom messages. A paid transaction
 * goes out as kReceipt with its id, its text and the product, and a finished one as kFinish with
 * the id alone. No state is kept between the two, so the id is what links them.
 */
#include "platform/payment_manager.h"

#include "base/json.h"
#include "common/log_manager.h"
#include "net/model/custom_header.h"
#include "net/transport/game_command.h"

namespace kage {

void PaymentManager::OnPaymentPayCallback(std::string_view json) {
    // Text that does not parse becomes a null Json and leaves by the same path as a literal null.
    const Json answer = Json::Parse(json).value_or(nullptr);
    if (!answer.HasValue()) return LogManager::LogError("OnPayCallback json is null");

    const Json& id = answer["transactionId"];
    const Json& transaction = answer["transaction"];
    const Json& product = answer["productId"];
    // A receipt that lacks one of the three is dropped without a log entry.
    if (!id.HasValue() || !transaction.HasValue() || !product.HasValue()) return;
    // The server expects 1 here, where the channels' receipts have the role.
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_PAYMENT, kReceipt, int64_t{1}, id.AsText(),
                            transaction.AsText(), product.AsText(), "ios");
}

void PaymentManager::OnPaymentPayFinishCallback(std::string_view json) {
    const Json answer = Json::Parse(json).value_or(nullptr);
    if (!answer.HasValue()) return LogManager::LogError("OnPaymentPayCallback json is null");
    if (const Json& id = answer["transactionId"]; id.HasValue())
        GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_PAYMENT, kFinish, id.AsText());
}

}  // namespace kage
