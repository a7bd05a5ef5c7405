/*
 * Feeds the log into a short list of lines and paints that list over the scene. `OnCreate`
 * registers `Append` as a log sink, so lines gather from then on whether or not the console is
 * shown; `OnUpdate` flips `shown_` on the key press, and `Draw` reads both. Drawing can itself
 * log, and so re-enter `Append` while it walks the list, which shapes how its loop is written.
 */
#include "client/debug_console.h"

#include "platform/base/strings.h"
#include "platform/render/display.h"
#include "platform/render/text_layout.h"
#include "platform/scene/input.h"
#include "platform/scene/node.h"

namespace Vantrel::Kestova {
namespace {

constexpr size_t kLineCount = 20;
constexpr size_t kLongestLine = 200;
constexpr float kMargin = 16;
constexpr Vec2 kLineBox{Display::kReferenceSize.x - 2 * kMargin, 32};
constexpr SortKey kAboveEverything{SortingLayer::Overlay, 32000};
constexpr Color kBackdrop = Color::Bytes(6, 10, 26, 225);

Color ColorOf(LogLevel level) {
    if (level == LogLevel::Info) return Color::Bytes(215, 225, 245);
    return level == LogLevel::Warning ? Color::Bytes(255, 217, 90) : Color::Bytes(255, 110, 110);
}

}  // namespace

// Relies on `OnCreate` having set `Current` by the time `AddComponent` returns.
Ref<DebugConsole> DebugConsole::Ensure() {
    if (!Current) Node::Create("Debug Console")->AddComponent<DebugConsole>();
    return Current;
}

void DebugConsole::OnCreate() {
    Current = this;
    GetNode()->KeepAcrossScenes();
    Log::AddSink(this, Guard(this, &DebugConsole::Append));
}

void DebugConsole::OnUpdate() {
    for (const InputEvent& event : Input::Events()) {
        if (event.type == InputEvent::Type::KeyDown && event.key == Key::J && event.control) SetShown(!shown_);
    }
}

void DebugConsole::SetShown(bool shown) {
    shown_ = shown;
    Node::MarkChanged();
}

void DebugConsole::Append(LogLevel level, std::string_view text) {
    // The cut to 800 bytes comes first, so that a huge text is not walked whole. A UTF-8 character
    // takes at most four bytes, so 800 still hold the 200 characters that are kept, and a
    // character split by the cut lies beyond them. Newlines become spaces because an entry has one
    // row.
    lines_.push_back(
        {level, Strings::Replace(Utf8::Substring(text.substr(0, 4 * kLongestLine), 0, kLongestLine), "\n", " ")});
    // One line comes in per call, so dropping one is enough to keep at most 20.
    if (lines_.size() > kLineCount) lines_.pop_front();
    if (shown_) Node::MarkChanged();
}

void DebugConsole::Draw(DrawList& list) {
    if (!shown_) return;
    const Camera& camera = Camera::Main();
    const Matrix toWorld =
        Matrix::Compose(camera.position + Vec3{0, 0, Camera::kTableDistance}, {}, Vec3::All(camera.CanvasScale()));
    const Vec2 topRight = Display::CanvasSize() / 2;
    // 20 rows of 32 and two margins of 16 make 672 canvas units.
    const float height = kLineCount * kLineBox.y + 2 * kMargin;
    list.BeginGroup(kAboveEverything);
    list.Add(nullptr, toWorld, Rect::Between({-topRight.x, topRight.y - height}, topRight), {kBackdrop});

    const TextStyle style{.size = 24,
                          .weight = 400,
                          .align = TextAlign::Left,
                          .wrap = false,
                          .rich = false,
                          .overflow = TextOverflow::Ellipsis};
    // Starts one row too high, as the loop lowers it before drawing: with the canvas top at 540 it
    // begins at 524, and the first row is drawn at 492.
    Rect box{-topRight.x + kMargin, topRight.y - kMargin, kLineBox.x, kLineBox.y};
    // By index and by copy: shaping a text can write to the log, which moves the lines.
    for (size_t i = 0; i < lines_.size(); ++i) {
        Line line = lines_[i];
        if (!line.layout) line.layout = TextLayout::Make(line.text, style, kLineBox);
        // Keeps the layout for later frames, but only if the slot still holds this text. When 20
        // lines are held and shaping logs one more, the front is dropped and slot 3 holds what was
        // in slot 4.
        if (lines_[i].text == line.text) lines_[i].layout = line.layout;
        box.y -= kLineBox.y;
        list.Add(line.layout, toWorld, box, {ColorOf(line.level)});
    }
}

}  // namespace Vantrel::Kestova
