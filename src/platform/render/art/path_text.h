// Reads the path notation of SVG. Private to the renderer.
#pragma once

#include <QPainterPath>

#include "platform/base/data.h"

namespace Vantrel {

/// Takes the commands M, L, H, V, C, S, Q, A and Z, absolute or relative.
[[nodiscard]] QPainterPath ParsePath(const Data& text);

}  // namespace Vantrel
