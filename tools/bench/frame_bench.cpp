// The fullest table that a match can show, with a move in flight: the cost of a frame in the renderer, against bare
// loops of the painter that draw the same pictures at the same places, over the whole frame or only where it changed.
#include <benchmark/benchmark.h>

#include <QPainter>
#include <QTransform>
#include <map>
#include <set>

#include "app/registration.h"
#include "frames.h"
#include "match/match_action.h"
#include "match/match_controller.h"
#include "match/rules/card_notation.h"
#include "match/seat.h"
#include "platform/base/loop.h"
#include "platform/base/random.h"
#include "platform/base/time.h"
#include "platform/content/catalog.h"
#include "platform/content/engine.h"
#include "platform/render/display.h"
#include "platform/render/paint/pixels.h"
#include "platform/render/paint/qt_convert.h"
#include "platform/render/renderer.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/match/hud/match_overlay_screen_controller.h"
#include "ui/match/table/card_rows_controller.h"
#include "ui/match/table/card_system.h"
#include "ui/match/table/meld_screen.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kMelds = 28;
constexpr int kWholeBareFrames = 300;
constexpr std::string_view kHand = "2C 7C TC QC 4D 5D AD 2H 8H 9H QH 2S 4S 5S AS * 3D 9C KS 6H";

/// Runs of three to five in turn of the four suits, as many as the grid holds.
MeldList FullTable() {
    MeldList melds;
    for (int i = 0; i < kMelds; ++i) {
        const char suit = "DCHS"[i % 4];
        const int low = 2 + (i / 4) % 7;
        std::string words;
        for (int rank = low; rank < low + 3 + i % 3; ++rank)
            words += fmt::format("{}{} ", "23456789TJQKA"[rank - 2], suit);
        melds.push_back(MeldController::Create(i, ParseCards(words), MeldKind::RUN));
    }
    return melds;
}

/// The table and its screens as a match shows them: the felt, the grid of melds, the hand, the badges and buttons.
class FullTableScene {
public:
    FullTableScene(int width, int height) {
        Time::SetUnixMilliseconds(Bench::kFirstDate);
        Random::Shared() = Random(1);
        RegisterEverything(Registry::Current());
        // Every sprite and template library, as the start-up registers them.
        for (const std::string& library : Catalog::KeysWithLabel("libraries")) (void)Catalog::Get<Asset>(library);
        Localizable::RegisterAllLocalizables();
        Localizable::SetLanguage(Localizables::kEnglish);
        Display::SetSize(width, height);
        Bench::Build("{ name: Table Top, use: table/felt }");
        Steps(2);
        bool ready = false;
        (void)CardSystem::Create("Card Sprites Classical", [&] { ready = true; });
        Bench::StepUntil([&] { return ready; });
        Bench::Build("{ name: Match Screen, MatchUIController: {} }");

        SeatList seats{PlayerController::Create(0, ParseCards(kHand), false, true)};
        for (int seat = 1; seat < 4; ++seat) seats.push_back(PlayerController::Create(seat, {}, false, true));
        melds_ = FullTable();
        (void)MatchController::Create(seats, melds_, seats.front());
        MeldScreenController::Open();
        MatchOverlayScreenController::Open();
        Bench::StepUntil([] { return MeldScreenController::Current && MeldScreenController::Current->Started(); });
        Steps(3);
        MeldScreenController::Current->RepopulatePlayerHands();
        CardRowsController::instance->RepopulateMelds(melds_);
        // The hand is dealt and sorted, and the grid has zoomed out to hold every meld.
        for (double end = Time::Now() + 4; Time::Now() < end;) Frame();
    }

    /// Sends the next opponent's meld flying into its row, unless a flight is still under way.
    void KeepAMoveInFlight() {
        if (flight_.Running()) return;
        const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
        const MeldPtr& meld = melds_[next_ % melds_.size()];
        auto action = std::make_shared<MatchActionController>();
        action->Player = match->FindPlayerControllerBySeatId(1 + next_ % 3);
        action->Cards = meld->Cards;
        action->MeldIndex = meld->Index;
        ++next_;
        MeldScreenController& screen = *MeldScreenController::Current;
        flight_ = screen.StartRoutine(screen.AnimateCardsToMeld(action));
    }

