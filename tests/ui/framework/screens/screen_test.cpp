/*
 * Drives screens through opening, showing, hiding, closing and unloading, often while an animation
 * is still running. The test screen writes down each redraw and each change of state as text, so a
 * test can compare a whole history at once. Open screens live in UIScreenStack, and each screen
 * type reaches its own through Current. Loading and animation take frames, so Step and RunFor
 * decide how far a screen has come when the next request arrives.
 */
#include "ui/framework/screens/screen.h"

#include "platform/content/catalog.h"
#include "platform/content/layout.h"
#include "platform/scene/input.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/register.h"
#include "support/engine_test.h"
#include "ui/framework/screens/screen_stack.h"
#include "ui/framework/screens/transitions.h"

namespace Vantrel {
namespace {

using namespace UIToolKit;

struct TestOption {
    std::string text;
    Callback<> onClose;
};

// Each set of template arguments is a class of its own with its own Current, so the three aliases
// below can be open side by side although they share one layout.
template <ScreenTransition Style, Reopen Policy = Reopen::Initialize>
class TestScreen final : public Screen<TestScreen<Style, Policy>, TestOption> {
public:
    static constexpr ScreenSpec kSpec{"Test Screen", Style, Policy};
    using ScreenBase::CloseAfter;
    std::string drawn, states;

private:
    // Text is appended rather than replaced, so drawn shows which options were drawn and in what
    // order.
    void Redraw() override { drawn += this->option_.text; }
    void OnScreenClosing() override { this->option_.onClose(); }
    void OnScreenAppearing() override { states += '<'; }
    void OnScreenAppeared() override { states += 'A'; }
    void OnScreenDisappearing() override { states += '>'; }
    void OnScreenDisappeared() override { states += 'D'; }
};
using Fading = TestScreen<ScreenTransition::Fade>;
using Zooming = TestScreen<ScreenTransition::Zoom, Reopen::OptionOnly>;
using Sliding = TestScreen<ScreenTransition::SlideUp>;

class ScreenTest : public EngineTest {
protected:
    ScreenTest() {
        RegisterWidgets(Registry::Current());
        // The container stands away from the origin, so a slide that ended at zero instead of at
        // its layout position would be caught by the last check of ExpectLastRequestHolds.
        const Data layout = Data::Parse("children: [{ name: '[Screen Container]', pos: [0, 7] }]", "test");
        Catalog::Add({"Test Screen", {}, [=] { return std::make_unique<Template>(layout); }});
    }

