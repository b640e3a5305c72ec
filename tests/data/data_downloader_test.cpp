/*
 * Loads the game's tables through the DataDownloader component and checks the rows and the errors
 * it reports. Download serves tab-separated sheets from a local server and hands their addresses
 * to Load, which runs frames until the loading coroutine ends. The tests without a sheet read the
 * shipped tables or call the row parser directly.
 */
#include "data/loading/data_downloader.h"

#include <gmock/gmock.h>

#include "data/game_data.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace Tuvani::Velvetpaw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class TableLoading : public EngineTest {
protected:
    /// Loads from a spreadsheet whose sheet 1 holds the cats and sheet 2 the toys. A missing sheet answers 404.
    void Download(std::map<std::string, std::string> sheets) {
        // The server and the sheets it refers to are locals, which works because Load returns only
        // after the loading has ended.
        LoopbackServer server;
        server.Get("/doc/export", [&](const httplib::Request& request, httplib::Response& response) {
            const auto sheet = sheets.find(request.get_param_value("gid"));
            response.status = sheet == sheets.end() ? 404 : 200;
            response.set_content(sheet == sheets.end() ? "Not found" : sheet->second, "text/plain");
        });
        server.Start();
        Load(fmt::format(R"({{dev: true, addresses: [
            {{ADDRESS: "{0}", RANGE: "A2:I", SHEET_ID: 1, CLASSNAME: T.V.DBCatData, LOCALPATH: Tables/cats}},
            {{ADDRESS: "{0}", RANGE: "A2:I", SHEET_ID: 2, CLASSNAME: T.V.DBToyData, LOCALPATH: Tables/toys}}]}})",
                         server.Url("/doc")));
    }

    void Load(const std::string& settings) {
        const auto loader = Build("{components: {DataDownloader: " + settings + "}}")->GetComponent<DataDownloader>();
        const Subscription loading = loader->Run(loader->ILoad());
        while (loading) RunFrames();
    }

    static GameData& Tables() { return *GameData::Instance(); }
};

TEST_F(TableLoading, OnlyTheFirstLoadCountsAndABadEntrySparesTheRest) {
    // The unknown class name Other adds no error and fills no toys. The second Load is ignored, so
    // the toys stay empty although its entry is good.
    Load(R"({addresses: [{CLASSNAME: DBCatData, LOCALPATH: nowhere}, {CLASSNAME: Other, LOCALPATH: Tables/toys},
                         {CLASSNAME: DBFoodData, LOCALPATH: Tables/foods}]})");
    Load("{addresses: [{CLASSNAME: DBToyData, LOCALPATH: Tables/toys}]}");

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nowhere")));
    EXPECT_THAT(Tables().DBFoodDataList(), testing::Not(IsEmpty()));
    EXPECT_THAT(Tables().DBToyDataList(), IsEmpty());
}

TEST_F(TableLoading, SheetsFillRowsCellByCell) {
    // Missing and empty cells leave the field's default, and an enum may be given by name or
    // number: mint becomes 6, and 17 stays 17. The toy sheet ends in a line break, so its last,
    // empty line makes a third row. Its second line has ten cells for nine fields, and the tenth
    // is reported as column 9, counted from 0.
    Download({{"1", "0\tmint\t5\t3\t9\r\n1\t17\t\t0+4\t0\t[{\"key\":\"open\",\"value\":1}]\t2\tnote"},
              {"2", "7\tswing\tgame\tTRUE\tx\t\t1\tswing\t3\r\n8\tsofa\t\t\t\t\t\t\t\t\n"}});

    const auto& cats = Tables().DBCatDataList();
    EXPECT_EQ(JsonMap::ToText(cats),
              R"([{"id":0,"catType":6,"openTime":5,"combine":[],"cost":9,"rewardList":[],"rewardLevel":0},)"
              R"({"id":1,"catType":17,"openTime":0,"combine":[0,4],"cost":0,"rewardList":[{"key":"open","value":1}],)"
              R"("rewardLevel":2}])");
    // The cat whose rewards hold the key "open" is the door cat.
    EXPECT_EQ(Tables().DoorCat(), CAT_TYPE::rainbow);

    ASSERT_THAT(Tables().DBToyDataList(), SizeIs(3));
    EXPECT_EQ(JsonMap::ToText(Tables().GetDBToyData(7)),
              R"({"id":7,"ToyType":23,"rewardType":"game","balloon":true,"getAreaExtention":0,"cost":0,"area":1,)"
              R"("animationname":"swing","animationCount":3})");
    const auto errors = TakeErrors();
    EXPECT_THAT(errors, ElementsAre(HasSubstr("\"x\""), HasSubstr("sofa"), HasSubstr("column 9")));
    EXPECT_THAT(errors, testing::Each(StartsWith("SpreadSheet Error : ")));
}

TEST_F(TableLoading, TheShippedTableStandsInForAFailedDownloadOrUnreadableCats) {
    // An unreadable cat drops the whole downloaded cat table for the shipped 18 rows, whereas the
    // bad toy cells in the test above cost no row. Sheet 2 is missing, so its 404 brings in the
    // shipped toys.
    Download({{"1", "0\tno such cat"}});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("DBToyData could not be downloaded"), HasSubstr("no such cat")));
    EXPECT_THAT(Tables().DBCatDataList(), SizeIs(18));
    EXPECT_THAT(Tables().DBToyDataList(), SizeIs(28));
}

struct Animal {
    virtual ~Animal() = default;
    std::string kind;
    int legs = 0;
};
BOOST_DESCRIBE_STRUCT(Animal, (), (kind, legs))
struct Bird : Animal {};

// The using declaration makes the inherited parser callable from the test.
struct AnimalLoader : DSpreadSheetDownloader {
    using DSpreadSheetDownloader::GetDatasAsChildren;
};

TEST_F(TableLoading, ALinesFirstCellCanChooseItsRowType) {
    // Bird matches a listed child type and becomes one; Dog matches none, so its row is not a
    // Bird.
    const auto rows = AnimalLoader::GetDatasAsChildren<Animal, Bird>("Bird\t2\nDog\t4");
    EXPECT_EQ(std::dynamic_pointer_cast<Bird>(rows.at(0))->legs, 2);
    EXPECT_FALSE(std::dynamic_pointer_cast<Bird>(rows.at(1)));
}

}  // namespace
}  // namespace Tuvani::Velvetpaw