    static void Frame() {
        Loop::Step(kFrameSeconds);
        Renderer::PaintFrame();
    }

private:
    static void Steps(int frames) {
        while (frames-- > 0) Frame();
    }

    MeldList melds_;
    RoutineHandle flight_;
    size_t next_ = 0;
};

/// The pictures of a draw list, rasterised beforehand, and a painter that draws nothing but them.
class BarePainter {
public:
    /// How a picture whose size changes from frame to frame is drawn.
    enum class Zooming {
        /// From a raster of the exact size of each frame, made beforehand.
        Exact,
        /// From one raster made once at the picture's own size at the display's scale, scaled and filtered into
        /// place, as a program that has no raster of every size to come draws it.
        Scaled,
    };

    /// Makes the images for every item that it has not seen yet.
    void Prepare(const std::vector<DrawItem>& items) {
        places_.clear();
        std::set<std::tuple<const Picture*, int, int>> sizes;
        for (const DrawItem& item : items) {
            const QPolygonF quad{
                {ToQt(item.corners[0]), ToQt(item.corners[1]), ToQt(item.corners[2]), ToQt(item.corners[3])}};
            Place place{.opacity = Clamp01(item.look.color.a), .color = ToQt(Pixels::Tinted(item.look))};
            const Vec2 side = item.corners[1] - item.corners[0], up = item.corners[3] - item.corners[0];
            place.pixels = QSizeF(side.Length(), up.Length()).toSize().expandedTo({1, 1});
            const bool upright = std::abs(side.y) < 0.05f && std::abs(up.x) < 0.05f && side.x > 0 && up.y > 0;
            if (upright) {
                // Upright pictures go onto whole pixels, where the painter copies them without filtering.
                place.transform =
                    QTransform::fromTranslate(std::round(item.corners[0].x), std::round(item.corners[0].y));
            } else {
                QTransform square;
                if (!QTransform::squareToQuad(quad, square)) continue;
                place.transform =
                    QTransform::fromScale(1.0 / place.pixels.width(), 1.0 / place.pixels.height()) * square;
            }
            place.bounds = ToQt(item.bounds).toAlignedRect();
            if (item.picture) {
                place.image = &ImageOf(item, place.pixels);
                const auto size = std::tuple(item.picture.get(), place.pixels.width(), place.pixels.height());
                sizes.insert(size);
                sizes.insert({item.picture.get(), 0, 0});
                // A picture that was not at this size in the list before is being zoomed.
                if (lastSizes_.contains({item.picture.get(), 0, 0}) && !lastSizes_.contains(size)) {
                    const Vec2 own = item.size * Display::Scale();
                    const QSize natural = QSizeF(own.x, own.y).toSize().expandedTo({1, 1});
                    QTransform square;
                    if (QTransform::squareToQuad(quad, square)) {
                        place.scaledImage = &ImageOf(item, natural);
                        place.scaledTransform =
                            QTransform::fromScale(1.0 / natural.width(), 1.0 / natural.height()) * square;
                    }
                }
            }
            places_.push_back(place);
        }
        lastSizes_ = std::move(sizes);
    }

    /// Draws the prepared pictures onto the whole frame, back to front.
    void Paint() {
        QPainter painter(&Frame());
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.fillRect(frame_.rect(), Qt::black);
        for (const Place& place : places_) Draw(painter, place);
    }

