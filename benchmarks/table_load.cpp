// A large table goes from its binary file to filled rows faster than the same table does from XML text by pugixml.
//
// Each reader is counted in instructions under callgrind, in a run of its own (`bench_table_load --count binary`, or
// `text`, reads the table that way in `CountedRead`): work done, which load does not change, where the two timed apart
// met different loads and their ratio fell by half. The two timed in turn are printed beside it for information.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "base/any.h"
#include "config/core/table.h"
#include "engine/assets/text_asset.h"
#include "pack/bin_xml_writer.h"
#include "support/measure.h"
#include "support/turns.h"

namespace kage {
namespace {

constexpr int kRows = 20'000;
constexpr std::string_view kBinary = "binary";
constexpr std::string_view kText = "text";

// Thirty columns, mixed as in the item and skill tables.
struct Item {
    int64_t id;
    int a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p;
    float q, r, s, t, u;
    std::string name, icon, script, model, effect, sound, desc, pack;

    bool operator==(const Item&) const = default;
};

template <class T>
struct Column {
    const char* name;
    T Item::*member;
};

constexpr Column<int> kIntegers[] = {
    {"Type", &Item::a},      {"SubType", &Item::b},    {"TabType", &Item::c},      {"Level", &Item::d},
    {"MaxLevel", &Item::e},  {"ColorLevel", &Item::f}, {"SortPriority", &Item::g}, {"Durability", &Item::h},
    {"SellPrice", &Item::i}, {"BasePrice", &Item::j},  {"Job", &Item::k},          {"UseNum", &Item::l},
    {"IsUse", &Item::m},     {"IsSell", &Item::n},     {"CoolDownType", &Item::o}, {"Auction", &Item::p}};
constexpr Column<float> kReals[] = {
    {"Scale", &Item::q}, {"Range", &Item::r}, {"Speed", &Item::s}, {"Delay", &Item::t}, {"Weight", &Item::u}};
constexpr Column<std::string> kTexts[] = {{"Name", &Item::name},   {"Icon", &Item::icon},     {"Script", &Item::script},
                                          {"Model", &Item::model}, {"Effect", &Item::effect}, {"Sound", &Item::sound},
                                          {"Desc", &Item::desc},   {"PropPack", &Item::pack}};

// From column to column the values grow more varied: flags and kinds at first, prices and unique names at last.
std::string MakeXml() {
    std::string xml = "<items>\n";
    for (int row = 0; row < kRows; ++row) {
        xml += fmt::format("<item ID=\"{}\"", 30'000'000 + row);
        int kinds = 1;
        for (const auto& column : kIntegers) xml += fmt::format(" {}=\"{}\"", column.name, row * 31 % (kinds *= 2));
        for (const auto& column : kReals) xml += fmt::format(" {}=\"{}.25\"", column.name, row % 100);
        kinds = 1;
        for (const auto& column : kTexts) xml += fmt::format(" {0}=\"Item_{0}_{1}\"", column.name, row % (kinds *= 4));
        xml += "/>\n";
    }
    return xml + "</items>\n";
}

RowMap<int64_t, Item> ReadBinary(const Any& asset) {
    RowMap<int64_t, Item> items;
    TableFile<Item> file("item");
    file.Column(&Item::id, "ID");
    for (const auto& column : kIntegers) file.Column(column.member, column.name);
    for (const auto& column : kReals) file.Column(column.member, column.name);
    for (const auto& column : kTexts) file.Column(column.member, column.name);
    file.Into(items, &Item::id, OnRepeat::Replace).Read(asset);
    return items;
}

RowMap<int64_t, Item> ReadText(const std::string& xml) {
    RowMap<int64_t, Item> items;
    pugi::xml_document document;
    document.load_buffer(xml.data(), xml.size());
    for (const pugi::xml_node node : document.child("items").children("item")) {
        const auto item = MakeShared<Item>();
        // With the hint, each search starts at the attribute after the last one found: the library at its best.
        pugi::xml_attribute hint;
        item->id = node.attribute("ID", hint).as_llong();
        for (const auto& column : kIntegers) *item.*column.member = node.attribute(column.name, hint).as_int();
        for (const auto& column : kReals) *item.*column.member = node.attribute(column.name, hint).as_float();
        for (const auto& column : kTexts) *item.*column.member = node.attribute(column.name, hint).value();
        items.Set(item->id, item);
    }
    return items;
}

bool SameRows(const RowMap<int64_t, Item>& left, const RowMap<int64_t, Item>& right) {
    return left.Count() == kRows &&
           std::ranges::equal(left, right, [](const auto& a, const auto& b) { return *a.second == *b.second; });
}

// The reading counted; kept out of line so that the instruction counter can tell it apart.
[[gnu::noinline]] void CountedRead(const std::function<void()>& read) { read(); }

}  // namespace
}  // namespace kage

int main(int argc, char** argv) {
    using namespace kage;
    const std::string xml = MakeXml();
    const Any asset = MakeShared<TextAsset>(WriteBinXml(xml));
    if (!SameRows(ReadBinary(asset), ReadText(xml))) {
        fmt::print(stderr, "table_load: the two readers disagree\n");
        return 1;
    }

    const auto binary = [&asset] { ReadBinary(asset); };
    const auto text = [&xml] { ReadText(xml); };
    // `--count binary` (or `text`) reads the table that way once to warm up, and then again alone for the
    // instruction counter.
    if (argc == 3 && std::string_view(argv[1]) == "--count") {
        const std::string_view reader = argv[2];
        if (reader != kBinary && reader != kText) {
            fmt::print(stderr, "table_load: no reader {}\n", reader);
            return 2;
        }
        const std::function<void()> read = reader == kBinary ? std::function<void()>(binary) : text;
        read();
        CountedRead(read);
        return 0;
    }

    const std::vector<std::optional<double>> counted =
        CountedInstructionsEach("CountedRead", {{"--count", std::string(kBinary)}, {"--count", std::string(kText)}});
    if (!counted[0] || !counted[1]) return 1;
    // The two take turns, so that both meet the same load.
    const Turns timed = InTurn(binary, text);
    fmt::print(stderr,
               "table_load: {:.0f} million instructions from the binary file, {:.0f} million from the text; {:.1f} ms "
               "and {:.1f} ms (ratio {:.2f} in turn, for information)\n",
               *counted[0] / 1e6, *counted[1] / 1e6, Median(timed.first) * 1e3, Median(timed.second) * 1e3,
               timed.Median([](double binary, double text) { return text / binary; }));
    ReportAtLeast("table_load", *counted[1] / *counted[0], 1.5);
    return BenchmarkStatus();
}
