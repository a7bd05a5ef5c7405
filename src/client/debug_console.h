// An overlay with the log's last lines, for the players on the allow-list. Control+J shows and hides it.
#pragma once

#include <deque>

#include "platform/base/log.h"
#include "platform/render/drawable.h"

namespace Vantrel {
class TextLayout;
}

namespace Vantrel::Kestova {

/// It takes no input: the game goes on under it.
class DebugConsole final : public Drawable {
public:
    static inline Ref<DebugConsole> Current;
    /// The current console; if there is none, a hidden one that lasts across scenes.
    static Ref<DebugConsole> Ensure();

    [[nodiscard]] bool Shown() const { return shown_; }
    void SetShown(bool shown);

    void Draw(DrawList& list) override;

private:
    struct Line {
        LogLevel level;
        std::string text;
        std::shared_ptr<const TextLayout> layout;  ///< made when first drawn
    };

    void OnCreate() override;
    void OnUpdate() override;
    void Append(LogLevel level, std::string_view text);

    std::deque<Line> lines_;
    bool shown_ = false;
};

}  // namespace Vantrel::Kestova
