/*
 * Pins down how JSON text becomes described structs and back. Strict reading refuses the whole
 * text on a mismatch. Reading with a skip callback drops the smallest list or map entry that holds
 * the fault, reports it and goes on. Both keep a limit on nesting, so that hostile depth ends in a
 * refusal and not in an exhausted stack. Pet covers the supported field kinds, and its written
 * form shows the order: its own members first, then those of its base.
 */
#include "foundation/json/json_map.h"

#include <gtest/gtest.h>

#include "foundation/json/dictionary_json_utility.h"

namespace Zelva {
namespace {

// The values are 0 and 1. Text may give either the name or the number; a field is written as the
// number, a map key as the name.
BOOST_DEFINE_ENUM_CLASS(Fur, plain, striped)

struct Named {
    std::string name = "unnamed";
};
BOOST_DESCRIBE_STRUCT(Named, (), (name))

struct Pet : Named {
    std::int64_t chip = 0;
    int age = 1;
    bool fed = false;
    Fur fur{};
    std::optional<float> weight;
    OrderedMap<Fur, std::vector<int>> friends;
};
BOOST_DESCRIBE_STRUCT(Pet, (Named), (chip, age, fed, fur, weight, friends))

TEST(JsonMap, ReadsLenientlyAndWritesOneForm) {
    // Names match in any case, unknown ones are ignored and null keeps the default age. The chip
    // is 2^53 + 1, which a double cannot hold, so it must be read as an integer. The key "1"
    // becomes striped, and "2" and 3.0 become whole numbers.
    const auto pet = JsonMap::FromText<Pet>(R"({"NAME":true,"other":[],"chip":9007199254740993,"age":null,"fed":"True",
        "fur":"striped","friends":{"1":["2",3.0],"plain":[]}})");
    EXPECT_EQ(JsonMap::ToText(pet), R"({"chip":9007199254740993,"age":1,"fed":true,"fur":1,"weight":null,)"
                                    R"("friends":{"striped":[2,3],"plain":[]},"name":"true"})");
}

TEST(JsonMap, RefusesWhatIsNotOfTheShape) {
    // Stands under an unknown name, so even a value that is thrown away must respect the nesting
    // limit.
    const std::string deep = R"({"other":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // 3000000000 exceeds a 32-bit int, and 2 is past the last Fur. The deep text is passed as a C
    // string because all items of the list must have one type.
    for (const std::string text : {"", "{", "null", "[]", R"({"age":1.5})", R"({"age":3000000000})", R"({"age":"1x"})",
                                   R"({"fur":2})", R"({"name":{}})", R"({"friends":{"plain":[null]}})", deep.c_str()}) {
        EXPECT_FALSE(JsonMap::TryFromText<Pet>(text)) << text.substr(0, 40);
    }
}

TEST(JsonMap, ALenientReadingLeavesOutOnlyTheEntriesThatAreNotOfTheirType) {
    std::vector<std::string> skipped;
    const auto skip = [&](const std::string& entry, const std::string&) { skipped.push_back(entry); };
    // The bad "x" costs just itself. An unknown key or a value that is no list costs that map
    // entry. A bad field such as "old" costs the whole pet, since a field is no entry of its own.
    const auto pets = JsonMap::FromText<std::vector<Pet>>(
        R"([{"age":2,"friends":{"plain":[1,"x",2],"spotted":[3],"striped":{}}},{"age":"old"},7,{"age":4}])", skip);

    EXPECT_EQ(JsonMap::ToText(pets),
              R"([{"chip":0,"age":2,"fed":false,"fur":0,"weight":null,"friends":{"plain":[1,2]},)"
              R"("name":"unnamed"},{"chip":0,"age":4,"fed":false,"fur":0,"weight":null,)"
              R"("friends":{},"name":"unnamed"}])");
    EXPECT_EQ(skipped,
              (std::vector<std::string>{R"("x")", R"("spotted":[3])", R"("striped":{})", R"({"age":"old"})", "7"}));
    // Here the outermost value itself is wrong or broken, so there is no entry to leave out.
    for (const char* whole : {"{}", R"({"age":1})", "[", "null"}) {
        EXPECT_FALSE(JsonMap::TryFromText<std::vector<Pet>>(whole, skip)) << whole;
    }
}

TEST(JsonMap, ALenientReadingLeavesOutTheEntryThatNestsTooDeepAndKeepsTheOthers) {
    const auto nest = [](int depth, const std::string& inner = "") {
        return std::string(depth, '[') + inner + std::string(depth, ']');
    };
    // A pet in a list or a map stands two levels down, so it may hold 62 more.
    const std::string deepest = nest(62, "7");
    // 63 is the first depth beyond the limit, as 2 + 63 = 65; the largest would strain a reader
    // that recursed without bound.
    for (const int depth : {63, 70, 20'000}) {
        SCOPED_TRACE(depth);
        const std::string deep = nest(depth);
        std::vector<std::string> skipped;
        const auto skip = [&](const std::string& entry, const std::string& why) {
            skipped.push_back(entry.substr(0, 10) + " " + why);
        };
        const auto list = JsonMap::FromText<std::vector<Pet>>(
            R"([{"age":2,"other":)" + deepest + R"(},{"age":3,"other":)" + deep + R"(},{"age":4}])", skip);
        const auto map = JsonMap::FromText<OrderedMap<std::string, Pet>>(
            R"({"a":{"age":2,"other":)" + deepest + R"(},"b":{"other":)" + deep + R"(,"age":3},"c":{"age":4}})", skip);

        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0].age + list[1].age, 6);
        EXPECT_EQ(map.size(), 2u);
        EXPECT_FALSE(map.contains("b"));
        // The reader must also find the end of the deep entry, or it could not go on to the pet of
        // age 4.
        EXPECT_EQ(skipped, (std::vector<std::string>{R"({"age":3," Nested more than 64 deep)",
                                                     R"("b":{"othe Nested more than 64 deep)"}));
        // The outermost pet is not an entry, and its unknown field is no typed list either, so
        // nothing can be dropped.
        EXPECT_FALSE(JsonMap::TryFromText<Pet>(R"({"age":1,"other":[)" + deep + "]}", skip))
            << "a part that no entry holds spoils the whole text";
        EXPECT_FALSE(JsonMap::TryFromText<std::vector<Pet>>(R"([{"other":)" + deep + "}]"))
            << "a strict reading refuses the whole text";
    }
}

TEST(JsonMap, ADictionaryTravelsAsAListOfPairs) {
    using namespace DictionaryJsonUtility;
    const auto read =
        FromJson<std::string, int>(R"([{"Key":"b","Value":1},{"Key":"a","Value":2},{"Key":"b","Value":3}])");
    // The repeated key takes its last value, 3, but keeps its first place. Reading accepts the
    // bare list as well as the object with data that is written here.
    EXPECT_EQ(ToJson(read), R"({"data":[{"Key":"b","Value":3},{"Key":"a","Value":2}]})");
    EXPECT_EQ((FromJson<std::string, int>(ToJson(read, true))), read);
}

}  // namespace
}  // namespace Zelva
