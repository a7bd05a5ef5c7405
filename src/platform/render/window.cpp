#include "platform/render/window.h"

#include <sched.h>
#include <sys/syscall.h>
#include <sys/timerfd.h>
#include <unistd.h>
#include <QBackingStore>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethod>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QSocketNotifier>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <functional>
#include <optional>

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/base/loop.h"
#include "platform/render/display.h"
#include "platform/render/paint/pixels.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/input.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"

namespace Vantrel {
namespace {

constexpr QSize kFirstSize{1280, 720}, kLeastSize{640, 360}, kIconPixels{128, 128};
/// The longest from the start of one frame to the start of the next while anything moves.
constexpr double kFrameSeconds = 1.0 / 60;
/// Where a frame changed nothing but the poses of loops, and nothing asks for a frame sooner, the next comes a frame
/// later: loops show a pose in every other frame at most, and nothing else moves. Input, a message or work posted from
/// another thread brings the next frame back to its time.
constexpr double kIdleFrameSeconds = 0.033;
constexpr QEvent::Type kWakeEvent = QEvent::User;
constexpr float kAnglePerNotch = 120;

/// How late the frames' timer fires: a figure that one firing in twenty comes later than. Each firing later than it
/// raises it by 95 µs and each other lowers it by 5 µs, so that a spell of a loaded machine raises it within a few
/// frames and a quiet one brings it down over some seconds. It keeps to half a millisecond: a firing later than that is
/// a stall of the machine, which no frame could come early enough for without every other frame coming too early.
class Lateness {
public:
    static constexpr double kShare = 0.95, kStepSeconds = 0.0001, kMostSeconds = 0.0005;

    void Add(double late) {
        seconds_ = std::clamp(seconds_ + kStepSeconds * (late > seconds_ ? kShare : kShare - 1), 0.0, kMostSeconds);
    }
    [[nodiscard]] double Seconds() const { return seconds_; }

private:
    double seconds_ = 0;
};

/// Asks the scheduler to run the main thread in short turns. A thread that asks so goes ahead of the others on its core
/// when it wakes: once the frames' timer fires, the next frame starts at once rather than after the turn of whatever
/// else runs there, the painting threads included. Its share of the processor stays the same, and the threads that it
/// starts later keep the usual turns. Kernels that know no such turns ignore the request.
void AskForShortTurns() {
    struct SchedulingAttributes {
        uint32_t size, policy;
        uint64_t flags;
        int32_t nice;
        uint32_t priority;
        uint64_t runtime, deadline, period;
    };
    constexpr uint64_t kTurnNanoseconds = 100'000;
    constexpr uint64_t kResetOnFork = 0x01;  // the kernel's SCHED_FLAG_RESET_ON_FORK
    SchedulingAttributes attributes{};
    if (syscall(SYS_sched_getattr, 0, &attributes, sizeof attributes, 0) != 0 || attributes.policy != SCHED_OTHER)
        return;
    attributes.size = sizeof attributes;
    attributes.flags = kResetOnFork;
    attributes.runtime = kTurnNanoseconds;
    if (syscall(SYS_sched_setattr, 0, &attributes, 0) != 0) Log::Info("The main thread keeps its usual turns");
}

/// Wakes the main thread once, at its time to the microsecond. The toolkit's own timers are counted in whole
/// milliseconds, rounded up, from each time that the thread goes to sleep: when the network's or the input's events
/// come after a frame has asked for the next, the thread sleeps again later, and the next frame came up to a
/// millisecond after its time.
class FrameTimer {
public:
    explicit FrameTimer(const std::function<void()>& fired)
        : descriptor_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {
        if (descriptor_ < 0) return;
        notifier_.emplace(descriptor_, QSocketNotifier::Read);
        QObject::connect(&*notifier_, &QSocketNotifier::activated, [this, fired] {
            uint64_t firings = 0;
            if (read(descriptor_, &firings, sizeof firings) == sizeof firings) fired();
        });
    }
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;
    ~FrameTimer() {
        notifier_.reset();
        if (descriptor_ >= 0) close(descriptor_);
    }

