#include <QPainter>
#include <thread>

#include "platform/content/catalog.h"
#include "platform/render/art/pictures.h"
#include "platform/render/art/sheet.h"
#include "platform/render/display.h"
#include "platform/render/paint/frame_painter.h"
#include "platform/render/paint/pixels.h"
#include "platform/render/paint/resample.h"
#include "platform/render/register.h"
#include "platform/render/renderer.h"
#include "platform/render/world_renderers.h"
#include "support/engine_test.h"

namespace Vantrel {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

class Sketch final : public Drawable {
public:
    std::function<void(DrawList&)> draw;
    void Draw(DrawList& list) override { draw(list); }
};

/// A square at its node that counts how often it is drawn, and that the list may take again while its node stays put.
class CountedSquare final : public Drawable {
public:
    int drawn = 0;
    void Draw(DrawList& list) override {
        ++drawn;
        list.BeginGroup({.tieBreak = GetNode()->InstanceId()});
        list.Add(nullptr, GetNode()->LocalToWorld(), {-50, -50, 100, 100}, {kGreen});
    }
    [[nodiscard]] bool DrawsAsBefore(uint64_t count) const override { return !GetNode()->PlacedSince(count); }
};

/// One colour with rounded corners: opaque but for the corners.
class RoundedCard final : public Picture {
public:
    explicit RoundedCard(QColor color) : color_(color) {
        naturalSize_ = {100, 140};
        stretches_ = true;
    }
    void Paint(QPainter& painter, Vec2 size, Color /*ink*/) const override {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color_);
        painter.drawRoundedRect(QRectF(0, 0, size.x, size.y), 14, 14);
    }

private:
    QColor color_;
};

/// The picture, or a plain colour, upright over the box, in a frame of that size; a zoomed picture keeps its size in
/// units.
/// The scene's items, drawn into `list` from its start and sorted, as the renderer builds a frame's list.
std::vector<DrawItem> DrawnAnew(DrawList& list) {
    list.Reset();
    Drawable::DrawAll(list);
    list.Sort();
    return list.Items();
}

DrawItem Placed(const SharedPicture& picture, Rect box, QSize frame, Color color = {}, float zoom = 1) {
    DrawItem item{.picture = picture, .size = box.Size() / zoom, .look = {.color = color}};
    const Vec2 corners[4] = {box.Min(), {box.x + box.width, box.y}, box.Max(), {box.x, box.y + box.height}};
    std::copy(std::begin(corners), std::end(corners), item.corners);
    item.clip.box = {0, 0, static_cast<float>(frame.width()), static_cast<float>(frame.height())};
    item.bounds = box;
    return item;
}

class Render : public EngineTest {
protected:
    Render() {
        RegisterRender(Registry::Current());
        Display::SetSize(480, 270);
    }

    static Color At(Vec2 world) { return Renderer::Capture().At(Camera::Main().WorldToScreen(Vec3::From(world)).XY()); }
    static Ref<Node> Square(std::string_view fields, std::string_view position = "[0, 0]") {
        return Build(fmt::format("{{ pos: {}, sprite: {{ sprite: kit/square, size: 200, {} }} }}", position, fields));
    }
    static void Draw(std::function<void(DrawList&)> draw) {
        Node::Create("Sketch")->AddComponent<Sketch>()->draw = std::move(draw);
    }
    static SharedPicture Drawn(std::string_view sheet) {
        return Pictures::Drawn(ReadSheet(Data::Parse(sheet, "sheet")).front().Definition(),
                               [](const Data& key) { return Sprite::Find(key.Text())->Art(); });
    }
    /// A picture turned by 18 degrees over a backdrop that fills the frame, once painted whole.
    static Ref<Node> TurnedOverABackdrop(std::string_view picture) {
        (void)Build("sprite: { sprite: kit/bg_night, size: [2000, 1200], order: -1 }");
        const Ref<Node> turned = Build(picture);
        turned->SetEulerAngles({0, 0, 18});
        EXPECT_EQ(Renderer::PaintFrame(), 480 * 270);
        return turned;
    }
    /// How far the red of a frame painted change by change lies from the same scene painted whole, at worst.
    static float WorstRedAgainstAWholeFrame(const Screenshot& gradual) {
        Display::SetSize(64, 36);
        Renderer::PaintFrame();
        Display::SetSize(480, 270);
        const Screenshot whole = Renderer::Capture();
        float worst = 0;
        for (float y = 0; y < 270; ++y) {
            for (float x = 0; x < 480; ++x) {
                worst = std::max(worst, std::abs(gradual.At({x, y}).r - whole.At({x, y}).r));
            }
        }
        return worst;
    }
};

