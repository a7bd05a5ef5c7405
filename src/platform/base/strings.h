// Everyday work on UTF-8 text: trimming, splitting, joining, case, and reading numbers whatever the device's locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Strings {

/// Without the white space (also the wide and the no-break space) at both ends.
[[nodiscard]] std::string Trim(std::string_view text);
/// Without any of the given ASCII characters at both ends.
[[nodiscard]] std::string Trim(std::string_view text, std::string_view characters);
[[nodiscard]] bool IsBlank(std::string_view text);

enum class Empties { Keep, Drop };
[[nodiscard]] std::vector<std::string> Split(std::string_view text, std::string_view separator,
                                             Empties empties = Empties::Keep);

/// `textOf` turns an item into anything that can be appended to a string.
template <class List, class TextOf>
[[nodiscard]] std::string Join(const List& items, std::string_view separator, TextOf textOf) {
    std::string joined;
    std::string_view before;
    for (const auto& item : items) {
        joined += before;
        joined += textOf(item);
        before = separator;
    }
    return joined;
}
template <class List = std::vector<std::string>>
[[nodiscard]] std::string Join(const List& items, std::string_view separator) {
    return Join(items, separator, [](std::string_view item) { return item; });
}

[[nodiscard]] std::string Replace(std::string_view text, std::string_view from, std::string_view to);
[[nodiscard]] bool Contains(std::string_view text, std::string_view part);

/// Case concerns the ASCII letters only.
[[nodiscard]] std::string ToUpper(std::string_view text);
[[nodiscard]] std::string ToLower(std::string_view text);
[[nodiscard]] bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// The whole text must be the number; a sign and white space around it are allowed.
[[nodiscard]] std::optional<int> ParseInt(std::string_view text);
[[nodiscard]] std::optional<int64_t> ParseLong(std::string_view text);
[[nodiscard]] std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
[[nodiscard]] std::optional<bool> ParseBool(std::string_view text);

}  // namespace Vantrel::Strings

namespace Vantrel::Utf8 {

/// A byte that belongs to no valid sequence becomes U+FFFD.
[[nodiscard]] std::u32string Decode(std::string_view text);
[[nodiscard]] std::string Encode(std::u32string_view text);
void Append(std::string& text, char32_t character);

/// Lengths and positions count characters, not bytes.
[[nodiscard]] size_t Length(std::string_view text);
[[nodiscard]] std::string Substring(std::string_view text, size_t start, size_t count = std::string::npos);

}  // namespace Vantrel::Utf8
