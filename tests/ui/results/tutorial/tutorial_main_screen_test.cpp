/*
 * Runs the main menu lesson on small hand-built layouts that carry the node names it looks for. A
 * test enables the lesson, builds the lobby list or the boost picker, and reports the matching
 * stage, while timed runs carry the lesson over its opening two seconds and the half second before
 * a new dialog. What is checked is which dialog shows, which buttons still take a press, which
 * lists still scroll, and whether all of that is given back at the end. The stored due key tells
 * whether the lesson would come again.
 */
#include "ui/results/tutorial/tutorial_main_screen.h"

#include <gtest/gtest.h>

#include "platform/device/preferences.h"
#include "platform/render/register.h"
#include "platform/widgets/register.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/selectable.h"
#include "platform/widgets/toggle.h"
#include "support/flow/test_flow.h"
#include "support/widgets/widget_test.h"
#include "ui/framework/assets/register.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/localisation/register.h"
#include "ui/framework/screens/register.h"
#include "ui/framework/sound/register.h"
#include "ui/results/register.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

/// The lesson with its four dialogs, and stand-ins for the screens that it leads through.
class MainScreenLesson : public WidgetTest {
protected:
    MainScreenLesson() {
        for (const auto add : {RegisterRender, RegisterWidgets, RegisterAssets, RegisterScreenFramework,
                               RegisterLocalisation, RegisterSound, RegisterResults})
            add(Registry::Current());
        Localizable::SetLanguage("loc_en");
        // The lesson starts out due, so a zero at the end of a test was written by the lesson
        // itself.
        Preferences::SetInt(TutorialMainScreenController::kDueKey, 1);
        // "Event Group" is missing: the lesson passes over it.
        Build(R"yaml(
            name: Modes Group
            size: [400, 200]
            scroll: { direction: horizontal })yaml");
        lesson = Build(R"yaml(
            name: TutorialMainScreen
            canvas: 250
            TutorialMainScreenController: {}
            children:
              - name: JokerDialogList
                TutorialDialogList: {}
                children:
                  - { name: JokerDialog0, children: [{ name: "[JokerDialogText]", text: "To the lobbies" }] }
                  - { name: JokerDialog1, children: [{ name: "[JokerDialogText]", text: "Stone" }] }
                  - { name: JokerDialog2, children: [{ name: "[JokerDialogText]", text: "Free" }] }
                  - { name: JokerDialog3, children: [{ name: "[JokerDialogText]", text: "Start" }] }
              - { name: "[Close Btn]", size: [100, 100], button: { onClick: { method: Skip } } })yaml");
    }

    // May be called again after the list was destroyed: the handle then points at the new list.
    void OpenLobbies() {
        lobbies = Build(R"yaml(
            name: Lobby Screen(Clone)
            children:
              - name: "[Screen Container]"
                scroll: { direction: horizontal }
                children:
                  - name: "[Scroll Container]"
                    children:
                      - { name: Stone, size: [100, 100], button: {} }
                      - { name: Bronze, size: [100, 100], button: {} })yaml");
    }
    void OpenBoosts() {
        boosts = Build(R"yaml(
            name: Chip Boost Screen(Clone)
            children:
              - name: "[Chip Boosts]"
                children:
                  - { name: "[No Boost Btn](Clone)", size: [100, 100], toggle: {} }
                  - { name: "[Free Boost Btn](Clone)", size: [100, 100], toggle: {} }
                  - { name: "[Gem Boost Btn](Clone)", size: [100, 100], toggle: {} })yaml");
    }
    // The step after enabling lets the lesson begin before the test builds or reports anything
    // else.
    void Start() {
        lesson->GetComponent<TutorialMainScreenController>()->SetEnabled(true);
        Step();
    }
    /// The graphs' report of a stage.
    static void Report(std::string_view action) { (void)TestFlow(action); }

    [[nodiscard]] bool Showing(const char* dialog) const { return Shown(lesson->FindDescendant(dialog)); }
    // False also for a missing node or one without a Selectable, so a lookup that finds nothing
    // reads as a button that takes no press.
    [[nodiscard]] static bool Takes(const Ref<Node>& node) {
        const auto selectable = node ? node->GetComponent<Selectable>() : nullptr;
        return selectable && selectable->Interactable();
    }
    // The node must exist and carry a ScrollView, as there is no check for either.
    [[nodiscard]] static bool Scrolls(const Ref<Node>& node) { return node->GetComponent<ScrollView>()->Scrollable(); }

    Ref<Node> lesson, lobbies, boosts;
};