TEST_F(Render, TheReferenceAreaIsWhollyVisibleAtEveryShape) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2400, 1080}}) {
        Display::SetSize(width, height);
        const Camera& camera = Camera::Main();
        const Vec2 spare = Display::CanvasSize() - Display::kReferenceSize;
        EXPECT_NEAR(std::min(spare.x, spare.y), 0, 0.01);
        const Vec3 corner = camera.WorldToScreen(Vec3::From(Display::CanvasSize() / 2 * camera.CanvasScale()));
        EXPECT_NEAR((corner.XY() - Display::Size()).Length(), 0, 0.01);

        const Matrix tilted = Matrix::Compose({50, 20, 120}, Quaternion::Euler({10, 40, 5}), {2, 2, 0});
        const auto local = camera.ScreenToLocal(camera.WorldToScreen(tilted.Point({30, -70, 0})).XY(), tilted);
        EXPECT_NEAR((local.value() - Vec2{30, -70}).Length(), 0, 0.01);
    }
    EXPECT_NEAR(Camera::Main().FieldOfView(), 60, 0.01);
}

TEST_F(Render, LayerBeatsOrderAndOrderBeatsDepth) {
    Square("color: '#f00'", "[0, 0, -10]");
    Square("color: '#00f'");
    EXPECT_EQ(At({}), kRed);
    Square("color: '#0f0', order: 1", "[0, 0, 50]");
    EXPECT_EQ(At({}), kGreen);
    Square("color: '#00f', order: -5, layer: above_cards", "[0, 0, 90]");
    EXPECT_EQ(At({}), kBlue);
}

TEST_F(Render, AOneSidedSpriteAndABoxShowTheSideThatFacesTheCamera) {
    const Ref<Node> card = Square("color: '#f00', oneSided: true");
    card->SetEulerAngles({0, 60, 0});
    EXPECT_EQ(At({}), kRed);
    card->SetEulerAngles({0, 120, 0});
    EXPECT_NE(At({}), kRed);

    Material material;
    material.sideColor = kBlue;
    material.back = Sprite::Find("kit/circle");
    const Ref<Node> tile = Build("box: { size: 200 }");
    tile->GetComponent<BoxRenderer>()->SetMaterial(&material);
    EXPECT_EQ(At({}), Color::White());
    tile->SetEulerAngles({0, 90, 0});
    EXPECT_EQ(At({}).r, 0);
    EXPECT_GT(At({}).b, 0.5);
}

TEST_F(Render, ClipsHolesAndFillsLimitWhatIsPainted) {
    Draw([](DrawList& list) {
        list.Add(nullptr, {}, {-900, -500, 1800, 1000}, {kBlue});
        list.PushClip({}, {-800, -200, 400, 400});
        list.PushHole({}, {-650, -50, 100, 100}, 20);
        list.Add(nullptr, {}, {-900, -500, 1800, 1000}, {kRed});
        list.PopClip();
        list.PopClip();
        list.Add(nullptr, {}, {-200, -200, 400, 400}, {kGreen}, {FillMethod::Radial, 0.25f});
        list.Add(nullptr, {}, {400, -200, 400, 400}, {kGreen}, {FillMethod::Vertical, 0.5f});
    });
    const std::pair<Vec2, Color> expected[] = {{{-750, 0}, kRed},    {{-600, 0}, kBlue},   {{-750, 300}, kBlue},
                                               {{100, 100}, kGreen}, {{-100, 100}, kBlue}, {{100, -100}, kBlue},
                                               {{600, -99}, kGreen}, {{600, 99}, kBlue}};
    for (const auto& [point, color] : expected) EXPECT_EQ(At(point), color) << point.x << ", " << point.y;
}

