// Whole-image operations on premultiplied pixels. Private to the renderer.
#pragma once

#include <QImage>
#include <array>

#include "platform/render/draw_list.h"

namespace Vantrel::Pixels {

[[nodiscard]] QImage Blank(QSize size);
/// An image of that size, premultiplied, whose pixels are not set yet.
[[nodiscard]] QImage Unset(QSize size);
/// The size of the image that a raster of the picture needs, its margin included.
[[nodiscard]] QSize RasterImageSize(const Picture& picture, Vec2 size, QSize pixels);
/// The picture alone, stretched over `pixels`, with `margin` pixels around it for what bleeds out.
[[nodiscard]] QImage Rasterise(const Picture& picture, Vec2 size, QSize pixels, QSize margin, Color ink = {});
/// The same into an image of that size, premultiplied, whatever it held.
void RasteriseInto(QImage& image, const Picture& picture, Vec2 size, QSize pixels, QSize margin, Color ink = {});
[[nodiscard]] QSize MarginFor(const Picture& picture, Vec2 size, QSize pixels);

/// Applies a look's colour, brightness and saturation, but not its opacity.
void Tint(QImage& image, const Look& look);
[[nodiscard]] Color Tinted(const Look& look);
void Blur(QImage& image, int radius);
[[nodiscard]] bool IsOpaque(const QImage& image);
/// Two rectangles of wholly opaque pixels through the middle of the image: one as wide as the opaque run of its middle
/// row and as tall as all of that run stays opaque, one as tall as the run of its middle column and as wide as all of
/// that stays opaque. Of a card with rounded corners, together all but its corners and their edges. Empty where the
/// middle is not opaque.
[[nodiscard]] std::array<QRect, 2> OpaqueCore(const QImage& image);

}  // namespace Vantrel::Pixels
