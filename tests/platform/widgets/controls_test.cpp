// The pointer and the controls, by real input.
#include "platform/device/device.h"
#include "platform/widgets/button.h"
#include "platform/widgets/event_trigger.h"
#include "platform/widgets/page_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"
#include "platform/widgets/text_input.h"
#include "platform/widgets/toggle.h"
#include "support/widgets/widget_test.h"

namespace Vantrel {
namespace {

using EventType = InputEvent::Type;
// Where a node with no place of its own is centred on the screen, so taps here hit the controls
// below.
constexpr Vec2 kMiddle{960, 540};

// Offers its method by name, so a layout can call it, with a fixed argument or with the value a
// control reports. A space follows each note, which keeps repeated ones apart.
struct Notebook final : Component {
    std::string notes;
    void Note(std::string note) { notes += note + " "; }
    void Describe(Fields& f) override { f.Method("Note", this, &Notebook::Note); }
};

class Controls : public WidgetTest {
protected:
    // The children go in as list text under the canvas, so their lines must be indented by two
    // spaces. The notebook is added after the build, and the step lets the layout settle before a
    // test sends input.
    void Show(const std::string& children) {
        root = Build("canvas: {}\nchildren:\n" + children);
        notebook = root->AddComponent<Notebook>();
        Step();
    }
    Ref<Node> At(std::string_view name) const { return root->FindDescendant(name); }
    /// A vertical view 400 high over a column `list` of those children, with the column's own fields.
    void ShowColumnView(const std::string& listFields, const std::string& children) {
        // The list's own fields are pasted between its name and its column, so they need eight
        // spaces in front and a line break at the end; the children are one inline list.
        Show(R"(
  - name: view
    size: 400
    scroll: vertical
    children:
      - name: list
)" + listFields +
             "        column: {}\n        children: " + children);
    }
    /// How far the view of `ShowColumnView` has scrolled down its column.
    float ColumnOffset() const { return At("list")->LocalPosition().y + At("list")->LocalRect().Max().y - 200; }
    template <class T>
    Ref<T> The() const {
        // Meant for a control that occurs once in the tree; where there are several, the tests
        // pick the node by name.
        return root->GetComponentInChildren<T>();
    }
    // Empties the notebook as it reads, so each check sees what came since the one before.
    std::string Notes() const { return std::exchange(notebook->notes, {}); }
    // Needs Show to have run, since that sets the notebook. The note is copied into the handler
    // and outlives the call.
    void Listen(const Ref<Node>& node, PointerEventType type, std::string note) {
        node->GetOrAddComponent<EventTrigger>()->Add(type, notebook, [=, this](auto&) { notebook->Note(note); });
    }