TEST_F(Render, OnlyWhatChangedIsPainted) {
    Build("sprite: { sprite: kit/bg_night, size: [2000, 1200], order: -1 }");
    const Ref<Node> square = Square("color: gold");
    EXPECT_EQ(Renderer::PaintFrame(), 480 * 270);
    Node::MarkChanged();
    EXPECT_EQ(Renderer::PaintFrame(), 0);
    square->SetPosition({20, 0, 0});
    const int64_t painted = Renderer::PaintFrame();
    EXPECT_GT(painted, 0);
    EXPECT_LT(painted, 70 * 70);
}

TEST_F(Render, WhatAScreenHidesPaintsNothingAsItMovesAndShowsWhenTheScreenGoes) {
    const Ref<Node> square = Square("color: gold");
    const Ref<Node> screen = Build("sprite: { sprite: kit/bg_night, size: [2000, 1200], order: 1 }");
    EXPECT_EQ(Renderer::PaintFrame(), 480 * 270);
    square->SetPosition({20, 0, 0});
    EXPECT_EQ(Renderer::PaintFrame(), 0);
    EXPECT_EQ(Renderer::PaintFrame(), 0);

    // What was left out of the list while hidden shows once it is put above the screen.
    const Vec2 middle = Camera::Main().WorldToScreen({20, 0, 0}).XY();
    const Color screenColor = Screenshot(Renderer::Frame()).At(middle);
    square->GetComponent<SpriteRenderer>()->SetOrder(2);
    EXPECT_GT(Renderer::PaintFrame(), 0);
    const Screenshot above(Renderer::Frame());
    EXPECT_NE(above.At(middle), screenColor);
    EXPECT_EQ(above.At(middle), Renderer::Capture().At(middle));
    square->GetComponent<SpriteRenderer>()->SetOrder(0);
    EXPECT_GT(Renderer::PaintFrame(), 0);
    square->SetPosition({30, 0, 0});
    EXPECT_EQ(Renderer::PaintFrame(), 0);
    square->SetPosition({20, 0, 0});
    screen->SetActive(false);
    EXPECT_GT(Renderer::PaintFrame(), 0);
    const Screenshot shown(Renderer::Frame());
    EXPECT_EQ(shown.At(middle), Renderer::Capture().At(middle));
    EXPECT_NE(shown.At(middle), shown.At({5, 5}));
}

TEST_F(Render, BelowAScreenThatHidesAllOnlyWhatCanShowBuildsTheListAgain) {
    const Ref<Node> below = Square("color: gold");
    // In the screen's order, so that its depth decides which is in front.
    const Ref<Node> level = Square("color: red, order: 1", "[100, 0]");
    (void)Build("sprite: { sprite: kit/bg_night, size: [2000, 1200], order: 1 }");
    const Ref<Node> above = Node::Create("Above");
    int built = 0;
    above->AddComponent<Sketch>()->draw = [&](DrawList&) { ++built; };
    EXPECT_EQ(Renderer::PaintFrame(), 480 * 270);
    // The first list held everything; the next leaves out what the screen hides.
    Node::MarkRestyled();
    EXPECT_EQ(Renderer::PaintFrame(), 0);
    EXPECT_EQ(built, 2);

    below->SetPosition({20, 0, 0});
    below->SetLocalScale(1.5f);
    EXPECT_EQ(Renderer::PaintFrame(), 0);
    EXPECT_EQ(built, 2);

    // A change that may show anywhere, a drawable that starts, and a move of what is drawn each build it again.
    Node::MarkRestyled();
    EXPECT_EQ(Renderer::PaintFrame(), 0);
    EXPECT_EQ(built, 3);
    (void)Square("color: blue", "[-100, 0]");
    EXPECT_EQ(Renderer::PaintFrame(), 0);
    EXPECT_EQ(built, 4);
    above->SetPosition({1, 0, 0});
    EXPECT_EQ(Renderer::PaintFrame(), 0);
    EXPECT_EQ(built, 5);

    // Moved nearer than the screen, a sprite of its order comes in front of it.
    const Vec2 middle = Camera::Main().WorldToScreen({100, 0, -50}).XY();
    const Color screenColor = Screenshot(Renderer::Frame()).At(middle);
    level->SetPosition({100, 0, -50});
    EXPECT_GT(Renderer::PaintFrame(), 0);
    EXPECT_EQ(built, 6);
    const Screenshot shown(Renderer::Frame());
    EXPECT_NE(shown.At(middle), screenColor);
    EXPECT_EQ(shown.At(middle), Renderer::Capture().At(middle));
}

