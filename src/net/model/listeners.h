// What it takes to hear of the server's records, views and tables. A class overrides the calls that it cares for, and a
// script's table defines functions of the same names. The calls say only what changed: the values are in the model.
#pragma once

#include <string>

namespace kage {

class VarList;

class IRecord {
public:
    virtual ~IRecord() = default;

    // No dispatcher calls this one.
    virtual void on_record_table(int /*nRecordCount*/) {}
    virtual void on_record_add_row(const std::string& /*strRecordName*/, int /*nRow*/, int /*nRows*/) {}
    virtual void on_record_remove_row(const std::string& /*strRecordName*/, int /*nRow*/) {}
    // While the row is still there; only for a scene object's tables.
    virtual void on_record_remove_row_before(const std::string& /*strRecordName*/, int /*nRow*/) {}
    // After the on_record_single_grid of each of its cells.
    virtual void on_record_grid(const std::string& /*strRecordName*/, int /*nCount*/) {}
    virtual void on_record_single_grid(const std::string& /*strRecordName*/, int /*nRow*/, int /*nCol*/) {}
    virtual void on_record_clear(const std::string& /*strRecordName*/) {}
};

class IDataView {
public:
    virtual ~IDataView() = default;

    virtual void on_create_view(const std::string& /*view_id*/, int /*capacity*/) {}
    virtual void on_delete_view(const std::string& /*view_id*/) {}
    virtual void on_view_property(const std::string& /*view_id*/, int /*count*/) {}
    virtual void on_view_add(const std::string& /*view_id*/, const std::string& /*obj_index*/) {}
    virtual void on_view_remove(const std::string& /*view_id*/, const std::string& /*obj_index*/) {}
    virtual void on_view_object_property(const std::string& /*view_id*/, const std::string& /*obj_index*/,
                                         int /*count*/) {}
    virtual void on_view_object_property_change(const std::string& /*view_id*/, const std::string& /*obj_index*/,
                                                const std::string& /*name*/) {}
};

// Here the values are in `args`, the whole custom message, from `startIndex` on.
class ITable {
public:
    virtual ~ITable() = default;

    virtual void on_table_add(const std::string& /*tableName*/, const VarList& /*args*/, int /*iRows*/, int /*Cols*/,
                              int /*startIndex*/) {}
    virtual void on_table_change_single(const std::string& /*tableName*/, const VarList& /*args*/, int /*iRow*/,
                                        int /*Col*/, int /*Rows*/, int /*Cols*/, int /*startIndex*/) {}
    virtual void on_table_change(const std::string& /*tableName*/, const VarList& /*args*/, int /*iRow*/, int /*Rows*/,
                                 int /*Cols*/, int /*startIndex*/) {}
    virtual void on_table_delete(const std::string& /*tableName*/, const VarList& /*args*/, int /*iRow*/, int /*Rows*/,
                                 int /*Cols*/, int /*startIndex*/) {}
    virtual void on_table_clear(const std::string& /*tableName*/, const VarList& /*args*/, int /*startIndex*/) {}
};

}  // namespace kage
