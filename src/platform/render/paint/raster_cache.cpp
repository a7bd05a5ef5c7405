#include "platform/render/paint/raster_cache.h"

#include <cstring>
#include <set>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/render/display.h"
#include "platform/render/paint/pixels.h"

namespace Vantrel {
namespace {

/// A raster stands in for sizes between these multiples of its own.
constexpr float kMostEnlarged = 1.35f, kMostReduced = 0.45f;
constexpr int64_t kFramesBetweenSweeps = 120;
/// Once this much has been let go, the allocator is asked to give its free pages back.
constexpr qsizetype kBytesBetweenTrims = 16 << 20;

#if defined(__GLIBC__)
/// Left to itself, the allocator raises the size from which a block gets pages of its own to that of the largest such
/// block let go so far, a whole frame's, and then places every raster smaller than a frame among the other blocks of
/// its heap: rasters of every size come and go, the holes that they leave are seldom the size of the next, and the heap
/// grew match after match, holding some 50 MB of such holes after forty. Held at this size, a larger raster has pages
/// of its own, which go back to the system when it is let go.
constexpr int kLeastOwnPagesBytes = 128 << 10;

void HoldOwnPagesSize() {
    static const bool held = mallopt(M_MMAP_THRESHOLD, kLeastOwnPagesBytes) == 1;
    (void)held;
}
#else
void HoldOwnPagesSize() {}
#endif

/// The size at the display's own scale, doubled or halved until it can stand in for `pixels`. A zoom that ends at
/// scale 1 then ends on the raster that it has been using.
QSize ZoomStep(Vec2 size, QSize pixels) {
    const Vec2 usual = size * Display::Scale();
    const float zoom = std::max(pixels.width() / usual.x, pixels.height() / usual.y);
    const Vec2 step = usual * std::exp2(std::ceil(std::log2(zoom / kMostEnlarged)));
    return QSizeF(step.x, step.y).toSize().expandedTo({1, 1});
}

/// The look of the raster that a tinted one is made from.
Look UntintedFor(const Picture& picture, const Look& look) { return {picture.TakesInk() ? look.color : Color()}; }

/// The painter looks for the opaque middle of a picture at least this large, which hides what lies below it: it is
/// found where the raster is made, on a painting thread, rather than in the frame that first paints it.
constexpr qsizetype kLeastCorePixels = 64 * 64;

void FindCore(Raster& raster) {
    if (qsizetype{raster.image.width()} * raster.image.height() >= kLeastCorePixels)
        raster.core = Pixels::OpaqueCore(raster.image);
}

Raster Untinted(const Picture& picture, Vec2 size, QSize pixels, Color ink, QImage image) {
    const QSize margin = Pixels::MarginFor(picture, size, pixels);
    Pixels::RasteriseInto(image, picture, size, pixels, margin, ink);
    Raster raster{std::move(image), pixels, margin};
    // An opaque image is copied rather than blended, and hides what lies behind it.
    if (Pixels::IsOpaque(raster.image)) raster.image.reinterpretAsFormat(QImage::Format_RGB32);
    FindCore(raster);
    return raster;
}

/// `image` has the size of the untinted raster's.
Raster Tinted(const Picture& picture, const Raster& untinted, const Look& look, QImage image) {
    image.reinterpretAsFormat(untinted.image.format());
    std::memcpy(image.bits(), untinted.image.constBits(), untinted.image.sizeInBytes());
    Pixels::Tint(image, {picture.TakesInk() ? Color() : look.color, look.brightness, look.saturation});
    Raster raster{std::move(image), untinted.pixels, untinted.margin};
    FindCore(raster);
    return raster;
}

}  // namespace

/// The rasters of one picture at one size: the untinted one, unless it is known, and the tints made from it.
struct RasterCache::Job {
    SharedPicture picture;
    Vec2 size;
    QSize pixels;
    Look untinted;
    bool makesUntinted = false;
    Raster raster;
    std::vector<std::pair<Look, Raster>> tints;
    std::vector<QImage> images;

