// Paints draw lists into an image, touching only what differs from the frame before. Private to the renderer.
#pragma once

#include <QImage>
#include <QRegion>
#include <array>
#include <chrono>
#include <map>
#include <optional>
#include <span>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "platform/render/paint/raster_cache.h"

namespace Vantrel {

class FramePainter {
public:
    /// Paints the items that can be seen. Answers the region that it painted, which is empty when nothing changed. What
    /// moves may be drawn from a raster of a nearby size, or, turned, from one made upright and put onto whole pixels;
    /// it is made sharp once it has rested for `kRestingFrames` frames; with `sharp`, at once. With `behind`, unless
    /// `sharp`, a raster of a new size for a picture that has one already is made on the painting threads while frames
    /// go on, that one standing in.
    QRegion Paint(std::span<const DrawItem> items, QSize size, bool sharp, bool behind = false);

    /// Something drawn from a stand-in has yet to be made sharp: the next frames must be painted even if nothing moves.
    [[nodiscard]] bool Sharpening() const;

    /// A loop shows a new pose every other frame, sometimes every third: what it moves rests no longer than that in
    /// between, and a stand-in that it wears is not made sharp only to be painted over again.
    static constexpr size_t kRestingFrames = 3;

    /// The last item that hides the whole frame, below which nothing can be seen.
    [[nodiscard]] std::optional<size_t> Cover(std::span<const DrawItem> items, QSize size, bool sharp,
                                              bool behind = false);

    /// Readies on this thread, one after the other, the pictures of the items that have no raster yet, until `budget`
    /// has passed, and at least one of them; once all are ready, starts making the rasters of those in a frame of that
    /// size on the painting threads, unless they are few and small. Answers whether the frame can be painted with
    /// nothing to ready and few rasters to make; if not, the next call goes on from what is left, and answers false
    /// while the rasters are being made.
    [[nodiscard]] bool ReadyNew(std::span<const DrawItem> items, QSize size,
                                std::chrono::steady_clock::duration budget);

    [[nodiscard]] const QImage& Frame() const { return frame_; }

private:
    /// Keeps the rasters made behind the frames that are done, and waits for the rest with `wait`, or when some were
    /// made for pictures new to the cache.
    void KeepMadeBehind(bool wait);
    /// Marks in `changed_` the items that are new, and answers where the two frames differ.
    [[nodiscard]] QRegion Compare(std::span<const DrawItem> items);
    [[nodiscard]] bool Hides(const DrawItem& item, const QRect& area, bool exact);
    /// A picture turned the same way as in the frame before, made upright: what slides while it stays turned (a sheen
    /// across a button) is then blended row by row rather than resampled in every frame. The first time that a turn is
    /// seen, none: what turns as it moves would make a new one in every frame.
    struct Upright {
        QImage image;
        /// Where the image's top left lies from the picture's placement, in whole pixels.
        QPoint offset;
    };
    [[nodiscard]] const Upright* Turned(const DrawItem& item, const Raster& raster);
    /// The pixels that the item paints wholly opaque, and so hides whatever lies below them; empty when that is not
    /// known, or too small to be worth leaving anything out for.
    [[nodiscard]] QRegion Covered(const DrawItem& item, const Raster& raster);
    /// `painter` paints on `band`, some rows of the frame, and `shift` takes the frame's pixels to its own. With
    /// `upright`, the item is painted from it. With `clipped`, the item is clipped to `visible` even where it would not
    /// need a clip of its own. With `byRect`, an item that is not clipped to a shape is painted a rectangle of what it
    /// shows at a time.
    void PaintItem(QPainter& painter, QImage& band, const DrawItem& item, const Raster& raster, const Upright* upright,
                   const QRegion& visible, const QTransform& shift, bool clipped, bool byRect) const;
    /// The item's raster, or its colour, at `placement`, within the painter's clip.
    static void DrawRaster(QPainter& painter, const DrawItem& item, const Raster& raster, const Upright* upright,
                           const QTransform& placement, const QTransform& shift);

    QImage frame_;
    RasterCache cache_;
    PaintingThreads threads_;
    std::vector<DrawItem> previous_;
    std::vector<bool> changed_;
    /// Where stand-ins were painted, by the frames since: the last has rested long enough to be made sharp.
    std::array<QRegion, kRestingFrames> blurred_;
    struct Turn {
        Upright upright;
        int64_t firstSeen = 0, lastUsed = 0;
    };
    /// By the raster and the turn, in thousandths.
    std::map<std::tuple<qint64, int, int, int, int>, Turn> turns_;
    /// Of the upright images of `turns_`.
    qsizetype uprightBytes_ = 0;
    struct Core {
        std::array<QRect, 2> rects;
        int64_t lastUsed = 0;
    };
    /// The opaque middles of rasters, by the raster.
    std::unordered_map<qint64, Core> cores_;
    int64_t frames_ = 0;
    /// What `ReadyNew` has readied since the last frame was painted, held so that no other picture takes the address.
    std::unordered_set<SharedPicture> readied_;
};

}  // namespace Vantrel