    /// Fires once, so many milliseconds from now, or at once for none; replaces the firing asked before. Answers
    /// whether the system gave it a timer.
    bool Start(int milliseconds) {
        if (descriptor_ < 0) return false;
        constexpr long kNanosecondsPerMillisecond = 1'000'000;
        itimerspec when{};
        when.it_value = {.tv_sec = milliseconds / 1000,
                         .tv_nsec = std::max(1L, milliseconds % 1000 * kNanosecondsPerMillisecond)};
        return timerfd_settime(descriptor_, 0, &when, nullptr) == 0;
    }

private:
    int descriptor_;
    std::optional<QSocketNotifier> notifier_;
};

volatile std::sig_atomic_t interrupted = 0;
EngineLocal<Signal<const ShownFrame&>> frameShown;

Key KeyFor(int code) {
    static constexpr std::pair<int, Key> kNamed[] = {
        {Qt::Key_Escape, Key::Escape},       {Qt::Key_Back, Key::Escape},   {Qt::Key_Return, Key::Enter},
        {Qt::Key_Enter, Key::Enter},         {Qt::Key_Tab, Key::Tab},       {Qt::Key_Space, Key::Space},
        {Qt::Key_Backspace, Key::Backspace}, {Qt::Key_Delete, Key::Delete}, {Qt::Key_Left, Key::Left},
        {Qt::Key_Right, Key::Right},         {Qt::Key_Up, Key::Up},         {Qt::Key_Down, Key::Down},
        {Qt::Key_Home, Key::Home},           {Qt::Key_End, Key::End}};
    const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    if (code >= Qt::Key_A && code <= Qt::Key_Z) return after(Key::A, code - Qt::Key_A);
    if (code >= Qt::Key_F1 && code <= Qt::Key_F12) return after(Key::F1, code - Qt::Key_F1);
    for (const auto& [named, key] : kNamed) {
        if (named == code) return key;
    }
    return Key::None;
}

/// Touches arrive as mouse events, which the toolkit makes from those that nobody takes.
class GameWindow final : public QWindow {
public:
    GameWindow() : store_(this) {
        setMinimumSize(kLeastSize);
        resize(kFirstSize.scaled(kFirstSize.boundedTo(screen()->availableSize()), Qt::KeepAspectRatio));
        sinceLastFrame_.start();
        Loop::SetWaker([this] {
            if (QThread::currentThread() == thread()) return Wake();
            if (!wakePosted_.exchange(true)) QCoreApplication::postEvent(this, new QEvent(kWakeEvent));
        });
        StepIn(kFrameSeconds);
    }
    ~GameWindow() override { Loop::SetWaker({}); }

private:
    using Type = InputEvent::Type;

    bool event(QEvent* event) override {
        switch (event->type()) {
            case QEvent::Timer: Step(); break;
            case kWakeEvent:
                wakePosted_ = false;
                Wake();
                break;
            case QEvent::Expose:
                uncovered_ = true;
                Wake();
                break;
            case QEvent::Resize: Wake(); return QWindow::event(event);
            case QEvent::Close:
                Loop::RequestQuit();
                event->ignore();
                break;
            case QEvent::FocusIn:
            case QEvent::FocusOut:
                World::Current().SetFocused(event->type() == QEvent::FocusIn);
                Wake();
                break;
            case QEvent::MouseMove: Point(Type::PointerMove, static_cast<QMouseEvent&>(*event)); break;
            case QEvent::MouseButtonPress: Point(Type::PointerDown, static_cast<QMouseEvent&>(*event)); break;
            case QEvent::MouseButtonRelease: Point(Type::PointerUp, static_cast<QMouseEvent&>(*event)); break;
            case QEvent::Leave: Input::Push({Type::PointerLeave, Input::PointerPosition()}); break;
            case QEvent::Wheel: Scroll(static_cast<QWheelEvent&>(*event)); break;
            case QEvent::KeyPress: Press(Type::KeyDown, static_cast<QKeyEvent&>(*event)); break;
            case QEvent::KeyRelease: Press(Type::KeyUp, static_cast<QKeyEvent&>(*event)); break;
            case QEvent::InputMethod: Compose(static_cast<QInputMethodEvent&>(*event)); break;
            case QEvent::InputMethodQuery: Answer(static_cast<QInputMethodQueryEvent&>(*event)); break;
            default: return QWindow::event(event);
        }
        return true;
    }