// What did not change is taken from the list before, and the list is the same as one drawn anew; a change that may
// show anywhere, or a move of the camera, draws everything again.
TEST_F(Render, AListTakesAgainWhatStayedAndEndsAsAListDrawnAnew) {
    const Ref<Node> parent = Node::Create("Parent");
    const Ref<Node> child = Square("color: red", "[-100, 0, 5]");
    child->SetParent(parent);
    const Ref<Node> apart = Square("color: blue", "[100, 0]");
    CountedSquare& still = *Node::Create("Still")->AddComponent<CountedSquare>();
    CountedSquare& moved = *Node::Create("Moved", parent)->AddComponent<CountedSquare>();
    const auto change = [&](std::string_view what) {
        if (what == "a sprite apart moves") apart->SetPosition({120, 30, -20});
        if (what == "the parent moves") parent->SetPosition({0, 40, 0});
        if (what == "the child turns") child->SetEulerAngles({0, 0, 30});
        if (what == "a sprite's colour") apart->GetComponent<SpriteRenderer>()->SetColor(kGreen);
        if (what == "the camera") Camera::Main().position.x += 10;
    };
    DrawList list;
    for (const std::string_view name : {"nothing", "a sprite apart moves", "the parent moves", "the child turns",
                                        "a sprite's colour", "the camera"}) {
        (void)DrawnAnew(list);
        const int stillBefore = still.drawn, movedBefore = moved.drawn;
        change(name);
        const std::vector<DrawItem> taken = DrawnAnew(list);
        const bool anew = name == "a sprite's colour" || name == "the camera";
        EXPECT_EQ(still.drawn - stillBefore, anew ? 1 : 0) << name;
        EXPECT_EQ(moved.drawn - movedBefore, anew || name == "the parent moves" ? 1 : 0) << name;
        DrawList fresh;
        EXPECT_EQ(taken, DrawnAnew(fresh)) << name;
    }
}

TEST_F(Render, AListKeepsTheOrderOfTheListBeforeOnlyWhereItStillHolds) {
    std::vector<Ref<Node>> squares;
    for (int i = 0; i < 5; ++i) squares.push_back(Square("color: red", fmt::format("[{}, 0, {}]", i * 20, i * 10)));
    DrawList list;
    // Far before near; then alike, in the order in which they were drawn; then in order; then each step moves one.
    const std::vector<std::array<float, 5>> depths = {
        {0, 10, 20, 30, 40}, {40, 30, 20, 10, 0}, {40, 30, 20, 10, 0}, {5, 5, 5, 5, 5},    {40, 30, 20, 10, 0},
        {40, 30, 20, 10, 0}, {40, 30, 20, 0, 10}, {40, 30, 20, 0, 10}, {40, 5, 20, 0, 10}, {0, 30, 20, 40, 10}};
    for (size_t step = 0; step < depths.size(); ++step) {
        for (size_t i = 0; i < squares.size(); ++i) squares[i]->SetPosition({i * 20.f, 0, depths[step][i]});
        const std::vector<DrawItem> items = DrawnAnew(list);
        DrawList fresh;
        EXPECT_EQ(items, DrawnAnew(fresh)) << "step " << step;
    }
}

TEST_F(Render, PaintingChangesOnlyEndsInTheSamePictureAsPaintingEverything) {
    std::vector<Ref<Node>> nodes;
    for (int i = 0; i < 12; ++i) nodes.push_back(Build(i % 3 ? "sprite: kit/button_main" : "worldText: Rummy"));
    for (int step = 0; step < 150; ++step) {
        Node& node = *nodes[step * 7 % nodes.size()];
        node.SetPosition({std::sin(step * 1.3f) * 500, std::cos(step * 0.7f) * 300, std::sin(step * 2.f) * 90});
        node.SetEulerAngles({0, 0, step % 4 ? 0.f : step});
        node.SetActive(step % 5 != 0);
        Renderer::PaintFrame();
    }
    const Screenshot gradual = Renderer::Capture();
    EXPECT_LT(WorstRedAgainstAWholeFrame(gradual), 0.05);
}

