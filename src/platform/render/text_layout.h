// Text styles, and text shaped into lines that fit a box.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/fields.h"
#include "platform/render/picture.h"

namespace Vantrel {

NAMED_ENUM(TextAlign, Left, Center, Right);
NAMED_ENUM(VerticalAlign, Top, Middle, Bottom);
/// What becomes of a text that is too large for its box even at its least size. `Report` shows it whole and tells
/// `ContentCheck`; `Ellipsis` cuts it (for names and other text that is not ours); `Allow` just shows it whole.
NAMED_ENUM(TextOverflow, Report, Ellipsis, Allow);

/// The field `style` of a `TextStyle`: reading a name into it replaces the whole style.
struct ThemeStyleField {
    bool operator==(const ThemeStyleField&) const = default;
};
void ReadValue(const Data& name, ThemeStyleField& field, const ReadContext&);

struct TextStyle : ThemeStyleField {
    /// Families to try before the usual ones, separated by commas.
    std::string font;
    float size = 36;
    /// The text shrinks down to this size to fit its box; 0 for never.
    float minSize = 0;
    /// 400 regular, 700 bold, 900 black.
    int weight = 700;
    Color color;
    TextAlign align = TextAlign::Center;
    VerticalAlign valign = VerticalAlign::Middle;
    bool wrap = true;
    /// Reads `<color=#rrggbb>`, `<color=themeName>`, `<b>`, `<i>`, `<size=…>` and `<br>`. Off for what players wrote.
    bool rich = true;
    TextOverflow overflow = TextOverflow::Report;
    /// From baseline to baseline, in sizes.
    float lineHeight = 1.25f;
    /// The outline's width and the shadow's drop are in units at the full size.
    float outline = 0;
    Color outlineColor = Color::Black();
    float shadow = 0;
    Color shadowColor = {0, 0, 0, 0.4f};

    /// Lists every field under its own name. The first is `style`, which takes over a whole style of the theme: in a
    /// file, write it before the fields that differ.
    void Describe(Fields& fields);
    bool operator==(const TextStyle&) const = default;
};

/// Draw one with `list.Add(layout, toWorld, rect, {color})`; the colour there replaces the style's.
/// Shaping is slow: keep a layout until its text, style or box changes.
class TextLayout : public Picture {
public:
    /// A side of `box` that is 0 is as long as the text needs. Missing glyphs go to `ContentCheck`.
    [[nodiscard]] static std::shared_ptr<const TextLayout> Make(std::string_view text, const TextStyle& style,
                                                                Vec2 box);
    /// The box that a text needs at its full size, wrapped at `width` unless that is 0.
    [[nodiscard]] static Vec2 Measure(std::string_view text, const TextStyle& style, float width = 0);
    /// A rich text without its tags.
    [[nodiscard]] static std::string Plain(std::string_view text);
    /// Makes the outlines of the letters of `text` in the style's font and weight, so that a text that uses them
    /// only puts them together when it is painted.
    static void MakeOutlines(std::string_view text, const TextStyle& style);

    /// What the lines take up, after any shrinking.
    [[nodiscard]] virtual Vec2 ContentSize() const = 0;
    [[nodiscard]] virtual bool Overflows() const = 0;
    /// Tells `ContentCheck` when the text overflows and its style asks for that. Call it when the text is first
    /// drawn: until then its box may not have settled.
    virtual void ReportOverflow(std::string_view where) const = 0;

    /// For a text that is not rich: the line, without width, before a byte of it. From the box's bottom left.
    [[nodiscard]] virtual Rect CaretRect(size_t byteIndex) const = 0;
    [[nodiscard]] virtual size_t IndexAt(Vec2 point) const = 0;
};

}  // namespace Vantrel
