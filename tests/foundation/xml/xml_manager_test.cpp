/*
 * Checks the XML readers on small texts: string tables, with their limit on depth and what a
 * failed read leaves behind, and records filled from attributes.
 */
#include "foundation/xml/xml_manager.h"

#include <gtest/gtest.h>

namespace Zelva {
namespace {

using Texts = std::map<std::string, std::string>;

struct Price : IXmlReadableData {
    void Initialize(const XmlAttributes& attributes) override { coins = attributes.at("coins"); }
    std::string coins;
};

TEST(XmlManager, ReadsAStringTable) {
    Texts texts{{"old", "gone"}};
    // The old entry goes, the prefix x: is dropped, and the text of a nested element and of CDATA
    // is joined to that around it.
    XmlManager::ReadXmlToDicString("<data><!-- note --><x:a>1 <b>2</b><![CDATA[<3>]]>&amp;</x:a><e/></data>", texts);
    EXPECT_EQ(texts, (Texts{{"a", "1 2<3>&"}, {"e", ""}}));
}

/// <data><a><a>...x...</a></a></data>, with `depth` elements in all.
std::string Nested(int depth) {
    std::string xml = "<data>";
    for (int i = 1; i < depth; ++i) xml += "<a>";
    xml += "x";
    for (int i = 1; i < depth; ++i) xml += "</a>";
    return xml + "</data>";
}

TEST(XmlManager, ReadsATableNestedUpTo64Deep) {
    Texts texts;
    XmlManager::ReadXmlToDicString(Nested(64), texts);
    EXPECT_EQ(texts, (Texts{{"a", "x"}}));
}

TEST(XmlManager, AFailedReadKeepsWhatItHadReached) {
    // Broken or too deeply nested XML leaves the table untouched, while a wrong root is found only
    // after it was emptied. In the last case both names come down to "a": the second is refused,
    // the first stays and b is not reached.
    const std::pair<std::string, Texts> cases[] = {
        {"<data><a>", {{"old", "kept"}}},
        {Nested(65), {{"old", "kept"}}},
        {Nested(30'000), {{"old", "kept"}}},
        {"<table><a/></table>", {}},
        {"<data><x:a>1</x:a><y:a>2</y:a><b/></data>", {{"a", "1"}}},
    };
    for (const auto& [xml, left] : cases) {
        Texts texts{{"old", "kept"}};
        EXPECT_THROW(XmlManager::ReadXmlToDicString(xml, texts), std::runtime_error) << xml.substr(0, 40);
        EXPECT_EQ(texts, left) << xml.substr(0, 40);
    }
}

TEST(XmlManager, ReadsRecordsFromAttributes) {
    const char* xml = R"(<data><y:a coins="1"/><x:a coins="2"/></data>)";
    std::map<std::string, Price> byName;
    std::vector<Price> inOrder;
    XmlManager::ReadXmlToDic(xml, byName);
    XmlManager::ReadXmlToList(xml, inOrder);
    // Records keep their prefixes, so y:a gives 1 and x:a gives 2; the list begins with y:a,
    // another 1.
    EXPECT_EQ(byName.at("y:a").coins + byName.at("x:a").coins + inOrder.at(0).coins, "121");
}

}  // namespace
}  // namespace Zelva
