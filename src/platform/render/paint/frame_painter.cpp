#include "platform/render/paint/frame_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/render/paint/pixels.h"
#include "platform/render/paint/qt_convert.h"
#include "platform/render/paint/resample.h"

namespace Vantrel {
namespace {

constexpr QRgb kBackdrop = 0xff0c1430;
/// How far to look for the place where two lists agree again.
constexpr size_t kLookAhead = 48;
/// Beyond this many rectangles, clipping to them costs more than painting the space between.
constexpr int kMostDirtyRects = 24;
constexpr int kLargestRaster = 4096;
/// A change fewer rows tall than this, the toolkit's painter paints without its threads.
constexpr int kToolkitSharedRows = 32;
/// New rasters of fewer pixels than this are made in the frame that paints them; more, on the painting threads while
/// the frame before stays on screen, so that their longest does not lengthen a frame.
constexpr size_t kLeastPixelsMadeBehind = 1 << 17;
/// The raster cache holds eight screens' worth of pixels, and no less than this in a small window. Over whole matches
/// a larger budget kept rasters that were not asked for again: it cost memory and saved no time.
constexpr qsizetype kLeastCacheBytes = 24 << 20, kCachedScreens = 8;
/// A turned item's footprint follows its slant in bands of so many rows, each widened by the soft edges that painting
/// may add.
constexpr int kFootprintRows = 48;
constexpr float kEdgePixels = 2;
/// A turn that has not been painted for this many frames is forgotten, with its upright image; so is the opaque middle
/// of a raster.
constexpr int64_t kFramesTurnsAreKept = 120, kFramesBetweenSweeps = 16;
/// Smaller pictures hide too little below them to be worth leaving anything out for, and would make the region of
/// what they hide a patchwork.
constexpr qint64 kLeastCoveringPixels = 64 * 64;

QRect PixelBounds(const DrawItem& item) { return ToQt(item.bounds).toAlignedRect(); }

/// Whether the item's whole pixels surely lie outside `box`, told without finding them: they reach less than a pixel
/// beyond its bounds.
bool Misses(const DrawItem& item, const QRect& box) {
    const Rect& bounds = item.bounds;
    return bounds.x + bounds.width + 1 <= static_cast<float>(box.left()) ||
           bounds.x - 1 >= static_cast<float>(box.left() + box.width()) ||
           bounds.y + bounds.height + 1 <= static_cast<float>(box.top()) ||
           bounds.y - 1 >= static_cast<float>(box.top() + box.height());
}

/// Whether the item's whole pixels hold all of `whole`, which lies at the origin.
bool HoldsWhole(const DrawItem& item, const QRect& whole) {
    // They reach less than two pixels further than its bounds, and most items are far smaller.
    if (item.bounds.width + 2 <= static_cast<float>(whole.width()) ||
        item.bounds.height + 2 <= static_cast<float>(whole.height()))
        return false;
    return PixelBounds(item).contains(whole);
}

bool IsUpright(const DrawItem& item) {
    constexpr float kTolerance = 0.05f;
    const auto& [a, b, c, d] = item.corners;
    return a.x < b.x && a.y < d.y && std::abs(a.y - b.y) < kTolerance && std::abs(d.y - c.y) < kTolerance &&
           std::abs(a.x - d.x) < kTolerance && std::abs(b.x - c.x) < kTolerance;
}

/// The whole pixels that an upright item covers. The size does not depend on the place, so sliding needs no new raster.
QRect Snapped(const DrawItem& item) {
    const Vec2 size = item.corners[2] - item.corners[0];
    return {ToQt(item.corners[0]).toPoint(), QSizeF(size.x, size.y).toSize().expandedTo({1, 1})};
}

QSize RasterSize(const DrawItem& item) {
    const auto& [a, b, c, d] = item.corners;
    QSize size = Snapped(item).size();
    if (!IsUpright(item)) {
        const float scale = std::max((b - a).Length() / item.size.x, (d - a).Length() / item.size.y);
        size = QSizeF(item.size.x * scale, item.size.y * scale).toSize();
    }
    return size.expandedTo({1, 1}).boundedTo({kLargestRaster, kLargestRaster});
}

/// From a box of that size at the origin onto the item's corners.
std::optional<QTransform> Placement(const DrawItem& item, QSizeF box) {
    const auto& [a, b, c, d] = item.corners;
    QTransform square;
    if ((a + c - b - d).Length() < 0.1f) {
        square = QTransform(b.x - a.x, b.y - a.y, d.x - a.x, d.y - a.y, a.x, a.y);
    } else if (!QTransform::squareToQuad(QPolygonF({ToQt(a), ToQt(b), ToQt(c), ToQt(d)}), square)) {
        return std::nullopt;
    }
    return QTransform::fromScale(1 / box.width(), 1 / box.height()) * square;
}

QPainterPath PathOf(const ScreenArea& area) {
    QPainterPath path;
    path.addRoundedRect(ToQt(area.box), area.radius, area.radius);
    return path;
}

/// Whether every pixel of `area` lies inside the rounded rectangle, a pixel away from its edges, where clipping to its
/// shape changes nothing: the painter's clip covers a pixel on the edge a little less than whole.
bool WhollyInside(const QRect& area, const ScreenArea& rounded) {
    const QRectF box = ToQt(rounded.box).adjusted(1, 1, -1, -1), pixels(area);
    const qreal radius = rounded.radius;
    return box.adjusted(0, radius, 0, -radius).contains(pixels) || box.adjusted(radius, 0, -radius, 0).contains(pixels);
}

/// `area` holds every pixel that the item may paint.
void ClipToShapes(QPainter& painter, const Clip& clip, const QRect& area) {
    if (clip.rounded.box.width > 0 && !WhollyInside(area, clip.rounded))
        painter.setClipPath(PathOf(clip.rounded), Qt::IntersectClip);
    if (clip.hole.box.width > 0) {
        QPainterPath outside = PathOf(clip.hole);
        outside.addRect(ToQt(clip.box).united(ToQt(clip.hole.box)));
        painter.setClipPath(outside, Qt::IntersectClip);
    }
}

void ClipToFill(QPainter& painter, const Fill& fill, QSizeF box) {
    const qreal width = box.width(), height = box.height();
    QPainterPath shown;
    if (fill.method == FillMethod::Horizontal) {
        shown.addRect(fill.reversed ? width * (1 - fill.amount) : 0, -height, width * fill.amount, 3 * height);
    } else if (fill.method == FillMethod::Vertical) {
        shown.addRect(-width, fill.reversed ? 0 : height * (1 - fill.amount), 3 * width, height * fill.amount);
    } else {
        shown.moveTo(width / 2, height / 2);
        shown.arcTo(-width, -height, 3 * width, 3 * height, 90, (fill.reversed ? 360 : -360) * fill.amount);
    }
    painter.setClipPath(shown, Qt::IntersectClip);
}

bool HasShapedClip(const DrawItem& item) {
    return item.clip.rounded.box.width > 0 || item.clip.hole.box.width > 0 || item.fill.method != FillMethod::None;
}

/// Whether the item is upright and painted from a raster of another size, scaled into place, rather than copied: what
/// is zoomed, drawn from a stand-in. Clipping it changes no pixel (`Pixels::ScaleOver`), but for one clipped to a
/// shape, which the toolkit's painter resamples: where that starts each row moves the last bit of a pixel here and
/// there. In a frame made sharp nothing is so drawn.
bool Rescaled(const DrawItem& item, const Raster& raster) {
    return item.picture && IsUpright(item) && raster.pixels != Snapped(item).size();
}

/// Where an item may paint. A turned one, in bands of rows that follow its slant: a tall strip turned a little, such as
/// a sheen, covers much less than its bounds. One whose picture bleeds beyond its corners, in its bounds.
QRegion Footprint(const DrawItem& item) {
    const QRect bounds = PixelBounds(item);
    if (IsUpright(item) || (item.picture && item.picture->Bleed() > 0) || bounds.height() <= kFootprintRows)
        return bounds;
    QRegion footprint;
    for (int top = bounds.top(); top <= bounds.bottom(); top += kFootprintRows) {
        const float low = static_cast<float>(top) - kEdgePixels, high = low + kFootprintRows + 2 * kEdgePixels;
        float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
        for (int i = 0; i < 4; ++i) {
            Vec2 from = item.corners[i], to = item.corners[(i + 1) % 4];
            if (from.y > to.y) std::swap(from, to);
            if (to.y < low || from.y > high) continue;
            // Where the edge enters and leaves the band; a level edge, both its ends.
            const auto across = [&](float y) { return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y); };
            const bool level = to.y == from.y;
            for (const float x :
                 {level ? from.x : across(std::max(from.y, low)), level ? to.x : across(std::min(to.y, high))}) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (left > right) continue;
        const QRectF rows(left - kEdgePixels, top, right - left + 2 * kEdgePixels, kFootprintRows);
        footprint += rows.toAlignedRect() & bounds;
    }
    return footprint;
}

/// How many items to skip in `list` to reach `wanted`; 0 when it is not near.
size_t DistanceTo(std::span<const DrawItem> list, size_t from, const DrawItem& wanted) {
    for (size_t i = from + 1; i < std::min(list.size(), from + kLookAhead); ++i) {
        if (list[i] == wanted) return i - from;
    }
    return 0;
}

}  // namespace

std::optional<size_t> FramePainter::Cover(std::span<const DrawItem> items, QSize size, bool sharp, bool behind) {
    KeepMadeBehind(sharp || !behind);
    const QRect whole({0, 0}, size);
    // Telling what hides the frame rasterises the pictures that may, one after the other. A new one comes with a screen
    // that opens, and many more pictures with it: all that is new is then made side by side first.
    const bool newCover = std::ranges::any_of(
        items, [&](const DrawItem& item) { return item.picture && HoldsWhole(item, whole) && !cache_.Knows(item); });
    if (newCover) {
        std::vector<RasterRequest> wanted;
        for (const DrawItem& item : items) {
            if (item.picture) wanted.push_back({&item, RasterSize(item), sharp});
        }
        cache_.MakeNew(wanted, threads_);
    }
    for (size_t i = items.size(); i-- > 0;) {
        if (HoldsWhole(items[i], whole) && Hides(items[i], whole, sharp)) return i;
    }
    return std::nullopt;
}

bool FramePainter::ReadyNew(std::span<const DrawItem> items, QSize size, std::chrono::steady_clock::duration budget) {
    (void)cache_.KeepMadeBehind(false);
    if (cache_.MakingNewBehind()) return false;
    const auto end = std::chrono::steady_clock::now() + budget;
    const QRect whole({0, 0}, size);
    bool late = false, readied = false;
    std::vector<RasterRequest> unknown;
    size_t pixels = 0;
    for (const DrawItem& item : items) {
        if (!item.picture || cache_.Knows(item)) continue;
        if (!readied_.contains(item.picture)) {
            if (late) return false;
            item.picture->Ready();
            readied_.insert(item.picture);
            readied = true;
            late = std::chrono::steady_clock::now() >= end;
        }
        // What paints with a font engine of this thread is made in the frame, while this thread waits.
        if (!PixelBounds(item).intersects(whole) || !item.picture->PaintsBesideShaping()) continue;
        const QSize raster = RasterCache::FirstSize(item, RasterSize(item)).boundedTo({kLargestRaster, kLargestRaster});
        unknown.push_back({&item, raster, true});
        pixels += static_cast<size_t>(raster.width()) * raster.height();
    }
    if (pixels < kLeastPixelsMadeBehind) {
        readied_.clear();
        return true;
    }
    // Readying what the rasters are made from has taken much of this frame: they are started in the next.
    if (readied && std::chrono::steady_clock::now() >= end - budget / 2) return false;
    readied_.clear();
    cache_.MakeNewBehind(unknown, threads_);
    return false;
}

QRegion FramePainter::Compare(std::span<const DrawItem> items) {
    QRegion dirty;
    const auto soil = [&](const DrawItem& item) {
        const QRegion before = dirty;
        dirty += Footprint(item);
        if (dirty.rectCount() > kMostDirtyRects) dirty = before + PixelBounds(item);
        if (dirty.rectCount() > kMostDirtyRects) dirty = dirty.boundingRect();
    };
    changed_.assign(items.size(), false);
    size_t oldEnd = previous_.size(), newEnd = items.size();
    while (oldEnd > 0 && newEnd > 0 && previous_[oldEnd - 1] == items[newEnd - 1]) --oldEnd, --newEnd;

    // Any pairing that keeps the order of both lists is right; a better one only paints less.
    for (size_t was = 0, is = 0; was < oldEnd || is < newEnd;) {
        const bool both = was < oldEnd && is < newEnd;
        if (both && previous_[was] == items[is]) {
            ++was, ++is;
            continue;
        }
        const size_t removed = both ? DistanceTo(previous_, was, items[is]) : 0;
        const size_t added = both ? DistanceTo(items, is, previous_[was]) : 0;
        const bool onlyRemoved = removed > 0 && (added == 0 || removed <= added);
        if (was < oldEnd && (onlyRemoved || added == 0)) soil(previous_[was++]);
        if (is < newEnd && !onlyRemoved) {
            changed_[is] = true;
            soil(items[is++]);
        }
    }
    return dirty;
}

bool FramePainter::Sharpening() const {
    return std::any_of(blurred_.begin(), blurred_.end(), [](const QRegion& area) { return !area.isEmpty(); });
}

void FramePainter::KeepMadeBehind(bool wait) {
    // Once a frame is painted with what is new, all that is new is made: what the frames were held for, at once.
    (void)cache_.KeepMadeBehind(wait || cache_.MakingNewBehind());
}

QRegion FramePainter::Paint(std::span<const DrawItem> items, QSize size, bool sharp, bool behind) {
    KeepMadeBehind(sharp || !behind);
    ++frames_;
    readied_.clear();
    QRegion due = blurred_.back();
    for (size_t age = blurred_.size() - 1; age > 0; --age) blurred_[age] = std::move(blurred_[age - 1]);
    blurred_.front() = {};
    if (sharp) {
        for (QRegion& area : blurred_) due += std::exchange(area, {});
    }
    QRegion dirty = Compare(items) + due;
    if (frame_.size() != size) {
        frame_ = QImage(size, QImage::Format_RGB32);
        dirty = frame_.rect();
    }
    // Many pictures turning at once (cards flying in every direction) would otherwise leave an upright copy of each of
    // their turns: what the frame before did not paint goes once they fill a frame.
    // What is kept a while is looked over every few frames, what fills a frame's worth of copies in every one.
    const bool full = uprightBytes_ > frame_.sizeInBytes();
    if (full || frames_ % kFramesBetweenSweeps == 0) {
        const int64_t keptSince = full ? frames_ - 1 : frames_ - kFramesTurnsAreKept;
        std::erase_if(turns_, [&](const auto& turn) {
            const bool goes = turn.second.lastUsed < keptSince;
            if (goes) uprightBytes_ -= turn.second.upright.image.sizeInBytes();
            return goes;
        });
    }
    if (frames_ % kFramesBetweenSweeps == 0)
        std::erase_if(cores_, [&](const auto& core) { return core.second.lastUsed + kFramesTurnsAreKept < frames_; });
    if (dirty.isEmpty()) return dirty;
    for (QRegion& area : blurred_) area -= dirty;

    const auto exact = [&](size_t i) { return sharp || !changed_[i]; };
    size_t hiding = items.size();
    while (hiding > 0 && !Hides(items[hiding - 1], dirty.boundingRect(), exact(hiding - 1))) --hiding;

    std::vector<size_t> shown;
    std::vector<RasterRequest> wanted;
    const QRect dirtyBounds = dirty.boundingRect();
    for (size_t i = hiding > 0 ? hiding - 1 : 0; i < items.size(); ++i) {
        if (Misses(items[i], dirtyBounds) || !dirty.intersects(PixelBounds(items[i]))) continue;
        shown.push_back(i);
        if (items[i].picture) wanted.push_back({&items[i], RasterSize(items[i]), exact(i)});
    }
    const std::vector<Raster> rasters = cache_.GetAll(wanted, threads_, behind && !sharp);

    std::vector<Raster> used;
    std::vector<const Upright*> uprights;
    auto raster = rasters.begin();
    for (const size_t i : shown) {
        const DrawItem& item = items[i];
        used.push_back(item.picture ? *raster++ : Raster{{}, RasterSize(item), {0, 0}});
        uprights.push_back(exact(i) || !item.picture ? nullptr : Turned(item, used.back()));
        if (used.back().pixels != RasterSize(item) || uprights.back()) blurred_.front() += Footprint(item);
    }

    // Below the opaque middle of a large upright picture nothing shows. What does not show at all is left out. What is
    // zoomed, drawn from a stand-in scaled into place at several times the cost of a copy, is painted only where it
    // shows; the rest is painted as before, as clipping what is copied to a patchwork costs more than it saves.
    std::vector<QRegion> showing(shown.size());
    std::vector<char> hidden(shown.size(), 0), clipped(shown.size(), 0);
    QRegion covered;
    for (size_t k = shown.size(); k-- > 0;) {
        const DrawItem& item = items[shown[k]];
        const QRect bounds = PixelBounds(item);
        if (!covered.isEmpty() && covered.intersects(bounds)) {
            QRegion rest = (dirty & bounds) - covered;
            if (rest.isEmpty()) {
                hidden[k] = 1;
                continue;
            }
            if (Rescaled(item, used[k])) {
                showing[k] = std::move(rest);
                clipped[k] = 1;
            }
        }
        covered += Covered(item, used[k]);
    }

    // A change of as many pixels as are worth waking a thread for, such as a card flying across a full table, is
    // painted in bands of rows side by side, each into an image of its own over the frame's pixels; a smaller one, such
    // as a few rectangles far apart, on this thread. What changed may reach beyond the frame, whose rows alone the
    // bands may write.
    const QRegion inFrame = dirty & frame_.rect();
    const QRect changed = inFrame.boundingRect();
    size_t area = 0;
    for (const QRect& rect : inFrame) area += static_cast<size_t>(rect.width()) * rect.height();
    const int bands = area == 0                                     ? 0
                      : area >= PaintingThreads::kLeastSharedPixels ? std::min(threads_.Width(), changed.height())
                                                                    : 1;
    uchar* const pixels = frame_.bits();
    // A change of one band is painted on this thread where there are other cores, each item a rectangle at a time,
    // which the toolkit's painter copies or blends without handing rows to its threads; on one core, where each of
    // those threads would only wait its turn, on one of them, whose painter shares no rows. So is a change with
    // anything that the toolkit must clip to a shape or turn, whose rows it would hand to its threads from this one.
    const bool here = bands == 1 && threads_.Width() > 1 && [&] {
        for (size_t k = 0; k < shown.size(); ++k) {
            const DrawItem& item = items[shown[k]];
            if (!hidden[k] && (HasShapedClip(item) || (!IsUpright(item) && !uprights[k]))) return false;
        }
        return true;
    }();
    const std::function<void(size_t)> paintBand = [&](size_t band) {
        const int top = changed.top() + changed.height() * static_cast<int>(band) / bands;
        const int bottom = changed.top() + changed.height() * static_cast<int>(band + 1) / bands;
        const QRect rows(0, top, frame_.width(), bottom - top);
        QImage strip(pixels + top * frame_.bytesPerLine(), rows.width(), rows.height(), frame_.bytesPerLine(),
                     frame_.format());
        const QTransform shift = QTransform::fromTranslate(0, -top);
        QPainter painter(&strip);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setTransform(shift);
        const QRegion visible = dirty & rows;
        painter.setClipRegion(visible);
        if (hiding == 0) painter.fillRect(rows, kBackdrop);
        for (size_t k = 0; k < shown.size(); ++k) {
            const DrawItem& item = items[shown[k]];
            if (hidden[k] || !visible.intersects(PixelBounds(item))) continue;
            if (!clipped[k]) {
                PaintItem(painter, strip, item, used[k], uprights[k], visible, shift, false, here);
            } else if (const QRegion part = showing[k] & rows; !part.isEmpty()) {
                PaintItem(painter, strip, item, used[k], uprights[k], part, shift, true, here);
            }
        }
    };
    // The toolkit's painter would wake its threads for the rows of every image of a change as tall as a few rows; on
    // one of the threads, the change is painted by that thread alone.
    if (bands == 1 && !here && changed.height() >= kToolkitSharedRows) {
        threads_.OnOne([&] { paintBand(0); });
    } else {
        threads_.ForEach(bands, paintBand, bands > 1 ? area : 0);
    }
    previous_.assign(items.begin(), items.end());
    cache_.EndFrame(std::max(kLeastCacheBytes, kCachedScreens * frame_.sizeInBytes()));
    return dirty;
}

bool FramePainter::Hides(const DrawItem& item, const QRect& area, bool exact) {
    if (item.look.color.a < 1 || !PixelBounds(item).contains(area) || !IsUpright(item) || HasShapedClip(item) ||
        !(Snapped(item) & ToQt(item.clip.box).toRect()).contains(area)) {
        return false;
    }
    if (!item.picture) return true;
    if (item.picture->Bleed() > 0) return false;
    const Raster raster = cache_.Get(item, RasterSize(item), exact);
    return raster.pixels == Snapped(item).size() && !raster.image.hasAlphaChannel();
}

const FramePainter::Upright* FramePainter::Turned(const DrawItem& item, const Raster& raster) {
    if (IsUpright(item) || item.fill.method != FillMethod::None) return nullptr;
    const std::optional<QTransform> placement = Placement(item, raster.pixels);
    if (!placement || placement->type() == QTransform::TxProject) return nullptr;
    const auto thousandths = [](qreal value) { return static_cast<int>(std::lround(value * 1000)); };
    const auto [turn, fresh] =
        turns_.try_emplace({raster.image.cacheKey(), thousandths(placement->m11()), thousandths(placement->m12()),
                            thousandths(placement->m21()), thousandths(placement->m22())});
    if (fresh) turn->second.firstSeen = frames_;
    const bool seenBefore = turn->second.firstSeen < frames_;
    turn->second.lastUsed = frames_;
    if (!seenBefore || !turn->second.upright.image.isNull()) return seenBefore ? &turn->second.upright : nullptr;
    // Beyond a frame's worth of copies, what turns is resampled, as in the frame that first shows its turn.
    if (uprightBytes_ > frame_.sizeInBytes()) return nullptr;

    // The raster turned as the placement turns it, about its own top left, into an image that holds it whole.
    const QTransform turning = QTransform::fromTranslate(-raster.margin.width(), -raster.margin.height()) *
                               QTransform(placement->m11(), placement->m12(), placement->m21(), placement->m22(), 0, 0);
    const QRect box = turning.mapRect(QRectF(raster.image.rect())).toAlignedRect().adjusted(-1, -1, 1, 1);
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(turning * QTransform::fromTranslate(-box.left(), -box.top()));
    painter.drawImage(0, 0, raster.image);
    painter.end();
    uprightBytes_ += image.sizeInBytes();
    turn->second.upright = {std::move(image), box.topLeft()};
    return &turn->second.upright;
}

QRegion FramePainter::Covered(const DrawItem& item, const Raster& raster) {
    const QRect snapped = Snapped(item);
    if (!item.picture || raster.image.isNull() || item.look.color.a < 1 || !IsUpright(item) || HasShapedClip(item) ||
        qint64{snapped.width()} * snapped.height() < kLeastCoveringPixels) {
        return {};
    }
    const auto [core, fresh] = cores_.try_emplace(raster.image.cacheKey());
    if (fresh) core->second.rects = raster.core ? *raster.core : Pixels::OpaqueCore(raster.image);
    core->second.lastUsed = frames_;
    const QRect clipBox = ToQt(item.clip.box).toRect();
    const QPoint margin(raster.margin.width(), raster.margin.height());
    const bool copied = raster.pixels == snapped.size();
    const Vec2 corner = item.corners[0];
    const float scaleX = (item.corners[1].x - corner.x) / static_cast<float>(raster.pixels.width());
    const float scaleY = (item.corners[3].y - corner.y) / static_cast<float>(raster.pixels.height());
    QRegion covered;
    for (const QRect& rect : core->second.rects) {
        if (rect.isEmpty()) continue;
        if (copied) {
            covered += rect.translated(snapped.topLeft() - margin) & clipBox;
            continue;
        }
        // A resampled pixel mixes the raster's two nearest in each direction: a pixel and more inside, both are opaque.
        const float left = corner.x + static_cast<float>(rect.left() - margin.x()) * scaleX;
        const float right = corner.x + static_cast<float>(rect.right() + 1 - margin.x()) * scaleX;
        const float top = corner.y + static_cast<float>(rect.top() - margin.y()) * scaleY;
        const float bottom = corner.y + static_cast<float>(rect.bottom() + 1 - margin.y()) * scaleY;
        const QRect inside(QPoint(static_cast<int>(std::ceil(left)) + 1, static_cast<int>(std::ceil(top)) + 1),
                           QPoint(static_cast<int>(std::floor(right)) - 2, static_cast<int>(std::floor(bottom)) - 2));
        covered += inside & clipBox;
    }
    return covered;
}

void FramePainter::PaintItem(QPainter& painter, QImage& band, const DrawItem& item, const Raster& raster,
                             const Upright* upright, const QRegion& visible, const QTransform& shift, bool clipped,
                             bool byRect) const {
    const bool snaps = IsUpright(item) && raster.pixels == Snapped(item).size();
    const QPoint corner = Snapped(item).topLeft();
    const auto placement = snaps ? QTransform::fromTranslate(corner.x(), corner.y()) : Placement(item, raster.pixels);
    if (!placement) return;

    const QRect clipBox = ToQt(item.clip.box).toRect();
    const bool clips = clipped || clipBox != frame_.rect() || HasShapedClip(item);
    // What is zoomed is drawn from a stand-in, resampled into place with its edges on whole pixels as a copy's are, by
    // a filter of the renderer's own that works out each row of the stand-in once for a row of the frame: the
    // toolkit's, under a scaling transform, costs ten times a copy. Clipped to a shape, it is left to the toolkit.
    if (Rescaled(item, raster) && !HasShapedClip(item) &&
        painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
        Pixels::ScaleOver(band, qRound(-shift.dy()), raster.image,
                          QTransform::fromTranslate(-raster.margin.width(), -raster.margin.height()) * *placement,
                          clips ? visible & clipBox & PixelBounds(item) : visible, Clamp01(item.look.color.a))) {
        return;
    }
    // Under a clip of several rectangles, or of one that is not the painter's, the toolkit takes its general path,
    // which hands the rows of a tall picture to its threads.
    if (byRect && !HasShapedClip(item) && (clips || visible.rectCount() > 1)) {
        const QRegion area = visible & clipBox & PixelBounds(item);
        painter.save();
        for (const QRect& rect : area) {
            painter.setTransform(shift);
            painter.setClipRect(rect);
            DrawRaster(painter, item, raster, upright, *placement, shift);
        }
        painter.restore();
        return;
    }
    if (clips) {
        painter.save();
        painter.setTransform(shift);
        const QRegion area = visible & clipBox & PixelBounds(item);
        painter.setClipRegion(area);
        ClipToShapes(painter, item.clip, area.boundingRect());
    }
    DrawRaster(painter, item, raster, upright, *placement, shift);
    if (clips) painter.restore();
}

void FramePainter::DrawRaster(QPainter& painter, const DrawItem& item, const Raster& raster, const Upright* upright,
                              const QTransform& placement, const QTransform& shift) {
    painter.setOpacity(Clamp01(item.look.color.a));
    if (upright) {
        // Only the place is rounded, to whole pixels: the turn and the resampling are those of the image.
        painter.setTransform(shift);
        painter.drawImage(QPoint(qRound(placement.dx()), qRound(placement.dy())) + upright->offset, upright->image);
        return;
    }
    painter.setTransform(placement * shift);
    if (item.fill.method != FillMethod::None) ClipToFill(painter, item.fill, raster.pixels);
    if (item.picture) {
        // What is zoomed and clipped to a shape has its edges on whole pixels too: the toolkit then fills its rows
        // without working out how much of each pixel on the edge it covers, for about a quarter less.
        const bool hard = Rescaled(item, raster);
        if (hard) painter.setRenderHint(QPainter::Antialiasing, false);
        painter.drawImage(QPoint(-raster.margin.width(), -raster.margin.height()), raster.image);
        if (hard) painter.setRenderHint(QPainter::Antialiasing, true);
    } else {
        painter.fillRect(QRectF({0, 0}, raster.pixels), ToQt(Pixels::Tinted(item.look)));
    }
}

}  // namespace Vantrel
