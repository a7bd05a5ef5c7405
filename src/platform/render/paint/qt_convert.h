// Our geometry and colours as the toolkit's. Private to the renderer.
#pragma once

#include <QColor>
#include <QRectF>

#include "platform/base/math.h"

namespace Vantrel {

inline QPointF ToQt(Vec2 point) { return {point.x, point.y}; }
inline QRectF ToQt(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }
inline QColor ToQt(Color c) { return QColor::fromRgbF(Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), Clamp01(c.a)); }
inline QRectF BoxOf(Vec2 size) { return {0, 0, size.x, size.y}; }

}  // namespace Vantrel
