#include <gmock/gmock.h>

#include "ContentFixture.h"
#include "support/CaseNames.h"

using namespace lv;
using namespace lv::test;
using ::testing::HasSubstr;

TEST_F(ContentFixture, LoadsFieldsOfEveryKindAndResolvesReferencesAnywhereInTheFile) {
    // The scene's "spawn" names this template, and an unknown name would be an error.
    write("templates/Crate.json", R"({"name": "Crate"})");
    write("scenes/A.json", R"({"name": "A", "objects": [
      {"name": "Gate", "tag": "Door", "layer": 5, "position": [1, 2, 3], "rotation": [0, 90, 0],
       "components": [{"type": "Door", "speed": 2.5, "code": 7, "locked": true, "label": "문",
                       "mode": "Open", "offset": [0, 1, 0], "tint": "#FF000080",
                       "target": "Far/Inner", "partner": "Far:Door", "hinges": ["Gate", "Far/Inner"],
                       "spawn": "Crate"}]},
      {"name": "Far", "active": false, "components": [{"type": "Door", "enabled": false}],
       "children": [{"name": "Inner"}]}
    ]})");
    scenes({"scenes/A.json"});
    // The comma runs content() before the load starts, so the engine has its scene source by then;
    // the index passed is 0.
    ASSERT_TRUE(engine.loadSceneNow((content(), 0)));
    SceneObject* gate = engine.find("Gate");
    ASSERT_NE(gate, nullptr);
    auto* d = gate->getComponent<Door>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->typeName(), "Door");
    EXPECT_FLOAT_EQ(d->speed, 2.5f);
    EXPECT_EQ(d->code, 7);
    EXPECT_TRUE(d->locked);
    EXPECT_EQ(d->label, "문");
    EXPECT_EQ(d->mode, DoorMode::Open);
    // The fourth pair of hex digits is the alpha: 0x80 is 128 of 255.
    EXPECT_FLOAT_EQ(d->tint.a, 128.0f / 255.0f);
    SceneObject* far = engine.findByPath("Far");
    // The gate comes before "Far" in the file, so its references can only be settled once the
    // later objects exist. That "Far" is inactive makes no difference.
    EXPECT_EQ(d->target.get(), far->findChild("Inner"));
    // "Far:Door" names a component on an object, the part after the colon being its type.
    EXPECT_EQ(d->partner.get(), far->getComponent<Door>());
    ASSERT_EQ(d->hinges.size(), 2u);
    EXPECT_EQ(d->hinges[0].get(), gate);
    EXPECT_EQ(d->spawn.name, "Crate");
    EXPECT_EQ(gate->layer(), 5);
    // A turn of 90 degrees about y points forward along +x. The tolerance takes up the rounding of
    // the rotation.
    EXPECT_NEAR(gate->forward().x, 1.0f, 1e-5f);
    EXPECT_FALSE(far->activeSelf());
    EXPECT_FALSE(far->getComponent<Door>()->enabled());
}

struct BadContent {
    const char* scene;
    const char* expected; // a piece of the one reported problem
};

class LoaderErrors : public ContentFixture, public ::testing::WithParamInterface<BadContent> {};

// The good scene is loaded first so that there is something to lose when the bad one fails.
TEST_P(LoaderErrors, AreReportedWithFileAndPathAndTheSceneStays) {
    write("scenes/Good.json", R"({"name": "Good", "objects": [{"name": "Stay"}]})");
    write("scenes/Bad.json", GetParam().scene);
    scenes({"scenes/Good.json", "scenes/Bad.json"});
    ASSERT_TRUE(engine.loadSceneNow((content(), 0)));
    // Only asks for the scene; the frame below carries out the change, and the failure is logged
    // there.
    engine.loadScene(1);
    engine.runFrame(1.0 / 60);
    EXPECT_EQ(engine.activeScene().index, 0) << "a scene that fails to load leaves the old one running";
    EXPECT_NE(engine.find("Stay"), nullptr);
    ASSERT_FALSE(engine.log().history().empty());
    // The expected text must be in the last line logged, so nothing may be logged after the
    // failure.
    EXPECT_THAT(engine.log().history().back(), HasSubstr(GetParam().expected));

    const auto problems = content().validateAll();
    // Exactly one problem for both scenes together: the good one is clean of errors, and each row
    // of the table may hold only a single defect.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_THAT(problems[0].text(), HasSubstr(GetParam().expected));
}