    Ref<Node> root;
    Ref<Notebook> notebook;
};

// The root listens too, which shows whether a click was taken by the button or fell through to
// what lies behind it.
TEST_F(Controls, ButtonClicksOnlyWhenUsableAndReleasedOnIt) {
    Show("  - { name: b, size: 200, group: 1, button: { onClick: { method: Note, argument: layout } } }");
    Listen(root, PointerEventType::PointerClick, "behind");
    The<Button>()->onClick.Add(&scope, [&] { notebook->Note("code"); });
    Tap(At("b"));
    // Clearing removes the handler added in code and leaves the layout's, so the next click writes
    // one word.
    The<Button>()->onClick.Clear();
    // The button reaches 100 from its middle: released 60 away it still clicks, released 300 away
    // it doesn't.
    Drag(At("b"), {60, 0});
    EXPECT_EQ(Notes(), "layout code layout ");

    Drag(At("b"), {300, 0});
    // Not interactable, the group still stops the pointer, so nothing is written, not even by the
    // root. Once it no longer blocks, the same tap reaches the root.
    The<CanvasGroup>()->interactable = false;
    TapAt(kMiddle);
    EXPECT_EQ(Pointer::WhyNotUsable(*At("b"), kMiddle), "is disabled");
    EXPECT_EQ(Notes(), "");
    The<CanvasGroup>()->blocksRaycasts = false;
    TapAt(kMiddle);
    EXPECT_EQ(Notes(), "behind ");
}

// The image is a child of the button, so its look shows that the state reaches what the button
// contains: brighter under the pointer, darker while pressed, and plain again when released
// elsewhere.
TEST_F(Controls, ButtonShowsItsState) {
    Show("  - { size: 200, button: {}, children: [{ size: 50, image: { color: white } }] }");
    SendPointer(EventType::PointerMove, kMiddle);
    EXPECT_GT(Drawn().at(0).look.brightness, 1);
    SendPointer(EventType::PointerDown, kMiddle);
    EXPECT_LT(Drawn().at(0).look.brightness, 1);
    SendPointer(EventType::PointerUp, {5, 5});
    EXPECT_EQ(Drawn().at(0).look, Look());
    The<Button>()->SetInteractable(false);
    EXPECT_LT(Drawn().at(0).look.saturation, 0.5f);
}

TEST_F(Controls, AHandlerMayDestroyItsScreen) {
    Show("  - { name: b, size: 200, button: {} }");
    // The screen goes while its own click is being handled. The second tap then finds the place
    // empty and must cope with that.
    The<Button>()->onClick.Add(&scope, [&] { root->Destroy(); });
    Tap(At("b"));
    TapAt(kMiddle);
    EXPECT_FALSE(root);
}

// The cover fills the screen but for a hole of 40 in the middle, so a tap there reaches the
// colliders behind, and one 100 aside meets the cover.
TEST_F(Controls, CollidersArePickedNearestFirstAndThroughAHole) {
    Show("  - { name: hole, size: 40, mask: { hole: true }, children: [{ name: cover, size: 4000, image: {} }] }");
    const Ref<Node> table = Build(R"(
children:
  - { name: near, pos: [0, 0, -2], collider: [100, 100, 0] }
  - { name: far, size: 300, collider: {} })");
    Listen(table, PointerEventType::PointerDown, "rose");
    TapAt(kMiddle);
    // The near node has no handler of its own; the press rises to its parent.
    EXPECT_EQ(Notes(), "rose ");
    EXPECT_EQ(Pointer::HitAt(kMiddle).node, table->Find("near"));
    EXPECT_EQ(Pointer::HitAt(kMiddle + Vec2{100, 0}).node, At("cover"));
    root->SetActive(false);
    // With the canvas off, 100 aside misses the near box, which reaches 50, and hits the far one,
    // which reaches 150; 200 aside misses both.
    EXPECT_EQ(Pointer::HitAt(kMiddle + Vec2{100, 0}).node, table->Find("far"));
    EXPECT_FALSE(Pointer::HitAt(kMiddle + Vec2{200, 0}).node);
}

TEST_F(Controls, TogglesReportChangesOnlyAndTheOneTurningOffFirst) {
    Show(R"(
  - toggles: {}
    row: {}
    children:
      - { name: a, size: 100, toggle: { on: true, onChange: Note } }
      - { name: b, size: 100, toggle: { whenOn: mark, onChange: Note }, children: [{ name: mark }] })");
    // The mark follows its toggle from the start: b begins off, so the mark is hidden before any
    // tap.
    EXPECT_FALSE(At("mark")->ActiveSelf());
    Tap(At("b"));
    // The second tap would leave the group with nothing on, so it changes and reports nothing.
    Tap(At("b"));
    EXPECT_EQ(Notes(), "false true ");
    EXPECT_TRUE(At("mark")->ActiveSelf());
    At("a")->GetComponent<Toggle>()->SetIsOn(true);
    EXPECT_EQ(The<ToggleGroup>()->Selected()->GetNode(), At("a"));
    The<ToggleGroup>()->allowSwitchOff = true;
    Tap(At("a"));
    // Setting a in code turned b off and a on, which gives the first two words; the last is the
    // tap that may now leave none on.
    EXPECT_EQ(Notes(), "false true false ");
}

TEST_F(Controls, SliderFollowsThePointerWithinItsRange) {
    Show(R"(
  - name: s
    size: [400, 80]
    slider: { max: 8, whole: true, fill: fill, handle: knob }
    children: [{ name: fill, anchor: fill }, { name: knob, size: 40 }])");
    Drag(At("s"), {100, 0});
    // The middle of the 400 wide slider plus 100 is 300 along, or three quarters, and three
    // quarters of 8 is 6. The fill is as wide as that part.
    EXPECT_EQ(The<Slider>()->Value(), 6);
    EXPECT_EQ(At("fill")->Size().x, 300);
    // A value beyond the range is held at the maximum, with the knob at the right end, 200 from
    // the middle.
    The<Slider>()->SetValue(99);
    EXPECT_EQ(At("knob")->LocalPosition().x, 200);
}

TEST_F(Controls, TextInputEditsWithinItsLimit) {
    Show(R"(
  - name: field
    size: [500, 80]
    input: { limit: 5, placeholder: hint, onSubmit: Note }
    children: [{ name: hint, text: Name }, { name: label, anchor: fill, text: {} }])");
    const Ref<TextInput> input = The<TextInput>();
    // Typed before the field has focus, so it must leave no trace in the text.
    Type("unheard");
    Tap(At("field"));
    // Text still being composed shows in the label and hides the hint, although nothing is entered
    // yet.
    Input::Push({.type = EventType::Composition, .text = "ni"});
    Step();
    EXPECT_EQ(At("label")->GetComponent<Text>()->GetText(), "ni");
    EXPECT_FALSE(At("hint")->ActiveSelf());
    Type("你好");
    Press(Key::Left);
    // The cursor stands between the two characters, so this removes the first and leaves it in
    // front of the second.
    Press(Key::Backspace);
    Device::SetClipboardText("a\nbcdefg");
    Press(Key::V, true);
    // The limit counts characters, not bytes: one is there, so four of the pasted ones fit, and
    // the line break is dropped.
    EXPECT_EQ(input->GetText(), "abcd好");
    Press(Key::A, true);
    // Typed over the selection, this replaces the whole text, and what looks like markup is
    // submitted as typed.
    Type("<b>");
    Press(Key::Enter);
    EXPECT_EQ(Notes(), "<b> ");
    EXPECT_FALSE(Input::TextWanted());

    // A limit of 0 means none, so all 63 characters stay.
    input->SetCharacterLimit(0);
    Tap(At("field"));
    Type(std::string(60, 'w') + "end");
    EXPECT_TRUE(At("label")->GetComponent<Text>()->GetText().starts_with("w"));
    EXPECT_TRUE(At("label")->GetComponent<Text>()->GetText().find("end") != std::string::npos);
    TapAt({5, 5});
    EXPECT_FALSE(input->IsFocused());
}

TEST_F(Controls, ScrollViewDragsCoastsAndKeepsItsPlaceAsContentGrows) {
    ShowColumnView("", "[{ name: b, size: [400, 900], button: { onClick: { method: Note, argument: tap } } }]");
    const Ref<ScrollView> view = The<ScrollView>();
    EXPECT_NEAR(ColumnOffset(), 0, 0.1f);
    // The view reaches 200 from the middle, so at 300 nothing can be hit.
    EXPECT_FALSE(Pointer::HitAt(kMiddle - Vec2{0, 300}).node);

    Drag(At("view"), {0, 100});
    RunFor(3);
    const float rest = ColumnOffset();
    // More than the 100 dragged, because the view coasts on after the release. The drag began on
    // the button and still makes no click.
    EXPECT_GT(rest, 150);
    EXPECT_EQ(Notes(), "");
    At("b")->SetSize({400, 1400});
    Step();
    EXPECT_NEAR(ColumnOffset(), rest, 0.1f);

    // A position of 1 is the top and 0 the end. Pulled beyond the top, the view comes back to it.
    view->SetVerticalNormalizedPosition(1);
    Drag(At("view"), {0, -150});
    RunFor(2);
    EXPECT_NEAR(ColumnOffset(), 0, 0.1f);
    Input::Push({.type = EventType::Wheel, .position = kMiddle, .wheel = {0, -1}});
    RunFor(2);
    EXPECT_GT(ColumnOffset(), 50);
    // Content put far out of reach is brought back to the end within one step.
    At("list")->SetLocalPosition({0, 5000, 0});
    Step();
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 0, 0.001f);

