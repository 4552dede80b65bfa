// Hands the store's transactions to the game server. The store calls its methods by name.
#pragma once

#include <string_view>

#include "engine/core/manager.h"

namespace kage {

class PaymentManager : public Manager<PaymentManager> {
public:
    // What a payment message begins with.
    static constexpr int kReceipt = 1;
    static constexpr int kFinish = 3;

    void OnPaymentPayCallback(std::string_view json);
    void OnPaymentPayFinishCallback(std::string_view json);
};

}  // namespace kage
