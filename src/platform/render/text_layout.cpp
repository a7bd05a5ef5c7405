/*
 * Shapes a text at one fixed size, kShapingSize, and fits it to a box by varying a scale, so its
 * glyphs need no reshaping as it shrinks. The constructor does the fitting: Shape gathers the
 * string, its spans and formats, then Fit breaks lines at ever smaller sizes, next inside words,
 * and may cut at last. Glyph runs and outlines come later, once, from Ready, which Paint calls
 * too. The layout works in shaping units and the box, content and caret in box units; Scale
 * converts. Rows count down from the top, but carets and points count up from the bottom.
 */
#include "platform/render/text_layout.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include "platform/base/log.h"
#include "platform/render/graphics.h"
#include "platform/render/paint/fonts.h"
#include "platform/render/paint/qt_convert.h"
#include "platform/render/rich_text.h"

namespace Vantrel {
namespace {

using Fonts::kShapingSize;

// The width given to lines that do not wrap, which then end only at line separators.
constexpr float kEndless = 1e6f;
/// A box measured for a text must hold that text, whatever the rounding.
constexpr float kSlack = 0.75f;
constexpr float kShrinkStep = 0.95f;
/// How far below the middle of its line a baseline lies, in sizes: capitals end up centred.
constexpr float kBaselineDrop = 0.355f;
/// How far stacked Thai marks and descenders can reach out of a line, in sizes.
constexpr float kOverhang = 0.3f;

// The layout is settled once the constructor returns; after that only Ready changes anything, and
// without a lock. So Ready or PaintsBesideShaping must have run before another thread paints the
// text.
class ShapedText final : public TextLayout {
public:
    ShapedText(std::string_view text, const TextStyle& style, Vec2 box) : style_(style), box_(box) {
        // Break and Ready divide by Scale, and Paint by this size, so neither may be zero.
        style_.size = std::max(style_.size, 1.f);
        Shape(text);
        Fit();
        naturalSize_ = {box.x > 0 ? box.x : std::max(content_.x, 1.f), box.y > 0 ? box.y : content_.y};
        const Vec2 excess = content_ - naturalSize_;
        // Content of 120x45 in a box of 120x40, at size 36 without outline or shadow, has an
        // excess of 5 and an overhang of 10.8, so it bleeds 16.
        bleed_ = std::ceil(std::max({excess.x, excess.y, 0.f}) + size_ * kOverhang + style.outline + style.shadow);
        takesInk_ = true;
    }

    Vec2 ContentSize() const override { return content_; }
    bool Overflows() const override { return overflows_; }

    void ReportOverflow(std::string_view where) const override {
        if (!overflows_ || style_.overflow != TextOverflow::Report) return;
        ContentCheck::Report(fmt::format("Text: \"{}\" needs {:.0f}x{:.0f} but has {:.0f}x{:.0f} in {}",
                                         layout_.text().toStdString(), content_.x, content_.y, box_.x, box_.y, where));
    }

    // Glyph 0 is what a font gives for a character it lacks. The first run with one ends the
    // search, so a text is reported once.
    void ReportMissingGlyphs() const {
        if (layout_.text().isEmpty()) return;
        for (const QGlyphRun& run : layout_.glyphRuns()) {
            if (run.glyphIndexes().contains(0))
                return ContentCheck::Report(
                    fmt::format("Text: no font has all of \"{}\"", layout_.text().toStdString()));
        }
    }

    /// Finds the glyphs of every line and makes their outlines: painting then only puts them together, and uses a font
    /// engine for pictograms alone, so that a text without any may be painted while this thread shapes other texts.
    void Ready() const override {
        if (std::exchange(ready_, true)) return;
        for (int i = 0; i < layout_.lineCount(); ++i) {
            const QTextLine line = layout_.lineAt(i);
            // For the first line at size 36 and line height 1.25 this is 0.5 * 45 + 12.78 = 35.28
            // below Top.
            const float baseline = Top() + (line.lineNumber() + 0.5f) * LineHeight() + size_ * kBaselineDrop;
            // The glyphs of a line lie at its ascent, which differs between fonts; taking it off
            // here puts the baseline where it was computed.
            const QPointF origin(Left(line) / Scale(), baseline / Scale() - line.ascent());
            for (const Span& span : spans_) {
                // A span may run over several lines and a line may hold several spans. A span from
                // 3 up to 9 and a line from 5 up to 12 share 5 up to 9.
                const int from = std::max(span.start, line.textStart());
                const int to = std::min(span.start + span.length, line.textStart() + line.textLength());
                if (from >= to) continue;
                for (const QGlyphRun& glyphs : line.glyphRuns(from, to - from))
                    glyphs_.push_back({origin, span.color, glyphs, Fonts::IsColorFont(glyphs.rawFont())});
            }
        }
        for (Glyphs& glyphs : glyphs_) {
            pictograms_ = pictograms_ || glyphs.pictograms;
            if (glyphs.pictograms) continue;
            const QRawFont font = glyphs.run.rawFont();
            for (const quint32 glyph : glyphs.run.glyphIndexes())
                glyphs.outlines.push_back(Fonts::GlyphPath(font, glyph));
        }
    }

