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
    XmlManager::ReadXmlToDicString("<data><!-- note --><x:a>1 <b>2</b><![CDATA[<3>]]>&amp;</x:a><e/></data>", texts);
    EXPECT_EQ(texts, (Texts{{"a", "1 2<3>&"}, {"e", ""}}));
}

TEST(XmlManager, AFailedReadKeepsWhatItHadReached) {
    const std::pair<const char*, Texts> cases[] = {
        {"<data><a>", {{"old", "kept"}}},
        {"<table><a/></table>", {}},
        {"<data><x:a>1</x:a><y:a>2</y:a><b/></data>", {{"a", "1"}}},
    };
    for (const auto& [xml, left] : cases) {
        Texts texts{{"old", "kept"}};
        EXPECT_THROW(XmlManager::ReadXmlToDicString(xml, texts), std::runtime_error) << xml;
        EXPECT_EQ(texts, left) << xml;
    }
}

TEST(XmlManager, ReadsRecordsFromAttributes) {
    const char* xml = R"(<data><y:a coins="1"/><x:a coins="2"/></data>)";
    std::map<std::string, Price> byName;
    std::vector<Price> inOrder;
    XmlManager::ReadXmlToDic(xml, byName);
    XmlManager::ReadXmlToList(xml, inOrder);
    EXPECT_EQ(byName.at("y:a").coins + byName.at("x:a").coins + inOrder.at(0).coins, "121");
}

}  // namespace
}  // namespace Zelva
