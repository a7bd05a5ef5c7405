// Pictures rasterised once per size and tint. Private to the renderer.
#pragma once

#include <QImage>
#include <array>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <tuple>

#include "platform/render/draw_list.h"
#include "platform/render/paint/painting_threads.h"

namespace Vantrel {

struct Raster {
    QImage image;
    /// The picture's box has this size, and lies `margin` inside the image.
    QSize pixels, margin;
    /// The opaque middle of the image (`Pixels::OpaqueCore`), found by the thread that made it; none for a small image.
    std::optional<std::array<QRect, 2>> core;
};

/// A call of `RasterCache::Get` to come.
struct RasterRequest {
    const DrawItem* item;
    QSize pixels;
    bool exact;
};

class RasterCache {
public:
    RasterCache();
    RasterCache(RasterCache&&) = delete;
    /// Waits for the rasters that are being made behind the frames.
    ~RasterCache();

    /// The item's picture at that size. Unless `exact`, one of a nearby size will do: something that is being zoomed
    /// has a new size in every frame.
    [[nodiscard]] Raster Get(const DrawItem& item, QSize pixels, bool exact);

    /// What those calls of `Get`, one after the other, would answer; the rasters that they would make are made side
    /// by side on the threads. With `standIns`, one that a call would make for a picture that has a raster of another
    /// size in that look is made on the threads behind the frames instead, and the nearest in size stands in for it
    /// until `KeepMadeBehind` keeps it; unless the picture cannot be painted beside the main thread's shaping. A
    /// request that need not be exact and that the stand-in is no smaller than makes nothing.
    [[nodiscard]] std::vector<Raster> GetAll(std::span<const RasterRequest> requests, PaintingThreads& threads,
                                             bool standIns = false);

    /// The size of the first raster of a picture drawn at `pixels`, made before the frame that shows it: its usual size
    /// where it is drawn at a small part of that, as in the first frames of a zoom from small, which are drawn from
    /// it until the picture rests (`GetAll` with `standIns`); otherwise `pixels`.
    [[nodiscard]] static QSize FirstSize(const DrawItem& item, QSize pixels);
    /// Whether there is a raster of the item's picture at its size, of any number of pixels.
    [[nodiscard]] bool Knows(const DrawItem& item) const;
    /// Makes side by side, as `GetAll` would, the rasters of the requests whose pictures have none yet at any size, for
    /// which `Get` then answers just what it would have answered without this; the others are left alone.
    void MakeNew(std::span<const RasterRequest> requests, PaintingThreads& threads);
    /// Starts making on the threads the rasters that `MakeNew` would make, and returns at once; the cache can be asked
    /// for anything meanwhile. `KeepMadeBehind` keeps them once they are made.
    void MakeNewBehind(std::span<const RasterRequest> requests, PaintingThreads& threads);
    /// Keeps the rasters made behind the frames, those of each start once all of them are made, with `wait` waiting for
    /// them; but not one of a size and look that the cache has made meanwhile. Answers whether none is left being made.
    bool KeepMadeBehind(bool wait);
    /// Whether rasters that `MakeNewBehind` started are yet to be kept.
    [[nodiscard]] bool MakingNewBehind() const;

    /// Forgets what has gone unused longest, once there is more than `budgetBytes`.
    void EndFrame(qsizetype budgetBytes);

private:
    struct Job;
    struct Behind;
    struct Entry {
        Raster raster;
        Look look;
        int64_t lastUsed = 0;
    };
    struct Family {
        /// Keeps the address in the key from being given to another picture.
        SharedPicture picture;
        std::vector<Entry> entries;
    };

    /// What `Get` answers with: the raster of that family with that size and look.
    struct Choice {
        Family* family;
        QSize pixels;
        Look look;
    };

    using Key = std::tuple<const Picture*, float, float>;
    void Start(std::unique_ptr<Behind> behind, PaintingThreads& threads);
    /// Whether a raster of that size and look is being made behind the frames.
    [[nodiscard]] bool Pending(const Key& key, QSize pixels, const Look& look) const;
    /// The raster of the family in that look whose size is nearest, already made.
    [[nodiscard]] static const Entry* StandIn(const Family& family, QSize pixels, const Look& look);
    /// The first request of each picture that has no raster yet, made exact.
    [[nodiscard]] std::vector<RasterRequest> Unknown(std::span<const RasterRequest> requests) const;
    [[nodiscard]] Choice Choose(const DrawItem& item, QSize pixels, bool exact);
    [[nodiscard]] Raster Exact(Family& family, Vec2 size, QSize pixels, const Look& look);
    [[nodiscard]] static Entry* Find(Family& family, QSize pixels, const Look& look);
    [[nodiscard]] Entry* Nearby(Family& family, QSize pixels, const Look& look);
    void Keep(Entry& entry, const Raster& raster);
    /// Before the rasters of those requests are made, forgets what no frame has used since the one before, what has
    /// gone unused longest first, until what is kept and what comes fit within the budget.
    void MakeRoom(std::span<const RasterRequest> incoming);
    void Evict(const std::function<bool(const Family&, const Entry&)>& unwanted);

    std::map<Key, Family> families_;
    qsizetype bytes_ = 0;
    /// As the last frame ended.
    qsizetype budget_ = std::numeric_limits<qsizetype>::max();
    /// Let go since the allocator last gave its free pages back.
    qsizetype released_ = 0;
    int64_t frame_ = 0;
    std::vector<std::unique_ptr<Behind>> behind_;
};

}  // namespace Vantrel