TEST_F(Render, ALargeChangeThatReachesBeyondTheFrameIsPaintedInBandsAsAWholeFrameWouldBe) {
    const Ref<Node> backdrop = Build("sprite: { sprite: kit/bg_night, size: [2000, 1200], order: -1 }");
    const Ref<Node> square = Square("color: gold");
    for (int step = 0; step < 12; ++step) {
        backdrop->SetPosition({step * 37.f - 200, step * 23.f - 120, 0});
        square->SetPosition({step * 60.f - 300, 0, 0});
        backdrop->SetActive(step % 5 != 4);
        EXPECT_GT(Renderer::PaintFrame(), 0) << step;
        const Screenshot gradual(Renderer::Frame()), whole = Renderer::Capture();
        float worst = 0;
        for (float y = 0; y < 270; y += 3) {
            for (float x = 0; x < 480; x += 3)
                worst = std::max(worst, std::abs(gradual.At({x, y}).r - whole.At({x, y}).r));
        }
        EXPECT_LT(worst, 0.02) << step;
    }
}

// With a budget too short for any one picture, each frame readies one new picture: the frame before stays as it was
// until the last is ready, and then the frame is painted whole, as it would have been at once. Pictures that keep
// coming hold it back no more than a few frames.
TEST_F(Render, NewPicturesAreReadiedInSlicesWhileTheFrameBeforeStays) {
    constexpr double kNoTime = 1e-9;
    Square("color: gold");
    EXPECT_EQ(Renderer::PaintFrame(kNoTime), 480 * 270);
    const QImage before = Renderer::Frame().copy();
    for (int i = 0; i < 4; ++i)
        Build(fmt::format("{{ pos: [{}, {}, 0], worldText: Rummy {} }}", i * 90 - 150, i * 40 - 60, i));
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Renderer::PaintFrame(kNoTime), 0) << frame;
        EXPECT_EQ(Renderer::Frame(), before) << frame;
    }
    EXPECT_GT(Renderer::PaintFrame(kNoTime), 0);
    EXPECT_EQ(Renderer::PaintFrame(kNoTime), 0);
    const Screenshot sliced(Renderer::Frame().copy());
    EXPECT_NE(Renderer::Frame(), before);
    EXPECT_LT(WorstRedAgainstAWholeFrame(sliced), 0.02);

    for (int i = 0; i < 20; ++i) Build(fmt::format("{{ pos: [{}, 100, 0], worldText: Gin {} }}", i * 20 - 200, i));
    int held = 0;
    while (Renderer::PaintFrame(kNoTime) == 0 && held < 20) ++held;
    EXPECT_GT(held, 0);
    EXPECT_LT(held, 20);
}

// Many new pixels are made on the painting threads while the frame before stays on screen, and the frame is painted
// once they are made, as it would have been at once.
TEST_F(Render, LargeNewPicturesAreMadeBehindTheFramesWhileTheFrameBeforeStays) {
    constexpr double kHalfAFrame = 0.008;
    Square("color: gold");
    EXPECT_EQ(Renderer::PaintFrame(kHalfAFrame), 480 * 270);
    const QImage before = Renderer::Frame().copy();
    Build("sprite: { sprite: kit/bg_night, size: [2000, 1200], order: -1 }");
    EXPECT_EQ(Renderer::PaintFrame(kHalfAFrame), 0);
    EXPECT_EQ(Renderer::Frame(), before);
    int held = 1;
    while (Renderer::PaintFrame(kHalfAFrame) == 0 && held < 20) {
        EXPECT_EQ(Renderer::Frame(), before);
        ++held;
    }
    EXPECT_LT(held, 20);
    EXPECT_LT(WorstRedAgainstAWholeFrame(Screenshot(Renderer::Frame().copy())), 0.02);
}