    // Held still, it takes neither drags nor the wheel, and still hides what lies outside it.
    view->SetVerticalNormalizedPosition(1);
    view->SetScrollable(false);
    Step();
    const float held = ColumnOffset();
    Drag(At("view"), {0, 100});
    Input::Push({.type = EventType::Wheel, .position = kMiddle, .wheel = {0, -1}});
    RunFor(2);
    EXPECT_NEAR(ColumnOffset(), held, 0.1f);
    EXPECT_FALSE(Pointer::HitAt(kMiddle - Vec2{0, 300}).node);
    view->SetScrollable(true);
    Drag(At("view"), {0, 100});
    RunFor(2);
    EXPECT_GT(ColumnOffset(), held + 50);
}

TEST_F(Controls, AScrollViewOfWholeCardsSharesItsLengthAmongThemAndRestsOnACard) {
    Show(R"(
  - name: view
    size: [1000, 400]
    scroll: { direction: horizontal, whole: 300 }
    children:
      - name: row
        anchor: fill_left
        row: { spacing: 20, padding: [10, 0] }
        children: [{ size: 200 }, { size: 200 }, { size: 200 }, { size: 200 }, { size: 200 }, { size: 200 }])");
    const Ref<Node> row = At("row");
    const auto offset = [&] { return At("view")->LocalRect().x - (row->LocalPosition().x + row->LocalRect().x); };
    // All cards are equally long, so the first stands for them. The offset divided by a card and
    // its gap says how many cards have passed, and a whole number means that the view rests on a
    // card's start.
    const auto card = [&] { return row->Child(0)->Size().x; };
    const auto cards = [&] { return offset() / (card() + 20); };
    // Three fill the 1000 less the padding and two gaps; four would be narrower than 300.
    EXPECT_NEAR(card(), 940.f / 3, 0.01f);

    Input::Push({.type = EventType::Wheel, .position = kMiddle, .wheel = {0, -1}});
    RunFor(2);
    EXPECT_NEAR(cards(), 1, 0.01f);
    // A touchpad's parts of a notch move a card once they make one.
    for (int part = 0; part < 3; ++part)
        Input::Push({.type = EventType::Wheel, .position = kMiddle, .wheel = {0, -0.4f}});
    // Three parts of 0.4 make 1.2 notches: one card, with the rest too little for a second.
    RunFor(2);
    EXPECT_NEAR(cards(), 2, 0.01f);
    // A slow drag of less than half a card goes back; one of more goes on to the next; the end is a card's start.
    Drag(At("view"), {-100, 0}, 60);
    // A card and its gap are about 333 long, so 100 is less than half and 200 is more. Spread over
    // 60 frames, the drags are slow enough that speed doesn't decide.
    RunFor(2);
    EXPECT_NEAR(cards(), 2, 0.01f);
    Drag(At("view"), {-200, 0}, 60);
    RunFor(2);
    EXPECT_NEAR(cards(), 3, 0.01f);
    Input::Push({.type = EventType::Wheel, .position = kMiddle, .wheel = {0, -5}});
    RunFor(2);
    // Six cards with three in sight end at the third start, so five notches more change nothing.
    EXPECT_NEAR(cards(), 3, 0.01f);
    // From the end, a notch back moves a card back, though the cards' starts past the end round to about the end.
    Input::Push({.type = EventType::Wheel, .position = kMiddle, .wheel = {0, 1}});
    RunFor(2);
    EXPECT_NEAR(cards(), 2, 0.01f);
    Input::Push({.type = EventType::Wheel, .position = kMiddle, .wheel = {0, -1}});
    RunFor(2);
    EXPECT_NEAR(cards(), 3, 0.01f);

    // Wider, it holds four, and stays on a card's start.
    At("view")->SetSize({1400, 400});
    RunFor(2);
    // Four share 1400 less 20 of padding and 60 of gaps, which is 330 each; five would get 260,
    // below the 300 asked for.
    EXPECT_NEAR(card(), 330, 0.01f);
    EXPECT_NEAR(cards(), std::round(cards()), 0.01f);
    The<ScrollView>()->SetHorizontalNormalizedPosition(0.4f);
    Step();
    // The row is 2100 long and can travel 700, of which 0.4 is 280. Starts are 350 apart, so the
    // nearest is the first card on.
    EXPECT_NEAR(cards(), 1, 0.01f);
}

