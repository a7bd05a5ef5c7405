// Splits a text with tags into the runs that look alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace Vantrel {

struct RichSpan {
    std::string text;
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
    /// Relative to the text's own size.
    float scale = 1;
};

/// What is not a known tag stays as it was written. `baseSize` is what `<size=40>` is measured against.
[[nodiscard]] std::vector<RichSpan> ParseRichText(std::string_view text, float baseSize);

}  // namespace Vantrel