    /// `requests`: s and h are `Show` and `Hide`, in capitals at once; a dot waits 0.1 s, a blank until all is over.
    template <class S>
    void ExpectLastRequestHolds(std::string_view requests, std::string_view states) {
        SCOPED_TRACE(requests);
        S::Open({}, true);
        Step(2);
        const Ref<S> screen = S::Current;
        bool shown = true;
        for (const char request : requests) {
            if (request == '.' || request == ' ') {
                RunFor(request == '.' ? 0.1 : 1);
            } else if ((shown = std::tolower(request) == 's')) {
                screen->Show(request == 'S');
            } else {
                screen->Hide(request == 'H');
            }
        }
        RunFor(1);
        EXPECT_EQ(screen->states, states);
        EXPECT_EQ(screen->GetNode()->ActiveSelf(), shown);
        // How a hidden screen looks is left open. A shown one must have full alpha, scale and
        // position again, with nothing left over from an interrupted animation.
        if (!shown) return;
        EXPECT_TRUE(screen->canvasGroup->interactable);
        EXPECT_EQ(screen->canvasGroup->Alpha(), 1);
        EXPECT_EQ(screen->Item(kScreenContainer)->LocalScale(), Vec3::All(1));
        EXPECT_EQ(screen->Item(kScreenContainer)->AnchoredPosition(), (Vec2{0, 7}));
    }
};

TEST_F(ScreenTest, TheLastRequestHoldsWhateverAnimationIsRunning) {
    // In the states, < and A are appearing and appeared, > and D disappearing and disappeared.
    // Hiding 0.1 s into the opening still reports A before D (<>AD), while hiding at once skips A
    // (<>D). A show that interrupts a hide prevents its D, and showing a screen that is already
    // shown adds nothing.
    const std::pair<const char*, const char*> cases[] = {
        {".H", "<>D"},     {".h", "<>AD"},     {".h.s", "<>A<A"},  {" h.s", "<A><A"},
        {" h.S", "<A><A"}, {" h S", "<A>D<A"}, {" h s", "<A>D<A"}, {".S.s", "<A"},
    };
    for (const auto& [requests, states] : cases) {
        ExpectLastRequestHolds<Fading>(requests, states);
        ExpectLastRequestHolds<Zooming>(requests, states);
        ExpectLastRequestHolds<Sliding>(requests, states);
    }
}

TEST_F(ScreenTest, OpeningTwiceGivesOneScreenAndFollowsItsPolicy) {
    int completions = 0;
    Fading::Open({"a"}, false, [&](Fading&) { ++completions; });
    Fading::Open({"b"}, false, [&](Fading&) { ++completions; });
    Zooming::Open({"a"});
    // Both openings of Fading are still loading here. They share one screen, and the later option
    // replaces the first, so 'a' is never drawn.
    Step();
    EXPECT_EQ(UIScreenStack::Current->Count(), 2);
    Fading::Open({"c"}, false, [&](Fading&) { ++completions; });
    Zooming::Open({"b"});
    // The third completion has run without another step: opening a screen that is already there
    // completes at once. Under Initialize it is also drawn again with 'c', but under OptionOnly
    // the new option causes no redraw.
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(Fading::Current->drawn, "bc");
    EXPECT_EQ(Zooming::Current->drawn, "a");

    ExpectError("cannot load 'Nothing'");
    Sliding::Open("Nothing", {}, false, [&](Sliding&) { ADD_FAILURE(); });
    Step();
}

TEST_F(ScreenTest, AScreenThatIsOpenedAsItClosesStays) {
    int closes = 0;
    // The close callback opens the same type again while the old screen is on its way out. That
    // must give a new screen, and the second Close must not run the callback again.
    Fading::Open({"first", [&] { ++closes, Fading::Open({"second"}); }});
    Step();
    const Ref<Fading> first = Fading::Current;
    first->Close();
    first->Close();
    RunFor(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(closes, 1);

    // The action opens the screen that is about to close after it. That opening wins, so the same
    // screen stays and is drawn once more.
    Fading::Current->CloseAfter([] { Fading::Open({" third"}); });
    RunFor(1);
    EXPECT_EQ(Fading::Current->drawn, "second third");
}

TEST_F(ScreenTest, EscapeClosesOnlyTheTopScreen) {
    Fading::Open({}, false, [](Fading& screen) { screen.CloseOnEscape = true; });
    Zooming::Open({}, false, [](Zooming& screen) { screen.CloseOnEscape = true; });
    // Zooming lies on top and goes first, so Fading remains after the first round and closes in
    // the second. One frame after the key, the closing screen is still the top, as it leaves the
    // stack only when it has disappeared.
    for (const bool lowerRemains : {true, false}) {
        RunFor(1);
        Input::Push({.type = InputEvent::Type::KeyDown, .key = Key::Escape});
        Step();
        EXPECT_EQ(UIScreenStack::Top()->State(), UIScreenState::Disappearing);
        RunFor(1);
        EXPECT_FALSE(Zooming::Current);
        EXPECT_EQ(static_cast<bool>(Fading::Current), lowerRemains);
    }
}

TEST_F(ScreenTest, TheTopIsAlwaysTheGreatest) {
    std::vector<Ref<UIScreenController>> screens;
    for (int order = 1; order <= 8; ++order)
        screens.push_back(Build(fmt::format("canvas: {{ order: {} }}", order))->AddComponent<UIScreenController>());
    // Removes the least and then the three greatest of 1 to 8, which leaves 2 to 5.
    for (const int order : {1, 8, 7, 6}) UIScreenStack::Remove(screens[order - 1]);
    EXPECT_EQ(UIScreenStack::Top()->SortOrder(), 5);
}

TEST_F(ScreenTest, AScreenThatIsUnloadedInMidAnimationRunsNothing) {
    Fading::Open();
    Zooming::Open();
    Step(3);
    Fading::Current->onScreenAppearedEvent.Add(&scope, [] { ADD_FAILURE(); });
    Zooming::Current->onScreenAppearedEvent.Add(&scope, [] { ADD_FAILURE(); });
    // The screens go with the stack's node. A listener that still fired afterwards would fail the
    // test.
    UIScreenStack::Current->GetNode()->Destroy();
    RunFor(1);
    EXPECT_FALSE(UIScreenStack::Top());
}

// The reference is taken by value because a coroutine keeps copies of its parameters while it
// waits. The flag is only pointed to and must outlive the routine.
Routine NoteClosed(Ref<Fading> screen, bool* closed) {
    co_await screen->WaitUntilDisappearedAsync();
    *closed = true;
}

TEST_F(ScreenTest, AWaitEndsWithItsEventAndLeavesNoListener) {
    Fading::Open();
    Step();
    bool hidden = false;
    StartRoutine(&scope, NoteClosed(Fading::Current, &hidden));
    RunFor(1);
    EXPECT_FALSE(hidden);
    Fading::Current->Hide(true);
    Step();
    EXPECT_TRUE(hidden);
    // The finished wait must take its listener off the event again, or every wait would leave one
    // behind.
    EXPECT_TRUE(Fading::Current->onScreenDisappearedEvent.Empty());
}

TEST_F(ScreenTest, AStaggeredMoveBringsTheChildrenInOneByOne) {
    using namespace Transitions;
    const Ref<Node> list = Build("children: [{}, {}, {}, {}]");
    const auto group = ScreenTransitionGroup::Create(list, 1);
    group->Add<StaggeredMoveInTransition>(list)->FromTop = true;
    RunFor(0.25);
    // The children start at y = 1080 and come down to 0 in turn. After a quarter of the time the
    // first is ahead of the second and the fourth has not yet moved.
    EXPECT_LT(list->Child(0)->AnchoredPosition().y, list->Child(1)->AnchoredPosition().y);
    EXPECT_EQ(list->Child(3)->AnchoredPosition().y, 1080);
    RunFor(0.8);
    EXPECT_EQ(list->Child(3)->AnchoredPosition().y, 0);
    // The group removes itself once its last child has arrived.
    EXPECT_FALSE(group);
}

}  // namespace
}  // namespace Vantrel