// The first scene of a run is built straight into the empty world; a problem found on the way
// must read exactly as one found by the checking pass and leave nothing behind.
TEST_P(LoaderErrors, InTheFirstSceneAreReportedTheSameAndLeaveTheWorldEmpty) {
    write("scenes/Good.json", R"({"name": "Good", "objects": [{"name": "Stay"}]})");
    write("scenes/Bad.json", GetParam().scene);
    scenes({"scenes/Bad.json", "scenes/Good.json"});
    int activations = 0;
    engine.onSceneActivated([&](const SceneInfo&) { ++activations; });
    EXPECT_FALSE(engine.loadSceneNow((content(), 0)));
    ASSERT_FALSE(engine.log().history().empty());
    EXPECT_THAT(engine.log().history().back(), HasSubstr("cannot load scene 0: "));
    EXPECT_THAT(engine.log().history().back(), HasSubstr(GetParam().expected));
    EXPECT_TRUE(engine.roots().empty());
    EXPECT_EQ(engine.activeScene().index, -1);
    EXPECT_EQ(activations, 0);

    ASSERT_TRUE(engine.loadSceneNow(1));
    EXPECT_EQ(engine.activeScene().index, 1);
    EXPECT_NE(engine.find("Stay"), nullptr);
    EXPECT_EQ(engine.roots().size(), 1u);
}

// Unknown keys are reported at the key, unresolved references at the field that holds them. Broken
// JSON has no path, so it gives a line and column instead: in the second line of that row the
// stray second comma is the 16th character. The scenes leave out their own "name", which is
// allowed, as it adds no second problem.
INSTANTIATE_TEST_SUITE_P(
    Table, LoaderErrors,
    ::testing::Values(
        BadContent{R"({"objects": [{"name": "G", "components": [{"type": "Door", "sped": 1}]}]})",
                   "scenes/Bad.json: /objects/0/components/0/sped: unknown field 'sped' of Door"},
        BadContent{R"({"objects": [{"name": "G", "components": [{"type": "Door", "target": "Nowhere/X"}]}]})",
                   "scenes/Bad.json: /objects/0/components/0/target: no object at path 'Nowhere/X'"},
        BadContent{"{\"objects\": [\n  {\"name\": \"G\",, }\n]}", "scenes/Bad.json: line 2, column 16"},
        BadContent{R"({"objects": [{"name": "G", "components": [{"type": "Dor"}]}]})",
                   "/objects/0/components/0/type: unknown component type 'Dor'"},
        BadContent{R"({"objects": [{"name": "G", "components": [{"type": "Door", "speed": "fast"}]}]})",
                   "/objects/0/components/0/speed: expected a number, got a string"},
        BadContent{R"({"objects": [{"name": "G", "components": [{"type": "Door", "code": 1.5}]}]})",
                   "/components/0/code: expected a whole number"},
        BadContent{R"({"objects": [{"name": "G", "components": [{"type": "Door", "mode": "Ajar"}]}]})",
                   "'Ajar' is not one of Closed, Open"},
        BadContent{
            R"({"objects": [{"name": "G", "components": [{"type": "Door", "partner": "H"}]}, {"name": "H"}]})",
            "/components/0/partner: object 'H' has no"},
        BadContent{R"({"objects": [{"name": "G", "positon": [0, 0, 0]}]})",
                   "/objects/0/positon: unknown key"},
        BadContent{R"({"objects": [{"name": "G", "children": [{"template": "Missing"}]}]})",
                   "/objects/0/children/0/template: no template named 'Missing'"},
        BadContent{R"({"objects": [{"name": "G", "components": [{"type": "Door", "spawn": "Nope"}]}]})",
                   "/components/0/spawn: no template named 'Nope'"},
        BadContent{R"({"objects": [{"name": "G", "layer": 40}]})", "/objects/0/layer: a layer is 0...31"}),
    lv::test::caseNames([](const BadContent& c) {
        // Test names are made from the expected text. Googletest needs them to be unique within
        // the suite, so two rows must not reduce to the same words.
        return lv::test::wordsName(lv::test::reasonOf(c.expected));
    }));

namespace {
struct Hooked : Component {
    static inline int alive = 0;
    static inline std::vector<std::string> hooks;
    Hooked() { ++alive; }
    ~Hooked() override { --alive; }
    void onCreate() override { hooks.push_back("create " + object().name()); }
    void onEnable() override { hooks.push_back("enable " + object().name()); }
    void onDestroy() override { hooks.push_back("destroy " + object().name()); }
};
} // namespace

