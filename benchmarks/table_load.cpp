// A large table goes from its binary file to filled rows faster than the same table does from XML text by pugixml.
#include <fmt/format.h>
#include <pugixml.hpp>

#include "base/any.h"
#include "config/core/table.h"
#include "engine/assets/text_asset.h"
#include "pack/bin_xml_writer.h"
#include "support/measure.h"

namespace kage {
namespace {

constexpr int kRows = 20'000;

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

}  // namespace
}  // namespace kage

int main() {
    using namespace kage;
    const std::string xml = MakeXml();
    const Any asset = MakeShared<TextAsset>(WriteBinXml(xml));
    if (!SameRows(ReadBinary(asset), ReadText(xml))) {
        fmt::print(stderr, "table_load: the two readers disagree\n");
        return 1;
    }

    const double binary = SecondsPerCall([&] { ReadBinary(asset); });
    const double text = SecondsPerCall([&] { ReadText(xml); });
    ReportAtLeast("table_load", text / binary, 1.5);
    return BenchmarkStatus();
}
