/*
 * Trims, splits and parses text as bytes, and converts between UTF-8 and code points. The number
 * parsers share one path: trim, drop a plus sign, read with from_chars, refuse leftovers. On the
 * UTF-8 side Take decodes one character at a time and Append encodes one, both putting U+FFFD in
 * place of what is invalid; lengths and substrings are worked out on the decoded text.
 */
#include "platform/base/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Vantrel::Strings {
namespace {

// Strings rather than chars, because the last two take several bytes in UTF-8.
constexpr std::string_view kSpaces[] = {" ", "\t", "\n", "\r", "\v", "\f", "\u00a0", "\u3000"};

std::string_view Trimmed(std::string_view text) {
    // A pass removes at most one of each kind of space per end, so passes repeat until the size
    // stays the same. A tab and two spaces before "x" take three passes, and a fourth finds
    // nothing to do.
    for (size_t before = 0; before != text.size();) {
        before = text.size();
        for (const std::string_view space : kSpaces) {
            if (text.starts_with(space)) text.remove_prefix(space.size());
            if (text.ends_with(space)) text.remove_suffix(space.size());
        }
    }
    return text;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& letter : shifted) {
        // Bytes of multi-byte characters fall outside the 26 letters, so UTF-8 text stays intact.
        if (letter >= from && letter <= from + ('z' - 'a')) letter = static_cast<char>(letter - from + to);
    }
    return shifted;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes a minus but no plus. In "+-5" the plus is left in place so that the text
    // fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text, a value out of range ("3000000000" as an int) and trailing characters ("12px")
    // all end here.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string Trim(std::string_view text) { return std::string(Trimmed(text)); }

std::string Trim(std::string_view text, std::string_view characters) {
    const size_t first = text.find_first_not_of(characters);
    if (first == text.npos) return {};
    // A character to keep exists at `first`, so the search from the back cannot come up empty.
    return std::string(text.substr(first, text.find_last_not_of(characters) - first + 1));
}

bool IsBlank(std::string_view text) { return Trimmed(text).empty(); }

// With Keep there is one part more than there are separators: "a,,b" gives "a", "", "b", and an
// empty text gives one empty part. Drop gives "a", "b" and no parts.
std::vector<std::string> Split(std::string_view text, std::string_view separator, Empties empties) {
    std::vector<std::string> parts;
    for (;;) {
        // An empty separator would match at 0 forever without advancing, so the whole text becomes
        // one part.
        const size_t end = separator.empty() ? text.npos : text.find(separator);
        const std::string_view part = text.substr(0, end);
        if (!part.empty() || empties == Empties::Keep) parts.emplace_back(part);
        if (end == text.npos) return parts;
        text.remove_prefix(end + separator.size());
    }
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Split keeps the empty parts, so adjacent matches each get replaced: "aXXb" with "-" for "X"
    // gives "a--b". Inserted text is not searched again, and an empty `from` changes nothing.
    return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }
std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return Parse<int64_t>(text); }

std::optional<double> ParseDouble(std::string_view text) {
    const auto value = Parse<double>(text);
    // from_chars also accepts "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trimmed(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

}  // namespace Vantrel::Strings

namespace Vantrel::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsCharacter(char32_t value) { return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF); }

/// Takes the first character off a text that is not empty.
char32_t Take(std::string_view& text) {
    // The least value that needs each tail length. Anything lower is an overlong form, such as C0
    // 80 for zero, and is replaced.
    constexpr char32_t kLeastWithTail[] = {0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const size_t tail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // 0x80 to 0xBF cannot start a character, and leads above 0xF4 would pass U+10FFFF.
    if (lead < 0xC0 || lead > 0xF4 || text.size() < tail) return kReplacement;
    // A longer tail leaves fewer bits in the lead: 5, 4 or 3. For E2 82 AC the value goes from 2
    // to 0x82 to 0x20AC.
    char32_t value = lead & (0x3F >> tail);
    for (const unsigned char byte : text.substr(0, tail)) {
        // Only the lead has been taken off so far, so decoding resumes at the very next byte and a
        // valid character there is not swallowed.
        if ((byte & 0xC0) != 0x80) return kReplacement;
        value = value << 6 | (byte & 0x3F);
    }
    if (value < kLeastWithTail[tail] || !IsCharacter(value)) return kReplacement;
    text.remove_prefix(tail);
    return value;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += Take(text);
    return characters;
}

void Append(std::string& text, char32_t character) {
    constexpr unsigned kLeadWithTail[] = {0, 0xC0, 0xE0, 0xF0};
    if (!IsCharacter(character)) character = kReplacement;
    int tail = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The shift is by 6 * tail bits. U+20AC has a tail of 2: E0 | 2 gives E2, then the loop adds
    // 82 and AC.
    text += static_cast<char>(kLeadWithTail[tail] | character >> 6 * tail);
    while (tail-- > 0) text += static_cast<char>(0x80 | (character >> 6 * tail & 0x3F));
}

std::string Encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) Append(bytes, character);
    return bytes;
}

size_t Length(std::string_view text) { return Decode(text).size(); }

std::string Substring(std::string_view text, size_t start, size_t count) {
    const std::u32string characters = Decode(text);
    // substr throws for a start past the end, so the start is clamped and the result is then
    // empty.
    return Encode(characters.substr(std::min(start, characters.size()), count));
}

}  // namespace Vantrel::Utf8
