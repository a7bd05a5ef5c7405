/*
 * Opens, shows, hides and closes screens through flow actions and checks what comes back to the
 * graph as events, variables and state changes. AddScreen turns a screen class into a row of
 * actions, whose parameters fill the screen's option record and tie its callbacks to the flow.
 * Opening finishes in a later frame, so tests step before they use Current. Events returns what
 * was raised since it was last read, and the screen outlives the flow that opened it unless a test
 * closes it.
 */
#include "ui/framework/screens/screen_actions.h"

#include "platform/content/catalog.h"
#include "platform/content/layout.h"
#include "platform/scene/input.h"
#include "platform/scene/node.h"
#include "support/engine_test.h"
#include "support/flow/test_flow.h"

namespace Vantrel {
namespace {

// The record a screen is opened with. Its callbacks are how the screen reports back to whoever
// opened it.
struct PickerOption {
    std::string title;
    bool showCancel = false;
    Vec2 offset;
    Callback<int64_t, const std::string&> onPicked;
    Callback<> onClose;
    Callback<int> onRated;

    void Describe(Fields& f) {
        f("title", title)("showCancel", showCancel)("offset", offset)("onClose", onClose);
        // The names after a callback label its arguments. A flow can give a variable for each, and
        // the call then stores its values there: onPicked(5, "second") sets cost to 5 and name to
        // 'second'.
        f("onPicked", onPicked, "cost", "name")("onRated", onRated);
    }
};

class PickerScreenController final : public Screen<PickerScreenController, PickerOption> {
public:
    static constexpr ScreenSpec kSpec{"Picker"};
    using Screen::option_;
};
using PickerScreen = PickerScreenController;

class OtherScreen final : public Screen<OtherScreen> {
public:
    static constexpr ScreenSpec kSpec{"Other"};
};

class ScreenActionsTest : public EngineTest {
protected:
    ScreenActionsTest() {
        Catalog::Add(
            {"Picker", {}, [] { return std::make_unique<Template>(Data::Parse("children: [name: '[A]']", "")); }});
        // With a function, the row names its own parameters: title is filled from 'heading' and
        // onRated is tied as 'onRate'. Parameters such as offset and onPicked still work under the
        // names the record gives them.
        AddScreen<PickerScreen>(Registry::Current(), "Picker", [](OpenParameters& p, auto& option) {
            option.showCancel = true;
            p("heading", option.title)("onRate", option.onRated, "stars");
        });
    }
};

TEST_F(ScreenActionsTest, ARowTiesTheRecordToTheGraphWhileThatRuns) {
    TestFlow flow(
        "OpenPicker: { heading: $name, closeOnEscape: true, onComplete: UP, onPicked: PICKED, cost: $cost, name: $name,"
        " offset: [1, 2], onRate: RATED, stars: $cost }",
        "cost: int, name: { string: first }");
    EXPECT_TRUE(flow.Finished());
    Step();
    // The reference stays valid through the second opening below, because that reuses the open
    // screen and changes its record in place.
    const PickerOption& option = PickerScreen::Current->option_;
    EXPECT_TRUE(PickerScreen::Current->CloseOnEscape && option.showCancel);
    EXPECT_EQ(option.title, "first");
    EXPECT_EQ(option.offset, Vec2(1, 2));

    // Leaving the state does not cut the callbacks. onPicked still raises PICKED and stores
    // 'second' in name, and entering again opens with that value as the heading.
    flow.Leave();
    option.onPicked(5, "second");
    option.onClose();
    flow.Enter();
    EXPECT_EQ(option.title, "second");
    EXPECT_EQ(flow.Events(), "UP PICKED UP");
    option.onRated(3);
    EXPECT_EQ(flow.Get<int>("cost"), 3);
    option.onPicked(5, "second");

    // Stopping the flow does cut them: the late call changes nothing and cost keeps the 5 from the
    // call before.
    flow.Stop();
    Step();
    option.onPicked(6, "late");
    EXPECT_EQ(flow.Get<int>("cost"), 5);
}

TEST_F(ScreenActionsTest, ARowIsNamedAfterItsClassAndTakesTheRecordAsItDescribesItself) {
    // With no name given, the row is called PickerScreen after the class PickerScreenController,
    // without its ending. With no function either, parameters go by the record's own names and
    // showCancel keeps its default of false.
    AddScreen<PickerScreen>(Registry::Current());
    TestFlow flow("OpenPickerScreen: { title: $name, onPicked: PICKED, name: $name, onClose: to Left }",
                  "name: { string: first }");
    Step();
    const PickerOption& option = PickerScreen::Current->option_;
    EXPECT_EQ(option.title, "first");
    EXPECT_FALSE(option.showCancel);
    option.onPicked(1, "second");
    EXPECT_EQ(flow.Events(), "PICKED");
    EXPECT_EQ(flow.Get<std::string>("name"), "second");
    option.onClose();
    EXPECT_EQ(flow.State(), "Left");
}

TEST_F(ScreenActionsTest, MistakesInARowOrItsParametersAreRefusedWithTheirPlace) {
    // A name already taken is refused at once. A missing layout is found only by CheckRows, which
    // is why adding OtherScreen under a free name succeeds first.
    EXPECT_THROW(AddScreen<OtherScreen>(Registry::Current(), "Picker"), ContentError);
    EXPECT_NO_THROW(CheckRows());
    AddScreen<OtherScreen>(Registry::Current(), "Other");
    try {
        CheckRows();
        ADD_FAILURE() << "a screen without a layout";
    } catch (const ContentError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "screens without a layout:\n  the row 'Other' opens OtherScreen, whose layout 'Other' is in no file");
    }
    const std::pair<const char*, const char*> cases[] = {
        {"OpenPicker: { title: x }", "unknown field 'title'"},  // the row names it "heading"
        {"OpenPicker: { stars: $text }", "'$text' is of type string"},
        {"OpenPicker: { onPicked: to Nowhere }", "unknown state 'Nowhere'"},
    };
    for (const auto& [action, message] : cases) {
        try {
            // Building the flow is enough to raise the error, so a mistake in the parameters shows
            // before a screen is opened.
            TestFlow flow(action, "text: string");
            ADD_FAILURE() << action;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
            EXPECT_TRUE(std::string(error.what()).starts_with("test:")) << error.what();
        }
    }
}

TEST_F(ScreenActionsTest, ACompletionThatOutlivesItsGraphDoesNothing) {
    // The flow stops before the screen has loaded. The screen still opens, but closeOnEscape is
    // applied on completion, and that no longer runs.
    TestFlow("OpenPicker: { closeOnEscape: true, onComplete: UP }").Stop();
    Step();
    EXPECT_FALSE(PickerScreen::Current->CloseOnEscape);
}

TEST_F(ScreenActionsTest, TheOtherFiveActOnTheScreenIfThereIsOne) {
    const auto after = [](std::string_view action) {
        // The two Get actions run right after the action under test, so they catch the state as it
        // is at that moment, such as Appearing. The second that follows lets animations and
        // closing finish, and the screen left over is where the next call starts.
        const TestFlow flow(fmt::format("[{}, GetPickerState: {{ screenExist: $exists, screenState: $state }},"
                                        " GetPickerChild: {{ childName: '[A]', result: $child }}]",
                                        action),
                            "exists: bool, state: { enum: unknown }, child: node");
        RunFor(1);
        return flow.Text("exists") + " " + flow.Text("state") + " " + flow.Text("child");
    };
    // Neither action finds a screen, since the one being opened has not loaded yet. The variables
    // therefore keep their defaults.
    EXPECT_EQ(after("ShowPicker, OpenPicker"), "False unknown ");
    EXPECT_EQ(after("HidePicker: true"), "True Disappeared [A]");
    EXPECT_EQ(after("ShowPicker"), "True Appearing [A]");
    // Showing does not call back a screen that is closing, and a closing screen gives no child
    // either. In the next call it is gone.
    EXPECT_EQ(after("ClosePicker, ShowPicker"), "True Disappearing ");
    EXPECT_EQ(after("ClosePicker"), "False unknown ");
}

// As the shop's veil, which a request that fails at once closes in the frame that opened it.
TEST_F(ScreenActionsTest, AScreenClosedWhileItLoadsIsNeverShownAndALaterOpeningIs) {
    const auto after = [this](std::string_view actions) {
        const TestFlow flow(fmt::format("[{}]", actions));
        RunFor(1);
        const bool shown = static_cast<bool>(PickerScreen::Current);
        // Closing what was shown lets the next call start without a screen.
        if (shown) PickerScreen::Current->Close(true);
        RunFor(1);
        return shown;
    };
    EXPECT_FALSE(after("OpenPicker, ClosePicker"));
    // One close withdraws both openings that are still loading. A close affects only openings made
    // before it, so the two cases below do show a screen.
    EXPECT_FALSE(after("OpenPicker, OpenPicker, ClosePicker: true"));
    EXPECT_TRUE(after("OpenPicker, ClosePicker, OpenPicker"));
    EXPECT_TRUE(after("ClosePicker, OpenPicker"));
}

TEST_F(ScreenActionsTest, OnClosedEndsTheActionOnceWhenItsScreenHasClosedHoweverThatCame) {
    // Ways for a screen to go, each of which must raise CLOSED exactly once. The last destroys the
    // node without calling Close at all.
    const std::pair<const char*, void (*)()> closes[] = {
        {"twice",
         [] {
             PickerScreen::Current->Close();
             PickerScreen::Current->Close(true);
         }},
        {"by the back key", [] { Input::Push({.type = InputEvent::Type::KeyDown, .key = Key::Escape}); }},
        {"while hidden",
         [] {
             PickerScreen::Current->Hide(true);
             PickerScreen::Current->Close();
         }},
        {"with its node", [] { PickerScreen::Current->GetNode()->Destroy(); }},
    };
    for (const auto& [how, close] : closes) {
        TestFlow flow("OpenPicker: { closeOnEscape: true, onComplete: UP, onClosed: CLOSED }");
        RunFor(1);
        EXPECT_EQ(flow.Events(), "UP") << how;
        // With onClosed given, the action stays unfinished after its completion until the screen
        // has gone.
        EXPECT_FALSE(flow.Finished()) << how;
        close();
        RunFor(1);
        EXPECT_EQ(flow.Events(), "CLOSED") << how;
        EXPECT_TRUE(flow.Finished()) << how;
        EXPECT_FALSE(PickerScreen::Current) << how;
    }

    // A close after the state was left belongs to no one; entering again waits for the screen anew, which a hide
    // does not end.
    TestFlow flow("OpenPicker: { onClosed: CLOSED }");
    RunFor(1);
    flow.Leave();
    PickerScreen::Current->Close();
    RunFor(1);
    flow.Enter();
    Step();
    PickerScreen::Current->Hide();
    RunFor(1);
    EXPECT_EQ(flow.Events(), "");
    PickerScreen::Current->Close();
    RunFor(1);
    EXPECT_EQ(flow.Events(), "CLOSED");
}

}  // namespace
}  // namespace Vantrel
