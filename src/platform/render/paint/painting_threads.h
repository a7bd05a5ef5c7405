// Threads that make rasters and paint bands of a frame side by side. Private to the renderer.
#pragma once

#include <QThreadPool>
#include <functional>

namespace Vantrel {

class PaintingThreads {
public:
    PaintingThreads();

    /// How many calls can run at once, this thread's included.
    [[nodiscard]] int Width() const { return pool_.maxThreadCount() + 1; }

    /// Calls `job` with every index below `count`, on the pool's threads and on this one, and returns when all calls
    /// have returned. An exception that a call throws is thrown here, once the others are done.
    void ForEach(size_t count, const std::function<void(size_t)>& job);

private:
    QThreadPool pool_;
};

}  // namespace Vantrel
