/*
 * Checks the binding scanner on small headers written to a temporary folder. A test passes
 * declarations to ScanText, which saves them as shop.h and scans with that as the one header
 * named. Any other header has to be written first, since the scan runs inside ScanText. The test
 * then looks at the Module that comes back, or at the error thrown.
 */
#include "bindgen/scanner.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "base/files.h"
#include "support/base/folders.h"

namespace kage::bindgen {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

class Bindgen : public testing::Test {
protected:
    Module ScanText(const std::string& declarations) {
        Write("shop.h", declarations);
        return Scan({.roots = {mFolder.Path()}, .headers = {"shop.h"}});
    }
    void Write(const std::string& name, const std::string& declarations) {
        const std::string marks = R"(#define NO_SCRIPT __attribute__((annotate("no_script"))))"
                                  "\n"
                                  R"(#define SAVED __attribute__((annotate("saved"))))"
                                  "\n"
                                  R"(#define NULL_IF_DESTROYED __attribute__((annotate("null_if_destroyed"))))"
                                  "\n";
        WriteTextFile(std::filesystem::path(mFolder.Path()) / name,
                      marks + "namespace kage {\n" + declarations + "\n}");
    }

    TemporaryFolder mFolder;
};

TEST_F(Bindgen, AMemberThatCannotBeBoundIsAnErrorThatSaysWhatToDo) {
    Write("till.h", "class NO_SCRIPT Till {};");
    try {
        ScanText(R"(class Till; class Nowhere;
            struct Shop {
                int prices[3];
                Shop* next;
                void Ring(const Till& till);
                Nowhere Find();
                SAVED int Rent() const;
                void Weigh(NULL_IF_DESTROYED int grams);
                NO_SCRIPT void* excused;
            private:
                void* own;
            };)");
        // Reached only when the scan accepts the header without throwing.
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(),
                    AllOf(HasSubstr("shop.h:7: error: Shop.prices"), HasSubstr("use std::array"),
                          HasSubstr("Shop.next"), HasSubstr("Shop.Ring"), HasSubstr("Shop.Find"), HasSubstr("SetRent"),
                          HasSubstr("Shop.Weigh"), HasSubstr("NULL_IF_DESTROYED is only for"),
                          HasSubstr("put NO_SCRIPT"), Not(HasSubstr("excused")), Not(HasSubstr("Shop.own"))));
    }
}

TEST_F(Bindgen, AParameterMarkedNullIfDestroyedSaysSo) {
    // Both parameters have the same type, so the flag has to come from the mark and not from the
    // pointer.
    const Module module = ScanText("struct Shop { static void Close(NULL_IF_DESTROYED Shop* shop, Shop* next); };");
    ASSERT_EQ(module.classes.size(), 1u);
    const std::vector<Parameter>& parameters = module.classes[0].methods.at(0).parameters;
    ASSERT_EQ(parameters.size(), 2u);
    EXPECT_TRUE(parameters[0].nullIfDestroyed);
    EXPECT_FALSE(parameters[1].nullIfDestroyed);
}

// Quote returns a Price, which takes the full definition, while a reference to Guest makes do with
// the forward declaration. Price's header comes in without Price being listed as a class.
TEST_F(Bindgen, OnlyAClassUsedByValueBringsItsHeaderIn) {
    Write("price.h", "struct Price {};");
    Write("guest.h", "struct Guest {};");
    const Module module = ScanText("struct Price; struct Guest; struct Shop { Price Quote(const Guest& guest); };");
    EXPECT_THAT(module.headers, testing::ElementsAre("price.h", "shop.h"));
    EXPECT_THAT(module.dependencies, Contains(HasSubstr("price.h")));
    EXPECT_EQ(module.classes.size(), 1u);
}

TEST_F(Bindgen, ANoScriptStructBaseIsAGroupOfTheDerivedClassesFields) {
    const Module module = ScanText(R"(struct NO_SCRIPT Stock { Stock(int) {} int count = 0; float price = 0; };
        struct Shop : public Stock { Shop() : Stock(1) {} int price = 1; };)");
    // Found by name, so the test holds whether or not Stock is listed as well.
    const auto found = std::ranges::find(module.classes, "Shop", &Class::scriptName);
    ASSERT_NE(found, module.classes.end());
    const Class& shop = *found;
    std::vector<std::string> fields;
    for (const Field& field : shop.fields) fields.push_back(field.name);
    // The class's own field hides the group's, and the group's constructor is not the class's.
    EXPECT_THAT(fields, testing::UnorderedElementsAre("price", "count"));
    EXPECT_TRUE(std::ranges::none_of(shop.constructors, [](const Method& made) { return !made.parameters.empty(); }));
}

}  // namespace
}  // namespace kage::bindgen
