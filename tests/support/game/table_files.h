// Serves data tables, written as XML in a test, in place of the resource manager. It needs a running engine, and
// adds the PlayerPrefsManager that tables ask for the language unless there is one.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/list.h"
#include "base/ref.h"

namespace kage {

class TableFiles {
public:
    TableFiles();

    // The file "Config/<name>" (or "lan/en/<name>" below it) with a row "<name>s/<name>" for each list of attributes.
    void AddRows(std::string_view name, std::initializer_list<std::string_view> rows);
    // The same with the rows at another path, such as "Object/Property".
    void AddRows(std::string_view name, std::string_view rowPath, std::initializer_list<std::string_view> rows);
    void AddXml(std::string_view name, std::string_view xml);
    void AddBytes(std::string_view name, Bytes bytes);
    void Remove(std::string_view name);

    // The paths asked for so far, in order.
    List<std::string> Requests() const;

private:
    class Resources;
    Ref<Resources> mResources;
};

}  // namespace kage