TEST_F(Render, ATurnedPictureThatSlidesIsPaintedUprightOnWholePixelsAndMadeSharpOnceItRests) {
    const Ref<Node> bar = TurnedOverABackdrop("{ sprite: { sprite: kit/square, size: 200, color: gold } }");
    // A new pose in every other frame, as a loop shows them: the frames between paint nothing.
    for (int step = 1; step <= 6; ++step) {
        bar->SetPosition({step * 13.3f, step * 2.7f, 0});
        EXPECT_GT(Renderer::PaintFrame(), 0) << step;
        EXPECT_EQ(Renderer::PaintFrame(), 0) << step;
    }
    const Screenshot moving(Renderer::Frame());
    EXPECT_EQ(Renderer::PaintFrame(), 0);
    EXPECT_GT(Renderer::PaintFrame(), 0);
    EXPECT_EQ(Renderer::PaintFrame(), 0);
    const Screenshot rested(Renderer::Frame()), whole = Renderer::Capture();
    float worstRested = 0, worstMoving = 0;
    int differing = 0;
    for (float y = 0; y < 270; ++y) {
        for (float x = 0; x < 480; ++x) {
            worstRested = std::max(worstRested, std::abs(rested.At({x, y}).r - whole.At({x, y}).r));
            const float off = std::abs(moving.At({x, y}).r - whole.At({x, y}).r);
            worstMoving = std::max(worstMoving, off);
            differing += off > 0.01f ? 1 : 0;
        }
    }
    EXPECT_LT(worstRested, 0.02);
    // Put off by less than half a pixel, an edge's pixels change by less than half the contrast across it.
    EXPECT_GT(differing, 0);
    EXPECT_LT(worstMoving, 0.6);
}

