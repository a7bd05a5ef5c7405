#include "platform/render/paint/raster_cache.h"

#include <numeric>
#include <thread>

#include "platform/render/display.h"
#include "platform/render/paint/pixels.h"
#include "platform/render/register.h"
#include "platform/render/sprite.h"
#include "platform/render/text_layout.h"
#include "support/engine_test.h"

namespace Vantrel {
namespace {

class Rasters : public EngineTest {
protected:
    Rasters() { RegisterRender(Registry::Current()); }

    static DrawItem Item(SharedPicture picture, Vec2 size, Look look = {}) {
        return {.picture = std::move(picture), .size = size, .look = look};
    }
};

TEST_F(Rasters, ThreadsMakeWhatOneAfterTheOtherWouldHaveMade) {
    const SharedPicture button = Sprite::Find("kit/button_main")->Art();
    TextStyle glowing;
    glowing.outline = 2;
    glowing.shadow = 3;
    const SharedPicture text = TextLayout::Make("Rummy <color=#ff0>night</color> 😀", glowing, {});
    const Look red{{1, 0, 0}}, dim{{1, 1, 1}, 0.6f, 0.2f};
    // Zooms that reuse or outgrow a nearby size, tints of a new and of a known raster, the same text in two colours;
    // with the last, large enough to be shared among the threads.
    const std::vector<DrawItem> items = {
        Item(button, {200, 80}),    Item(button, {200, 80}, red),  Item(button, {200, 80}, dim), Item(text, {300, 60}),
        Item(text, {300, 60}, red), Item(button, {120, 120}, red), Item(button, {120, 120}, red)};
    const std::vector<RasterRequest> requests = {
        {&items[0], {200, 80}, true},  {&items[0], {230, 92}, false}, {&items[0], {400, 160}, false},
        {&items[1], {230, 92}, false}, {&items[2], {200, 80}, true},  {&items[3], {300, 60}, true},
        {&items[4], {300, 60}, true},  {&items[5], {60, 60}, false},  {&items[6], {66, 66}, false},
        {&items[1], {90, 36}, false},  {&items[0], {200, 80}, true},  {&items[5], {480, 480}, true}};

    // The same requests asked of a cache that has first made what is new in them, as the painter does before it tells
    // what hides the frame, and of one that made it behind the frames, one of the new rasters made meanwhile.
    RasterCache alone, together, madeNew, madeBehind;
    PaintingThreads threads;
    // Something known before: its tint is made from it.
    for (RasterCache* cache : {&alone, &together, &madeNew, &madeBehind}) (void)cache->Get(items[0], {90, 36}, true);
    madeNew.MakeNew(requests, threads);
    madeBehind.MakeNewBehind(requests, threads);
    (void)madeBehind.Get(items[3], {300, 60}, true);
    EXPECT_TRUE(madeBehind.KeepMadeBehind(true));
    const std::vector<Raster> all = together.GetAll(requests, threads), afterNew = madeNew.GetAll(requests, threads),
                              afterBehind = madeBehind.GetAll(requests, threads);
    ASSERT_EQ(all.size(), requests.size());
    ASSERT_EQ(afterNew.size(), requests.size());
    ASSERT_EQ(afterBehind.size(), requests.size());
    for (size_t i = 0; i < requests.size(); ++i) {
        const auto& [item, pixels, exact] = requests[i];
        const Raster expected = alone.Get(*item, pixels, exact);
        for (const auto& [answer, cache] : {std::pair(&all[i], "together"), std::pair(&afterNew[i], "made new first"),
                                            std::pair(&afterBehind[i], "made behind")}) {
            SCOPED_TRACE(testing::Message() << "request " << i << ", " << cache);
            EXPECT_EQ(answer->pixels, expected.pixels);
            EXPECT_EQ(answer->margin, expected.margin);
            EXPECT_FALSE(answer->image.isNull());
            EXPECT_TRUE(answer->image == expected.image);
            EXPECT_EQ(answer->core, expected.core);
            if (answer->core) {
                EXPECT_EQ(*answer->core, Pixels::OpaqueCore(answer->image));
            }
        }
    }
}

// In a window's frames, a raster of a new size for a picture that has one already is made behind the frames, the
// nearest standing in meanwhile; once kept, it is what a cache that made it at once answers.
TEST_F(Rasters, ANewSizeIsMadeBehindWhileTheNearestStandsIn) {
    const SharedPicture button = Sprite::Find("kit/button_main")->Art();
    const Look red{{1, 0, 0}};
    const std::vector<DrawItem> items = {Item(button, {200, 80}), Item(button, {200, 80}, red)};
    RasterCache behind, atOnce;
    PaintingThreads threads;
    for (RasterCache* cache : {&behind, &atOnce}) {
        (void)cache->Get(items[0], {50, 20}, true);
        (void)cache->Get(items[0], {100, 40}, true);
    }
    const std::vector<RasterRequest> requests = {
        {&items[0], {400, 160}, true}, {&items[1], {400, 160}, true}, {&items[0], {90, 36}, true}};
    const std::vector<Raster> standing = behind.GetAll(requests, threads, true);
    // The tint of a look that has no raster yet cannot be stood in for.
    EXPECT_EQ(standing[0].pixels, QSize(100, 40));
    EXPECT_EQ(standing[1].pixels, QSize(400, 160));
    EXPECT_EQ(standing[2].pixels, QSize(100, 40));
    // Asked again before they are made, they are not made twice.
    (void)behind.GetAll(requests, threads, true);
    EXPECT_TRUE(behind.KeepMadeBehind(true));
    const std::vector<Raster> made = behind.GetAll(requests, threads, true),
                              expected = atOnce.GetAll(requests, threads);
    for (size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(made[i].pixels, requests[i].pixels) << i;
        EXPECT_TRUE(made[i].image == expected[i].image) << i;
    }
}

// A picture first seen at a small part of its size, as in the first frame of a zoom from small, gets its first raster
// at its usual size; the zoom's frames are drawn from it, and make nothing, until a size larger than it or the exact
// one at rest is asked for.
TEST_F(Rasters, WhatZoomsInFromSmallIsDrawnFromItsUsualRaster) {
    const SharedPicture button = Sprite::Find("kit/button_main")->Art();
    const DrawItem item = Item(button, {200, 80});
    const QSize usual = QSizeF(200 * Display::Scale(), 80 * Display::Scale()).toSize();
    EXPECT_EQ(RasterCache::FirstSize(item, usual / 8), usual);
    EXPECT_EQ(RasterCache::FirstSize(item, usual * 0.6), usual * 0.6);
    EXPECT_EQ(RasterCache::FirstSize(item, usual * 2), usual * 2);

    RasterCache cache;
    PaintingThreads threads;
    (void)cache.Get(item, usual, true);
    const std::vector<RasterRequest> zooming = {{&item, usual / 8, false}, {&item, usual / 3, false}};
    for (const Raster& raster : cache.GetAll(zooming, threads, true)) EXPECT_EQ(raster.pixels, usual);
    EXPECT_FALSE(cache.MakingNewBehind());
    EXPECT_TRUE(cache.KeepMadeBehind(false));

    const std::vector<RasterRequest> resting = {{&item, usual / 3, true}, {&item, usual * 2, false}};
    for (const Raster& raster : cache.GetAll(resting, threads, true)) EXPECT_EQ(raster.pixels, usual);
    EXPECT_TRUE(cache.KeepMadeBehind(true));
    const std::vector<Raster> made = cache.GetAll(resting, threads, true);
    EXPECT_EQ(made[0].pixels, usual / 3);
    EXPECT_GT(made[1].pixels.width(), usual.width() * 3 / 2);
}

TEST_F(Rasters, EveryJobRunsOnceAndAFailureReachesTheCaller) {
    PaintingThreads threads;
    for (const size_t count : {0, 1, 2, 7, 300}) {
        std::vector<std::atomic<int>> runs(count);
        threads.ForEach(
            count, [&](size_t i) { ++runs[i]; }, PaintingThreads::kLeastSharedPixels);
        for (size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i], 1) << i << " of " << count;
    }
    std::atomic<int> done = 0;
    EXPECT_THROW(threads.ForEach(
                     50,
                     [&](size_t i) {
                         if (i == 20) throw std::runtime_error("no");
                         ++done;
                     },
                     PaintingThreads::kLeastSharedPixels),
                 std::runtime_error);
    EXPECT_LT(done, 50);
    threads.ForEach(
        3, [&](size_t) { ++done; }, PaintingThreads::kLeastSharedPixels);

