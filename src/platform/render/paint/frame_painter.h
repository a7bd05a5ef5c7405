// Paints draw lists into an image, touching only what differs from the frame before. Private to the renderer.
#pragma once

#include <QImage>
#include <QRegion>
#include <optional>
#include <span>

#include "platform/render/paint/raster_cache.h"

namespace Vantrel {

class FramePainter {
public:
    /// Paints the items that can be seen. Answers the region that it painted, which is empty when nothing changed. What
    /// moves may be drawn from a raster of a nearby size, and is made sharp in the first frame that it rests; with
    /// `sharp`, at once.
    QRegion Paint(std::span<const DrawItem> items, QSize size, bool sharp);

    /// The last item that hides the whole frame, below which nothing can be seen.
    [[nodiscard]] std::optional<size_t> Cover(std::span<const DrawItem> items, QSize size, bool sharp);

    [[nodiscard]] const QImage& Frame() const { return frame_; }

private:
    /// Marks in `changed_` the items that are new, and answers where the two frames differ.
    [[nodiscard]] QRegion Compare(std::span<const DrawItem> items);
    [[nodiscard]] bool Hides(const DrawItem& item, const QRect& area, bool exact);
    /// `shift` takes the frame's pixels to the painter's.
    void PaintItem(QPainter& painter, const DrawItem& item, const Raster& raster, const QRegion& visible,
                   const QTransform& shift) const;

    QImage frame_;
    RasterCache cache_;
    PaintingThreads threads_;
    std::vector<DrawItem> previous_;
    std::vector<bool> changed_;
    /// Where stand-in rasters were used.
    QRegion blurred_;
};

}  // namespace Vantrel
