/*
 * Parses SVG bytes, paints the drawing onto a transparent image of its default size, and encodes
 * that image as PNG in memory.
 */
#include "platform/render/svg_to_png.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/render/graphics.h"

namespace Vantrel {

std::string SvgToPng(std::string_view svg) {
    constexpr int kLightCompression = 80;  // someone waits for it
    Graphics::EnsureStarted();
    QSvgRenderer drawing(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    if (!drawing.isValid()) return {};

    QImage image(drawing.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    // The painter has to let go of the image before it is encoded.
    painter.end();

    QBuffer png;
    image.save(&png, "png", kLightCompression);
    return png.data().toStdString();
}

}  // namespace Vantrel
