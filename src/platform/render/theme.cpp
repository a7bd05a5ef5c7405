/*
 * Keeps the theme's named colours and text styles in two tables that Load fills and the lookups
 * read. FindColor also serves as the colour lookup while files are read, so the tables are in use
 * even during Load. MakeOutlinesAhead works through the fonts and weights of the styles, a batch
 * of letters per call, and keeps its place in between. It lists them on its first call, so styles
 * loaded later are not covered.
 */
#include "platform/render/theme.h"

#include <map>
#include <set>

#include "platform/base/engine_local.h"
#include "platform/base/log.h"

namespace Vantrel {
namespace {

// The transparent comparison lets `find` take a string_view without making a string.
template <class T>
using Named = std::map<std::string, T, std::less<>>;

EngineLocal<Named<Color>> colors;
EngineLocal<Named<TextStyle>> styles;

/// The letters, figures and signs of ASCII, some at a time.
constexpr char kFirstLetter = ' ', kLastLetter = '~';
constexpr int kLettersAtATime = 24;

/// How far `MakeOutlinesAhead` has come: the fonts and weights still to do, the first of them begun at `letter`.
struct OutlinesAhead {
    // Unset until the first call has listed them; empty once all are done.
    std::optional<std::vector<std::pair<std::string, int>>> fonts;
    char letter = kFirstLetter;
};
EngineLocal<OutlinesAhead> outlinesAhead;

template <class T>
std::optional<T> Lookup(const Named<T>& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

template <class T>
T LookupOrReport(const Named<T>& table, std::string_view name, std::string_view kind) {
    const auto found = Lookup(table, name);
    if (!found) ContentCheck::Report(fmt::format("Theme: there is no {} '{}'", kind, name));
    return found.value_or(T());
}

template <class T>
void ReadInto(Named<T>& table, const Data& section) {
    // Each entry is stored before the next is read, so a style can build on one that came before
    // it. A name read again replaces the earlier value.
    for (const auto& [name, value] : section.Entries()) table.insert_or_assign(name, ReadAs<T>(value));
}

}  // namespace

void Theme::Load(const Data& theme) {
    // Comes first because styles read below may name colours, though they find only those read
    // already.
    ReadContext::SetColorLookup(&FindColor);
    for (const auto& [section, value] : theme.Entries()) {
        if (section == "colors") {
            ReadInto(*colors, value);
        } else if (section == "styles") {
            ReadInto(*styles, value);
        } else {
            value.Fail(fmt::format("unknown section '{}' (known: colors, styles)", section));
        }
    }
}

bool Theme::MakeOutlinesAhead() {
    OutlinesAhead& ahead = *outlinesAhead;
    if (!ahead.fonts) {
        // A set, because many styles may share a font and weight.
        std::set<std::pair<std::string, int>> fonts;
        for (const auto& [name, style] : *styles) {
            fonts.emplace(style.font, style.weight);
            // What `<b>` asks for.
            fonts.emplace(style.font, 900);
        }
        ahead.fonts.emplace(fonts.begin(), fonts.end());
    }
    if (ahead.fonts->empty()) return false;
    // These refer into the vector, so they must not be used after the pop_back below.
    const auto& [font, weight] = ahead.fonts->back();
    std::string letters;
    // The 95 characters take four calls a font: 24, 24, 24 and 23.
    for (int i = 0; i < kLettersAtATime && ahead.letter <= kLastLetter; ++i) letters += ahead.letter++;
    TextStyle style;
    style.font = font;
    style.weight = weight;
    TextLayout::MakeOutlines(letters, style);
    if (ahead.letter > kLastLetter) {
        ahead.fonts->pop_back();
        ahead.letter = kFirstLetter;
    }
    return true;
}

std::optional<Color> Theme::FindColor(std::string_view name) { return Lookup(*colors, name); }
std::optional<TextStyle> Theme::FindStyle(std::string_view name) { return Lookup(*styles, name); }
Color Theme::ColorOf(std::string_view name) { return LookupOrReport(*colors, name, "colour"); }
TextStyle Theme::StyleOf(std::string_view name) { return LookupOrReport(*styles, name, "text style"); }

void ReadValue(const Data& name, ThemeStyleField& field, const ReadContext&) {
    const auto style = Theme::FindStyle(name.Text());
    if (!style) name.Fail(fmt::format("unknown text style '{}'", name.Text()));
    // Valid only because the field is the base of a TextStyle; the assignment replaces every field
    // of it.
    static_cast<TextStyle&>(field) = *style;
}

void TextStyle::Describe(Fields& f) {
    f("style", static_cast<ThemeStyleField&>(*this))("font", font)("size", size)("minSize", minSize)("weight", weight);
    f("color", color)("align", align)("valign", valign)("wrap", wrap)("rich", rich)("overflow", overflow);
    f("lineHeight", lineHeight)("outline", outline)("outlineColor", outlineColor);
    f("shadow", shadow)("shadowColor", shadowColor);
}

}  // namespace Vantrel
