/*
 * Turns values into text by way of decimal digits. `FormatList` walks the text and hands what
 * stands between two braces to `Fill`, which picks the value and calls `FormatArg::ToString`; that
 * visits the variant, and the `Show` overload for the held type takes over. Finite numbers, unless
 * shown in hexadecimal, become a `Decimal`, `PictureOf` turns the pattern into a picture, and the
 * `Picture` of the section that fits the sign shifts, rounds and lays out the digits.
 */
#include "platform/base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/strings.h"

namespace Vantrel {
namespace {

/// A number as decimal digits, so that 2.675 rounds as it is written and not as it is stored.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;  ///< how many of the digits stand before the point; may lie outside them

    // The sign is trimmed from the text instead of negating the number, because the lowest int64_t
    // has no positive counterpart.
    static Decimal Of(int64_t value) {
        std::string digits = Strings::Trim(std::to_string(value), "-");
        const int point = static_cast<int>(digits.size());
        return {value < 0, std::move(digits), point};
    }
    // Scientific notation puts one digit before the point, so the exponent plus 1 is the place of
    // the point: 1234.5 has exponent 3 and point 4, 0.05 has exponent -2 and point -1. `precision`
    // counts significant digits, hence one fewer after the point.
    static Decimal Of(double value, int precision) {
        const auto parts = Strings::Split(fmt::format("{:.{}e}", std::abs(value), precision - 1), "e");
        return {value < 0, Strings::Replace(parts[0], ".", ""), *Strings::ParseInt(parts[1]) + 1};
    }

    // Positions outside the digits read as zeros, so callers can pad on both sides and `Round` can
    // drop trailing zeros freely.
    [[nodiscard]] char At(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
    [[nodiscard]] bool IsZero() const { return digits.find_first_not_of('0') == digits.npos; }

    void Round(int decimals) {
        const int kept = point + decimals;
        // Read before the resize drops this digit. It looks at the magnitude only, so -2.5 rounds
        // to -3 at 0 decimals.
        const bool up = At(kept) >= '5';
        digits.resize(std::clamp<int>(kept, 0, static_cast<int>(digits.size())));
        if (!up) return;
        while (digits.ends_with('9')) digits.pop_back();
        // Nothing is left when all kept digits were nines or none were kept. 9.99 at 1 decimal
        // keeps "99", loses both, and becomes "1" with point 2, which is 10; 0.5 at 0 decimals
        // becomes 1.
        if (digits.empty()) {
            digits = "0";
            ++point;
        }
        ++digits.back();
    }
};

/// One section of a pattern, such as "+#,##0.0#%".
struct Picture {
    std::string before, after;
    int wholeDigits = 0, leastDecimals = 0, mostDecimals = 0;
    int shift = 0;  ///< places by which the point moves to the right
    bool grouped = false;

    explicit Picture(std::string_view pattern) {
        bool started = false, inFraction = false;
        int commas = 0;
        for (size_t i = 0; i < pattern.size(); ++i) {
            const char symbol = pattern[i];
            if (symbol == '0' || symbol == '#') {
                started = true;
                if (inFraction) {
                    ++mostDecimals;
                    // The last `0` decides, so "0.#0" demands two decimals just as "0.00" does.
                    if (symbol == '0') leastDecimals = mostDecimals;
                } else {
                    // A `#` ahead of the first `0` demands no digit: "#,##0" needs one whole
                    // digit, "0,000" needs four.
                    if (symbol == '0' || wholeDigits > 0) ++wholeDigits;
                    // A comma counts as grouping once a further whole digit follows it; the
                    // exchange also keeps it from scaling the number below.
                    grouped |= std::exchange(commas, 0) > 0;
                }
            } else if (symbol == '.') {
                started = inFraction = true;
            } else if (symbol == ',' && started) {
                ++commas;
            } else if (symbol != '\'') {
                if (symbol == '%') shift += 2;
                // A backslash makes the next symbol plain text, so "\%" prints a per cent sign
                // without the shift; one at the very end prints itself.
                if (symbol == '\\' && i + 1 < pattern.size()) ++i;
                (started ? after : before) += pattern[i];
            }
        }
        shift -= 3 * commas;  // commas that no digit follows divide by a thousand
    }