    // The same behind this thread, which goes on until it waits.
    for (const size_t count : {0, 1, 7, 300}) {
        std::vector<std::atomic<int>> runs(count);
        const std::unique_ptr<PaintingThreads::Behind> behind = threads.Start(count, [&](size_t i) { ++runs[i]; });
        behind->Wait();
        EXPECT_TRUE(behind->Done());
        for (size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i], 1) << i << " of " << count;
    }
    const std::unique_ptr<PaintingThreads::Behind> failing = threads.Start(50, [](size_t i) {
        if (i == 20) throw std::runtime_error("no");
    });
    EXPECT_THROW(failing->Wait(), std::runtime_error);
}

// The pictures of a screen that opens over another take the place of those that no frame has painted since the one
// before, whether they are made at once or behind the frames; within the budget, nothing goes.
TEST_F(Rasters, NewPicturesTakeThePlaceOfThoseLongUnpainted) {
    const SharedPicture button = Sprite::Find("kit/button_main")->Art();
    const std::vector<DrawItem> items = {Item(button, {200, 80}), Item(button, {201, 80}), Item(button, {202, 80}),
                                         Item(button, {203, 80})};
    const QSize pixels(400, 160);
    const qsizetype raster = RasterCache().Get(items[0], pixels, true).image.sizeInBytes();
    const std::vector<RasterRequest> incoming = {{&items[3], pixels, true}};
    for (const bool behind : {false, true}) {
        for (const auto& [budget, oldKept] : {std::pair(raster * 7 / 2, false), std::pair(raster * 9 / 2, true)}) {
            SCOPED_TRACE(testing::Message() << (behind ? "behind" : "at once") << ", budget " << budget);
            RasterCache cache;
            PaintingThreads threads;
            (void)cache.Get(items[0], pixels, true);
            (void)cache.Get(items[1], pixels, true);
            cache.EndFrame(budget);
            cache.EndFrame(budget);
            // Painted in the last frame.
            (void)cache.Get(items[2], pixels, true);
            cache.EndFrame(budget);
            if (behind) {
                cache.MakeNewBehind(incoming, threads);
                EXPECT_TRUE(cache.KeepMadeBehind(true));
            } else {
                cache.MakeNew(incoming, threads);
            }
            EXPECT_EQ(cache.Knows(items[0]), oldKept);
            EXPECT_EQ(cache.Knows(items[1]), oldKept);
            EXPECT_TRUE(cache.Knows(items[2]));
            EXPECT_TRUE(cache.Knows(items[3]));
        }
    }
}

TEST_F(Rasters, SmallWorkWakesNoThread) {
    PaintingThreads threads;
    std::vector<size_t> order;
    std::vector<std::thread::id> ran;
    threads.ForEach(
        20,
        [&](size_t i) {
            order.push_back(i);
            ran.push_back(std::this_thread::get_id());
        },
        PaintingThreads::kLeastSharedPixels - 1);
    std::vector<size_t> expected(20);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(order, expected);
    EXPECT_EQ(std::count(ran.begin(), ran.end(), std::this_thread::get_id()), 20);
}

}  // namespace
}  // namespace Vantrel
