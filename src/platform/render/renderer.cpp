#include "platform/render/renderer.h"

#include <QBuffer>
#include <algorithm>
#include <chrono>

#include "platform/base/engine_local.h"
#include "platform/base/loop.h"
#include "platform/render/display.h"
#include "platform/render/drawable.h"
#include "platform/render/graphics.h"
#include "platform/render/paint/frame_painter.h"
#include "platform/scene/node.h"

namespace Vantrel {
namespace {

constexpr int kJpegQuality = 90;
/// A frame is held back for readying at most so many frames in a row, and then painted whatever is left: pictures
/// that are new in every frame must not keep the screen from ever being painted.
constexpr int kMostHeldFrames = 8;

/// All that a draw list depends on.
struct SceneStamp {
    uint64_t changes = 0;
    Vec2 displaySize;
    Vec3 eye;

    static SceneStamp Now() { return {Node::ChangeCount(), Display::Size(), Camera::Main().position}; }
    bool operator==(const SceneStamp&) const = default;
};

struct State {
    DrawList list;
    FramePainter painter;
    QRegion painted;
    SceneStamp builtFor;
    /// The painter has seen the list, and has nothing left to sharpen.
    bool settled = false;
    /// The group of the picture that hid the whole of the last frame painted. What draws below it is left out of the
    /// next list, which is built again in whole should the picture no longer hide everything.
    std::optional<SortKey> cover;
    /// The list was built without what draws below `cover`.
    bool culled = false;
    /// For a list built so: the nodes of its drawables, whose changes can change it (and those of what a move could
    /// bring above the cover), and what the counts of the other changes stood at. The menu below a screen that hides
    /// it goes on moving, and its changes need not build the list again.
    std::vector<Ref<Node>> watched;
    uint64_t unplacedAt = 0, runningAt = 0;
    /// The frames in a row that were not painted while their new pictures were readied.
    int held = 0;
};
EngineLocal<State> state;

void Build(const SortKey* cover) {
    state->builtFor = SceneStamp::Now();
    state->settled = false;
    state->culled = cover != nullptr;
    state->watched.clear();
    state->unplacedAt = Node::UnplacedChangeCount();
    state->runningAt = Component::RunningChanges();
    state->list.Reset();
    Drawable::DrawAll(state->list, cover, cover ? &state->watched : nullptr);
    state->list.Sort();
}

/// Whether the list, built without what lies below a cover, would be built the same now: nothing moved in the trees
/// that it watches, nothing started or stopped, and no change came that may show anywhere.
bool StillHolds(const SceneStamp& now) {
    if (!state->culled || now.displaySize != state->builtFor.displaySize || now.eye != state->builtFor.eye ||
        Node::UnplacedChangeCount() != state->unplacedAt || Component::RunningChanges() != state->runningAt)
        return false;
    return std::ranges::all_of(
        state->watched, [](const Ref<Node>& node) { return node && !node->ChangedSince(state->builtFor.changes); });
}

int64_t Paint(bool sharp, double readyingSeconds = 0) {
    Graphics::EnsureStarted();
    // What the frame before showed stays on screen while the new pictures are readied, a slice in each frame.
    const Vec2 size = Display::Size();
    const QSize frameSize(size.x, size.y);
    if (readyingSeconds > 0 && state->held < kMostHeldFrames &&
        !state->painter.ReadyNew(state->list.Items(), frameSize,
                                 std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                     std::chrono::duration<double>(readyingSeconds)))) {
        ++state->held;
        state->settled = false;
        // The new screen shows as soon as its pictures are ready.
        Loop::WantNextFrame();
        return 0;
    }
    state->held = 0;
    // A screen that hides all that is below it stays still while what it hides moves on.
    const bool behind = readyingSeconds > 0;
    std::optional<size_t> cover = state->painter.Cover(state->list.Items(), frameSize, sharp, behind);
    if (state->culled && (!cover || DrawsBelow(state->list.KeyOf(*cover), *state->cover))) {
        Build(nullptr);
        cover = state->painter.Cover(state->list.Items(), frameSize, sharp, behind);
    }
    state->cover.reset();
    if (cover) state->cover = state->list.KeyOf(*cover);
    const QRegion region =
        state->painter.Paint(std::span(state->list.Items()).subspan(cover.value_or(0)), frameSize, sharp, behind);
    state->painted += region;
    state->settled = region.isEmpty() && !state->painter.Sharpening();
    int64_t pixels = 0;
    for (const QRect& rect : region) pixels += rect.width() * rect.height();
    return pixels;
}

}  // namespace

Screenshot::Screenshot(const QImage& image) : image_(std::make_shared<QImage>(image)) {}

Vec2 Screenshot::Size() const { return {static_cast<float>(image_->width()), static_cast<float>(image_->height())}; }

Color Screenshot::At(Vec2 point) const {
    const QColor color =
        image_->pixelColor(static_cast<int>(point.x), image_->height() - 1 - static_cast<int>(point.y));
    return Color::Bytes(color.red(), color.green(), color.blue());
}

std::string Screenshot::Encode(ImageFormat format) const {
    QBuffer buffer;
    format == ImageFormat::Png ? image_->save(&buffer, "png") : image_->save(&buffer, "jpeg", kJpegQuality);
    return buffer.data().toStdString();
}

bool Screenshot::SavePng(const std::string& path) const { return image_->save(QString::fromStdString(path), "png"); }

const DrawList& Renderer::BuildFrame() {
    Build(nullptr);
    return state->list;
}

int64_t Renderer::PaintFrame(double readyingSeconds) {
    const SceneStamp now = SceneStamp::Now();
    if (state->builtFor != now) {
        if (StillHolds(now)) {
            state->builtFor = now;
        } else {
            Build(state->cover ? &*state->cover : nullptr);
        }
    }
    return state->settled ? 0 : Paint(false, readyingSeconds);
}

Screenshot Renderer::Capture() {
    BuildFrame();
    Paint(true);
    return Screenshot(Frame());
}

const QImage& Renderer::Frame() { return state->painter.Frame(); }

QRegion Renderer::TakePaintedRegion() { return std::exchange(state->painted, {}); }

}  // namespace Vantrel
