// Threads that make rasters and paint bands of a frame side by side. Private to the renderer.
#pragma once

#include <functional>
#include <memory>

namespace Vantrel {

class PaintingThreads {
public:
    /// Below this many pixels of work, waking a thread costs more than it saves: the calls run on this thread alone.
    static constexpr size_t kLeastSharedPixels = 1 << 17;

    PaintingThreads();

    /// How many calls can run at once, this thread's included.
    [[nodiscard]] int Width() const { return helpers_ + 1; }

    /// Calls `job` with every index below `count`, and returns when all calls have returned. When the calls touch
    /// `pixels` pixels or more between them, they run on the threads and on this one; otherwise on this one, in order.
    /// An exception that a call throws is thrown here, once the others are done.
    void ForEach(size_t count, const std::function<void(size_t)>& job, size_t pixels);

    /// Calls `job` on one of the threads, and returns when it has returned, with what it threw. The toolkit's painter
    /// shares the rows of a large fill among the threads of its pool, waking them for each of its calls, unless it is
    /// painting on one of them: so the one wake-up of a frame stands for many.
    void OnOne(const std::function<void()>& job);

    /// Calls made on the threads while this one goes on, by `Start`.
    class Behind {
    public:
        Behind(const Behind&) = delete;
        Behind& operator=(const Behind&) = delete;
        /// Waits for the calls that are still running.
        ~Behind();
        [[nodiscard]] bool Done() const;
        /// Returns once every call has returned, and throws what one of them threw.
        void Wait();

    private:
        friend class PaintingThreads;
        struct Shared;
        explicit Behind(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
        std::shared_ptr<Shared> shared_;
    };

    /// Calls `job` with every index below `count` on as many threads as `Width` tells, and on one where that is 1,
    /// where it shares the core with this thread; returns at once.
    [[nodiscard]] std::unique_ptr<Behind> Start(size_t count, std::function<void(size_t)> job);

private:
    int helpers_ = 0;
};

}  // namespace Vantrel
