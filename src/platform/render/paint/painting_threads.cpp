#include "platform/render/paint/painting_threads.h"

#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <latch>
#include <mutex>

namespace Vantrel {
namespace {

/// More threads than this gain little: a frame's rasters are few, and the largest of them sets the pace.
constexpr int kMostHelpers = 5;

/// The toolkit's own pool, to which its painter hands the rows of large fills unless it already paints on one of the
/// pool's threads: a band or a raster painted there is painted by that thread alone, and wakes no other.
QThreadPool& Pool() { return *QThreadPool::globalInstance(); }

}  // namespace

PaintingThreads::PaintingThreads()
    : helpers_(std::clamp(std::min(QThread::idealThreadCount() - 1, Pool().maxThreadCount()), 0, kMostHelpers)) {
    // What is made behind the frames takes as many of the pool's threads as `Width` tells, and a frame's own work
    // as many again: were the pool no larger, a frame would wait for rasters that it does not need, made on the
    // threads that it asks for. On one core the pool has but one thread of its own.
    Pool().setMaxThreadCount(std::max(Pool().maxThreadCount(), 2 * Width()));
}

void PaintingThreads::ForEach(size_t count, const std::function<void(size_t)>& job, size_t pixels) {
    const int helpers =
        pixels < kLeastSharedPixels ? 0 : static_cast<int>(std::min<size_t>(helpers_, count > 0 ? count - 1 : 0));
    if (helpers == 0) {
        for (size_t i = 0; i < count; ++i) job(i);
        return;
    }
    std::atomic<size_t> next = 0;
    std::mutex failing;
    std::exception_ptr failure;
    const auto work = [&] {
        try {
            for (size_t i = next++; i < count; i = next++) job(i);
        } catch (...) {
            next = count;
            const std::scoped_lock lock(failing);
            if (!failure) failure = std::current_exception();
        }
    };
    std::latch done(helpers);
    for (int i = 0; i < helpers; ++i) {
        Pool().start([&] {
            work();
            done.count_down();
        });
    }
    work();
    done.wait();
    if (failure) std::rethrow_exception(failure);
}

struct PaintingThreads::Behind::Shared {
    std::function<void(size_t)> job;
    size_t count = 0;
    std::atomic<size_t> next = 0;
    std::mutex mutex;
    std::condition_variable finished;
    int running = 0;
    std::exception_ptr failure;
};

PaintingThreads::Behind::~Behind() {
    std::unique_lock lock(shared_->mutex);
    shared_->finished.wait(lock, [&] { return shared_->running == 0; });
}

bool PaintingThreads::Behind::Done() const {
    const std::scoped_lock lock(shared_->mutex);
    return shared_->running == 0;
}

void PaintingThreads::Behind::Wait() {
    std::unique_lock lock(shared_->mutex);
    shared_->finished.wait(lock, [&] { return shared_->running == 0; });
    if (shared_->failure) std::rethrow_exception(std::exchange(shared_->failure, nullptr));
}

std::unique_ptr<PaintingThreads::Behind> PaintingThreads::Start(size_t count, std::function<void(size_t)> job) {
    auto shared = std::make_shared<Behind::Shared>();
    shared->job = std::move(job);
    shared->count = count;
    const int threads = static_cast<int>(std::min<size_t>(Width(), count));
    shared->running = threads;
    for (int i = 0; i < threads; ++i) {
        Pool().start([shared] {
            try {
                for (size_t i = shared->next++; i < shared->count; i = shared->next++) shared->job(i);
            } catch (...) {
                shared->next = shared->count;
                const std::scoped_lock lock(shared->mutex);
                if (!shared->failure) shared->failure = std::current_exception();
            }
            const std::scoped_lock lock(shared->mutex);
            if (--shared->running == 0) shared->finished.notify_all();
        });
    }
    return std::unique_ptr<Behind>(new Behind(std::move(shared)));
}

void PaintingThreads::OnOne(const std::function<void()>& job) {
    std::exception_ptr failure;
    std::latch done(1);
    Pool().start([&] {
        try {
            job();
        } catch (...) {
            failure = std::current_exception();
        }
        done.count_down();
    });
    done.wait();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Vantrel