TEST_F(MainScreenLesson, LeadsFromTheMenuThroughStoneAndTheFreeBoostToStartEvenWhenTheStagesComeEarly) {
    Start();
    // Reported within the first two seconds, before the lesson waits for it: it is kept.
    OpenLobbies();
    Report("LobbyScreenEntered");
    // This passes the opening two seconds by a little, so the lesson has taken hold of the menu
    // and can use the early report.
    RunFor(2.1);
    EXPECT_FALSE(Scrolls(World::Current().Find("Modes Group")));
    EXPECT_TRUE(World::Current().Find("Modes Group")->GetComponent<ScrollView>()->Enabled())
        << "held still, it goes on clipping the modes that lie outside it";
    // The missing group is reported once, and the lesson goes on with the group that is there.
    EXPECT_EQ(Logged("Event Group is missing"), 1);
    // The half second before the next dialog, with a margin. The lesson goes straight to the Stone
    // dialog, as the lobby report was already waiting.
    RunFor(0.6);
    EXPECT_TRUE(Showing("JokerDialog1"));
    EXPECT_FALSE(Showing("JokerDialog0"));
    // Stone stays open to a press while its neighbour is blocked and the list is held still, so
    // the player can neither choose another lobby nor scroll Stone away.
    EXPECT_TRUE(Takes(lobbies->FindDescendant("Stone")));
    EXPECT_FALSE(Takes(lobbies->FindDescendant("Bronze")));
    EXPECT_FALSE(Scrolls(lobbies->Find("[Screen Container]")));

    OpenBoosts();
    Report("ChipBoostEntered");
    // Chosen during the half second in which the lesson still hides its dialog.
    Report("ChipBoostButtonPressed");
    // Both reports came in a row, so the lesson passes the boost stage and ends on the Start
    // dialog, with the two other boosts still blocked.
    RunFor(0.6);
    EXPECT_FALSE(Takes(boosts->FindDescendant("[No Boost Btn](Clone)")));
    EXPECT_FALSE(Takes(boosts->FindDescendant("[Gem Boost Btn](Clone)")));
    EXPECT_TRUE(Takes(boosts->FindDescendant("[Free Boost Btn](Clone)")));
    EXPECT_TRUE(Showing("JokerDialog3"));

    Report("StartGameButtonPressed");
    RunFor(0.2);
    const auto controller = lesson->GetComponent<TutorialMainScreenController>();
    EXPECT_TRUE(controller->Finished());
    for (const char* dialog : {"JokerDialog0", "JokerDialog1", "JokerDialog2", "JokerDialog3"})
        EXPECT_FALSE(Showing(dialog));
    // What the lesson held is released at the end: the menu scrolls again and Bronze takes a
    // press, which were both refused above.
    EXPECT_TRUE(Scrolls(World::Current().Find("Modes Group")));
    EXPECT_TRUE(Takes(lobbies->FindDescendant("Bronze")));
    EXPECT_FALSE(Shown(lesson->Find("[Close Btn]")));
    EXPECT_EQ(Preferences::GetInt(TutorialMainScreenController::kDueKey), 0);
}

TEST_F(MainScreenLesson, SkippingGivesTheMenuBackAndTheLessonIsNotDueAgain) {
    Start();
    OpenLobbies();
    Report("LobbyScreenEntered");
    // Two seconds of opening and half a second of hiding, with a margin, bring the lesson to the
    // Stone stage, where its holds are in place.
    RunFor(2.7);
    // Shows that Bronze was blocked before the skip; without this the check after it would prove
    // nothing.
    EXPECT_FALSE(Takes(lobbies->FindDescendant("Bronze")));
    Tap(lesson->Find("[Close Btn]"));
    Step();
    EXPECT_TRUE(Takes(lobbies->FindDescendant("Bronze")));
    EXPECT_TRUE(Scrolls(lobbies->Find("[Screen Container]")));
    EXPECT_TRUE(Scrolls(World::Current().Find("Modes Group")));
    EXPECT_FALSE(TutorialMainScreenController::Current);
    EXPECT_EQ(Preferences::GetInt(TutorialMainScreenController::kDueKey), 0);
}

TEST_F(MainScreenLesson, APlayerWhoLeavesTheLobbyListIsLedBackToIt) {
    Start();
    // No lobby was reported, so after the opening the lesson asks for the lobbies with its first
    // dialog.
    RunFor(2.1);
    EXPECT_TRUE(Showing("JokerDialog0"));
    OpenLobbies();
    Report("LobbyScreenEntered");
    RunFor(0.6);
    EXPECT_TRUE(Showing("JokerDialog1"));
    // Nothing is reported here: the lesson has to notice by itself that the list is gone.
    lobbies->Destroy();
    // A tenth of a second is enough, so the way back does not wait the half second that the way
    // forward does.
    RunFor(0.1);
    EXPECT_TRUE(Showing("JokerDialog0"));

    OpenLobbies();
    Report("LobbyScreenEntered");
    OpenBoosts();
    Report("ChipBoostEntered");
    // Two stages were reported together, and two changes of dialog at half a second each take one
    // second, so 1.2 leaves a margin.
    RunFor(1.2);
    EXPECT_TRUE(Showing("JokerDialog2"));
    // Closing the boost picker leads back to the list that is still open below it.
    boosts->Destroy();
    RunFor(0.1);
    EXPECT_TRUE(Showing("JokerDialog1"));
    EXPECT_FALSE(lesson->GetComponent<TutorialMainScreenController>()->Finished());
}

TEST_F(MainScreenLesson, TheActionsOnlyFinishWithoutALessonAndResettingStoresZero) {
    // With the lesson gone, the flows below have nothing to act on and must still finish, or the
    // graph that runs them would stop there.
    lesson->Destroy();
    Step();
    for (const char* action : {"MainScreenEntered", "LobbyScreenEntered", "ChipBoostEntered", "ChipBoostButtonPressed",
                               "StartGameButtonPressed", "TutorialFsmActions"}) {
        const TestFlow flow(action);
        EXPECT_TRUE(flow.Finished()) << action;
    }
    // Starts from one, so that the zero read below comes from the reset.
    Preferences::SetInt(Kestova::UI::ResetTutorial::kSkipKey, 1);
    const Ref<Node> control = Build("{ name: Reset, ResetTutorial: {} }");
    control->GetComponent<Kestova::UI::ResetTutorial>()->ResetTutorialState();
    // The fallback of 1 tells a stored zero from a key that was removed.
    EXPECT_EQ(Preferences::GetInt(Kestova::UI::ResetTutorial::kSkipKey, 1), 0);
}

}  // namespace
}  // namespace Vantrel::Kestova::Match::UI
