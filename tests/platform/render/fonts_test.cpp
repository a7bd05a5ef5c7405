#include "platform/render/paint/fonts.h"

#include <QPainter>

#include "platform/render/register.h"
#include "support/engine_test.h"

namespace Vantrel {
namespace {

class Pictograms : public EngineTest {
protected:
    Pictograms() { RegisterRender(Registry::Current()); }
};

// A pictogram is placed from the colour font's bitmaps just where the toolkit writes it as text: one character, one
// with a variation selector, a sequence joined into one glyph, a flag, and a keycap.
TEST_F(Pictograms, AreTheColourFontsTextToThePixel) {
    for (const char* characters : {"😎", "⚙️", "❤️‍🔥", "🏳️", "🇹🇭", "7️⃣"}) {
        SCOPED_TRACE(characters);
        const QString text = QString::fromUtf8(characters);
        const QImage pictogram = Fonts::Pictogram(text);
        QImage written(pictogram.size(), QImage::Format_ARGB32_Premultiplied);
        written.fill(Qt::transparent);
        QFont font("Noto Color Emoji");
        font.setPixelSize(128);
        font.setStyleStrategy(QFont::NoFontMerging);
        QPainter painter(&written);
        painter.setFont(font);
        painter.drawText(QPoint(0, 105), text);
        painter.end();
        QImage blank(written.size(), written.format());
        blank.fill(Qt::transparent);
        EXPECT_FALSE(written == blank);
        EXPECT_TRUE(pictogram == written);
    }
}

}  // namespace
}  // namespace Vantrel
