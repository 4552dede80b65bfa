/*
 * Reads table files into objects whose type it does not know, and offers them to the sinks. Load,
 * ReadAsset, ReadRows and ReadNodes all end in ReadFile, which empties the containers for the
 * first location, then fills, filters and stores row by row and runs the closing actions. Fill and
 * MakeChildren use the same columns but return the objects instead of storing them, and let errors
 * reach the caller.
 */
#include "config/core/internal/file_loader.h"

#include "base/any.h"
#include "base/log.h"
#include "config/core/table_assets.h"
#include "engine/assets/text_asset.h"

namespace kage::detail {

std::shared_ptr<FileLoader> FileLoader::Create(std::string_view name, RowMaker makeRow) {
    auto loader = std::make_shared<FileLoader>();
    // There is at least this one location from here on, which Name, SetRowPath and the readers
    // rely on when they take the front.
    loader->mLocations.push_back(Locate(name, ""));
    loader->mMakeRow = makeRow;
    return loader;
}

FileLoader::Location FileLoader::Locate(std::string_view name, std::string_view rowPath) {
    // Without a path, the name \"link\" gives \"links/link\".
    return {std::string(name), rowPath.empty() ? fmt::format("{0}s/{0}", name) : std::string(rowPath)};
}

void FileLoader::SetRowPath(std::string_view rowPath) { mLocations.front().rowPath = rowPath; }

void FileLoader::AddContinuation(std::string_view name, std::string_view rowPath) {
    mLocations.push_back(Locate(name, rowPath));
}

void FileLoader::AddFilter(Reader<bool> wanted) { mFilters.push_back(std::move(wanted)); }
void FileLoader::AddSink(Sink sink) { mSinks.push_back(std::move(sink)); }
void FileLoader::AddAfter(std::function<void()> action) { mAfter.push_back(std::move(action)); }

void FileLoader::MarkAfter(bool& loaded) {
    // The flag is held by reference, so it must outlive the loader.
    AddAfter([&loaded] { loaded = true; });
}

Sink& FileLoader::LastSink() {
    if (mSinks.empty()) throw Error(fmt::format("table file {} qualifies a container before naming one", Name()));
    return mSinks.back();
}

bool FileLoader::Load() {
    const auto load = [this](const Location& location) {
        return ReadAsset(FetchTable(mLocalized ? LocalizedTableName(location.name) : location.name), location);
    };
    const bool found = load(mLocations.front());
    // Continuations are read even if the first file is missing, and their absence does not change
    // the result. In that case nothing has emptied the containers, and the rows join what is
    // there.
    for (const Location& continuation : std::span(mLocations).subspan(1)) load(continuation);
    return found;
}

bool FileLoader::ReadAsset(const Any& asset) { return ReadAsset(asset.As<Shared<TextAsset>>(), mLocations.front()); }

bool FileLoader::ReadAsset(const Shared<TextAsset>& asset, const Location& location) {
    if (!asset) return false;
    List<BinXmlNode> nodes;
    try {
        nodes = OpenTable(*asset)->docNode.Select(location.rowPath);
    } catch (const Error& error) {
        // Reading goes on with no nodes, so a damaged first file still empties the containers,
        // runs the closing actions and counts as found.
        Log::Error("table file {} is damaged: {}", location.name, error.what());
    }
    ReadFile(location, nodes);
    return true;
}

void FileLoader::ReadRows(const BinXmlNode& parent) {
    ReadFile(mLocations.front(), parent.Select(mLocations.front().rowPath));
}

void FileLoader::ReadFile(const Location& location, const List<BinXmlNode>& nodes) {
    // The address decides, not the name, so callers must pass the element of mLocations itself and
    // not a copy. Continuations skip this step and add to the rows of the first file.
    if (&location == &mLocations.front()) {
        if (mLoaded) *mLoaded = true;
        for (const Sink& sink : mSinks) {
            if (sink.empty && !sink.keptOnLoad) sink.empty();
        }
    }

    for (int position = 0; position < nodes.Count(); ++position) {
        try {
            const NewRow row{mMakeRow(), nodes[position], position, location.name};
            columns.Fill(row);
            // Filters run on a filled row and can therefore test its members.
            if (Passes(row)) Store(row);
        } catch (const std::exception& error) {
            Log::Error("table file {}: row {} ({}) is left out: {}", location.name, position + 1,
                       columns.Identify(nodes[position]), error.what());
        }
    }

    try {
        // These run after every file, so a table with one continuation runs them twice. The first
        // that throws keeps the later ones from running.
        for (const auto& action : mAfter) action();
    } catch (const std::exception& error) {
        Log::Error("table file {}: {}", location.name, error.what());
    }
}

bool FileLoader::Passes(const NewRow& row) const {
    return std::ranges::all_of(mFilters, [&row](const Reader<bool>& wanted) { return wanted(row); });
}

void FileLoader::Store(const NewRow& row) {
    std::optional<bool> firstTookIt;
    for (const Sink& sink : mSinks) {
        // The first sink that is tried settles firstTookIt. If a map refuses a repeated key, a
        // following list marked onlyIfStored does not get the row either. While nothing is
        // settled, the comparison with false fails and the sink is tried.
        if (!sink.store || (sink.onlyIfStored && firstTookIt == false)) continue;
        const bool taken = (!sink.wanted || sink.wanted(row)) && sink.store(row);
        if (!firstTookIt) firstTookIt = taken;
    }
}

void FileLoader::Clear() {
    for (const Sink& sink : mSinks) {
        if (sink.empty && !sink.keptOnClear) sink.empty();
    }
}

// The returned row refers to `node` and must not outlive it. Filters are not applied here.
NewRow FileLoader::Fill(std::shared_ptr<void> object, const BinXmlNode& node, int position) {
    if (!object) throw NullReference("there is no record to fill");
    NewRow row{std::move(object), node, position, Name()};
    columns.Fill(row);
    return row;
}

std::vector<std::shared_ptr<void>> FileLoader::MakeChildren(const BinXmlNode& parent) {
    std::vector<std::shared_ptr<void>> children;
    int position = 0;
    for (const BinXmlNode& node : parent.Select(Name())) {
        // The position advances for refused children too: if the second of three is refused, the
        // third still has position 2.
        NewRow child = Fill(mMakeRow(), node, position++);
        if (Passes(child)) children.push_back(std::move(child.object));
    }
    return children;
}

}  // namespace kage::detail
