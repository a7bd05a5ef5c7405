// Resampling a picture upright into a frame. Private to the renderer.
#pragma once

#include <QImage>
#include <QRegion>
#include <QTransform>

namespace Vantrel::Pixels {

/// Draws `image` (premultiplied or opaque) over `target` (opaque or premultiplied) through `placement`, which only
/// scales and moves, at `opacity`, within `clip`: filtered between its four nearest pixels, as the toolkit's smooth
/// painter resamples under such a transform, with its edges on whole pixels. Each row of the image that a row of the
/// target needs is mixed once for it, and where a pixel falls in the image does not depend on the clip. `clip` and
/// `placement` are in pixels whose row `top` is the target's first. False, with nothing drawn, for a placement, an
/// image or a format that it does not cover.
bool ScaleOver(QImage& target, int top, const QImage& image, const QTransform& placement, const QRegion& clip,
               float opacity);

}  // namespace Vantrel::Pixels