    /// Draws only the prepared pictures that touch the region, clipped to it, back to front.
    void PaintOnly(const QRegion& region, Zooming zooming) {
        if (region.isEmpty()) return;
        QPainter painter(&Frame());
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setClipRegion(region);
        painter.fillRect(region.boundingRect(), Qt::black);
        for (const Place& place : places_) {
            if (!region.intersects(place.bounds)) continue;
            if (zooming == Zooming::Scaled && place.scaledImage) {
                painter.setTransform(place.scaledTransform);
                painter.setOpacity(place.opacity);
                painter.drawImage(QPoint(0, 0), *place.scaledImage);
            } else {
                Draw(painter, place);
            }
        }
    }

    [[nodiscard]] size_t Pictures() const { return places_.size(); }
    /// How many of the prepared pictures have changed their size since the list before.
    [[nodiscard]] size_t Zoomed() const {
        return static_cast<size_t>(
            std::count_if(places_.begin(), places_.end(), [](const Place& place) { return place.scaledImage; }));
    }

private:
    struct Place {
        QTransform transform;
        QSize pixels;
        QRect bounds;
        const QImage* image = nullptr;
        /// For a picture whose size has changed: its raster at its own size, and the transform onto its place.
        const QImage* scaledImage = nullptr;
        QTransform scaledTransform;
        float opacity = 1;
        QColor color;
    };

    QImage& Frame() {
        if (frame_.size() != QSize(Display::Size().x, Display::Size().y))
            frame_ = QImage(QSize(Display::Size().x, Display::Size().y), QImage::Format_RGB32);
        return frame_;
    }

    static void Draw(QPainter& painter, const Place& place) {
        painter.setTransform(place.transform);
        painter.setOpacity(place.opacity);
        if (place.image) {
            painter.drawImage(QPoint(0, 0), *place.image);
        } else {
            painter.fillRect(QRect({0, 0}, place.pixels), place.color);
        }
    }