    bool PaintsBesideShaping() const override {
        // Only Ready finds out whether there are pictograms.
        Ready();
        return !pictograms_;
    }

    Rect CaretRect(size_t byteIndex) const override {
        const QByteArray bytes = layout_.text().toUtf8();
        // From UTF-8 bytes to UTF-16 units: byte 2 of "é!" is position 1. An index past the end
        // counts as the end.
        const int position = QString::fromUtf8(bytes.first(std::min<size_t>(byteIndex, bytes.size()))).size();
        const QTextLine found = layout_.lineForTextPosition(position);
        const QTextLine line = found.isValid() ? found : layout_.lineAt(0);
        const float bottom = Top() + (line.lineNumber() + 1) * LineHeight();
        return {Left(line) + static_cast<float>(line.cursorToX(position)) * Scale(), naturalSize_.y - bottom, 0,
                LineHeight()};
    }

    // The reverse of CaretRect: a point above the first line or below the last goes to the nearest
    // one, and the position found is turned back into bytes.
    size_t IndexAt(Vec2 point) const override {
        const int row = static_cast<int>((naturalSize_.y - point.y - Top()) / LineHeight());
        const QTextLine line = layout_.lineAt(std::clamp(row, 0, layout_.lineCount() - 1));
        return layout_.text().first(line.xToCursor((point.x - Left(line)) / Scale())).toUtf8().size();
    }

