// Canvases, drawing order, and rows, columns and grids.
#include "platform/render/display.h"
#include "platform/render/renderer.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/text.h"
#include "support/widgets/widget_test.h"

namespace Vantrel {
namespace {

using Layout = WidgetTest;

/// "left,top,width,height" of each active child, from the parent's top left corner.
std::string Places(const Ref<Node>& parent) {
    // Inactive children are left out of the text entirely, so an expected string also shows that
    // they take up no room.
    std::string places;
    for (const Ref<Node>& child : parent->Children()) {
        if (!child->ActiveSelf()) continue;
        const Vec2 at = child->LocalPosition().XY();
        // Local y grows upwards while the text counts down from the top, so the child's highest
        // edge is taken from the parent's. With centred pivots, a child 40 high at y 0 in a parent
        // 100 high gives 50 - 0 - 20 = 30. Rounding keeps float noise out of the comparison.
        places += fmt::format("{}{},{},{},{}", places.empty() ? "" : " ",
                              std::lround(at.x + child->LocalRect().x - parent->LocalRect().x),
                              std::lround(parent->LocalRect().Max().y - at.y - child->LocalRect().Max().y),
                              std::lround(child->Size().x), std::lround(child->Size().y));
    }
    return places;
}

TEST_F(Layout, RootCanvasFillsEveryDisplay) {
    const Ref<Node> root = Build("{ canvas: {}, pivot: [0, 1] }");
    // The sizes have the shapes 16:9, 4:3 and 20:9, so a canvas that fits just one aspect ratio
    // fails. The pivot in a corner also makes a wrong pivot offset show.
    for (const Vec2 size : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2400, 1080}}) {
        Display::SetSize(size.x, size.y);
        Step();
        // Corner 0 has to land on the screen's origin and corner 2, diagonally opposite, on its
        // full size, each within a tenth of a pixel.
        EXPECT_LT(Camera::Main().WorldToScreen(root->WorldCorners()[0]).XY().Length(), 0.1f);
        EXPECT_LT((Camera::Main().WorldToScreen(root->WorldCorners()[2]).XY() - size).Length(), 0.1f);
    }
}

TEST_F(Layout, CanvasMovedUnderAnotherGetsItsOwnSizeBack) {
    const Ref<Node> inner = Build("{ canvas: {}, size: [300, 80] }");
    // Under another canvas, the inner one goes by its written 300 by 80 at scale 1. It names no
    // order of its own, so it takes the 7 from above.
    inner->SetParent(Build("canvas: 7"), KeepWorld::No);
    Step();
    EXPECT_EQ(inner->Size(), (Vec2{300, 80}));
    EXPECT_EQ(inner->LocalScale(), Vec3::All(1));
    EXPECT_EQ(inner->GetComponent<Canvas>()->SortingOrder(), 7);
}

TEST_F(Layout, PictureAndPointerAgreeOnWhatIsOnTop) {
    const Ref<Node> first = Build(R"(
canvas: 5
children:
  - { name: raised, size: 100, canvas: 9, image: { color: "#ff0000" } }
  - { size: 100, image: { color: "#00ff00" } })");
    const Ref<Node> second = Build("{ canvas: 5, group: 0.5, children: [{ size: 100, image: { color: '#0000ff' } }] }");
    Step();
    std::vector<Color> colors;
    for (const DrawItem& item : Drawn()) colors.push_back(item.look.color);
    // The list runs from back to front. Green and blue share order 5, so the canvas built first is
    // drawn first; red comes last through its own order 9, although it is the first child. The
    // group's 0.5 arrives as blue's alpha.
    EXPECT_EQ(colors, (std::vector<Color>{{0, 1, 0, 1}, {0, 0, 1, 0.5f}, {1, 0, 0, 1}}));
    EXPECT_EQ(Pointer::HitAt({960, 540}).node, first->Find("raised"));
    // No step follows, so the hit test has to notice the change by itself. Blue wins over green
    // because it is drawn later at the same order.
    first->Find("raised")->SetActive(false);
    EXPECT_EQ(Pointer::HitAt({960, 540}).node, second->Child(0));
}