    const QImage& ImageOf(const DrawItem& item, QSize pixels) {
        const auto key = std::tuple(item.picture.get(), pixels.width(), pixels.height(), item.look.color.r,
                                    item.look.color.g, item.look.color.b, item.look.brightness, item.look.saturation);
        const auto found = images_.find(key);
        if (found != images_.end()) return found->second.image;
        Look look = item.look;
        look.color.a = 1;
        QImage image = Pixels::Rasterise(*item.picture, item.size, pixels, {0, 0},
                                         item.picture->TakesInk() ? look.color : Color());
        if (!item.picture->TakesInk() || look.brightness != 1 || look.saturation != 1)
            Pixels::Tint(image, {item.picture->TakesInk() ? Color() : look.color, look.brightness, look.saturation});
        if (Pixels::IsOpaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
        return images_.emplace(key, Held{item.picture, std::move(image)}).first->second.image;
    }

    struct Held {
        SharedPicture picture;
        QImage image;
    };
    QImage frame_;
    std::vector<Place> places_;
    /// The sizes in pixels of each picture in the list before, and each picture at size 0 by 0.
    std::set<std::tuple<const Picture*, int, int>> lastSizes_;
    std::map<std::tuple<const Picture*, int, int, float, float, float, float, float>, Held> images_;
};

/// Each iteration is one frame at 60 frames a second, painted as a window paints it: the loop's step, the draw list and
/// the painting, timed apart, and the processor time of all the process's threads over the three;
/// then the bare painter draws the same list over only the region that the renderer painted. Frames after those time
/// the bare painter over the whole frame. The figures are in milliseconds.
void TableFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    state.SetLabel(fmt::format("{}x{}", width, height));
    Bench::StartGraphics();
    const Engine engine;
    FullTableScene scene(width, height);
    BarePainter bare;
    Bench::Samples frame, frameCpu, update, list, paint, bareFrame, changedBare, scaledBare;
    double items = 0, changedPixels = 0, zoomed = 0;
    size_t frames = 0;
    (void)Renderer::TakePaintedRegion();
    for (auto _ : state) {
        scene.KeepAMoveInFlight();
        const double startCpu = Bench::ProcessCpuSeconds();
        const double start = Bench::Seconds();
        Loop::Step(kFrameSeconds);
        const double stepped = Bench::Seconds();
        const DrawList& built = Renderer::BuildFrame();
        const double listed = Bench::Seconds();
        changedPixels += static_cast<double>(Renderer::PaintFrame(Renderer::kReadyingSeconds));
        const double painted = Bench::Seconds();
        frameCpu.Add(Bench::ProcessCpuSeconds() - startCpu);
        update.Add(stepped - start);
        list.Add(listed - stepped);
        paint.Add(painted - listed);
        frame.Add(painted - start);
        items += static_cast<double>(built.Items().size());

        // The two bare painters of the changed region take turns, so that each follows the renderer's frame and
        // the renderer always follows one of them.
        bare.Prepare(built.Items());
        zoomed += static_cast<double>(bare.Zoomed());
        const QRegion changed = Renderer::TakePaintedRegion();
        const bool scaled = frames++ % 2 == 1;
        const double changedStart = Bench::Seconds();
        bare.PaintOnly(changed, scaled ? BarePainter::Zooming::Scaled : BarePainter::Zooming::Exact);
        (scaled ? scaledBare : changedBare).Add(Bench::Seconds() - changedStart);
    }
    // The bare painter of the whole frame runs in frames of its own: it sends several megabytes through the caches,
    // which would leave the renderer's next frame to start from memory and the changed region's bare painter, run
    // after it, with its pictures freshly loaded.
    for (int i = 0; i < kWholeBareFrames; ++i) {
        scene.KeepAMoveInFlight();
        FullTableScene::Frame();
        bare.Prepare(Renderer::BuildFrame().Items());
        const double bareStart = Bench::Seconds();
        bare.Paint();
        bareFrame.Add(Bench::Seconds() - bareStart);
    }
    state.counters["frame_mean_ms"] = frame.MeanMs();
    state.counters["frame_p99_ms"] = frame.PercentileMs(99);
    state.counters["frame_max_ms"] = frame.PercentileMs(100);
    state.counters["frame_cpu_mean_ms"] = frameCpu.MeanMs();
    state.counters["update_mean_ms"] = update.MeanMs();
    state.counters["list_mean_ms"] = list.MeanMs();
    state.counters["paint_mean_ms"] = paint.MeanMs();
    state.counters["paint_p99_ms"] = paint.PercentileMs(99);
    Bench::Samples unpainted;
    for (size_t i = 0; i < update.values.size(); ++i) unpainted.Add(update.values[i] + list.values[i]);
    state.counters["unpainted_mean_ms"] = unpainted.MeanMs();
    state.counters["unpainted_p99_ms"] = unpainted.PercentileMs(99);
    state.counters["bare_mean_ms"] = bareFrame.MeanMs();
    state.counters["bare_p99_ms"] = bareFrame.PercentileMs(99);
    state.counters["frame_to_bare"] = frame.MeanMs() / bareFrame.MeanMs();
    state.counters["changed_bare_mean_ms"] = changedBare.MeanMs();
    state.counters["changed_bare_p99_ms"] = changedBare.PercentileMs(99);
    state.counters["frame_to_changed_bare"] = frame.MeanMs() / changedBare.MeanMs();
    state.counters["paint_to_changed_bare"] = paint.MeanMs() / changedBare.MeanMs();
    state.counters["scaled_bare_mean_ms"] = scaledBare.MeanMs();
    state.counters["scaled_bare_p99_ms"] = scaledBare.PercentileMs(99);
    state.counters["frame_to_scaled_bare"] = frame.MeanMs() / scaledBare.MeanMs();
    state.counters["paint_to_scaled_bare"] = paint.MeanMs() / scaledBare.MeanMs();
    state.counters["zooming"] = zoomed / static_cast<double>(state.iterations());
    state.counters["changed_kpixels"] = changedPixels / 1000 / static_cast<double>(state.iterations());
    state.counters["items"] = items / static_cast<double>(state.iterations());
}
BENCHMARK(TableFrame)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Args({2400, 1080})
    ->Iterations(1200)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vantrel::Kestova::Match::UI