    void Step() {
        // A component that waits on the toolkit's queue must not start a frame inside its own.
        if (std::exchange(stepping_, true)) return;
        woken_ = false;
        const uint64_t changes = Node::ChangeCount(), poseChanges = Node::PoseChangeCount();
        const QSize pixels = size() * devicePixelRatio();
        Display::SetSize(pixels.width(), pixels.height());
        World::Current().SetPaused(windowStates().testFlag(Qt::WindowMinimized));

        const double seconds = sinceLastFrame_.nsecsElapsed() / 1e9;
        sinceLastFrame_.start();
        if (timerAsked_) lateness_.Add(seconds - firesAt_);
        Loop::Step(seconds);
        ShownFrame shown{.sinceLastSeconds = seconds, .paced = dueAt_ > kFrameSeconds};
        const double stepped = sinceLastFrame_.nsecsElapsed() / 1e9;
        if (isExposed()) LogIfThrows("painting", [&] { shown.paintedPixels = Present(); });
        if (std::exchange(textWanted_, Input::TextWanted()) != textWanted_) OfferInputMethod();
        shown.workSeconds = sinceLastFrame_.nsecsElapsed() / 1e9;
        shown.paintSeconds = shown.workSeconds - stepped;
        if (shown.paintedPixels > 0 && !std::exchange(firstShown_, true)) Log::Info("The first frame is shown");
        frameShown->Raise(shown);
        if (Loop::QuitRequested() || interrupted) QCoreApplication::exit();
        const bool idle = !woken_ && Node::ChangeCount() - changes == Node::PoseChangeCount() - poseChanges;
        StepIn(idle ? std::clamp(Loop::FrameWantedWithin(), kFrameSeconds, kIdleFrameSeconds) : kFrameSeconds);
        stepping_ = false;
    }

    /// The next frame, so many seconds after the start of the last. The timer counts whole milliseconds from now and
    /// fires a little late, so for a frame at the usual pace it is asked for the last whole millisecond before that
    /// time, less its usual lateness: the frame comes a little early, at most a millisecond and a half, rather than
    /// late. A frame paced later, which nothing waits on, comes at the nearest millisecond to its time.
    void StepIn(double seconds) {
        dueAt_ = seconds;
        const double now = sinceLastFrame_.nsecsElapsed() / 1e9, left = seconds - now;
        const double milliseconds =
            seconds > kFrameSeconds ? std::round(left * 1000) : std::floor((left - lateness_.Seconds()) * 1000);
        const int asked = std::max(0, static_cast<int>(milliseconds));
        timerAsked_ = asked > 0;
        firesAt_ = now + asked / 1000.0;
        if (!frameTimer_.Start(asked)) timer_.start(asked, Qt::PreciseTimer, this);
    }

    void Wake() {
        woken_ = true;
        if (!stepping_ && dueAt_ > kFrameSeconds) StepIn(kFrameSeconds);
    }

    int64_t Present() {
        const int64_t painted = Renderer::PaintFrame(Renderer::kReadyingSeconds);
        const QImage& frame = Renderer::Frame();
        const qreal ratio = devicePixelRatio();
        QRegion region;
        for (const QRect& rect : Renderer::TakePaintedRegion())
            region += QTransform::fromScale(1 / ratio, 1 / ratio).mapRect(QRectF(rect)).toAlignedRect();
        if (std::exchange(uncovered_, false) || store_.size() != size()) {
            store_.resize(size());
            region = QRect({}, size());
        }
        if (region.isEmpty()) return painted;

        store_.beginPaint(region);
        // Rectangle by rectangle, each a copy of rows: under a clip of many rectangles the toolkit's painter would take
        // its general path, and share the rows among the threads of its pool.
        QPainter painter(store_.paintDevice());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.scale(1 / ratio, 1 / ratio);
        for (const QRect& rect : region) {
            const QRect pixels =
                QTransform::fromScale(ratio, ratio).mapRect(QRectF(rect)).toAlignedRect() & frame.rect();
            painter.drawImage(pixels.topLeft(), frame, pixels);
        }
        painter.end();
        store_.endPaint();
        store_.flush(region);
        return painted;
    }

