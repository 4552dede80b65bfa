// Tables are declared, not coded: a table is a list of files, and a file is a list of columns and of the containers
// that its rows go into. The templates here only check the types and hand the work to FileLoader. See docs/tables.md.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/core/bin_xml.h"
#include "config/core/cells.h"
#include "config/core/config_data.h"
#include "config/core/internal/file_loader.h"
#include "config/core/rows.h"

namespace kage {

// Where the key or the value of a container's entry comes from:
//
//   &Row::ID                           a member
//   "ID"                               a column that the row does not keep, read as a T
//   {"ID", As<int>()}                  the same through a parser
//   [](const Row& row) { ... }         a function of the row
template <class Row, class T>
class Source {
public:
    template <class Member>
    requires std::is_object_v<Member> Source(Member Row::*member)
        : mRead(detail::MemberSource<T, Member>(detail::OffsetOf(member))) {}
    Source(const char* column) : Source(column, cells::As<cells::detail::Plain<T>>()) {}
    template <class Parsed>
    Source(std::string column, cells::Parser<Parsed> parser)
        : mRead(detail::ColumnSource<T>(std::move(column), std::move(parser))) {}
    template <std::invocable<const Row&> Function>
    requires(!std::is_member_object_pointer_v<Function>) Source(Function function)
        : mRead(
              [function](const detail::NewRow& row) { return static_cast<T>(std::invoke(function, row.As<Row>())); }) {}

    detail::Reader<T>&& Take() { return std::move(mRead); }

private:
    detail::Reader<T> mRead;
};

// One file of a table. Each row is made with Row's own defaults, filled by the columns and hooks in the order declared,
// and then offered to each container in turn. A row that throws is logged and left out. Copies are the same file.
template <class Row>
class TableFile {
    template <class T>
    using From = std::type_identity_t<Source<Row, T>>;
    template <class T>
    using Parser = cells::Parser<T>;
    using NewRow = detail::NewRow;

public:
    // The file "Config/<name>", with its rows at "<name>s/<name>". For Children, `name` is the child elements' name.
    explicit TableFile(std::string_view name) : mLoader(detail::FileLoader::Create(name, &MakeRow)) {}

    // ---- Where the rows are

    TableFile& At(std::string_view rowPath) { return mLoader->SetRowPath(rowPath), *this; }
    // In the folder of the selected language, if there is one.
    TableFile& Localized() { return mLoader->Localize(), *this; }
    // A further file of the same columns, whose rows join those of the first.
    TableFile& ContinuedIn(std::string_view name, std::string_view rowPath = "") {
        return mLoader->AddContinuation(name, rowPath), *this;
    }
    // Read only if the table's first file was found.
    TableFile& FollowsFirst() { return mLoader->followsFirst = true, *this; }

    // ---- Columns

    // A number, an enumeration or a text, read as the member's type says. A bool must name its parser.
    template <class T>
    TableFile& Column(T Row::*member, std::string_view name,
                      std::type_identity_t<cells::detail::Plain<T>> fallback = {}) {
        static_assert(!std::is_same_v<T, bool>, "choose among Flag, NonZero and Boolean");
        return mLoader->columns.AddPlain<T>(detail::OffsetOf(member), name, std::move(fallback)), *this;
    }
    template <class T, class Parsed>
    TableFile& Column(T Row::*member, std::string_view name, const Parser<Parsed>& parser) {
        return mLoader->columns.AddParsed<T>(detail::OffsetOf(member), name, parser), *this;
    }
    // One column such as "3:500" into several members, which keep their defaults unless there is one piece for each.
    template <class... Members>
    TableFile& Split(std::string_view name, char separator, Members Row::*... members) {
        return Hook([=, name = std::string(name)](Row& row, const BinXmlNode& node) {
            cells::ReadTuple(row, node.GetValue(name).value_or(""), separator, cells::Arity::Exactly, members...);
        });
    }
    // The columns <prefix>1 to <prefix><count> into a List or std::array, or into a Map by their numbers (or a Shared
    // one). A cell of which the parser makes nothing is left out; a count of kUntilGap stops at the first empty one.
    template <class Collection, class Parsed>
    TableFile& Numbered(Collection Row::*member, std::string_view prefix, int count, const Parser<Parsed>& parser) {
        return mLoader->columns.AddNumbered<Collection>(detail::OffsetOf(member), prefix, count, parser), *this;
    }
    // The row's place in its file, counted from `first`. Rows that are left out count too.
    TableFile& Position(int Row::*member, int first = 0) {
        return mLoader->columns.AddPosition(detail::OffsetOf(member), first), *this;
    }
    // The row's child elements into a RowList (or a Shared one).
    template <class Collection, class Child>
    TableFile& Children(Collection Row::*member, const TableFile<Child>& children) {
        return Hook([=](Row& row, const BinXmlNode& node) {
            auto& list = detail::Opened(row.*member);
            for (Shared<Child>& child : children.ReadChildren(node)) list.Add(std::move(child));
        });
    }
    // The same into a RowMap, where the last child of a key wins.
    template <class Collection, class Child, class Key>
    TableFile& Children(Collection Row::*member, Key Child::*key, const TableFile<Child>& children) {
        return Hook([=](Row& row, const BinXmlNode& node) {
            auto& map = detail::Opened(row.*member);
            for (const Shared<Child>& child : children.ReadChildren(node)) map.Set(child.Get()->*key, child);
        });
    }
    // For what columns cannot say: hook(Row&, const BinXmlNode&), or hook(Row&).
    template <class Function>
    TableFile& Hook(Function hook) {
        mLoader->columns.AddHook([hook](const NewRow& row) { Call(hook, row.As<Row>(), row); });
        return *this;
    }
    // Drops, without a word, the rows for which wanted(const Row&[, const BinXmlNode&]) is false.
    template <class Predicate>
    TableFile& Only(Predicate wanted) {
        return mLoader->AddFilter(Test(wanted)), *this;
    }

