// The installed fonts that the game writes with, and the colour pictograms. Private to the renderer.
#pragma once

#include <QFont>
#include <QImage>
#include <mutex>
#include <string_view>

class QPainter;
class QPainterPath;
class QRawFont;

namespace Vantrel::Fonts {

/// Every text is shaped at this one size and then scaled, so that it breaks alike on every display.
inline constexpr float kShapingSize = 64;

/// `preferred` lists families, separated by commas, to try before the usual ones.
[[nodiscard]] QFont ForText(std::string_view preferred, int weight);

/// Held by whatever uses the toolkit's font engines while pictures may be being painted on several threads: the
/// outlines of glyphs, colour glyphs and SVG pictures. Painting what they made needs no lock.
[[nodiscard]] std::unique_lock<std::mutex> LockEngines();

[[nodiscard]] bool IsColorFont(const QRawFont& font);
/// The outline of a glyph, kept for the next text that uses it.
[[nodiscard]] QPainterPath GlyphPath(const QRawFont& font, quint32 glyph);
/// A square picture; one that the font lacks goes to `ContentCheck`.
[[nodiscard]] QImage Pictogram(const QString& characters);

/// Draws an image into a box without the jagged look that a large reduction otherwise has.
void DrawReduced(QPainter& painter, const QRectF& box, const QImage& image);

}  // namespace Vantrel::Fonts