TEST_F(Layout, WhatAScreenHidesShowsWhenAnInnerCanvasRisesAboveIt) {
    const Ref<Node> below =
        Build("{ canvas: 1, children: [{ name: inner, size: 200, canvas: {}, image: { color: '#ff0000' } }] }");
    const Ref<Node> screen = Build("{ canvas: 5, children: [{ anchor: fill, image: { color: '#0000ff' } }] }");
    Step();
    const Vec2 middle{960, 540};
    // Paints without a step, so each check sees the effect of the one change made just before it.
    const auto shown = [&] {
        Renderer::PaintFrame();
        return Screenshot(Renderer::Frame()).At(middle);
    };
    EXPECT_EQ(shown(), (Color{0, 0, 1}));
    const Ref<Node> inner = below->Find("inner");
    // The picture is 200 wide and still covers the middle after moving by 10, so the order alone
    // decides the colour: 1 from its parent canvas against the screen's 5.
    inner->SetAnchoredPosition({10, 0});
    EXPECT_EQ(shown(), (Color{0, 0, 1}));
    inner->GetComponent<Canvas>()->SetSortingOrder(9);
    EXPECT_EQ(shown(), (Color{1, 0, 0}));
    // Order 2 is below 5 again, so the picture is hidden until the screen itself goes away.
    inner->GetComponent<Canvas>()->SetSortingOrder(2);
    EXPECT_EQ(shown(), (Color{0, 0, 1}));
    screen->SetActive(false);
    EXPECT_EQ(shown(), (Color{1, 0, 0}));
}

// In the column case the padding leaves 200 - 2 * 10 = 180 of width, and the height grows to 20 +
// 30 + 5 + 8 + 20 = 83, which the ignored child fills without being counted. The grid fits two
// cells, 100 + 10 + 100 = 210, and centres them in 250, which leaves 20 on the left.
TEST_F(Layout, GroupsPlaceTheirChildren) {
    // In the first row, 40 + 10 + 50 = 100 is centred in 300 and starts at 100; the inactive child
    // adds neither width nor spacing. Stretch puts the spare 300 - 80 = 220 between the children,
    // so the second starts at 260. With cells, the 340 - 40 = 300 left over is split two to one,
    // into 200 and 100.
    const std::pair<const char*, const char*> cases[] = {
        {"{ size: [300, 100], row: 10, children: [{ size: 40 }, { size: 9, active: false }, { size: [50, 20] }] }",
         "100,30,40,40 150,40,50,20"},
        {"{ size: [300, 100], row: { align: end, cross: start, reverse: true }, children: [{ size: 40 }, { size: 60 }] "
         "}",
         "260,0,40,40 200,0,60,60"},
        {"{ size: [300, 40], row: { align: stretch }, children: [{ size: 40 }, { size: 40 }] }",
         "0,0,40,40 260,0,40,40"},
        {"{ size: [340, 40], row: {}, children: [{ size: 40 }, { size: 40, cell: 2 }, { anchor: fill }] }",
         "0,0,40,40 40,0,200,40 240,0,100,40"},
        {"{ size: [200, 0], column: { spacing: 5, padding: [10, 20] }, children: [{ anchor: fill_x, size: [0, 30] },"
         "  { row: 4, children: [{ size: 8 }, { size: 8 }] }, { anchor: fill, cell: { ignore: true } }] }",
         "10,20,180,30 90,55,20,8 0,0,200,83"},
        {"{ size: [250, 0], grid: { cell: [100, 50], spacing: 10 }, children: [{}, {}, {}] }",
         "20,0,100,50 130,0,100,50 20,60,100,50"},
    };
    for (const auto& [layout, expected] : cases) {
        const Ref<Node> group = Build(layout);
        Step();
        EXPECT_EQ(Places(group), expected) << layout;
    }
}