    void Paint(QPainter& painter, Vec2, Color ink) const override {
        Ready();
        std::vector<QPainterPath> shapes;
        for (const Glyphs& glyphs : glyphs_) {
            // Pictograms get an empty shape, since the last loop pairs shapes and glyphs_ by
            // index.
            QPainterPath& shape = shapes.emplace_back();
            // Where letters or marks overlap, the default odd-even rule would leave a hole.
            shape.setFillRule(Qt::WindingFill);
            const auto positions = glyphs.run.positions();
            for (size_t i = 0; i < glyphs.outlines.size(); ++i)
                shape.addPath(glyphs.outlines[i].translated(glyphs.origin + positions[static_cast<int>(i)]));
        }
        painter.scale(Scale(), Scale());
        // Outlines and shadows shrink with the text, so they are measured against its full size.
        const float unit = kShapingSize / style_.size;
        // Half of a stroke lies inside the letter, where the fill covers it, hence twice the
        // width. An outline of 2 at size 36 shows 1 wide once the text has shrunk to 18.
        const auto edge = [&](Color color) {
            return QPen(ToQt(color), 2 * style_.outline * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        };
        if (style_.shadow > 0) {
            for (const QPainterPath& shape : shapes) {
                const QPainterPath dropped = shape.translated(0, style_.shadow * unit);
                // The shadow is that of the outlined letter, so it needs the same stroke.
                if (style_.outline > 0) painter.strokePath(dropped, edge(style_.shadowColor));
                painter.fillPath(dropped, ToQt(style_.shadowColor));
            }
        }
        // All outlines go down before the first fill, or the outline of one run could cover the
        // letters of its neighbour.
        if (style_.outline > 0) {
            for (const QPainterPath& shape : shapes) painter.strokePath(shape, edge(style_.outlineColor));
        }
        for (size_t i = 0; i < shapes.size(); ++i) {
            painter.fillPath(shapes[i], ToQt(glyphs_[i].color.value_or(ink)));
            if (!glyphs_[i].pictograms) continue;
            const auto lock = Fonts::LockEngines();
            painter.drawGlyphRun(glyphs_[i].origin, glyphs_[i].run);
        }
    }

private:
    // Counted in UTF-16 units of the layout's text. After Cut a span may reach past the end, which
    // Ready trims; the ellipsis stands where the first letter was cut and takes its colour.
    struct Span {
        int start, length;
        std::optional<Color> color;
    };
    /// Glyphs of one colour and font, at the shaping size.
    struct Glyphs {
        QPointF origin;
        std::optional<Color> color;
        QGlyphRun run;
        /// In the colour font, whose glyphs are drawn rather than filled.
        bool pictograms = false;
        /// The outline of each glyph of the others, made on the main thread, so that painting uses no font engine.
        std::vector<QPainterPath> outlines;
    };

    float Scale() const { return size_ / kShapingSize; }
    float LineHeight() const { return size_ * style_.lineHeight; }
    // Relies on Top, Middle and Bottom being 0, 1 and 2 halves of the free height: 60 in a box of
    // 100 starts at 0, 20 or 40. Content of 60 in a box of 40 starts at -10 in the middle, and
    // sticks out equally at both ends.
    float Top() const { return (naturalSize_.y - content_.y) * static_cast<int>(style_.valign) / 2; }
    float Left(const QTextLine& line) const {
        return (naturalSize_.x - line.naturalTextWidth() * Scale()) * static_cast<int>(style_.align) / 2;
    }

    void Shape(std::string_view text) {
        const QFont font = Fonts::ForText(style_.font, style_.weight);
        QString plain;
        QList<QTextLayout::FormatRange> formats;
        for (const RichSpan& span :
             style_.rich ? ParseRichText(text, style_.size) : std::vector{RichSpan{std::string(text)}}) {
            // Characters are dropped before the span's start and length are taken, so that these
            // match the final text.
            const QString part = QString::fromStdString(span.text).replace('\t', ' ').remove('\r');
            if (part.isEmpty()) continue;
            spans_.push_back({static_cast<int>(plain.size()), static_cast<int>(part.size()), span.color});
            plain += part;
            if (!span.bold && !span.italic && span.scale == 1) continue;
            QFont changed = font;
            if (span.bold) changed.setWeight(QFont::Black);
            changed.setItalic(span.italic);
            changed.setPixelSize(std::lround(kShapingSize * span.scale));
            formats.append({spans_.back().start, spans_.back().length, {}});
            formats.back().format.setFont(changed);
        }
        layout_.setFont(font);
        // QTextLayout breaks lines at this separator, not at a newline. It replaces one character
        // by one, so the spans stay right.
        layout_.setText(plain.replace('\n', QChar::LineSeparator));
        layout_.setFormats(formats);
        // Fit lays the same text out again for each size; the cache spares shaping it every time.
        layout_.setCacheEnabled(true);
    }

    /// Breaks the lines at the present size, and tells whether they fit.
    bool Break(QTextOption::WrapMode mode) {
        const bool wraps = style_.wrap && box_.x > 0;
        QTextOption option;
        // Hinted widths would not scale evenly, and the text is measured at one size but painted
        // at another.
        option.setUseDesignMetrics(true);
        option.setWrapMode(wraps ? mode : QTextOption::ManualWrap);
        layout_.setTextOption(option);
        // The smaller the text, the wider the box in shaping units: 100 at a scale of 0.5 gives
        // 200.75. Half the slack is left over for rounding in the test below.
        const qreal width = wraps ? (box_.x + kSlack / 2) / Scale() : kEndless;
        float widest = Lay(width);
        // A Thai word or a Chinese character alone on the last line takes another from the line before, unless that
        // costs a line.
        if (wraps && layout_.lineCount() > 1 && LastLineIsOneWord()) {
            const int lines = layout_.lineCount();
            // One unit less than its natural width makes the line before the last give up its
            // final word.
            widest = Lay(width, lines - 2, layout_.lineAt(lines - 2).naturalTextWidth() - 1);
            if (layout_.lineCount() != lines) widest = Lay(width);
        }
        content_ = {widest * Scale(), layout_.lineCount() * LineHeight()};
        // The space above the first line and below the last may stick out.
        const float inkHeight = content_.y - LineHeight() + size_;
        // One line at size 36 is 45 high but needs only 36 of the box. A side of 0 sets no limit.
        return (box_.x <= 0 || content_.x <= box_.x + kSlack) && (box_.y <= 0 || inkHeight <= box_.y + kSlack);
    }

    /// Lays the lines out `width` wide, line `narrow` `narrowWidth` wide; gives the widest.
    float Lay(qreal width, int narrow = -1, qreal narrowWidth = 0) {
        layout_.beginLayout();
        float widest = 0;
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            line.setLineWidth(line.lineNumber() == narrow ? narrowWidth : width);
            widest = std::max<float>(widest, line.naturalTextWidth());
        }
        layout_.endLayout();
        return widest;
    }

