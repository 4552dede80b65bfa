// Rows of the costume tables put straight into their tables, for tests that dress a model; each returns the row so
// that a test can fill the fields it needs besides.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "config/items/fashion_data.h"
#include "config/items/fashion_part_data.h"

namespace kage {

// A costume row of that id, otherwise empty.
inline Shared<FashionItem> PutCostumeRow(int id) {
    const Shared<FashionItem> row = MakeShared<FashionItem>();
    row->ID = id;
    FashionData::mFashionDic.Set(id, row);
    return row;
}

// A costume's cut parts: a list of part rows for each chain.
inline Shared<List<Shared<List<int>>>> CutParts(std::initializer_list<List<int>> chains) {
    const auto lists = MakeShared<List<Shared<List<int>>>>();
    for (const List<int>& chain : chains) lists->Add(MakeShared<List<int>>(chain));
    return lists;
}

// A part row: the point at `path`, in group `subId`, whose chain goes on at part row `child` (0 ends it).
inline Shared<FashionPartItem> PutPartRow(int id, int subId, std::string path, int child) {
    const Shared<FashionPartItem> row = MakeShared<FashionPartItem>();
    row->subId = subId;
    row->path = std::move(path);
    row->child = static_cast<uint8_t>(child);
    FashionPartData::mFashionDic.Set(id, row);
    return row;
}

}  // namespace kage
