/*
 * Writes template and scene JSON through the fixture, loads or validates it, and checks the
 * objects that result. A reference inside a template has to resolve within the copy that holds it,
 * while a path starting with '/' resolves in the scene. The same rule is checked for three ways of
 * making a copy: scene entries, instantiate during the game, and clone of a live object. A
 * template nested in itself must end as a validation report.
 */
#include "ContentFixture.h"

using namespace lv;
using namespace lv::test;

namespace {
// A door whose fields point inside its own template, and one that points at the scene.
const char* kDoorTemplate = R"({"name": "DoorUnit", "children": [
    {"name": "Leaf", "components": [{"type": "Door", "target": "Hinge", "partner": ".:Door",
                                      "hinges": ["", "Hinge"]}],
     "comment": "\"\" and \".\" are the template's root"},
    {"name": "Hinge"}],
  "components": [{"type": "Door", "target": "/Lobby", "spawn": "DoorUnit"}]})";
} // namespace

// Two copies of one template make sharing visible: a reference resolved once per template would
// give Left and Right the same Hinge. Keys in "set" read as object path, colon, component and
// field, and an empty path as in ":Door.label" means the copy's root.
TEST_F(ContentFixture, CopiesOfATemplatePointIntoThemselves) {
    write("templates/DoorUnit.json", kDoorTemplate);
    write("scenes/S.json", R"({"objects": [{"name": "Lobby"},
        {"template": "DoorUnit", "name": "Left", "position": [-2, 0, 0],
         "set": {"Leaf:Door.speed": 9, ":Door.label": "left"}},
        {"template": "DoorUnit", "name": "Right"}]})");
    scenes({"scenes/S.json"});
    // The comma expression calls content() first, drops its result and passes 0 as the scene
    // index.
    ASSERT_TRUE(engine.loadSceneNow((content(), 0))) << engine.log().history().back();

    SceneObject* left = engine.find("Left");
    SceneObject* right = engine.find("Right");
    ASSERT_TRUE(left && right);
    auto* leftLeaf = left->findChild("Leaf")->getComponent<Door>();
    auto* rightLeaf = right->findChild("Leaf")->getComponent<Door>();
    EXPECT_EQ(leftLeaf->target.get(), left->findChild("Hinge"));
    EXPECT_EQ(rightLeaf->target.get(), right->findChild("Hinge"));
    // Leaf has a Door of its own, so ".:Door" has to be read from the template's root and not from
    // the object holding the field.
    EXPECT_EQ(leftLeaf->partner.get(), left->getComponent<Door>());
    EXPECT_EQ(leftLeaf->hinges[0].get(), left);
    EXPECT_EQ(left->getComponent<Door>()->target.get(), engine.find("Lobby")) << "a '/' path names the scene";
    EXPECT_FLOAT_EQ(leftLeaf->speed, 9);
    // Right has no "set", so it keeps speed 1; the 9 given to Left must not reach the template or
    // its other copies.
    EXPECT_FLOAT_EQ(rightLeaf->speed, 1);
    EXPECT_EQ(left->getComponent<Door>()->label, "left");
    EXPECT_FLOAT_EQ(left->position().x, -2);

    // At run time: a copy made during the game wakes at once and points into itself too.
    SceneObject* third =
        content().instantiate(left->getComponent<Door>()->spawn, {5, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->findChild("Leaf")->getComponent<Door>()->target.get(), third->findChild("Hinge"));
    EXPECT_TRUE(third->getComponent<Door>()->created());
    EXPECT_TRUE(content().validateAll().empty());
}

TEST_F(ContentFixture, CloneOfALiveObjectKeepsItsValuesAndRemapsInnerReferences) {
    write("templates/DoorUnit.json", kDoorTemplate);
    write("scenes/S.json", R"({"objects": [{"name": "Lobby"}, {"template": "DoorUnit", "name": "Left"}]})");
    scenes({"scenes/S.json"});
    ASSERT_TRUE(engine.loadSceneNow((content(), 0)));
    SceneObject* left = engine.find("Left");
    auto* leaf = left->findChild("Leaf")->getComponent<Door>();
    // The template mentions neither speed nor mode, so a clone built from it again would lose both
    // values.
    leaf->speed = 4;
    leaf->mode = DoorMode::Open;
    SceneObject* copy = content().clone(*left);
    ASSERT_NE(copy, nullptr);
    auto* copiedLeaf = copy->findChild("Leaf")->getComponent<Door>();
    EXPECT_FLOAT_EQ(copiedLeaf->speed, 4);
    EXPECT_EQ(copiedLeaf->mode, DoorMode::Open);
    EXPECT_EQ(copiedLeaf->target.get(), copy->findChild("Hinge"));
    EXPECT_EQ(copiedLeaf->partner.get(), copy->getComponent<Door>());
    // Lobby lies outside the cloned tree, so this reference is carried over unchanged instead of
    // being remapped.
    EXPECT_EQ(copy->getComponent<Door>()->target.get(), engine.find("Lobby"));
}

TEST_F(ContentFixture, ATemplateThatContainsItselfIsReportedNotFollowedForever) {
    write("templates/Loop.json", R"({"name": "Loop", "children": [{"template": "Loop"}]})");
    scenes({});
    const auto problems = content().validateAll();
    // The empty build list is reported too; the loop must be among the reports.
    ASSERT_FALSE(problems.empty());
    // Searches all reports, since the order is not part of the check. The text names the file and
    // the JSON path of the nested entry: child 0 of Loop.
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [](const ContentProblem& p) {
        return p.text().find("templates/Loop.json: /children/0/template: templates nest too deep") !=
               std::string::npos;
    })) << problems[0].text();
}