    /// On the main thread, before `Make`: readies the picture and makes the images that the rasters will fill, which
    /// is where the cache frees them: the allocator of another thread would keep what is freed, for that thread alone.
    /// Answers how many pixels they have.
    size_t Prepare() {
        picture->Ready();
        size_t pixels = 0;
        for (size_t i = 0; i < tints.size() + (makesUntinted ? 1 : 0); ++i) {
            images.push_back(Pixels::Unset(Pixels::RasterImageSize(*picture, size, this->pixels)));
            pixels += static_cast<size_t>(images.back().width()) * images.back().height();
        }
        return pixels;
    }

    /// On any thread.
    void Make() {
        auto image = images.begin();
        if (makesUntinted) raster = Untinted(*picture, size, pixels, untinted.color, std::move(*image++));
        for (auto& [look, tinted] : tints) tinted = Tinted(*picture, raster, look, std::move(*image++));
        images.clear();
    }
};

/// Rasters made on the threads while frames go on.
struct RasterCache::Behind {
    std::vector<Key> keys;
    std::vector<Job> jobs;
    std::unique_ptr<PaintingThreads::Behind> work;
    /// Made for pictures new to the cache, while the frame waits for them; otherwise while others stand in.
    bool holds = false;

    [[nodiscard]] bool Has(const Key& key, QSize pixels, const Look& look) const {
        for (size_t i = 0; i < jobs.size(); ++i) {
            const Job& job = jobs[i];
            if (keys[i] != key || job.pixels != pixels) continue;
            if ((job.makesUntinted && job.untinted == look) ||
                std::ranges::any_of(job.tints, [&](const auto& tint) { return tint.first == look; }))
                return true;
        }
        return false;
    }
};

RasterCache::RasterCache() { HoldOwnPagesSize(); }
RasterCache::~RasterCache() = default;

Raster RasterCache::Get(const DrawItem& item, QSize pixels, bool exact) {
    const Choice choice = Choose(item, pixels, exact);
    return Exact(*choice.family, item.size, choice.pixels, choice.look);
}

RasterCache::Choice RasterCache::Choose(const DrawItem& item, QSize pixels, bool exact) {
    Family& family = families_[{item.picture.get(), item.size.x, item.size.y}];
    family.picture = item.picture;
    Look look = item.look;
    look.color.a = 1;
    if (exact || family.entries.empty()) return {&family, pixels, look};
    if (const Entry* nearby = Nearby(family, pixels, look)) return {&family, nearby->raster.pixels, look};
    const bool onlyTintIsNew = std::any_of(family.entries.begin(), family.entries.end(),
                                           [&](const Entry& entry) { return entry.raster.pixels == pixels; });
    return {&family, onlyTintIsNew ? pixels : ZoomStep(item.size, pixels), look};
}

std::vector<Raster> RasterCache::GetAll(std::span<const RasterRequest> requests, PaintingThreads& threads,
                                        bool standIns) {
    std::vector<Job> jobs;
    /// The family of each job.
    std::vector<Family*> of;
    std::vector<Choice> choices;
    auto later = std::make_unique<Behind>();
    for (const RasterRequest& request : requests) {
        auto& [family, pixels, look] = choices.emplace_back(Choose(*request.item, request.pixels, request.exact));
        if (Find(*family, pixels, look)) continue;
        const Look untinted = UntintedFor(*family->picture, look);
        const bool behind = standIns && family->picture->PaintsBesideShaping();
        if (const Entry* standIn = behind ? StandIn(*family, pixels, look) : nullptr) {
            const Key key{family->picture.get(), request.item->size.x, request.item->size.y};
            // Something that moves drawn smaller than a raster that it has is drawn from that raster: what zooms in
            // from small, or out to nothing, needs no raster for each step, which would be made behind the frames
            // only to be left behind by the zoom.
            const bool reduces = !request.exact && standIn->raster.pixels.width() >= request.pixels.width() &&
                                 standIn->raster.pixels.height() >= request.pixels.height();
            if (!reduces && !later->Has(key, pixels, look) && !Pending(key, pixels, look)) {
                const Entry* known = Find(*family, pixels, untinted);
                Job& job = later->jobs.emplace_back(Job{family->picture, request.item->size, pixels, untinted, !known});
                if (known) job.raster = known->raster;
                if (look != untinted) job.tints.emplace_back(look, Raster{});
                later->keys.push_back(key);
            }
            pixels = standIn->raster.pixels;
            continue;
        }
        size_t job = 0;
        while (job < jobs.size() &&
               !(of[job] == family && jobs[job].pixels == pixels && jobs[job].untinted == untinted))
            ++job;
        if (job == jobs.size()) {
            const Entry* known = Find(*family, pixels, untinted);
            jobs.push_back({family->picture, request.item->size, pixels, untinted, !known});
            of.push_back(family);
            // The requests that follow must find in the family what this one would have left there.
            if (known)
                jobs.back().raster = known->raster;
            else
                family->entries.push_back({{{}, pixels, {}}, untinted});
        }
        if (look != untinted) {
            jobs[job].tints.emplace_back(look, Raster{});
            family->entries.push_back({{{}, pixels, {}}, look});
        }
    }
    size_t pixels = 0;
    for (Job& job : jobs) pixels += job.Prepare();
    threads.ForEach(
        jobs.size(), [&](size_t i) { jobs[i].Make(); }, pixels);
    for (size_t i = 0; i < jobs.size(); ++i) {
        const Job& job = jobs[i];
        if (job.makesUntinted) Keep(*Find(*of[i], job.pixels, job.untinted), job.raster);
        for (const auto& [look, raster] : job.tints) Keep(*Find(*of[i], job.pixels, look), raster);
    }
    std::vector<Raster> answers;
    for (const auto& [family, pixels, look] : choices) {
        Entry& entry = *Find(*family, pixels, look);
        entry.lastUsed = frame_;
        answers.push_back(entry.raster);
    }
    Start(std::move(later), threads);
    return answers;
}

QSize RasterCache::FirstSize(const DrawItem& item, QSize pixels) {
    const Vec2 usual = item.size * Display::Scale();
    if (pixels.width() >= usual.x * kMostReduced || pixels.height() >= usual.y * kMostReduced) return pixels;
    return QSizeF(usual.x, usual.y).toSize().expandedTo({1, 1});
}

bool RasterCache::Knows(const DrawItem& item) const {
    const auto family = families_.find({item.picture.get(), item.size.x, item.size.y});
    return family != families_.end() && !family->second.entries.empty();
}

std::vector<RasterRequest> RasterCache::Unknown(std::span<const RasterRequest> requests) const {
    std::vector<RasterRequest> unknown;
    std::set<std::tuple<const Picture*, float, float>> asked;
    for (const RasterRequest& request : requests) {
        // The first request of a picture with no raster gets one of the size asked for, whether or not that was to be
        // exact; those after it may be answered with that one.
        if (!Knows(*request.item) &&
            asked.emplace(request.item->picture.get(), request.item->size.x, request.item->size.y).second)
            unknown.push_back({request.item, request.pixels, true});
    }
    return unknown;
}

void RasterCache::MakeNew(std::span<const RasterRequest> requests, PaintingThreads& threads) {
    const std::vector<RasterRequest> unknown = Unknown(requests);
    if (unknown.empty()) return;
    MakeRoom(unknown);
    (void)GetAll(unknown, threads);
}

void RasterCache::MakeRoom(std::span<const RasterRequest> incoming) {
    qsizetype coming = 0;
    for (const RasterRequest& request : incoming) {
        Look look = request.item->look;
        look.color.a = 1;
        const bool tinted = look != UntintedFor(*request.item->picture, look);
        coming += qsizetype{request.pixels.width()} * request.pixels.height() * 4 * (tinted ? 2 : 1);
    }
    qsizetype excess = bytes_ + coming - budget_;
    if (excess <= 0) return;
    // A screen that opens over another replaces the rasters of the one before it, rather than adding to them until the
    // frame ends; what the last frame painted stays.
    const auto unused = [this](const Entry& entry) {
        return entry.lastUsed < frame_ - 1 && !entry.raster.image.isNull();
    };
    std::vector<std::pair<int64_t, qsizetype>> uses;
    for (const auto& [key, family] : families_) {
        for (const Entry& entry : family.entries) {
            if (unused(entry)) uses.emplace_back(entry.lastUsed, entry.raster.image.sizeInBytes());
        }
    }
    std::ranges::sort(uses);
    std::optional<int64_t> oldest;
    for (const auto& [lastUsed, bytes] : uses) {
        if (excess <= 0) break;
        oldest = lastUsed;
        excess -= bytes;
    }
    if (oldest) Evict([&](const Family&, const Entry& entry) { return unused(entry) && entry.lastUsed <= *oldest; });
}

void RasterCache::MakeNewBehind(std::span<const RasterRequest> requests, PaintingThreads& threads) {
    auto behind = std::make_unique<Behind>();
    behind->holds = true;
    // The largest first, so that the threads end near one another.
    std::vector<RasterRequest> unknown = Unknown(requests);
    MakeRoom(unknown);
    std::ranges::stable_sort(unknown, std::greater(), [](const RasterRequest& request) {
        return request.pixels.width() * request.pixels.height();
    });
    for (const RasterRequest& request : unknown) {
        const DrawItem& item = *request.item;
        Look look = item.look;
        look.color.a = 1;
        const Look untinted = UntintedFor(*item.picture, look);
        Job& job = behind->jobs.emplace_back(Job{item.picture, item.size, request.pixels, untinted, true});
        if (look != untinted) job.tints.emplace_back(look, Raster{});
        behind->keys.emplace_back(item.picture.get(), item.size.x, item.size.y);
    }
    Start(std::move(behind), threads);
}

void RasterCache::Start(std::unique_ptr<Behind> behind, PaintingThreads& threads) {
    if (behind->jobs.empty()) return;
    for (Job& job : behind->jobs) (void)job.Prepare();
    behind->work = threads.Start(behind->jobs.size(), [jobs = behind->jobs.data()](size_t i) { jobs[i].Make(); });
    behind_.push_back(std::move(behind));
}

bool RasterCache::MakingNewBehind() const {
    return std::ranges::any_of(behind_, [](const std::unique_ptr<Behind>& behind) { return behind->holds; });
}

bool RasterCache::Pending(const Key& key, QSize pixels, const Look& look) const {
    return std::ranges::any_of(behind_,
                               [&](const std::unique_ptr<Behind>& behind) { return behind->Has(key, pixels, look); });
}

bool RasterCache::KeepMadeBehind(bool wait) {
    for (auto next = behind_.begin(); next != behind_.end();) {
        if (!wait && !(*next)->work->Done()) {
            ++next;
            continue;
        }
        const std::unique_ptr<Behind> behind = std::move(*next);
        next = behind_.erase(next);
        behind->work->Wait();
        for (size_t i = 0; i < behind->jobs.size(); ++i) {
            const Job& job = behind->jobs[i];
            Family& family = families_[behind->keys[i]];
            family.picture = job.picture;
            // A raster that the frames have made meanwhile stays.
            const auto keep = [&](const Look& look, const Raster& raster) {
                if (!Find(family, job.pixels, look))
                    Keep(family.entries.emplace_back(Entry{{{}, job.pixels, {}}, look}), raster);
            };
            if (job.makesUntinted) keep(job.untinted, job.raster);
            for (const auto& [look, raster] : job.tints) keep(look, raster);
        }
    }
    return behind_.empty();
}

const RasterCache::Entry* RasterCache::StandIn(const Family& family, QSize pixels, const Look& look) {
    const Entry* best = nullptr;
    float bestDistance = 0;
    for (const Entry& entry : family.entries) {
        if (entry.look != look || entry.raster.image.isNull()) continue;
        const float distance = std::abs(std::log(1.f * pixels.width() * pixels.height() /
                                                 (entry.raster.pixels.width() * entry.raster.pixels.height())));
        if (best && distance >= bestDistance) continue;
        best = &entry;
        bestDistance = distance;
    }
    return best;
}

RasterCache::Entry* RasterCache::Find(Family& family, QSize pixels, const Look& look) {
    for (Entry& entry : family.entries) {
        if (entry.raster.pixels == pixels && entry.look == look) return &entry;
    }
    return nullptr;
}

RasterCache::Entry* RasterCache::Nearby(Family& family, QSize pixels, const Look& look) {
    Entry* best = nullptr;
    float bestDistance = 0;
    for (Entry& entry : family.entries) {
        if (entry.look != look) continue;
        if (entry.raster.pixels == pixels) return &entry;
        const float zoom = std::max(1.f * pixels.width() / entry.raster.pixels.width(),
                                    1.f * pixels.height() / entry.raster.pixels.height());
        if (zoom > kMostEnlarged || zoom < kMostReduced || (best && std::abs(zoom - 1) >= bestDistance)) continue;
        best = &entry;
        bestDistance = std::abs(zoom - 1);
    }
    return best;
}

Raster RasterCache::Exact(Family& family, Vec2 size, QSize pixels, const Look& look) {
    if (Entry* known = Find(family, pixels, look)) {
        known->lastUsed = frame_;
        return known->raster;
    }
    const Picture& picture = *family.picture;
    const Look untinted = UntintedFor(picture, look);
    QImage image = Pixels::Unset(Pixels::RasterImageSize(picture, size, pixels));
    const Raster raster = look == untinted
                              ? Untinted(picture, size, pixels, look.color, std::move(image))
                              : Tinted(picture, Exact(family, size, pixels, untinted), look, std::move(image));
    Keep(family.entries.emplace_back(Entry{{{}, pixels, {}}, look}), raster);
    return raster;
}

void RasterCache::Keep(Entry& entry, const Raster& raster) {
    entry.raster = raster;
    entry.lastUsed = frame_;
    bytes_ += raster.image.sizeInBytes();
}

void RasterCache::EndFrame(qsizetype budgetBytes) {
    budget_ = budgetBytes;
    if (bytes_ > budgetBytes || frame_ % kFramesBetweenSweeps == 0) {
        // Nobody can ask again for a picture that only the cache holds: a text that has changed, say.
        Evict([](const Family& family, const Entry&) { return family.picture.use_count() == 1; });
    }
    if (bytes_ > budgetBytes) {
        std::vector<int64_t> uses;
        for (const auto& [key, family] : families_) {
            for (const Entry& entry : family.entries) uses.push_back(entry.lastUsed);
        }
        std::sort(uses.begin(), uses.end());
        const int64_t oldest = std::min(uses[uses.size() / 3], frame_ - 1);
        Evict([oldest](const Family&, const Entry& entry) { return entry.lastUsed <= oldest; });
    }
    // Rasters of every size come and go, and the allocator would otherwise keep the pages that they leave between
    // those still in use: the process would grow match after match while the cache stays within its budget.
    if (released_ >= kBytesBetweenTrims) {
        released_ = 0;
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }
    ++frame_;
}

void RasterCache::Evict(const std::function<bool(const Family&, const Entry&)>& unwanted) {
    for (auto next = families_.begin(); next != families_.end();) {
        Family& family = next->second;
        std::erase_if(family.entries, [&](const Entry& entry) {
            const bool goes = unwanted(family, entry);
            if (goes) {
                bytes_ -= entry.raster.image.sizeInBytes();
                released_ += entry.raster.image.sizeInBytes();
            }
            return goes;
        });
        next = family.entries.empty() ? families_.erase(next) : std::next(next);
    }
}

}  // namespace Vantrel
