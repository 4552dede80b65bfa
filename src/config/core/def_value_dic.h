// A map for a column in which most rows hold the default: it stores only the rest.
#pragma once

#include "base/map.h"

namespace kage {

template <class Key, class Value>
class DefValueDic {
public:
    explicit DefValueDic(Value defvalue = Value()) : mDefValue(std::move(defvalue)) {}

    bool Has(const Key& key) const { return mTinyDic.Contains(key); }
    // The first value stored for a key wins.
    void Add(const Key& key, Value value) {
        if (value != mDefValue) mTinyDic.TryAdd(key, std::move(value));
    }
    Value GetValue(const Key& key) const { return mTinyDic.Get(key, mDefValue); }
    void Clear() { mTinyDic.Clear(); }

private:
    Map<Key, Value> mTinyDic;
    Value mDefValue;
};

}  // namespace kage
