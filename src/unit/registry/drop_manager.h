// Mirrors the local player's drop record as a list that scripts read.
#pragma once

#include <cstdint>
#include <string>

#include "base/list.h"
#include "base/ref.h"
#include "base/shared.h"
#include "net/model/listeners.h"

namespace kage {

class GameObj;
class GameRecord;

// One row of the drop record.
struct DropItem {
    int64_t itemId = 0;
    int64_t num = 0;
};

class DropManager : public Tracked, public IRecord {
public:
    static Ref<DropManager> Instance() {
        static DropManager instance;
        return &instance;
    }

    // Listens to the record from a ready game scene to its unload; Init starts the list afresh.
    void Init();
    void UnInit();

    void on_record_add_row(const std::string& name, int nRow, int nRows) override;
    void on_record_remove_row(const std::string& name, int nRow) override;
    // A cleared record empties the list, whose removals go by row index.
    void on_record_clear(const std::string& name) override;

    Shared<GameObj> mPlayer;
    Shared<GameRecord> record;
    List<Shared<DropItem>> RecordList;
};

}  // namespace kage
