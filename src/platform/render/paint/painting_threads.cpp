#include "platform/render/paint/painting_threads.h"

#include <QThread>
#include <atomic>
#include <exception>
#include <latch>
#include <mutex>

namespace Vantrel {
namespace {

/// More threads than this gain little: a frame's rasters are few, and the largest of them sets the pace.
constexpr int kMostHelpers = 5;

}  // namespace

PaintingThreads::PaintingThreads() {
    pool_.setObjectName("Painting");
    pool_.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 0, kMostHelpers));
}

void PaintingThreads::ForEach(size_t count, const std::function<void(size_t)>& job) {
    const int helpers = static_cast<int>(std::min<size_t>(pool_.maxThreadCount(), count > 0 ? count - 1 : 0));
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
        pool_.start([&] {
            work();
            done.count_down();
        });
    }
    work();
    done.wait();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Vantrel
