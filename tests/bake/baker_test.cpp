/*
 * Runs the baker on small source folders and checks which jobs run, which files are left and how
 * errors read. The first test brings its own stage to count jobs and slow work; the others bake
 * YAML, JSON and other sources with the usual stages. Within a test the bakes build on each other
 * through the same output and cache folders, so the order of the steps matters.
 */
#include <atomic>

#include "bake/bake_fixture.h"

namespace bake {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using BakerTest = BakeFixture;

TEST_F(BakerTest, RunsOnlyWhatChangedAndSharesSlowResults) {
    std::atomic<int> made = 0;
    const auto join = [&](const Source& source, Job& job) {
        // The file is missing at first and Read gives null. Its later arrival must still run both
        // jobs again, so a failed read counts as a dependency too.
        const Source* tail = job.Read("tail.abc");
        const std::string text = source.text + (tail ? tail->text : "");
        job.Write(source.path.stem(), job.Cached(text, [&] { return ++made, text; }));
    };
    std::vector<Stage> stages = {{.name = "join", .plan = [&](Plan& plan) { plan.ForEach(Kind::Other, join); }}};
    const auto jobsRun = [&] { return Bake(folders, stages).ran; };
    Put("a.txt", "A");
    Put("b.txt", "B");
    EXPECT_EQ(jobsRun(), 2);
    EXPECT_EQ(jobsRun(), 0);

    Put("a.txt", "AA");
    EXPECT_EQ(jobsRun(), 1);
    Put("tail.abc", "!");
    EXPECT_EQ(jobsRun(), 2);
    EXPECT_EQ(Baked("a"), "AA!");

    // A lost output runs its job again, but the text is unchanged, so the result comes from the
    // cache and the slow function is not called.
    made = 0;
    std::filesystem::remove(folders.output / "b");
    EXPECT_EQ(jobsRun(), 1);
    EXPECT_EQ(Baked("b"), "B!");
    EXPECT_EQ(made, 0);

    // A new version of the stage makes the cached results void as well: both jobs run and both
    // texts are made anew.
    ++stages[0].version;
    EXPECT_EQ(jobsRun(), 2);
    EXPECT_EQ(made, 2);
}

TEST_F(BakerTest, RemovesWhatNoSourceMakesEvenAcrossAFailedBake) {
    Put("a.yaml", "data: {kept: 1, moved: 2, dropped: 3}");
    Put("b.yaml", "data: {orphan: 4}");
    ASSERT_EQ(Errors(), "");
    Remove("b.yaml");
    Put("a.yaml", "data: [");
    // Fails twice on purpose: the second failure must not lose the record of what the last good
    // bake wrote, or the dropped files would stay.
    ASSERT_NE(Errors(), "");
    ASSERT_NE(Errors(), "");

    Put("a.yaml", "data: {kept: 1}");
    // "moved" now has another source, so clearing up after a.yaml must not take it away.
    Put("c.yaml", "data: {moved: 2}");
    ASSERT_EQ(Errors(), "");
    EXPECT_TRUE(IsBaked("data/kept.json"));
    EXPECT_TRUE(IsBaked("data/moved.json"));
    EXPECT_FALSE(IsBaked("data/dropped.json"));
    EXPECT_FALSE(IsBaked("data/orphan.json"));
}

TEST_F(BakerTest, RefusesANameDefinedTwiceAndRecoversTheSurvivor) {
    Put("a.yaml", "data: {price: first}");
    ASSERT_EQ(Errors(), "");
    Put("b.yaml", "\ndata: {price: second}");
    EXPECT_EQ(Errors(), "assets/b.yaml:2: data/price.json is already defined at assets/a.yaml:1");
    Remove("b.yaml");
    // a.yaml itself has not changed since its good bake, yet its value must be there after the
    // clash.
    EXPECT_EQ(Errors(), "");
    EXPECT_THAT(Baked("data/price.json"), HasSubstr("first"));
}

TEST_F(BakerTest, YamlKeepsOrderTypesMergesAndLines) {
    Put("x.yaml", R"(anchors: [&base {b: 1, a: 2}]
data:
  Table/t: {z: [true, "true", yes, on, 12, "12", -.5, 01_pop, ~], <<: *base, a: 3, name: n}
scenes:
  Room:
    - name: Cat
      children:
        - {use: Hat, with: {name: red}}
)");
    Put("cats/text/Data/cats.json", "[1]");
    ASSERT_EQ(Errors(), "");
    // The merged map goes in where << stands, so b and a come before name, and the later a: 3
    // changes the value but not the place.
    EXPECT_EQ(Baked("data/Table/t.json"),
              R"({"source":"assets/x.yaml:3","value":)"
              R"({"z":[true,"true","yes","on",12,"12",-0.5,"01_pop",null],"b":1,"a":3,"name":"n"}})");
    EXPECT_EQ(Baked("scenes/Room.json"),
              R"({"source":"assets/x.yaml:5","value":)"
              R"([{"name":"Cat","children":[{"use":"Hat","with":{"name":"red"},"$line":8}],"$line":6}]})");
    EXPECT_EQ(Baked("text/Data/cats"), "[1]");
}

TEST_F(BakerTest, ABadSourceIsNamedWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"twice.yaml", "data:\n  a: {x: 1, x: 2}"},
        {"section.yaml", "data: {}\ntemplate: {}"},
        {"syntax.yaml", "data:\n  a: b: c"},
        {"escape.yaml", "data:\n  ../../a: 1"},
        {"text/a.json", "{\n,}"},
        {"text/a.xml", "<a>\n</b>"},
        {"fonts.yaml", "fonts:\n  - /no/such.ttf"},
    };
    for (const auto& [path, text] : cases) {
        Put(path, text);
        EXPECT_THAT(Errors(), StartsWith("assets/" + path + ":2: "));
        Remove(path);
    }
}

}  // namespace
}  // namespace bake
