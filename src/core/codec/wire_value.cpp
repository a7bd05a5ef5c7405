/*
 * Parses JSON text into a WireValue tree and writes such a tree back as text. Parse first turns
 * single-quoted strings into standard ones, then lets the nlohmann SAX parser drive a TreeBuilder,
 * which hangs each value under the innermost open container and throws a WireError past its
 * limits. Write walks the tree and appends to one string. The accessors check the kind before they
 * hand out a value, while Find and Replace look through the member list without such a check.
 */
#include "core/codec/wire_value.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/strings.h"

namespace Vantrel {
namespace {

// Far beyond any real message. They keep a hostile one from exhausting the stack, the memory or a frame.
constexpr size_t kMostDepth = 128;
constexpr size_t kMostMembers = 10'000;
constexpr size_t kMostValues = 1'000'000;

class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    WireValue root;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override {
        // The parser reports whole numbers without a minus sign here. Those above INT64_MAX, from
        // 9223372036854775808 on, do not fit integer_ and become reals, which may round them.
        return value <= INT64_MAX ? Add(static_cast<int64_t>(value)) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    // JSON text has no binary values, so the parser does not call this for Parse.
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(WireValue::Kind::Object); }
    bool start_array(size_t) override { return Open(WireValue::Kind::Array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        // Checked per object before the member is added: 10,000 members pass and the next name
        // throws. Lookups scan the members one by one, so width costs time as well as memory.
        if (open_.back()->Members().size() >= kMostMembers) throw WireError("JSON object with too many members");
        key_ = std::move(name);
        return true;
    }
    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
        // The library's own message quotes the text, which may hold a secret.
        throw WireError(fmt::format("Malformed JSON at character {}", position));
    }

private:
    WireValue& Place(WireValue value) {
        // Counts containers as well as plain values over the whole document. This is also what
        // bounds an array, which has no limit of its own.
        if (++values_ > kMostValues) throw WireError("JSON with too many values");
        if (open_.empty()) return root = std::move(value);
        WireValue& parent = *open_.back();
        return parent.GetKind() == WireValue::Kind::Array ? parent.Append(std::move(value))
                                                          : parent.Append(std::move(key_), std::move(value));
    }
    bool Add(WireValue value) {
        Place(std::move(value));
        return true;
    }
    bool Open(WireValue::Kind kind) {
        // The outermost container counts too: 128 may be open at once, and opening another throws
        // before it is placed.
        if (open_.size() >= kMostDepth) throw WireError("JSON nested too deeply");
        open_.push_back(&Place(WireValue(kind)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    // The path from the root to the innermost open container. The pointers lead into the parents'
    // vectors and stay valid because only the innermost one grows: a container gets no further
    // sibling until Close has removed its pointer.
    std::vector<WireValue*> open_;
    // The name read last. Place moves it out as soon as its value starts, so names inside a nested
    // object cannot overwrite it.
    std::string key_;
    size_t values_ = 0;
};

// Rewrites single-quoted strings as double-quoted ones: {'a':'it\'s "x"'} becomes {"a":"it's
// \"x\""}. Text in double quotes passes through unchanged, apart from \', which JSON does not know
// and which loses its backslash.
std::string WithDoubleQuotes(std::string_view json) {
    std::string result;
    char quote = 0;
    for (size_t i = 0; i < json.size(); ++i) {
        const char symbol = json[i];
        // Takes the escaped character together with its backslash, so that an escaped quote cannot
        // end the string.
        if (quote && symbol == '\\' && i + 1 < json.size()) {
            if (json[++i] != '\'') result += '\\';
            result += json[i];
        } else if (quote ? symbol == quote : symbol == '"' || symbol == '\'') {
            quote = quote ? 0 : symbol;
            result += '"';
        } else {
            // A double quote gets this far only within single quotes, where it was plain text and
            // now needs an escape.
            if (symbol == '"') result += '\\';
            result += symbol;
        }
    }
    return result;
}

/// Printable ASCII other than the quote and the backslash stands in JSON as it is.
bool IsPlain(char byte) { return byte >= ' ' && byte < 0x7F && byte != '"' && byte != '\\'; }

void WriteString(std::string& json, std::string_view text) {
    // The two strings run in parallel: a newline is at index 4 of the first, and index 4 of the
    // second is n.
    constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t", kEscapes = "\"\\bfnrt";
    json += '"';
    // Runs of plain bytes, the most of any text, are copied whole; what lies between them is decoded, so that a byte
    // of no valid sequence becomes U+FFFD.
    while (!text.empty()) {
        const size_t plain = std::find_if_not(text.begin(), text.end(), IsPlain) - text.begin();
        json.append(text.substr(0, plain));
        text.remove_prefix(plain);
        // Takes the whole run up to the next plain byte. The bytes of a multi-byte UTF-8 character
        // are not plain, so a character is never split between two runs.
        const size_t other = std::find_if(text.begin(), text.end(), IsPlain) - text.begin();
        for (const char32_t character : Utf8::Decode(text.substr(0, other))) {
            // The comparison guards the cast: U+0122 cut to one byte would be 0x22, the quote, and
            // would be escaped by mistake.
            const size_t escape = character <= '\\' ? kEscaped.find(static_cast<char>(character)) : kEscaped.npos;
            if (escape != kEscaped.npos) {
                json += {'\\', kEscapes[escape]};
            } else if (character < ' ') {
                json += fmt::format("\\u{:04x}", static_cast<int>(character));
            } else {
                Utf8::Append(json, character);
            }
        }
        text.remove_prefix(other);
    }
    json += '"';
}

void WriteReal(std::string& json, double value) {
    // JSON has no form for infinity or NaN, so these are written as 0.0.
    const std::string digits = fmt::to_string(std::isfinite(value) ? value : 0);
    json += digits;
    // Keeps a real recognizable as one: 5 becomes 5.0, and a reader gets Kind::Real back. Digits
    // with a point or an exponent are left alone.
    if (digits.find_first_of(".e") == digits.npos) json += ".0";
}

}  // namespace

void WireValue::AppendText(std::string& json, std::string_view text) { WriteString(json, text); }

WireValue WireValue::Written(std::string json) {
    WireValue value(Kind::Written);
    value.text_ = std::move(json);
    return value;
}

WireValue WireValue::Parse(std::string_view json) {
    // An apostrophe inside a double-quoted string also leads to the slower path, which leaves it
    // as it is.
    const std::string standard = json.find('\'') == json.npos ? std::string(json) : WithDoubleQuotes(json);
    TreeBuilder builder;
    // The result needs no test, because the builder reports malformed text and broken limits by
    // throwing.
    nlohmann::json::sax_parse(standard, &builder);
    return std::move(builder.root);
}

void WireValue::Write(std::string& json) const {
    switch (kind_) {
        case Kind::Null: json += "null"; return;
        case Kind::Bool: json += integer_ ? "true" : "false"; return;
        case Kind::Integer: json += std::to_string(integer_); return;
        case Kind::Real: return WriteReal(json, real_);
        case Kind::String: return WriteString(json, text_);
        case Kind::Written: json += text_; return;
        case Kind::Array:
            json += '[';
            for (const WireValue& item : items_) {
                // Compares addresses, not contents, so equal items still get their commas.
                if (&item != &items_.front()) json += ',';
                item.Write(json);
            }
            json += ']';
            return;
        case Kind::Object:
            json += '{';
            for (const Member& member : members_) {
                if (&member != &members_.front()) json += ',';
                WriteString(json, member.first);
                json += ':';
                member.second.Write(json);
            }
            json += '}';
    }
}

std::string WireValue::ToJson() const {
    std::string json;
    Write(json);
    return json;
}

// Null gives an empty string here because its text_ was never set; as JSON it would be the word
// null.
std::string WireValue::ToString() const { return IsString() || IsNull() ? text_ : ToJson(); }

void WireValue::Expect(bool fits, const char* wanted) const {
    if (!fits) throw WireError(fmt::format("expected {}", wanted));
}

bool WireValue::Bool() const {
    Expect(kind_ == Kind::Bool, "true or false");
    return integer_ != 0;
}

int64_t WireValue::Integer() const {
    if (kind_ == Kind::Integer) return integer_;
    // A real passes when it has no fraction: 3.0 gives 3, while 3.5 and NaN throw. The bound keeps
    // the cast defined, as values from 2^63 on do not fit int64_t.
    Expect(kind_ == Kind::Real && std::trunc(real_) == real_ && std::abs(real_) < 0x1p63, "a whole number");
    return static_cast<int64_t>(real_);
}

double WireValue::Real() const {
    Expect(IsNumber(), "a number");
    return kind_ == Kind::Real ? real_ : static_cast<double>(integer_);
}

std::string WireValue::Text() const {
    // Numbers and booleans pass and come out as their JSON, such as 7 or true; null comes out
    // empty.
    Expect(kind_ != Kind::Array && kind_ != Kind::Object, "a text");
    return ToString();
}

const std::vector<WireValue>& WireValue::Items() const {
    Expect(kind_ == Kind::Array, "an array");
    return items_;
}

const std::vector<WireValue::Member>& WireValue::Members() const {
    Expect(kind_ == Kind::Object, "an object");
    return members_;
}

const WireValue* WireValue::Find(std::string_view name) const {
    // The first member of a name wins when the text repeated it. The pointer is good only until
    // the members change.
    for (const Member& member : members_) {
        if (member.first.size() == name.size() && member.first == name) return &member.second;
    }
    return nullptr;
}

bool WireValue::Replace(std::string_view name, WireValue value) {
    for (Member& member : members_) {
        if (member.first == name) {
            member.second = std::move(value);
            return true;
        }
    }
    return false;
}

// Neither form of Append checks the kind, and Write looks only at the list that belongs to it, so
// items go to arrays and named values to objects. The reference returned may dangle after the next
// Append.
WireValue& WireValue::Append(WireValue item) { return items_.emplace_back(std::move(item)); }

// Does not look for an earlier member of the same name; Replace and PutFirst do.
WireValue& WireValue::Append(std::string name, WireValue value) {
    return members_.emplace_back(std::move(name), std::move(value)).second;
}

void WireValue::PutFirst(std::string_view name, WireValue value) {
    // Erases every member of that name, so that the new first one is the only one left.
    std::erase_if(members_, [name](const Member& member) { return member.first == name; });
    members_.emplace(members_.begin(), name, std::move(value));
}

}  // namespace Vantrel
