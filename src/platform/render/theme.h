// The named colours and text styles of content/theme.yaml.
#pragma once

#include <optional>
#include <string_view>

#include "platform/render/text_layout.h"

namespace Vantrel::Theme {

/// Adds the `colors` and `styles` of a theme file; from then on every colour field takes the names.
void Load(const Data& theme);

[[nodiscard]] std::optional<Color> FindColor(std::string_view name);
[[nodiscard]] std::optional<TextStyle> FindStyle(std::string_view name);

/// Makes the outlines of some more of the letters and figures that texts in the theme's fonts and weights use most,
/// bold ones included; false once all are made. A few milliseconds' work: a frame with time to spare can afford it.
bool MakeOutlinesAhead();

/// For code: an unknown name goes to `ContentCheck`, and gives white or the plain style.
[[nodiscard]] Color ColorOf(std::string_view name);
[[nodiscard]] TextStyle StyleOf(std::string_view name);

}  // namespace Vantrel::Theme