TEST_F(Layout, TextsGrowAndGiveWay) {
    const Ref<Node> column = Build(R"(
size: [400, 0]
column: {}
children:
  - { name: row, row: 10, children: [{ size: 50 }, { name: label, text: Hi }] })");
    const Ref<Node> label = column->FindDescendant("label");
    Step();
    const Vec2 oneWord = label->Size();
    EXPECT_GT(oneWord.x, 10);
    // The row wraps its content: the 50 wide child, the spacing of 10 and the word.
    EXPECT_FLOAT_EQ(column->Find("row")->Size().x, oneWord.x + 60);

    label->GetComponent<Text>()->SetText("A translation that is far too long for one line of this row");
    // The sizes are read without a step, so rebuilding from the label has to reach the row and the
    // column above it as well.
    Arranger::RebuildNow(label);
    // The column's 400 less the 50 wide child and the spacing of 10 leaves 340. The text then
    // wraps and pushes the height up through the row to the column.
    EXPECT_NEAR(label->Size().x, 340, 0.1f);
    EXPECT_GT(label->Size().y, 2 * oneWord.y);
    EXPECT_FLOAT_EQ(column->Size().y, label->Size().y);
    EXPECT_FALSE(label->GetComponent<Text>()->Shaped()->Overflows());
}

TEST_F(Layout, AStillScreenStaysStillAndAMovedChildIsLeftAlone) {
    const Ref<Node> root = Build(R"(
canvas: {}
children:
  - anchor: [0.13, 0.1, 0.77, 0.9]
    scroll: vertical
    children:
      - name: list
        anchor: fill_top
        column: { spacing: 3.3, cross: stretch }
        children: [{ text: One }, { row: {}, children: [{ text: Two, cell: 1 }, { text: Three, cell: 2 }] }]
  - { anchor: [0.1, 0, 0.83, 0.1], pages: {}, children: [{ children: [{}, {}, {}] }] })");
    // The uneven size, the fractional anchors and the spacing of 3.3 give sizes that are not whole
    // numbers. A layout that kept correcting its own rounding would go on raising the change
    // count.
    Display::SetSize(1111, 777);
    Step(3);
    const Ref<Node> first = root->FindDescendant("list")->Child(0);
    first->SetAnchoredPosition({77, 0});
    // The move is itself a change, so it gets two steps to settle before the count is taken.
    Step(2);
    const uint64_t changes = Node::ChangeCount();
    Step(10);
    EXPECT_EQ(Node::ChangeCount(), changes);
    EXPECT_EQ(first->AnchoredPosition().x, 77);
}

TEST_F(Layout, TurningScalingAndTintingArrangeNothingAndAResizeStillDoes) {
    const Ref<Node> row = Build("{ size: [300, 100], row: 10, children: [{ size: 40, image: {} }, { size: 40 }] }");
    Step();
    const Ref<Node> first = row->Child(0), second = row->Child(1);
    const std::string places = Places(row);
    const float secondX = second->LocalPosition().x;
    // Taken after the first step, so that the initial arrangement is not counted.
    const uint64_t arranged = Node::ArrangementCount();
    first->SetLocalScale(Vec3::All(2));
    first->SetLocalEulerAngles({0, 0, 30});
    first->GetComponent<Image>()->SetColor({1, 0, 0});
    Step(2);
    EXPECT_EQ(Node::ArrangementCount(), arranged);
    EXPECT_EQ(Places(row), places);
    // The size does matter to the row: its content grows from 40 + 10 + 40 = 90 to 110, and half
    // of the extra 20 moves the second child by 10.
    first->SetSize({60, 40});
    Step();
    // The row stays centred: half of the new width pushes the second child on.
    EXPECT_NEAR(second->LocalPosition().x, secondX + 10, 0.01f);
}

}  // namespace
}  // namespace Vantrel