TEST_F(Controls, ACardBesideAViewOfWholeCardsIsOneOfThemAndTheViewsEndMakesRoomForIt) {
    // The view's end starts 40 short of the card beside, which starts 300 wide: both are where the row starts from.
    Show(R"(
  - name: frame
    size: [1920, 1080]
    children:
      - name: view
        anchor: fill
        margin: [0, 0, 340, 0]
        scroll: { direction: horizontal, whole: 300, beside: side, sharesEnd: [arrows] }
        children:
          - name: row
            anchor: fill_left
            row: { spacing: 20, padding: [10, 0] }
            children: [{ size: 200 }, { size: 200 }, { size: 200 }, { size: 200 }, { size: 200 }, { size: 200 }]
      - { name: arrows, anchor: fill, margin: [0, 0, 340, 0] }
      - { name: side, anchor: fill_right, size: [300, 0] })");
    // View, arrows and side card are children of one frame, so these edges share its coordinates
    // and can be compared directly.
    const auto left = [&](const char* name) { return At(name)->LocalPosition().x + At(name)->LocalRect().x; };
    const auto right = [&](const char* name) { return At(name)->LocalPosition().x + At(name)->LocalRect().Max().x; };
    const auto check = [&](float width, float cards) {
        SCOPED_TRACE(width);
        // From the first card's start to the card beside's end: so many cards and their gaps.
        const float length = (width - 10 - 20 * (cards - 1)) / cards;
        EXPECT_NEAR(At("row")->Child(0)->Size().x, length, 0.01f);
        EXPECT_NEAR(At("side")->Size().x, length, 0.01f);
        // Half of the 20 between cards lies inside the view as the row's end padding, and the
        // other 10 after its edge.
        EXPECT_NEAR(right("side"), right("view") + 10 + length, 0.01f);
        // The last card that shows is a spacing from it, and the arrows' end is the view's.
        EXPECT_NEAR(left("side") - right("view"), 10, 0.01f);
        EXPECT_NEAR(right("arrows"), right("view"), 0.01f);
    };
    // Six cards get (1920 - 10 - 100) / 6, about 301.7; a seventh would push them below 300.
    check(1920, 6);
    // Narrower, fewer and wider cards share it; never fewer than one beside one.
    At("frame")->SetSize({1200, 1080});
    RunFor(1);
    // Three get about 383 each, and four would get 282.5.
    check(1200, 3);
    At("frame")->SetSize({400, 1080});
    RunFor(1);
    // Two get 185 each, less than the 300 asked for, because one card in the view and one beside
    // it is the least.
    check(400, 2);
}

