/*
 * Covers the parts that screens are built from: finding children by name, copying templates,
 * loading popups, tapping objects in the world, toasts and the formatting of numbers and times.
 * Most tests build a small node tree from YAML, act on it and read back nodes, logged messages or
 * collected text. Lookups happen at once, but loading, removal of nodes and toasts take frames, so
 * a Step or RunFor stands between cause and check. The formatting test needs no engine and
 * compares plain strings.
 */
#include "platform/content/catalog.h"
#include "platform/content/layout.h"
#include "platform/render/display.h"
#include "platform/render/register.h"
#include "platform/scene/input.h"
#include "platform/widgets/register.h"
#include "platform/widgets/text.h"
#include "support/engine_test.h"
#include "ui/framework/screens/base_screen.h"
#include "ui/framework/screens/clickable_object.h"
#include "ui/framework/screens/clipboard.h"
#include "ui/framework/screens/register.h"
#include "ui/framework/screens/rovavivu.h"
#include "ui/framework/screens/view_controller.h"

namespace Vantrel {
namespace {

using namespace UIToolKit;

class ViewTest : public EngineTest {
protected:
    ViewTest() {
        RegisterRender(Registry::Current());
        RegisterWidgets(Registry::Current());
        RegisterScreenFramework(Registry::Current());
    }
};

TEST_F(ViewTest, AViewFindsItsOwnChildrenAndTemplates) {
    const Ref<Node> root = Build(R"(
ViewController:
children:
  - { name: "[Twice]" }
  - name: "[List]"
    children:
      - { name: Row, tag: Lookup Template, children: [{ name: "[In Row]" }] }
      - { name: "[Twice]", tag: Later }
  - { name: "[Nested]", ViewController: , children: [{ name: "[In Nested]" }] }
  - { name: "[Draft]", tag: Lookup Ignored }
)");
    const auto view = root->GetComponent<ViewController>();
    // A view does not look inside templates, nested views or ignored nodes, and a name must
    // include its brackets. Of two children with one name, the later is found.
    for (const char* name : {"[In Row]", "[In Nested]", "[Draft]", "List"}) EXPECT_FALSE(view->Item(name)) << name;
    EXPECT_EQ(view->Item("[Twice]")->Tag(), "Later");
    EXPECT_TRUE(view->Item<ViewController>("[Nested]")->Item("[In Nested]"));

    // The copy is made active under the named child, while the template itself stays inactive in
    // the tree for further copies.
    const Ref<Node> row = view->CreateFromTemplate("Row", "[List]");
    EXPECT_TRUE(row->ActiveInHierarchy() && row->Parent() == view->Item("[List]"));
    EXPECT_FALSE(root->Find("Row")->ActiveSelf());
    // Ignored nodes are still in the tree when the view is built and are gone a frame later.
    Step();
    EXPECT_FALSE(root->Find("[Draft]"));

    // A failed lookup gives an empty reference, so SetText can name the missing child only from
    // the last name not found. A child that exists but has no Text gets a message of its own.
    SetText(view->Item("[Title]"), "x");
    SetText(view->Item("[List]"), "x");
    EXPECT_EQ(Logged("last not found: '[Title]'"), 1);
    EXPECT_EQ(Logged("SetText: cannot find the Text component for [List] "), 1);
}

TEST_F(ViewTest, ATemplateAnchoredToACornerIsPutAwayAtTheRootsOrigin) {
    const Ref<Node> root = Build(R"(
ViewController:
size: [400, 300]
children:
  - { name: Corner, tag: Lookup Template, anchor: bottom_left, pivot: [0, 0.5], pos: [30, 10], size: [40, 20] }
)");
    const auto view = root->GetComponent<ViewController>();
    const Ref<Node> put = root->Find("Corner");
    EXPECT_EQ(put->LocalPosition(), Vec3());
    // The template's own pos of 30, 10 is dropped. Its anchor is the bottom left corner of a 400
    // by 300 root, whose middle lies 200, 150 away, so that offset puts it at the local origin.
    EXPECT_EQ(put->AnchoredPosition(), (Vec2{200, 150}));  // from the corner to the root's middle
    const Ref<Node> copy = view->CreateFromTemplate("Corner", Ref<Node>());
    EXPECT_EQ(copy->LocalPosition(), Vec3());
    EXPECT_EQ(copy->Position(), root->Position());
}

TEST_F(ViewTest, TheRegistryLoadsMakesAndUnloadsAScreen) {
    using namespace BaseScreenManager;
    Catalog::Add({"Popup", {}, [] { return std::make_unique<Template>(Data::Parse("BaseScreen:", "test")); }});
    ExpectError("Cannot load the screen 'None'");
    Load("None");
    Load("Popup");
    // Load only starts the loading, so the popup cannot be made before a frame has passed.
    EXPECT_FALSE(InstantiateScreen("Popup"));
    Step();
    EXPECT_FALSE(InstantiateScreen("None"));
    const Ref<BaseScreen> popup = InstantiateScreen("Popup");
    // The registry forgets the screen at once, but its node lives on for the delay of half a
    // second.
    DestroyScreen(GetScreen("Popup"), 0.5f);
    EXPECT_TRUE(popup && !GetScreen("Popup") && !GetLoadedScreen("Popup"));
    RunFor(0.6);
    EXPECT_FALSE(popup);
}

TEST_F(ViewTest, ATapGoesToTheObjectNearestForItsRadius) {
    using namespace Utilities::Clickable;
    Camera::Main().position.y = 200;
    std::string clicks;
    // A tap at the origin lies within both radii. Measured against the radius, 10/20 = 0.5 and
    // 15/40 = 0.375, so the second object is hit although the first is closer, and the first is
    // told that something else was clicked.
    for (const auto& [x, radius] : {std::pair(10, 20), std::pair(15, 40)}) {
        const auto object =
            Build(fmt::format("{{ pos: [{}, 0], ClickableObject: {} }}", x, radius))->GetComponent<ClickableObject>();
        // x is copied into each handler, because the loop's own x is gone by the time a click
        // arrives.
        object->onClick.Add(&scope, [&, x = x] { clicks += fmt::format("hit{} ", x); });
        object->onSomethingElseClick.Add(&scope, [&, x = x] { clicks += fmt::format("miss{} ", x); });
    }
    ClickableObjectManager::Instance()->onNothingClick.Add(&scope, [&] { clicks += "nothing"; });
    const auto press = [](Vec3 world, double seconds) {
        const Vec2 screen = Camera::Main().WorldToScreen(world).XY();
        Input::Push({InputEvent::Type::PointerDown, screen});
        RunFor(seconds);
        Input::Push({InputEvent::Type::PointerUp, screen});
        Step();
    };
    press({}, 0.1);
    // A press of 0.6 s is too long to count as a tap and reports nothing at all, not even a click
    // on nothing.
    press({}, 0.6);
    press({300, 0, 0}, 0.1);
    EXPECT_EQ(clicks, "miss10 hit15 nothing");
}

TEST_F(ViewTest, CopyingShowsAToastAndPastingGivesTheTextBack) {
    const Data toast = Data::Parse("{ group: , children: [{ name: '[Message]', text: }] }", "test");
    Catalog::Add({"Toast", {}, [=] { return std::make_unique<Template>(toast); }});
    // Nothing has been copied yet, and the result is then empty rather than an empty string.
    EXPECT_FALSE(Plugins::Clipboard::GetTextFromClipboard());
    Plugins::Clipboard::CopyToClipboard("AB12C");
    Step();
    EXPECT_EQ(World::Current().FindFirst<Text>()->GetText(), "Successfully copied to clipboard: AB12C");
    EXPECT_EQ(Plugins::Clipboard::GetTextFromClipboard(), "AB12C");

    // Toasts take turns, and one that says what is already shown or waiting is not said again.
    for (const char* text : {"first", "second", "second", "first"}) Plugins::Toast::ShowToastMessage(text);
    std::vector<std::string> seen;
    (void)RunUntil(
        [&] {
            std::string shown;
            for (const Ref<Text>& text : World::Current().FindAll<Text>()) shown += text->GetText();
            if (seen.empty() || seen.back() != shown) seen.push_back(shown);
            // Never being satisfied makes the run last its full 15 s, and each change of the shown
            // text is noted on the way. The empty entry at the end means that the last toast has
            // gone too.
            return false;
        },
        15);
    EXPECT_EQ(seen, (std::vector<std::string>{"Successfully copied to clipboard: AB12C", "first", "second", ""}));
}

TEST(RovavivuTest, Texts) {
    using namespace Rovavivu;
    // The opening text is coloured white and the closing text follows the time, so the braces show
    // where each one lands.
    const auto expiry = [](double seconds) { return FormatExpiryTime(TimeSpan::FromSeconds(seconds), "{", "}"); };
    const std::string white = "<color=#ffffff>{</color> ";
    const std::pair<std::string, std::string> cases[] = {
        {ShortenLargeNumber(1000), "1000"},
        {ShortenLargeNumber(1540), "1.5K"},
        {ShortenLargeNumber(999'999), "1000K"},
        {ShortenLargeNumber(2'500'000'000), "2.5B"},
        {OrdinalNumber(22) + OrdinalNumber(111) + OrdinalNumber(-1), "22nd111th-1th"},
        {PercentageString(0.256, 1) + PercentageString(NAN, 2), "25.6%0%"},
        {expiry(192'600), white + "2d 5h}"},
        {expiry(86'400), white + "24h 0m}"},
        {expiry(3600), white + "60m 0s}"},
        {expiry(60), white + "60s}"},
        {expiry(-125), white + "-5s}"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

}  // namespace
}  // namespace Vantrel
