/*
 * Runs scenes, templates, copies, reparenting and events through a real engine and checks what
 * comes out. Witness components write each hook call into a diary kept per run, and tests compare
 * what TakeDiary returns with the order they expect. Where a test needs assets, Bake writes JSON
 * below the folder that the fixture hands to the engine, so it must come before the load that
 * reads it. Other tests build their objects straight from YAML text. Errors that the engine logs
 * are drained by TakeErrors and matched in the same way.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

struct Diary {
    std::vector<std::string> lines;
};

// The exchange leaves an empty list behind, so each call returns only the lines written since the
// one before.
std::vector<std::string> TakeDiary() { return std::exchange(PerRun<Diary>().lines, {}); }

/// Writes each of its hooks into the diary.
class Witness : public Component {
public:
    void Describe(Fields& fields) override {
        fields("number", number)("other", other)("many", many)("quitter", quitter);
    }

    int number = 0;
    Ref<Witness> other;
    std::vector<Ref<SceneObject>> many;
    // When set, Awake asks for the component's own destruction.
    bool quitter = false;

private:
    void Note(std::string_view hook) { PerRun<Diary>().lines.push_back(fmt::format("{} {}", Object()->Name(), hook)); }

    void Awake() override {
        Note(fmt::format("awake {}", number));
        // The destruction is deferred: OnEnable still follows this Awake, and the component is
        // gone only after a frame has run.
        if (quitter) Destroy(this);
    }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
REGISTER_COMPONENT(Witness);

/// Runs on baked scenes and templates of its own.
class SceneTest : public EngineTest {
protected:
    // Folder must be static, because it is called for the base's argument, before this object's
    // own part exists.
    SceneTest() : EngineTest({.assetFolder = Folder(), .trace = true}) {}
    ~SceneTest() override { std::filesystem::remove_all(Folder()); }

    // The process id keeps test processes that run side by side apart. Tests within one process
    // share the name, which is why the destructor removes the folder.
    static std::filesystem::path Folder() { return testing::TempDir() + fmt::format("velvetpaw-scenes-{}", getpid()); }

    static void Bake(const std::string& file, std::string_view json) {
        // File names may hold subfolders, as "templates/Parts/Box" does, and ofstream creates
        // none.
        std::filesystem::create_directories((Folder() / file).parent_path());
        // The stream is a temporary, so the file is flushed and closed when the statement ends,
        // ready to be read.
        std::ofstream(Folder() / (file + ".json")) << R"({"source": "assets/test.yaml:1", "value": )" << json << "}";
    }
};

TEST_F(SceneTest, TheOldSceneEndsBeforeTheNewOneBeginsAndOnlyRootsSurvive) {
    Bake(
        "scenes/Next",
        R"([{"name": "A", "components": {"Witness": {"number": 1}}}, {"name": "B", "components": {"Witness": null}}])");
    const auto keeper = SceneObject::Create("Keeper");
    const auto old = Make<Witness>("Old");
    const auto child = SceneObject::Create("Child", old->Object());
    keeper->SurviveSceneLoads();
    // The child asks to survive too, but it is not a root: it goes down with Old.
    child->SurviveSceneLoads();

    const auto loading = Scenes::Load("Next");
    loading->allowActivation = false;
    RunFrames(2);
    ASSERT_TRUE(old);
    // Drops what Old wrote while the load was held back, so that the next reading starts at the
    // switch.
    TakeDiary();

    loading->allowActivation = true;
    RunFrames(2);
    // One update falls to Old and then one to A and B. Both new objects are awake and enabled
    // before either starts. B's null gives it no values, so its number stays 0.
    EXPECT_THAT(TakeDiary(), ElementsAre("Old update", "Old disable", "Old destroy", "A awake 1", "A enable",
                                         "B awake 0", "B enable", "A start", "B start", "A update", "B update"));
    EXPECT_TRUE(keeper && loading->isDone);
    EXPECT_FALSE(child);
}

TEST_F(SceneTest, AnInactiveCopyWakesAtItsFirstActivationAndAComponentMayDestroyItselfThen) {
    const auto copy = Instantiate(Build("{name: T, active: false, components: {Witness: {number: 7, quitter: true}}}"));
    EXPECT_THAT(TakeDiary(), ElementsAre());

    copy->SetActive(true);
    EXPECT_THAT(TakeDiary(), ElementsAre("T awake 7", "T enable"));
    RunFrames();
    EXPECT_FALSE(copy->GetComponent<Witness>());
}

TEST_F(SceneTest, ACopyRemapsInnerReferencesAndKeepsOuterOnes) {
    const auto top = Build(R"(
        children:
          - {name: Outside}
          - name: Original
            components: {Witness: {other: Inner, many: [Outside, Inner]}}
            children: [{name: Inner, components: {Witness: }}])");
    // Copying by a component copies its whole object, children included, and returns the matching
    // component of the copy.
    const auto copy = Instantiate(top->Find("Original")->GetComponent<Witness>());
    const auto inner = copy->Object()->Find("Inner");

    EXPECT_EQ(copy->other->Object(), inner);
    EXPECT_THAT(copy->many, ElementsAre(top->Find("Outside"), inner));
}

TEST_F(SceneTest, TemplatesAreUsedWithParametersChangesAndRepeats) {
    // One parameter may build on another: with n = 6, lid becomes "Lid6". "Lid*" gathers the
    // children whose names begin so.
    Bake("templates/Parts/Box",
         R"({"params": {"n": 1, "lid": "Lid$n"}, "components": {"Witness": {"number": "$n", "many": "Lid*"}},
                                    "children": [{"name": "$lid", "children": [{"name": "Bow"}]}]})");
    const auto row = Build(R"(
        children:
          - {use: Parts/Box, name: Box$i, each: [4, 5, 6], with: {n: $item}, position: [1, 0], step: [2, -1], columns: 2}
          - {use: Parts/Box, components: {Witness: {other: Parts/Box}}, set: {Bow: {scale: 3}}, children: [{name: LidExtra}]})");

    // Index 2 in two columns is column 0 of row 1: (1, 0) + (0 * 2, 1 * -1) = (1, -1). Its $item
    // is the third of the list, 6.
    const auto third = row->Find("Box2");
    EXPECT_EQ(third->LocalPosition(), Vec2(1, -1));
    EXPECT_EQ(third->GetComponent<Witness>()->number, 6);
    EXPECT_THAT(third->GetComponent<Witness>()->many, ElementsAre(third->Find("Lid6")));

    const auto changed = row->Find("Box")->GetComponent<Witness>();
    // With n left at 1, the pattern finds Lid1 and also LidExtra, the child added where the
    // template is used.
    EXPECT_EQ(changed->many.size(), 2u);
    // A field that names a template refers to the template itself, not to the object made from it.
    EXPECT_EQ(changed->other->Object(), Resources::Template("Parts/Box"));
    EXPECT_EQ(row->Find("Box/Lid1/Bow")->LocalScale(), Vec2(3, 3));
}

TEST_F(SceneTest, WhatIsWrongInASourceIsReportedWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("components": {"Witless": null})", "unknown component \"Witless\""},
        {R"("components": {"Witness": {"numbr": 1}})", "unknown field \"numbr\""},
        {R"("components": {"Witness": {"number": "one"}})", "not a whole number"},
        {R"("components": {"Witness": {"other": "Nobody"}})", "names no object"},
        {R"("use": "Nothing")", "there is no templates/Nothing"},
    };
    for (int index = 0; const auto& [members, reason] : cases) {
        const std::string name = fmt::format("Bad{}", index++);
        Bake("templates/" + name, fmt::format(R"({{"children": [{{"$line": 9, {}}}]}})", members));
        Resources::Template(name);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("assets/test.yaml:9"), HasSubstr(reason))));
    }
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAlsoUnderAMirrorAndSurvivesScaleZero) {
    const auto mirror = Build("{position: [3, 1], rotation: 30, scale: [-2, 2]}");
    const auto object = Build("{position: [1, 2], rotation: 45, scale: 0.5}");
    // A point away from the origin is compared, so that rotation and scale count as well as
    // position.
    const Vec2 corner = object->ToWorld({1, 1});

    object->SetParent(mirror);
    EXPECT_LT(Distance(object->ToWorld({1, 1}), corner), 1e-5f);

    // A scale of zero has no inverse, so the old pose cannot be kept here; the numbers must still
    // stay finite once the parent is scaled back to 1.
    object->SetParent(Build("{scale: 0}"));
    object->Parent()->SetLocalScale(1);
    EXPECT_TRUE(std::isfinite(Length(object->ToWorld({1, 1}))));
}

TEST_F(SceneTest, UsingADeadRefEndsOnlyThatListenerAndListenersMayChangeTheirList) {
    const auto gone = SceneObject::Create("Gone");
    Event<int> event;
    std::vector<int> calls;
    // Its owner is dead by the time of Invoke, so this listener is skipped and 0 is not noted.
    event.Add(gone, [&] { calls.push_back(0); });
    event.Add(WholeRun(), [&] { gone->SetActive(false); });
    event.Add(WholeRun(), [&](int value) {
        calls.push_back(value);
        // Takes effect during the running Invoke: the listener that would note 2 is dropped before
        // its turn, and the one added next is not called in this round. That leaves only 1.
        event.RemoveAll();
        event.Add(WholeRun(), [&] { calls.push_back(3); });
    });
    event.Add(WholeRun(), [&] { calls.push_back(2); });
    Destroy(gone);
    RunFrames();

    event.Invoke(1);
    EXPECT_THAT(calls, ElementsAre(1));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SceneObject that is missing")));
}

}  // namespace
