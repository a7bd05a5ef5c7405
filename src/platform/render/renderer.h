// Turns the scene into pixels, with or without a window.
#pragma once

#include <memory>
#include <string>

#include "platform/render/draw_list.h"

class QImage;
class QRegion;

namespace Vantrel {

NAMED_ENUM(ImageFormat, Png, Jpeg);

/// The pixels of one frame. Copies share them.
class Screenshot {
public:
    explicit Screenshot(const QImage& image);

    [[nodiscard]] Vec2 Size() const;
    /// From the bottom left, like every screen point.
    [[nodiscard]] Color At(Vec2 point) const;
    /// The bytes of a file.
    [[nodiscard]] std::string Encode(ImageFormat format) const;
    [[nodiscard]] bool SavePng(const std::string& path) const;

private:
    std::shared_ptr<const QImage> image_;
};

namespace Renderer {

/// The draw list of the scene as it is now. Building it is what finds the texts that do not fit.
const DrawList& BuildFrame();

/// Half a frame at 60 a second: what a window gives the readying of new pictures in each frame (`PaintFrame`).
inline constexpr double kReadyingSeconds = 0.008;

/// Brings the frame up to date, and answers how many pixels that painted. When nothing changed it costs nothing. With
/// `readyingSeconds`, a frame whose new pictures take longer than that to ready (on this thread, before they can be
/// painted on others), or whose new rasters are many or large, is not painted yet: the pictures are readied in slices
/// of that length over the frames that follow, and then their rasters made on the painting threads while frames go on,
/// the frame before staying as it is; then it is painted whole. A screen that opens with many new pictures shows a
/// frame or a few later, and never in part.
int64_t PaintFrame(double readyingSeconds = 0);

/// Paints the scene as it is now, all of it sharp.
[[nodiscard]] Screenshot Capture();

/// For the window: the frame, and where it has been painted since the last time that this was asked.
[[nodiscard]] const QImage& Frame();
[[nodiscard]] QRegion TakePaintedRegion();

}  // namespace Renderer
}  // namespace Vantrel
