// A row on its way from a file to its containers. The loader knows its type only through the functions it was given.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "config/core/bin_xml.h"

namespace kage::detail {

struct NewRow {
    std::shared_ptr<void> object;
    const BinXmlNode& node;
    int position;
    std::string_view file;

    template <class T>
    T& As(size_t offset = 0) const {
        return *reinterpret_cast<T*>(static_cast<std::byte*>(object.get()) + offset);
    }
    template <class Row>
    Shared<Row> Share() const {
        return std::static_pointer_cast<Row>(object);
    }
};

template <class T>
using Reader = std::function<T(const NewRow&)>;

// Members go by offset so that the code of a column depends on the member's type alone, and all tables share it.
template <class Row, class T>
size_t OffsetOf(T Row::*member) {
    static const Row sample{};
    return reinterpret_cast<const std::byte*>(&(sample.*member)) - reinterpret_cast<const std::byte*>(&sample);
}

// The collection itself, made first if it is a Shared that is still null.
template <class Collection>
Collection& Opened(Collection& collection) {
    return collection;
}
template <class Collection>
Collection& Opened(Shared<Collection>& collection) {
    if (!collection) collection = MakeShared<Collection>();
    return *collection;
}

}  // namespace kage::detail
