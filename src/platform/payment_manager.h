// Purchases and their receipts.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class PaymentManager : public Manager<PaymentManager> {};

}  // namespace kage