TEST_F(Render, WhereATallTurnedPictureWasAndIsIsPaintedAgainAsItSlides) {
    const Ref<Node> band = TurnedOverABackdrop("{ sprite: { sprite: kit/square, size: [60, 700], color: gold } }");
    for (int step = 1; step <= 8; ++step) {
        band->SetPosition({step * 23.f - 90, 0, 0});
        const int64_t painted = Renderer::PaintFrame();
        EXPECT_GT(painted, 0) << step;
        // The rows that the band crosses, not its bounds, which hold twice as much.
        EXPECT_LT(painted, 10'000) << step;
    }
    for (size_t frame = 0; frame < FramePainter::kRestingFrames; ++frame) Renderer::PaintFrame();
    const Screenshot gradual(Renderer::Frame());
    EXPECT_LT(WorstRedAgainstAWholeFrame(gradual), 0.02);
}

// What lies below the opaque middle of a large picture is left out, or, being resampled, clipped away: the frame is
// the one that painting everything below and then the picture over it gives, copied or resampled from the raster of
// the frame before, as it grows over what it covered.
TEST_F(Render, WhatALargeOpaquePictureHidesIsLeftOutAndTheFrameIsTheSame) {
    const QSize size(320, 240);
    const auto red = std::make_shared<RoundedCard>(QColor(220, 30, 40));
    const auto green = std::make_shared<RoundedCard>(QColor(20, 200, 90, 160));
    const auto blue = std::make_shared<RoundedCard>(QColor(30, 60, 230));
    const auto below = [&](float zoom) {
        return std::vector<DrawItem>{
            Placed(nullptr, {0, 0, 320, 240}, size, Color::Bytes(12, 20, 48)),
            // Wholly under the middle, across an edge, and in a rounded corner.
            Placed(blue, {100, 60, 60, 80}, size),
            Placed(green, {40, 100, 80, 60}, size),
            Placed(blue, {52, 10, 40 * zoom, 50 * zoom}, size, {}, zoom),
        };
    };
    const Rect before{60, 20, 150, 200}, after{55, 15, 165, 220};
    for (const bool resampled : {false, true}) {
        FramePainter painter, reference;
        std::vector<DrawItem> list = below(1);
        (void)reference.Paint(list, size, true);
        list.push_back(Placed(red, before, size));
        (void)painter.Paint(list, size, true);
        if (resampled) {
            list = below(1.1f);
            (void)reference.Paint(list, size, false);
            list.push_back(Placed(red, after, size, {}, 1.1f));
            (void)painter.Paint(list, size, false);
        }
        QImage expected = reference.Frame().copy();
        const QImage card = Pixels::Rasterise(*red, before.Size(), QSize(150, 200), {0, 0});
        const Rect at = resampled ? after : before;
        const QTransform placement = QTransform::fromScale(1.0 / before.width, 1.0 / before.height) *
                                     QTransform(at.width, 0, 0, at.height, at.x, at.y);
        if (resampled) {
            // Resampled, the red card is drawn from its raster of the frame before, with its edges on whole pixels.
            ASSERT_TRUE(Pixels::ScaleOver(expected, 0, card, placement, QRegion(expected.rect()), 1));
        } else {
            QPainter over(&expected);
            over.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
            over.setTransform(placement);
            over.drawImage(0, 0, card);
        }
        EXPECT_EQ(painter.Frame(), expected) << resampled;
    }
}

// In a window, a picture zoomed to new sizes is painted from the raster of the nearest while the new one is made on
// the painting threads, and is made sharp once it rests.
TEST_F(Render, AZoomInAWindowEndsSharp) {
    constexpr double kHalfAFrame = 0.008;
    const Ref<Node> square = Square("color: gold");
    (void)Build("sprite: { sprite: kit/bg_night, size: [2000, 1200], order: -1 }");
    square->SetLocalScale(0.2f);
    for (int frame = 0; frame < 20 && Renderer::PaintFrame(kHalfAFrame) == 0; ++frame) {
    }
    for (int step = 1; step <= 8; ++step) {
        square->SetLocalScale(0.2f + 0.1f * step);
        (void)Renderer::PaintFrame(kHalfAFrame);
    }
    for (int frame = 0; frame < 40; ++frame) {
        (void)Renderer::PaintFrame(kHalfAFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_LT(WorstRedAgainstAWholeFrame(Screenshot(Renderer::Frame().copy())), 0.02);
}

TEST_F(Render, SlicedArtKeepsItsBorders) {
    Draw([art = Drawn("a: { slice: 40, layers: [{ rect: 0, fill: '#f00' }, { rect: 0, inset: 32, fill: '#00f' }] }")](
             DrawList& list) {
        list.Add(art, {}, {-800, -400, 1600, 800});
    });
    EXPECT_EQ(At({-785, 0}), kRed);
    EXPECT_EQ(At({-750, 0}), kBlue);
    EXPECT_EQ(At({0, 350}), kBlue);
}

TEST_F(Render, VariantTablesMultiply) {
    const auto sprites = ReadSheet(Data::Parse("f$: { variants: [{ A: , B: }, { 1: , 2: }], x: $variant! }", "sheet"));
    ASSERT_EQ(sprites.size(), 4);
    EXPECT_EQ(sprites[2].name, "fB1");
    EXPECT_EQ(sprites[2].Definition()["x"].Text(), "B1!");
}

TEST_F(Render, MistakesInArtAreRefused) {
    for (const char* layer : {"{ rect: 4, colour: red }", "{ fill: red }", "{ rect: $nope }", "{ path: 'M1' }",
                              "{ path: '1 2' }", "{ rect: 1, fill: [] }", "{ rect: 1, inset: [1, 2, 3] }"}) {
        EXPECT_THROW(Drawn(fmt::format("a: {{ layers: [{}] }}", layer)), ContentError) << layer;
    }
}

TEST_F(Render, OnlyRealPicturesDecode) {
    const Ref<Sprite> photo = Sprite::FromBytes(Renderer::Capture().Encode(ImageFormat::Jpeg));
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->Size(), Display::Size());
    EXPECT_FALSE(Sprite::FromBytes(""));
    EXPECT_FALSE(Sprite::FromBytes("<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>"));
    Display::SetSize(5000, 2);
    EXPECT_FALSE(Sprite::FromBytes(Renderer::Capture().Encode(ImageFormat::Png)));
}

// As the window decodes: off the main thread, each picture handed over in a later frame, in the order asked, with the
// pixels that decoding at once gives; a picture whose owner is gone by then is dropped.
TEST_F(Render, PicturesDecodedAsideAreThoseDecodedAtOnce) {
    (void)Square("color: '#39e'");
    const std::string png = Renderer::Capture().Encode(ImageFormat::Png);
    const Ref<Sprite> atOnce = Sprite::FromBytes(png);
    ASSERT_TRUE(atOnce);
    Sprite::DecodeAside(true);
    std::vector<Ref<Sprite>> handed;
    const auto keep = [&](const Ref<Sprite>& sprite) { handed.push_back(sprite); };
    Sprite::Decode(&scope, png, keep);
    {
        const Scope gone;
        Sprite::Decode(&gone, png, keep);
    }
    Sprite::Decode(&scope, "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>", keep);
    Sprite::Decode(&scope, png, keep);
    EXPECT_TRUE(handed.empty());
    ASSERT_TRUE(RunLiveUntil([&] { return handed.size() == 3; }, 20));
    Step(2);
    ASSERT_EQ(handed.size(), 3);
    EXPECT_FALSE(handed[1]);
    const auto pixels = [](const Ref<Sprite>& sprite) {
        return Pixels::Rasterise(*sprite->Art(), sprite->Size(), QSizeF(sprite->Size().x, sprite->Size().y).toSize(),
                                 {0, 0});
    };
    for (const size_t i : {0, 2}) {
        ASSERT_TRUE(handed[i]) << i;
        EXPECT_EQ(handed[i]->Size(), atOnce->Size());
        EXPECT_EQ(pixels(handed[i]), pixels(atOnce)) << i;
    }
}

TEST_F(Render, TextWrapsInScriptsWithoutSpaces) {
    for (const char* text : {"Play a run of three cards to open", "打出一组三张以上的同花顺子才能开始出牌",
                             "ลงไพ่เรียงอย่างน้อยสามใบเพื่อเปิดเกมของคุณ"}) {
        const auto layout = TextLayout::Make(text, {}, {240, 0});
        EXPECT_LE(layout->ContentSize().x, 241) << text;
        EXPECT_GE(layout->ContentSize().y, 90) << text;
        EXPECT_FALSE(TextLayout::Make(text, {}, TextLayout::Measure(text, {}))->Overflows()) << text;
    }
    EXPECT_EQ(Logged("no font"), 0);
    (void)TextLayout::Make("\U0010FFF0", {}, {});
    EXPECT_EQ(Logged("no font"), 1);
}

// In a box that would leave the last word alone on the last line, Thai and Chinese take another word down with it;
// English, whose words are spaced, keeps its lines.
TEST_F(Render, AThaiWordOrAChineseCharacterIsNeverAloneOnTheLastLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"你的第一组牌必须是顺子：三张或以上同花色的连续", "牌。"},
        {"คำใบ้จะมาเมื่อถึงตาของ", "คุณ"},
    };
    for (const auto& [before, last] : cases) {
        const std::string text = before + last;
        const float width = TextLayout::Measure(before, {}).x + 2;
        const auto layout = TextLayout::Make(text, {}, {width, 0});
        EXPECT_EQ(layout->ContentSize().y, TextLayout::Measure(before, {}).y * 2) << "no line more: " << text;
        // The caret before the last word and the one before the letter ahead of it (three bytes) share a line.
        EXPECT_EQ(layout->CaretRect(before.size()).y, layout->CaretRect(before.size() - 3).y) << text;
    }
    const auto english =
        TextLayout::Make("Hints come on your turn", {}, {TextLayout::Measure("Hints come on your ", {}).x + 2, 0});
    EXPECT_NE(english->CaretRect(0).y, english->CaretRect(std::string_view("Hints come on your ").size()).y);
}

TEST_F(Render, TextShrinksThenIsCutOrReported) {
    const Vec2 box = TextLayout::Measure("Leaderboard", {}).Times({0.8f, 1});
    EXPECT_FALSE(TextLayout::Make("Leaderboard", {.minSize = 24}, box)->Overflows());
    EXPECT_LE(TextLayout::Make("Leaderboard", {.overflow = TextOverflow::Ellipsis}, box)->ContentSize().y, box.y);
    TextLayout::Make("Leaderboard", {}, box)->ReportOverflow("[Title]");
    EXPECT_EQ(Logged("[Title]"), 1);
}

TEST_F(Render, TagsAreReadAndCaretsFallBetweenLetters) {
    EXPECT_EQ(TextLayout::Plain("<color=gold>a</color> <b>1</b> < 2 <x>"), "a 1 < 2 <x>");
    const auto layout = TextLayout::Make("a中b", {.align = TextAlign::Left}, {400, 60});
    for (const size_t index : {0, 1, 4, 5}) EXPECT_EQ(layout->IndexAt(layout->CaretRect(index).Center()), index);
    EXPECT_EQ(TextLayout::Make("", {}, {400, 60})->CaretRect(0).x, 200);
}

}  // namespace
}  // namespace Vantrel
