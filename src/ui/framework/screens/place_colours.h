// The colours of a finishing place, which every screen that ranks the players of a table shows alike: the result's
// stamps and the private room's score sheet.
#pragma once

#include "platform/base/math.h"

namespace Vantrel {

/// The text and image colours of a place: gold, silver and bronze for the first three, grey for the others.
struct PlaceColours {
    Color text, image;
};
[[nodiscard]] PlaceColours ColoursForPlace(int place);

}  // namespace Vantrel