    /// The last line, in a script that has no spaces between its words, can be broken nowhere.
    bool LastLineIsOneWord() const {
        const QTextLine last = layout_.lineAt(layout_.lineCount() - 1);
        const QString line = layout_.text().mid(last.textStart(), last.textLength()).trimmed();
        if (line.isEmpty()) return false;
        // This is one UTF-16 unit, so a character stored as a surrogate pair counts as neither
        // script.
        const char32_t first = line.at(0).unicode();
        const bool thai = first >= 0x0E00 && first <= 0x0E7F;
        const bool cjk = (first >= 0x3040 && first <= 0x9FFF) || (first >= 0xF900 && first <= 0xFAFF);
        if (!thai && !cjk) return false;
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, line);
        // The boundary at the line's end does not count; a break opportunity before it means a
        // second word.
        for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < line.size(); at = breaks.toNextBoundary()) {
            if (breaks.boundaryReasons() & QTextBoundaryFinder::BreakOpportunity) return false;
        }
        return true;
    }

    /// Shrinking comes before breaking a word, and cutting comes last.
    void Fit() {
        const float least = style_.minSize > 0 ? std::min(style_.minSize, style_.size) : style_.size;
        // From 36 with a least size of 33 it tries 36, 34.2 and 33. Without a minSize there is a
        // single try.
        for (size_ = style_.size;; size_ = std::max(size_ * kShrinkStep, least)) {
            if (Break(QTextOption::WordWrap)) return;
            if (size_ <= least) break;
        }
        overflows_ = !Break(QTextOption::WrapAtWordBoundaryOrAnywhere);
        if (overflows_ && style_.overflow == TextOverflow::Ellipsis) Cut();
    }

    // Searches by halves for the longest beginning that fits with an ellipsis. If 4 of 10 letters
    // fit, it tries 5, 2, 3 and 4.
    void Cut() {
        const QString whole = layout_.text();
        const auto fitsCutAt = [&](int length) {
            QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, whole);
            letters.setPosition(length);
            // Steps back to a whole grapheme, so that no letter loses its marks.
            if (!letters.isAtBoundary()) letters.toPreviousBoundary();
            layout_.setText(whole.first(letters.position()) + QChar(0x2026));
            return Break(QTextOption::WrapAtWordBoundaryOrAnywhere);
        };
        int fits = 0;
        for (int fails = whole.size(); fails - fits > 1;) {
            const int middle = (fits + fails) / 2;
            (fitsCutAt(middle) ? fits : fails) = middle;
        }
        // The last try may have been one that failed, so the best is laid out again. With nothing
        // fitting, the ellipsis stands alone. overflows_ stays true after a cut.
        fitsCutAt(fits);
    }

    TextStyle style_;
    Vec2 box_, content_;
    float size_ = 0;
    bool overflows_ = false;
    std::vector<Span> spans_;
    QTextLayout layout_;
    mutable std::vector<Glyphs> glyphs_;
    mutable bool ready_ = false, pictograms_ = false;
};

}  // namespace

std::shared_ptr<const TextLayout> TextLayout::Make(std::string_view text, const TextStyle& style, Vec2 box) {
    Graphics::EnsureStarted();
    auto layout = std::make_shared<ShapedText>(text, style, box);
    layout->ReportMissingGlyphs();
    return layout;
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width) {
    Graphics::EnsureStarted();
    TextStyle whole = style;
    // Without a least size Fit cannot shrink the text, and Allow keeps it from being cut. A word
    // wider than `width` is still broken.
    whole.minSize = 0;
    whole.overflow = TextOverflow::Allow;
    return ShapedText(text, whole, {width, 0}).ContentSize();
}

void TextLayout::MakeOutlines(std::string_view text, const TextStyle& style) {
    Graphics::EnsureStarted();
    TextStyle plain = style;
    // The letters may include `<`, which must not be read as a tag.
    plain.rich = false;
    plain.overflow = TextOverflow::Allow;
    // The layout is dropped at once; what counts are its calls to Fonts::GlyphPath.
    ShapedText(text, plain, {}).Ready();
}

std::string TextLayout::Plain(std::string_view text) {
    std::string plain;
    for (const RichSpan& span : ParseRichText(text, 1)) plain += span.text;
    return plain;
}

}  // namespace Vantrel
