// Turns one of our own drawings into a picture file's bytes.
#pragma once

#include <string>
#include <string_view>

namespace Vantrel {

/// At the drawing's own size; empty if it is no SVG.
[[nodiscard]] std::string SvgToPng(std::string_view svg);

}  // namespace Vantrel
