/*
 * Writes small UI scenes as JSON, then validates or loads them with the content loader. One test
 * follows a good scene through to a touch that opens a door by way of a button binding. The others
 * feed in one mistake at a time and check that it is reported with its place in the JSON, either
 * by validation or when the scene is asked to load.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/content/ContentFixture.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Joysticks.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRegistration.h"
#include "platform/ui/UiService.h"
#include "platform/ui/VirtualJoystick.h"
#include "support/CaseNames.h"

namespace lv {
namespace {

using ::testing::HasSubstr;

// UI written as content, loaded by the real loader, pressed through Input.
class UiContentTest : public test::ContentFixture {
protected:
    Input* input = nullptr;

    // The base set-up comes first, then the component types are registered, since scenes written
    // later name them. Input must be added before UiService, which is given a reference made from
    // the input pointer.
    void SetUp() override {
        ContentFixture::SetUp();
        registerUiComponents(registry);
        input = engine.addService(std::make_unique<Input>(engine));
        engine.addService(std::make_unique<Joysticks>(engine));
        engine.addService(std::make_unique<UiService>(engine, *input, registry));
        std::filesystem::create_directories(root / "pictures");
        // An empty file is enough, because these tests look the picture up by name and do not draw
        // it.
        write("pictures/Play.png", "");
    }
    // Content whose only scene is the given menu.
    Content& withMenu(const std::string& components) {
        write("scenes/Menu.json", menu(components));
        scenes({"scenes/Menu.json"});
        content().addAssetKind("picture", "pictures", {".png"}); // as the renderer does
        return content();
    }
    // A scene with a canvas holding one object with the given components (JSON list items).
    std::string menu(const std::string& components) {
        // Positions matter: the error tests expect /objects/1/children/0/components/1. Gate is
        // object 0 and Canvas object 1, Start is the canvas's first child, and its RectTransform
        // is component 0, so the first component passed in gets index 1. Adding anything ahead of
        // these shifts the path.
        return R"({"name": "Menu", "objects": [{"name": "Gate", "components": [{"type": "Door"}]},
                   {"name": "Canvas", "components": [{"type": "Canvas", "match": "Width"}], "children": [
                     {"name": "Start", "components": [{"type": "RectTransform", "size": [200, 100]}, )" +
               components + "]}]}]}";
    }
};

TEST_F(UiContentTest, LoadedButtonCallsItsBoundOperation) {
    Content& c = withMenu(R"({"type": "Image", "picture": "Play", "colour": "#FFFFFF80"},
        {"type": "Button", "onClick": [{"target": "Gate", "component": "Door", "operation": "Open"}]},
        {"type": "TextLabel", "text": "시작", "alignment": "Centre", "verticalAlignment": "Middle"},
        {"type": "VirtualJoystick", "joystickName": "Movement", "deadZone": 0.2, "floating": true})");
    const auto problems = c.validateAll();
    // The message is evaluated only when the assertion fails, so problems[0] is not read from an
    // empty list.
    ASSERT_TRUE(problems.empty()) << problems[0].text();
    ASSERT_TRUE(engine.loadSceneNow(0));
    SceneObject* start = engine.find("Canvas/Start");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->getComponent<UiImage>()->picture.name, "Play");
    EXPECT_EQ(start->getComponent<TextLabel>()->alignment, TextAlign::Centre);
    EXPECT_TRUE(start->getComponent<VirtualJoystick>()->floating);
    EXPECT_EQ(engine.find("Canvas")->getComponent<Canvas>()->match, CanvasMatch::Width);

    // Start has no offset, so it sits at the middle of the 1280 x 720 screen. Press and release
    // are both queued before the first frame, and the count of exactly 1 shows that one tap calls
    // the operation once.
    input->touchDown(0, 640, 360);
    input->touchUp(0, 640, 360);
    engine.runFrame(1.0 / 60);
    engine.runFrame(1.0 / 60);
    EXPECT_EQ(engine.find("Gate")->getComponent<test::Door>()->opened, 1);
}

struct BadUi {
    const char* components;
    const char* problem;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class UiContentErrors : public UiContentTest, public ::testing::WithParamInterface<BadUi> {};

TEST_P(UiContentErrors, AreContentProblemsWithTheirPlace) {
    const auto problems = withMenu(GetParam().components).validateAll();
    // Exactly one problem is required, so a mistake that sets off further reports fails too.
    // ASSERT also stops the test before problems[0] is read from an empty list.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_THAT(problems[0].text(), HasSubstr("scenes/Menu.json: /objects/1/children/0/components/1"));
    EXPECT_THAT(problems[0].text(), HasSubstr(GetParam().problem));
}

// The test names are made from the problem texts, and googletest needs unique names, so two cases
// must not share a text.
INSTANTIATE_TEST_SUITE_P(
    Fields, UiContentErrors,
    ::testing::Values(
        BadUi{R"({"type": "Button", "onClick": [{"target": "Gate"}]})", "needs a \"operation\""},
        BadUi{R"({"type": "Button", "onClick": [{"target": "Nowhere", "operation": "Open"}]})",
              "no object at path 'Nowhere'"},
        BadUi{R"({"type": "Button", "onClick": [{"target": "Gate", "component": "Lamp",
                                 "operation": "Open"}]})",
              "has no 'Lamp' component"},
        BadUi{R"({"type": "Slider", "onValueChanged": [{"targte": "Gate", "operation": "Open"}]})",
              "unknown binding field 'targte'"},
        BadUi{R"({"type": "Image", "picture": "Nope"})", "no picture named 'Nope'"},
        BadUi{R"({"type": "TextLabel", "alignment": "Diagonal"})", "not one of Left, Centre, Right"}),
    lv::test::caseNames([](const BadUi& c) { return lv::test::wordsName(c.problem); }));

TEST_F(UiContentTest, BindingToAnOperationTheTargetLacksIsCaughtBeforeTheSceneLoads) {
    // validateAll() is not called here: the load itself has to refuse the scene and leave the
    // reason as the last log entry.
    withMenu(R"({"type": "Button", "onClick": [{"target": "Gate", "operation": "Explode"}]})");
    EXPECT_FALSE(engine.loadSceneNow(0));
    ASSERT_FALSE(engine.log().history().empty());
    EXPECT_THAT(engine.log().history().back(),
                HasSubstr("/components/1/onClick: binding target 'Gate' has no operation 'Explode'"));
}

} // namespace
} // namespace lv