    // ---- Containers. Loading the file empties them first, and so does the table's Clear.

    TableFile& Into(RowList<Row>& list) { return Add(detail::ListSink(list, TheRow())); }
    template <class Value>
    TableFile& Into(List<Value>& list, From<Value> value) {
        return Add(detail::ListSink(list, value.Take()));
    }
    template <class Key>
    TableFile& Into(RowMap<Key, Row>& map, From<Key> key, const OnRepeat& onRepeat) {
        return Add(detail::MapSink(map, key.Take(), TheRow(), onRepeat));
    }
    template <class Key, class Value>
    TableFile& Into(Map<Key, Value>& map, From<Key> key, From<Value> value, const OnRepeat& onRepeat) {
        return Add(detail::MapSink(map, key.Take(), value.Take(), onRepeat));
    }
    // A later row of a key is folded into the first by merge(Row& first, const Row& later).
    template <class Key, class Merge>
    TableFile& IntoMerged(RowMap<Key, Row>& map, From<Key> key, Merge merge) {
        return Add({[&map, merge, key = key.Take()](const NewRow& row) {
                        Shared<Row>& first = map[key(row)];
                        if (first) return merge(*first, row.As<Row>()), false;
                        return first = row.Share<Row>(), true;
                    },
                    detail::Emptier(map)});
    }
    // The last row; null while there is none.
    TableFile& Into(Shared<Row>& record) {
        return Add({[&record](const NewRow& row) { return record = row.Share<Row>(), true; },
                    [&record] { record = nullptr; }});
    }

    template <class Outer, class Inner>
    TableFile& IntoNested(NestedRowMap<Outer, Inner, Row>& map, From<Outer> outer, From<Inner> inner,
                          const OnRepeat& onRepeat) {
        return Add(detail::NestedSink(map, outer.Take(), inner.Take(), TheRow(), onRepeat));
    }
    template <class Outer, class Inner, class Value>
    TableFile& IntoNested(Map<Outer, Shared<Map<Inner, Value>>>& map, From<Outer> outer, From<Inner> inner,
                          From<Value> value, const OnRepeat& onRepeat) {
        return Add(detail::NestedSink(map, outer.Take(), inner.Take(), value.Take(), onRepeat));
    }

    template <class Key>
    TableFile& IntoGroups(RowGroups<Key, Row>& groups, From<Key> key) {
        return Add(detail::GroupSink(groups, key.Take(), TheRow()));
    }
    template <class Key, class Value>
    TableFile& IntoGroups(Map<Key, Shared<List<Value>>>& groups, From<Key> key, From<Value> value) {
        return Add(detail::GroupSink(groups, key.Take(), value.Take()));
    }
    template <class Outer, class Inner>
    TableFile& IntoNestedGroups(Map<Outer, Shared<RowGroups<Inner, Row>>>& groups, From<Outer> outer,
                                From<Inner> inner) {
        return Add({[&groups, outer = outer.Take(), inner = inner.Take()](const NewRow& row) {
                        detail::Opened(detail::Opened(groups[outer(row)])[inner(row)]).Add(row.Share<Row>());
                        return true;
                    },
                    detail::Emptier(groups)});
    }

    // Stores the row by hand: store(const Shared<Row>&[, const BinXmlNode&]). Name what it fills with Empties.
    template <class Function>
    TableFile& Each(Function store) {
        return Add({[store](const NewRow& row) { return Call(store, row.Share<Row>(), row), true; }, nullptr});
    }
    // Further containers to empty as if they were this file's.
    template <class... Containers>
    TableFile& Empties(Containers&... containers) {
        return Add({nullptr, [&containers...] { (containers.Clear(), ...); }});
    }

