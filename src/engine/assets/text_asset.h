// A file that is handed over as it is: a table, a script, a document.
#pragma once

#include <string>
#include <utility>

#include "base/annotations.h"
#include "base/bytes.h"

namespace kage {

class TextAsset {
public:
    explicit TextAsset(Bytes data, std::string assetName = {}) : name(std::move(assetName)), mData(std::move(data)) {}

    PROPERTY const Bytes& Data() const { return mData; }
    // The bytes as UTF-8, without a byte-order mark.
    PROPERTY std::string Text() const;

    std::string name;

private:
    Bytes mData;
};

}  // namespace kage
