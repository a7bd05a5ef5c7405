#include "platform/render/renderer.h"

#include <QBuffer>

#include "platform/base/engine_local.h"
#include "platform/render/display.h"
#include "platform/render/drawable.h"
#include "platform/render/graphics.h"
#include "platform/render/paint/frame_painter.h"
#include "platform/scene/node.h"

namespace Vantrel {
namespace {

constexpr int kJpegQuality = 90;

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
};
EngineLocal<State> state;

void Build(const SortKey* cover) {
    state->builtFor = SceneStamp::Now();
    state->settled = false;
    state->culled = cover != nullptr;
    state->list.Reset();
    Drawable::DrawAll(state->list, cover);
    state->list.Sort();
}

int64_t Paint(bool sharp) {
    Graphics::EnsureStarted();
    const Vec2 size = Display::Size();
    const QSize frameSize(size.x, size.y);
    // A screen that hides all that is below it stays still while what it hides moves on.
    std::optional<size_t> cover = state->painter.Cover(state->list.Items(), frameSize, sharp);
    if (state->culled && (!cover || DrawsBelow(state->list.KeyOf(*cover), *state->cover))) {
        Build(nullptr);
        cover = state->painter.Cover(state->list.Items(), frameSize, sharp);
    }
    state->cover.reset();
    if (cover) state->cover = state->list.KeyOf(*cover);
    const QRegion region =
        state->painter.Paint(std::span(state->list.Items()).subspan(cover.value_or(0)), frameSize, sharp);
    state->painted += region;
    state->settled = region.isEmpty();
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

int64_t Renderer::PaintFrame() {
    if (state->builtFor != SceneStamp::Now()) Build(state->cover ? &*state->cover : nullptr);
    return state->settled ? 0 : Paint(false);
}

Screenshot Renderer::Capture() {
    BuildFrame();
    Paint(true);
    return Screenshot(Frame());
}

const QImage& Renderer::Frame() { return state->painter.Frame(); }

QRegion Renderer::TakePaintedRegion() { return std::exchange(state->painted, {}); }

}  // namespace Vantrel
