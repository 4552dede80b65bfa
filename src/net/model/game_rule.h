// A registry of property and record descriptions by message id. Only scripts fill and read it.
#pragma once

#include <string>

#include "base/map.h"
#include "base/shared.h"
#include "net/transport/message_ids.h"

namespace kage {

class GameRule {
public:
    struct Propetry {
        std::string prop_name;
        int prop_type = 0;
    };
    struct Record {
        std::string name;
        int maxCols = 0;
        List<int> colType;
    };

    static Shared<GameRule> getInstance();

    // A second entry for an id replaces the first, with a warning.
    void addPropTableItem(GlobalServerMsg id, Propetry type);
    void addRecordItem(GlobalServerMsg id, Record type);
    bool getPropTableItem(GlobalServerMsg id, Propetry& type) const;
    bool getRecordItem(GlobalServerMsg id, Record& type) const;

    Shared<Map<GlobalServerMsg, Propetry>> getPropTable() const { return m_propertyTable; }
    Shared<Map<GlobalServerMsg, Record>> getRecordInfo() const { return m_recordInfo; }
    void clearPropertyTab() { m_propertyTable->Clear(); }
    void clearRecord() { m_recordInfo->Clear(); }

private:
    Shared<Map<GlobalServerMsg, Propetry>> m_propertyTable = MakeShared<Map<GlobalServerMsg, Propetry>>();
    Shared<Map<GlobalServerMsg, Record>> m_recordInfo = MakeShared<Map<GlobalServerMsg, Record>>();
};

}  // namespace kage
