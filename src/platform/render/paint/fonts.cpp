#include "platform/render/paint/fonts.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/render/graphics.h"

namespace Vantrel {
namespace {

constexpr const char* kColorFamily = "Noto Color Emoji";
/// The colour font holds bitmaps of this one size, each in a cell of 136 by 128 pixels.
constexpr int kPictogramFontSize = 128, kPictogramSide = 136, kPictogramBaseline = 105;

std::mutex engines;
EngineLocal<QHash<QString, QImage>> pictograms;

/// Every text is shaped at one size, so a letter has one outline wherever it is written. Making it runs the font's
/// hinting program, which costs more than filling it.
constexpr qsizetype kMostOutlines = 20000;
EngineLocal<QHash<std::pair<QRawFont, quint32>, QPainterPath>> outlines;

}  // namespace

QFont Fonts::ForText(std::string_view preferred, int weight) {
    Graphics::EnsureStarted();
    QStringList families;
    for (const QString& family : QString::fromUtf8(preferred.data(), preferred.size()).split(',', Qt::SkipEmptyParts))
        families << family.trimmed();
    families << "Lato"
             << "Noto Sans Thai"
             << "Noto Sans CJK SC" << kColorFamily;
    QFont font(families);
    font.setPixelSize(kShapingSize);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

std::unique_lock<std::mutex> Fonts::LockEngines() { return std::unique_lock(engines); }

QPainterPath Fonts::GlyphPath(const QRawFont& font, quint32 glyph) {
    const auto lock = LockEngines();
    auto& known = *outlines;
    const auto key = std::pair(font, glyph);
    if (const auto found = known.constFind(key); found != known.cend()) return *found;
    if (known.size() >= kMostOutlines) known.clear();
    return *known.insert(key, font.pathForGlyph(glyph));
}

bool Fonts::IsColorFont(const QRawFont& font) { return font.familyName() == kColorFamily; }

QImage Fonts::Pictogram(const QString& characters) {
    const auto lock = LockEngines();
    QImage& image = (*pictograms)[characters];
    if (!image.isNull()) return image;
    Graphics::EnsureStarted();
    QFont font(kColorFamily);
    font.setPixelSize(kPictogramFontSize);
    font.setStyleStrategy(QFont::NoFontMerging);
    if (!QFontMetrics(font).inFontUcs4(characters.toUcs4().value(0)))
        ContentCheck::Report(fmt::format("Art: the colour font has no '{}'", characters.toStdString()));

    image = QImage(kPictogramSide, kPictogramSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Each glyph's bitmap is placed where the painter's text would place it. The painter's own drawing of text would
    // also copy the bitmap into an image of the font engine's that grows by copying itself whole into one twice as
    // large: a pictogram now and then would take many times as long as the others, and that image would hold them all.
    QTextLayout layout(characters, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QPainter painter(&image);
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QRectF box = raw.boundingRect(glyphs[i]);
            const QPointF at = positions[i] + QPointF(0, kPictogramBaseline - line.ascent());
            painter.drawImage(QPoint(static_cast<int>(std::floor(at.x() + box.x())), qRound(at.y() + box.y())),
                              raw.alphaMapForGlyph(glyphs[i], QRawFont::PixelAntialiasing));
        }
    }
    painter.end();
    return image;
}

void Fonts::DrawReduced(QPainter& painter, const QRectF& box, const QImage& image) {
    const QTransform& t = painter.transform();
    const QSize pixels = QSizeF(box.width() * std::hypot(t.m11(), t.m12()), box.height() * std::hypot(t.m21(), t.m22()))
                             .toSize()
                             .expandedTo({1, 1});
    const bool reduces = pixels.width() < image.width() && pixels.height() < image.height();
    painter.drawImage(box, reduces ? image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : image);
}

}  // namespace Vantrel