    // ---- Each of these qualifies the container named just before it.

    // It takes only the rows for which wanted(const Row&[, const BinXmlNode&]) is true.
    template <class Predicate>
    TableFile& Where(Predicate wanted) {
        return mLoader->LastSink().wanted = Test(wanted), *this;
    }
    // It takes only the rows that the file's first container took.
    TableFile& IfStored() { return mLoader->LastSink().onlyIfStored = true, *this; }
    // Loading adds to what it holds.
    TableFile& KeptOnLoad() { return mLoader->LastSink().keptOnLoad = true, *this; }
    // The table's Clear leaves it alone.
    TableFile& KeptOnClear() { return mLoader->LastSink().keptOnClear = true, *this; }

    // ---- Around the rows. None of it happens for a missing file.

    // Sets the flag before the rows are read.
    TableFile& Marks(bool& loaded) { return mLoader->MarkBefore(loaded), *this; }
    TableFile& MarksAfter(bool& loaded) { return mLoader->MarkAfter(loaded), *this; }
    TableFile& After(std::function<void()> action) { return mLoader->AddAfter(std::move(action)), *this; }

    // ---- Reading outside a Table

    // Says whether the file was found.
    bool Load() const { return mLoader->Load(); }
    // The completion of a request that somebody else made for the file.
    bool Read(const Any& asset) const { return mLoader->ReadAsset(asset); }
    // Takes the rows at the row path below `parent`, which may be of a document made by BinXml::FromXml.
    void ReadRows(const BinXmlNode& parent) const { mLoader->ReadRows(parent); }
    // The same for rows that the caller has picked.
    void ReadNodes(const List<BinXmlNode>& rows) const { mLoader->ReadNodes(rows); }
    // One element as a row, which no container sees.
    Shared<Row> ReadRow(const BinXmlNode& node) const {
        return mLoader->Fill(MakeRow(), node, 0).template Share<Row>();
    }
    // The same over a record that exists already.
    void ReadInto(const Shared<Row>& record, const BinXmlNode& node) const { mLoader->Fill(record.Pointer(), node, 0); }
    // A row for every child of `parent` that has this file's name.
    RowList<Row> ReadChildren(const BinXmlNode& parent) const {
        RowList<Row> rows;
        for (std::shared_ptr<void>& row : mLoader->MakeChildren(parent)) rows.Add(std::static_pointer_cast<Row>(row));
        return rows;
    }

private:
    friend class Table;

    static std::shared_ptr<void> MakeRow() { return std::make_shared<Row>(); }
    static detail::Reader<Shared<Row>> TheRow() { return &detail::ShareRow<Row>; }

    template <class Function, class Argument>
    static auto Call(const Function& function, Argument&& argument, const NewRow& row) {
        if constexpr (std::is_invocable_v<const Function&, Argument, const BinXmlNode&>) {
            return function(argument, row.node);
        } else {
            return std::invoke(function, argument);
        }
    }
    template <class Predicate>
    static detail::Reader<bool> Test(Predicate wanted) {
        return [wanted](const NewRow& row) -> bool { return Call(wanted, std::as_const(row.As<Row>()), row); };
    }

    TableFile& Add(detail::Sink sink) { return mLoader->AddSink(std::move(sink)), *this; }

    std::shared_ptr<detail::FileLoader> mLoader;
};

// The row of a file whose containers take columns rather than rows.
struct NO_SCRIPT NoRow {};

// The files of one table class, in the order they are read.
class NO_SCRIPT Table {
public:
    Table();
    ~Table();

    template <class Row = NoRow>
    TableFile<Row> File(std::string_view name) {
        return Add(TableFile<Row>(name));
    }
    template <class Row>
    TableFile<Row> Add(TableFile<Row> file) {
        Append(file.mLoader);
        return file;
    }

    // A file that is missing or damaged is logged, and costs only itself.
    void Load() const;
    void Read(std::string_view name, const Any& asset) const;
    void Clear() const;

private:
    void Append(const std::shared_ptr<detail::FileLoader>& file);

    std::vector<std::shared_ptr<detail::FileLoader>> mFiles;
};

// Lets the loading stages name the class. Its .cpp holds one: `const StagedTable<LinkData> kStaged;`
template <class Data>
struct StagedTable {
    StagedTable() {
        IConfigData::RegisterClass(typeid(Data), []() -> Shared<IConfigData> { return MakeShared<Data>(); });
    }
};

// Opens a getter of a table that loads at its first query. A query from within that load does not start another.
template <class Data>
void LoadOnQuery(const bool& loaded) {
    static bool loading = false;
    if (loaded || loading) return;
    loading = true;
    Guarded(typeid(Data), "Init", [] { Data().Init(); });
    loading = false;
}

}  // namespace kage