// Objects built before the problem (here one found only when references are resolved, after the
// whole file exists) run no hook and do not outlive the failed load; loading it once it is
// whole wakes each object once.
TEST_F(ContentFixture, ABrokenFirstSceneRunsNoHookAndIsGoneBeforeTheNextLoad) {
    registry.add<Hooked>("Hooked");
    Hooked::hooks.clear();
    write("scenes/A.json", R"({"name": "A", "objects": [
      {"name": "Early", "components": [{"type": "Hooked"}], "children": [{"name": "Kid"}]},
      {"name": "Late", "components": [{"type": "Door", "target": "Nowhere"}]}]})");
    scenes({"scenes/A.json"});
    EXPECT_FALSE(engine.loadSceneNow((content(), 0)));
    EXPECT_THAT(engine.log().history().back(), HasSubstr("no object at path 'Nowhere'"));
    EXPECT_TRUE(Hooked::hooks.empty());
    EXPECT_EQ(Hooked::alive, 0);
    EXPECT_TRUE(engine.roots().empty());

    // A fresh Content: the one above has read the broken file (templates and scenes are read
    // once per run).
    Engine second;
    write("scenes/A.json", R"({"name": "A", "objects": [
      {"name": "Early", "components": [{"type": "Hooked"}]},
      {"name": "Late", "components": [{"type": "Door", "target": "Early"}]}]})");
    auto* fresh = second.addService(std::make_unique<Content>(second, root, registry));
    second.setSceneSource(fresh);
    ASSERT_TRUE(second.loadSceneNow(0));
    EXPECT_EQ(Hooked::hooks, (std::vector<std::string>{"create Early", "enable Early"}));
    EXPECT_EQ(Hooked::alive, 1);
    ASSERT_TRUE(second.loadSceneNow(0));
    EXPECT_EQ(Hooked::alive, 1) << "the old copy went with its scene";
    EXPECT_EQ(second.find("Late")->getComponent<Door>()->target.get(), second.find("Early"));
}

TEST_F(ContentFixture, MissingBuildListAndSceneIndexOutsideItAreReported) {
    // No build.json has been written. This call also creates the content, so the load below can
    // pass a plain index.
    EXPECT_EQ(content().sceneCount(), 0);
    EXPECT_FALSE(engine.loadSceneNow(0));
    ASSERT_FALSE(content().validateAll().empty());
    EXPECT_THAT(content().validateAll()[0].text(), HasSubstr("build.json: cannot open the file"));
}

// A path is matched as a whole, not step by step with the first match kept. "Room/Slot" is in the
// first room, but "Room/Slot/Pin" is not, since that room's slot has no pin, so the search goes on
// to the second room. Settling on the first "Room" would leave the lamp and the pin unfound.
TEST_F(ContentFixture, SameNamedObjectsResolveInSceneOrderAsAWalkWould) {
    write("scenes/A.json", R"({"name": "A", "objects": [
      {"name": "User", "components": [{"type": "Door", "target": "Room/Lamp",
                                       "hinges": ["Room", "Room/Slot", "Room/Slot/Pin"]}]},
      {"name": "Room", "children": [{"name": "Slot"}]},
      {"name": "Room", "children": [{"name": "Lamp"}, {"name": "Slot", "children": [{"name": "Pin"}]}]}
    ]})");
    scenes({"scenes/A.json"});
    ASSERT_TRUE(engine.loadSceneNow((content(), 0)));
    // Roots stand in file order: the user at 0, the two rooms at 1 and 2.
    const auto& roots = engine.roots();
    ASSERT_EQ(roots.size(), 3u);
    auto* d = roots[0]->getComponent<Door>();
    EXPECT_EQ(d->target.get(), roots[2]->findChild("Lamp")) << "the first room with a lamp";
    ASSERT_EQ(d->hinges.size(), 3u);
    EXPECT_EQ(d->hinges[0].get(), roots[1]);
    EXPECT_EQ(d->hinges[1].get(), roots[1]->findChild("Slot"));
    EXPECT_EQ(d->hinges[2].get(), roots[2]->findChild("Slot/Pin"));
}

// An asset folder lists its regular files with a wanted extension, a link to one included; a
// folder, a dangling link, a name that is only an extension and other extensions are not assets.
TEST_F(ContentFixture, AnAssetFolderListsItsFilesAndLinksToFilesOnly) {
    write("templates/Crate.json", "{}");
    write("templates/Notes.txt", "");
    write("templates/.json", "{}");
    std::filesystem::create_directories(root / "templates" / "Folder.json");
    std::filesystem::create_symlink(root / "templates" / "Crate.json", root / "templates" / "Link.json");
    std::filesystem::create_symlink(root / "templates" / "Gone.json", root / "templates" / "Dangling.json");
    EXPECT_EQ(content().assetNames("template"), (std::vector<std::string>{"Crate", "Link"}));
    EXPECT_TRUE(content().hasAsset("template", "Link"));
    EXPECT_FALSE(content().hasAsset("template", "Folder"));
    EXPECT_EQ(content().assetPath("template", "Link"), root / "templates" / "Link.json");
    EXPECT_FALSE(content().assetPath("template", "Notes"));
}
