// The kinds of picture that a sprite can show. Private to the renderer.
#pragma once

#include <functional>
#include <string>

#include "platform/base/data.h"
#include "platform/render/picture.h"

class QImage;

namespace Vantrel::Pictures {

[[nodiscard]] SharedPicture Bitmap(const QImage& image);
[[nodiscard]] SharedPicture Pictogram(const std::string& characters);
/// Throws a `ContentError` for a file that is no SVG.
[[nodiscard]] SharedPicture Svg(const std::string& path);
/// One sprite of a sheet, its variables already filled in.
[[nodiscard]] SharedPicture Drawn(const Data& sprite, const std::function<SharedPicture(const Data& key)>& lookup);

}  // namespace Vantrel::Pictures