TEST_F(Controls, AScrollViewsArrowsMoveItAStopAndShowOnlyWhileThereIsMoreTheirWay) {
    Show(R"(
  - name: view
    size: [1000, 400]
    scroll: { direction: horizontal, whole: 300, previous: back, next: on }
    children:
      - name: row
        anchor: fill_left
        row: { spacing: 20, padding: [10, 0] }
        children: [{ size: 200 }, { size: 200 }, { size: 200 }, { size: 200 }, { size: 200 }]
  - { name: back, anchor: left, size: 80, button: { onClick: { method: Previous, target: view } } }
  - { name: on, anchor: right, size: 80, button: { onClick: { method: Next, target: view } } })");
    const Ref<Node> row = At("row");
    // The divisor is the length of one of three cards in the 1000 wide view, plus its gap. With
    // five cards the last stop is therefore 2.
    const auto cards = [&] {
        return (At("view")->LocalRect().x - (row->LocalPosition().x + row->LocalRect().x)) / (940.f / 3 + 20);
    };
    Step();
    EXPECT_FALSE(At("back")->ActiveSelf());
    // Taps faster than the glide add up; the arrow toward the end goes as soon as the row is bound for it.
    Tap(At("on"));
    Tap(At("on"));
    EXPECT_TRUE(At("back")->ActiveSelf());
    EXPECT_FALSE(At("on")->ActiveSelf());
    RunFor(2);
    EXPECT_NEAR(cards(), 2, 0.01f);
    Tap(At("back"));
    RunFor(2);
    EXPECT_NEAR(cards(), 1, 0.01f);
    EXPECT_TRUE(At("on")->ActiveSelf());
    // Held still, the view shows neither.
    The<ScrollView>()->SetScrollable(false);
    Step();
    EXPECT_FALSE(At("back")->ActiveSelf() || At("on")->ActiveSelf());
}

