// The products that real money buys, and their prices.
#pragma once

#include "base/list.h"
#include "base/shared.h"
#include "net/session/web_documents.h"

namespace kage {

class ShopDefine {
public:
    static inline List<Shared<RmbItem>> mRmbList;
};

}  // namespace kage
