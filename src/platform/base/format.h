// Numbers as a player reads them ("N0", "0.##") and texts with numbered gaps ("{0:#,##0} chips"), en-US everywhere.
#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/date_time.h"

namespace Vantrel {

/// A value for a gap: a number, a text, a truth value ("True"), a named enumeration, a date or a duration.
class FormatArg {
public:
    template <std::integral T>
    FormatArg(T value) : value_(static_cast<int64_t>(value)) {}
    template <NamedEnum E>
    FormatArg(E value) : value_(std::string(NameOf(value))) {}
    FormatArg(bool value) : value_(std::string(value ? "True" : "False")) {}
    FormatArg(float value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(const char* value) : value_(std::string(value)) {}
    FormatArg(std::string_view value) : value_(std::string(value)) {}
    FormatArg(const std::string& value) : value_(value) {}
    FormatArg(DateTime value) : value_(value) {}
    FormatArg(TimeSpan value) : value_(value) {}

    /// A text ignores the pattern.
    [[nodiscard]] std::string ToString(std::string_view pattern = {}) const;

private:
    std::variant<std::string, int64_t, float, double, DateTime, TimeSpan> value_;
};

/// Patterns: N (grouped), F (fixed), P (per cent), D (padded) or X (hexadecimal) with a count of digits; or a picture
/// of `0`, `#`, `,`, `.` and `%` amid other text, with `;` before the forms for negatives and for zero.
/// Halves round away from zero. With no pattern, a float shows up to 7 digits and a double 15.
[[nodiscard]] inline std::string FormatNumber(const FormatArg& number, std::string_view pattern = {}) {
    return number.ToString(pattern);
}

/// Fills the gaps `{index[,width][:pattern]}`; `{{` and `}}` are braces. A gap that is malformed or has no value stays
/// as written, so that a slip in a translation shows instead of stopping the game.
[[nodiscard]] std::string FormatList(std::string_view text, std::span<const FormatArg> values);

template <class... Args>
[[nodiscard]] std::string Format(std::string_view text, const Args&... values) {
    return FormatList(text, std::vector<FormatArg>{FormatArg(values)...});
}

}  // namespace Vantrel