    Vec2 ScreenPoint(const QSinglePointEvent& event) const {
        const QPointF pixels = event.position() * devicePixelRatio();
        return {static_cast<float>(pixels.x()), Display::Size().y - static_cast<float>(pixels.y())};
    }

    void Point(Type type, const QMouseEvent& event) {
        if (type != Type::PointerMove && event.button() != Qt::LeftButton) return;
        if (type == Type::PointerDown) lastPress_ = event.position();
        Input::Push({type, ScreenPoint(event)});
    }

    void Scroll(const QWheelEvent& event) {
        const Vec2 angle{static_cast<float>(event.angleDelta().x()), static_cast<float>(event.angleDelta().y())};
        Input::Push({Type::Wheel, ScreenPoint(event), angle / kAnglePerNotch});
    }

    void Press(Type type, const QKeyEvent& event) {
        const bool control = event.modifiers().testFlag(Qt::ControlModifier);
        const Key key = KeyFor(event.key());
        // Holding Escape must not close one screen after another.
        if (event.isAutoRepeat() && (type == Type::KeyUp || key == Key::Escape)) return;
        if (key != Key::None) Input::Push({.type = type, .key = key, .control = control});
        const QString text = event.text();
        if (type == Type::KeyDown && !control && !text.isEmpty() && text.front().category() != QChar::Other_Control)
            Input::Push({.type = Type::Text, .text = text.toStdString()});
    }

    void Compose(const QInputMethodEvent& event) {
        if (!event.commitString().isEmpty())
            Input::Push({.type = Type::Text, .text = event.commitString().toStdString()});
        Input::Push({.type = Type::Composition, .text = event.preeditString().toStdString()});
    }

    /// The candidates appear where the player tapped the field.
    void Answer(QInputMethodQueryEvent& query) const {
        query.setValue(Qt::ImEnabled, textWanted_);
        query.setValue(Qt::ImCursorRectangle, QRectF(lastPress_, QSizeF(1, 24)));
    }

    void OfferInputMethod() const {
        QInputMethod& method = *QGuiApplication::inputMethod();
        if (!textWanted_) method.reset();
        method.update(Qt::ImQueryAll);
        method.setVisible(textWanted_);
    }

    QBackingStore store_;
    QElapsedTimer sinceLastFrame_;
    FrameTimer frameTimer_{[this] { Step(); }};
    /// Where the system gives no timer of its own.
    QBasicTimer timer_;
    /// The pace that the last frame asked for, and when the timer is due to fire, from the start of the last frame.
    double dueAt_ = 0, firesAt_ = 0;
    /// The timer waits: it was not asked to fire at once.
    bool timerAsked_ = false;
    Lateness lateness_;
    std::atomic<bool> wakePosted_ = false;
    bool woken_ = false;
    QPointF lastPress_;
    bool uncovered_ = true, textWanted_ = false, stepping_ = false, firstShown_ = false;
};

}  // namespace

Signal<const ShownFrame&>& FrameShown() { return *frameShown; }

void RunInWindow(const std::string& title, const std::string& iconKey) {
    GameWindow window;
    window.setTitle(QString::fromStdString(title));
    if (const Ref<Sprite> icon = Sprite::Find(iconKey))
        window.setIcon(QPixmap::fromImage(Pixels::Rasterise(*icon->Art(), icon->Size(), kIconPixels, {0, 0})));
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = 1; });
    window.show();
    AskForShortTurns();
    Sprite::DecodeAside(true);
    QGuiApplication::exec();
    Sprite::DecodeAside(false);
}

}  // namespace Vantrel
