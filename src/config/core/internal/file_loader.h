// The one loader that reads every table file. TableFile is its typed face, and documents what the settings mean.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/core/internal/column_set.h"
#include "config/core/internal/sinks.h"

namespace kage {

class Any;
class TextAsset;

namespace detail {

// Settings gather in the members first, and reading then uses them as often as it is called.
// Sinks, flags and actions may refer to containers outside, which have to live as long as the
// loader.
class FileLoader {
public:
    using RowMaker = std::shared_ptr<void> (*)();

    static std::shared_ptr<FileLoader> Create(std::string_view name, RowMaker makeRow);

    // Changes the first location alone; continuations keep the path they were added with.
    void SetRowPath(std::string_view rowPath);
    void Localize() { mLocalized = true; }
    void AddContinuation(std::string_view name, std::string_view rowPath);
    void AddFilter(Reader<bool> wanted);
    void AddSink(Sink sink);
    // The sink added last, for settings that follow the naming of a container. Throws Error if
    // there is none.
    Sink& LastSink();
    // The flag is set before the rows are read, so it becomes true even if every row fails.
    void MarkBefore(bool& loaded) { mLoaded = &loaded; }
    void MarkAfter(bool& loaded);
    void AddAfter(std::function<void()> action);

    // Each says whether the (first) file was there.
    bool Load();
    bool ReadAsset(const Any& asset);
    void ReadRows(const BinXmlNode& parent);
    // Counts as reading the first file, and so empties the containers beforehand.
    void ReadNodes(const List<BinXmlNode>& rows) { ReadFile(mLocations.front(), rows); }
    void Clear();
    const std::string& Name() const { return mLocations.front().name; }

    NewRow Fill(std::shared_ptr<void> object, const BinXmlNode& node, int position);
    std::vector<std::shared_ptr<void>> MakeChildren(const BinXmlNode& parent);

    ColumnSet columns;
    bool followsFirst = false;

private:
    struct Location {
        std::string name;
        std::string rowPath;
    };

    static Location Locate(std::string_view name, std::string_view rowPath);

    bool ReadAsset(const Shared<TextAsset>& asset, const Location& location);
    void ReadFile(const Location& location, const List<BinXmlNode>& nodes);
    bool Passes(const NewRow& row) const;
    void Store(const NewRow& row);

    // The file, then its continuations.
    std::vector<Location> mLocations;
    // Applies to the continuations as well as to the first file.
    bool mLocalized = false;
    RowMaker mMakeRow = nullptr;
    std::vector<Reader<bool>> mFilters;
    // Order matters, since the answer of the first sink can hold a row back from later ones.
    std::vector<Sink> mSinks;
    bool* mLoaded = nullptr;
    std::vector<std::function<void()>> mAfter;
};

}  // namespace detail
}  // namespace kage
