// Expands a sheet of drawn sprites, with its variables and variants, into plain sprites. Private to the renderer.
#pragma once

#include <string>
#include <vector>

#include "platform/base/data.h"

namespace Vantrel {

struct SheetSprite {
    std::string name;
    /// The sprite as written, which several variants share, and this one's variables.
    std::shared_ptr<const Data> pattern;
    Data variables;

    /// The pattern with the variables filled in.
    [[nodiscard]] Data Definition() const;
};

[[nodiscard]] std::vector<SheetSprite> ReadSheet(const Data& sheet);

}  // namespace Vantrel