    [[nodiscard]] std::string Show(Decimal number) const {
        // The shift comes before rounding, so that the decimals are those of the number shown:
        // 0.125 with "0%" becomes 12.5 and then 13%.
        number.point += shift;
        number.Round(mostDecimals);

        std::string whole, fraction;
        // `place` counts from the left down to 1, the units. Places beyond the number's own digits
        // read as zeros, which pads 7 to "007" for "000".
        for (int place = std::max(number.point, wholeDigits); place > 0; --place) {
            const char digit = number.At(number.point - place);
            if (whole.empty() && digit == '0' && place > wholeDigits) continue;
            whole += digit;
            // A comma follows places 4, 7 and so on, padding included: 12 with "0,000" gives
            // "0,012".
            if (grouped && place > 1 && place % 3 == 1) whole += ',';
        }
        for (int place = 0; place < mostDecimals; ++place) fraction += number.At(number.point + place);
        while (std::ssize(fraction) > leastDecimals && fraction.back() == '0') fraction.pop_back();

        // Asked after rounding, so -0.004 with "0.00" shows "0.00" and not "-0.00".
        const bool minus = number.negative && !number.IsZero();
        return (minus ? "-" : "") + before + whole + (fraction.empty() ? "" : ".") + fraction + after;
    }
};

/// The picture that a standard pattern such as "N0" stands for; any other pattern is one already.
std::string PictureOf(std::string_view pattern) {
    constexpr int kMostDigits = 99;
    if (pattern.empty()) return "0." + std::string(20, '#');
    // A letter alone means two digits. When the rest is not a number, as in "0.##", the pattern is
    // a picture already.
    const auto count = pattern.size() == 1 ? std::optional(2) : Strings::ParseInt(pattern.substr(1));
    if (!count) return std::string(pattern);
    const std::string zeros(std::clamp(*count, 0, kMostDigits), '0');
    switch (Strings::ToUpper(pattern).front()) {
        case 'N': return "#,##0." + zeros;
        case 'F': return "0." + zeros;
        case 'P': return "#,##0." + zeros + "%";
        // "D" alone and "D0" both show at least one digit; "D4" becomes "0000".
        case 'D': return pattern.size() == 1 || zeros.empty() ? "0" : zeros;
        default: return std::string(pattern);
    }
}

std::string Show(Decimal number, std::string_view pattern) {
    const auto sections = Strings::Split(PictureOf(pattern), ";");
    size_t section = number.IsZero() ? 2 : number.negative ? 1 : 0;
    // A missing or empty section falls back to the first, where a negative number keeps its minus.
    if (section >= sections.size() || sections[section].empty()) section = 0;
    // The negative section supplies its own sign: -5 with "0;(0)" gives "(5)".
    if (section == 1) number.negative = false;
    return Picture(sections[section]).Show(std::move(number));
}

std::string Show(int64_t number, std::string_view pattern) {
    if (!pattern.starts_with('x') && !pattern.starts_with('X')) return Show(Decimal::Of(number), pattern);
    const int width = std::clamp(Strings::ParseInt(pattern.substr(1)).value_or(1), 1, 99);
    // The cast shows negatives in two's complement, so -1 has sixteen digits whatever the smaller
    // width asked for.
    const std::string digits = fmt::format("{:0{}x}", static_cast<uint64_t>(number), width);
    return pattern.front() == 'X' ? Strings::ToUpper(digits) : digits;
}

template <std::floating_point Real>
std::string Show(Real number, std::string_view pattern) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    return Show(Decimal::Of(number, std::is_same_v<Real, float> ? 7 : 15), pattern);
}

std::string Show(const std::string& text, std::string_view) { return text; }
std::string Show(DateTime date, std::string_view pattern) { return date.ToString(pattern); }
std::string Show(TimeSpan span, std::string_view pattern) { return span.ToString(pattern); }

/// `gap` is what stands between the braces.
std::optional<std::string> Fill(std::string_view gap, std::span<const FormatArg> values) {
    constexpr int kWidest = 1000;
    const size_t colon = gap.find(':');
    // Cutting at the first colon before splitting keeps the commas of "#,##0" out of the width,
    // and lets a pattern contain colons itself.
    const auto head = Strings::Split(gap.substr(0, colon), ",");
    const auto index = Strings::ParseInt(head[0]);
    const auto width = head.size() > 1 ? Strings::ParseInt(head[1]) : 0;
    if (!index || *index < 0 || *index >= std::ssize(values) || !width) return std::nullopt;

    const std::string text = values[*index].ToString(colon == gap.npos ? "" : gap.substr(colon + 1));
    // Clamping comes before `abs`, which would overflow on the lowest int. Text wider than the gap
    // is never cut.
    const int missing = std::abs(std::clamp(*width, -kWidest, kWidest)) - static_cast<int>(Utf8::Length(text));
    const std::string padding(std::max(missing, 0), ' ');
    // A negative width aligns to the left: "abc" at -5 gets two spaces after it, at 5 two before
    // it.
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatArg::ToString(std::string_view pattern) const {
    return std::visit([pattern](const auto& value) { return Show(value, pattern); }, value_);
}

std::string FormatList(std::string_view text, std::span<const FormatArg> values) {
    std::string filled;
    while (!text.empty()) {
        const bool escaped = text.starts_with("{{") || text.starts_with("}}");
        const size_t close = !escaped && text.front() == '{' ? text.find('}') : text.npos;
        // When a gap can't be filled, only its opening brace is copied and the scan goes on behind
        // it, so the rest appears as written. Inserted values are not scanned again, so braces in
        // them are harmless.
        if (const auto value = close != text.npos ? Fill(text.substr(1, close - 1), values) : std::nullopt) {
            filled += *value;
            text.remove_prefix(close + 1);
        } else {
            filled += text.front();
            text.remove_prefix(escaped ? 2 : 1);
        }
    }
    return filled;
}

}  // namespace Vantrel
