/*
 * Checks which control a press at a given screen point reaches when canvases, siblings, labels and
 * images overlap. One scene is built so that each table point isolates a single rule, and the last
 * test checks the draw order for the same scene. A hit object is first found by position and then
 * mapped to the control responsible for it, so a label can lead to its button.
 */
#include <gtest/gtest.h>

#include "platform/ui/TextLabel.h"
#include "platform/ui/UiDrawOrder.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTestScene.h"

namespace lv {
namespace {

// Two canvases. The fixture's "Canvas" comes first in the scene but sorts over "Back".
//   Back:   Left and Right overlap (Right is the later sibling); Right's label fills it; Low sits
//           under the front canvas's Blocker image; Glass covers everything but takes no presses.
//   Canvas: Blocker image; the Dialog panel, off at first, with Ok over the overlap.
struct HitTestScene : test::UiScene {
    SceneObject* back = engine.createObject("Back");
    SceneObject* dialog;
    Button *left, *right, *low, *ok;

    // Creation order matters: siblings made later lie on top, so Right must follow Left. The
    // dialog is switched off only after Ok is inside it, and the closing frame runs with it off.
    HitTestScene() {
        canvas->sortOrder = 1;
        back->addComponent<Canvas>()->sortOrder = 0;
        left = button("Left", {-200, 0}, {300, 200}, "Open", back);
        right = button("Right", {0, 0}, {300, 200}, "Open", back);
        auto* label = box("Label", {0, 0}, {0, 0}, &right->object());
        label->getComponent<RectTransform>()->anchorMin = {0, 0};
        label->getComponent<RectTransform>()->anchorMax = {1, 1};
        label->addComponent<TextLabel>()->raycastTarget = true;
        low = button("Low", {0, -250}, {400, 100}, "Open", back);
        box("Glass", {0, 0}, {1280, 720}, back)->addComponent<UiImage>()->raycastTarget = false;

        box("Blocker", {0, -250}, {200, 100})->addComponent<UiImage>();
        dialog = box("Dialog", {0, 0}, {600, 400});
        ok = button("Ok", {-75, 0}, {100, 100}, "Open", dialog);
        dialog->setActive(false);
        frame();
    }
    Component* controlAt(glm::vec2 p) { return uiControlFor(uiHitTest(engine, p)); }
};

struct HitCase {
    const char* name;
    glm::vec2 point;
    const char* control; // "" for none
    bool dialogOn;
};

class HitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTest, PressGoesToTheTopMostActiveControl) {
    HitTestScene scene;
    // No frame runs between this switch and the hit test, so the test must see the new active
    // state at once.
    scene.dialog->setActive(GetParam().dialogOn);
    Component* c = scene.controlAt(GetParam().point);
    // A point without a control gives null, which is compared as the empty name.
    EXPECT_EQ(c ? c->object().name() : std::string(), GetParam().control);
}

// Points are offsets from the screen centre. Left spans x -350 to -50 and Right -150 to 150, so
// -100 lies in both. Right's top corner is exactly (150, 100). Low spans x -200 to 200 and Blocker
// -100 to 100, so -150 is free and 0 is covered. Ok spans -125 to -25; 100 is inside the dialog
// but off Ok, and the bare panel lets the press through to Right.
INSTANTIATE_TEST_SUITE_P(
    Points, HitTest,
    ::testing::Values(HitCase{"OnlyLeft", test::UiScene::at(-300, 0), "Left", false},
                      HitCase{"OverlapGoesToLaterSibling", test::UiScene::at(-100, 0), "Right", false},
                      HitCase{"LabelPassesToItsButton", test::UiScene::at(100, 0), "Right", false},
                      HitCase{"EdgeCounts", test::UiScene::at(150, 100), "Right", false},
                      HitCase{"UncoveredPartOfLow", test::UiScene::at(-150, -250), "Low", false},
                      HitCase{"HigherSortOrderImageBlocks", test::UiScene::at(0, -250), "", false},
                      HitCase{"Nothing", test::UiScene::at(-500, 300), "", false},
                      HitCase{"ActivePanelCoversTheOverlap", test::UiScene::at(-100, 0), "Ok", true},
                      HitCase{"PanelBackgroundIsNoTarget", test::UiScene::at(100, 0), "Right", true}),
    [](const auto& info) { return info.param.name; });

TEST(HitTestOrder, DrawOrderIsCanvasesBySortOrderThenTreeOrder) {
    HitTestScene scene;
    std::vector<std::string> names;
    for (SceneObject* o : uiDrawOrder(scene.engine))
        names.push_back(o->name());
    // Canvas is last despite being first in the scene, since its sort order is higher. Label
    // follows its parent before the next sibling, and the inactive Dialog and Ok are left out.
    EXPECT_EQ(names, (std::vector<std::string>{"Back", "Left", "Right", "Label", "Low", "Glass", "Canvas",
                                               "Blocker"}));
}

} // namespace
} // namespace lv