// The four children are 1200 long in a view of 400, which leaves 800 to travel. The last child
// starts at 900, beyond that, so the end itself is the final stop.
TEST_F(Controls, AScrollViewBetweenStopsMovesToTheNearestOneThatWay) {
    ShowColumnView("        anchor: fill_top\n", "[{ size: 300 }, { size: 300 }, { size: 300 }, { size: 300 }]");
    const Ref<ScrollView> view = The<ScrollView>();
    // Stops are each child's start, and the end at 800.
    for (const auto& [from, stops, to] : {std::tuple{0.f, 1, 300.f},
                                          {450.f, 1, 600.f},
                                          {450.f, -1, 300.f},
                                          {450.f, 2, 800.f},
                                          {650.f, 1, 800.f},
                                          {150.f, -2, 0.f}}) {
        // The normalized position counts from the end, hence the subtraction: 450 down is 1 - 450
        // / 800 = 0.4375.
        view->SetVerticalNormalizedPosition(1 - from / 800);
        Step();
        ASSERT_NEAR(ColumnOffset(), from, 0.1f);
        // Starting between stops, the nearest one that way counts as the first: from 450, two
        // stops on are 600 and then the end at 800. Moves past either end stop there, as from 150
        // two back to 0.
        view->MoveByStops(stops);
        RunFor(2);
        EXPECT_NEAR(ColumnOffset(), to, 0.1f) << "from " << from << " by " << stops;
    }
}

TEST_F(Controls, PageViewTurnsOnePageAtATime) {
    Show(R"(
  - name: view
    size: 600
    pages: { dots: dots, next: next }
    children: [{ children: [{}, {}, { name: last }] }]
  - { name: dots, children: [{}, {}, {}] }
  - { name: next, anchor: right, size: 100, button: { onClick: { method: Next, target: view } } })");
    // Short and slow, so the page goes back to where it was.
    Drag(At("view"), {-40, 0}, 60);
    EXPECT_EQ(The<PageView>()->Page(), 0);
    Drag(At("view"), {-250, 0});
    // Pressed right after the swipe, without waiting for the glide, and still counts as one more
    // page, which makes 2.
    Tap(At("next"));
    RunFor(2);
    EXPECT_EQ(The<PageView>()->Page(), 2);
    EXPECT_NEAR(At("last")->Position().x, 0, 0.1f);
    // On the last page there is nothing further, so the button is disabled, and the dot of a page
    // not shown is dimmed.
    EXPECT_FALSE(At("next")->GetComponent<Button>()->Interactable());
    EXPECT_LT(At("dots")->Child(0)->GetComponent<CanvasGroup>()->Alpha(), 1);
}

}  // namespace
}  // namespace Vantrel
