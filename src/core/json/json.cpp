/*
 * Parses a JSON document into a tree of nodes by recursive descent, and separately strips comments
 * from raw text. ParseDocument makes a tokenizer, and ParseValue peeks at the next symbol to
 * choose between an object, an array and a plain value; the first two call it again for their
 * children, one level deeper. Anything out of place throws a JSONException that carries the
 * symbol's position. StripComments uses no tokenizer: it measures the form at the start of the
 * remaining text and keeps or drops it whole.
 */
#include "core/json/json.h"

#include <fmt/format.h>

#include "core/json/object_pool.h"

namespace Vantrel::VantrelJSON {
namespace {

using enum ESymbolType;

/// Far beyond any real document, and far short of the stack's end.
constexpr int kDeepest = 256;

[[noreturn]] void Unexpected(const SymbolToken& token) {
    throw JSONException(token, fmt::format("Unexpected symbol type {}", NameOf(token.symbolType)));
}

// The symbol is consumed whether or not it fits, so a caller cannot try another reading after a
// failure.
SymbolToken ExpectSymbol(Tokenizer& tokenizer, ESymbolType expected) {
    SymbolToken token = tokenizer.ExtractNextSymbol();
    if (token.symbolType == expected) return token;
    throw JSONException(
        token, fmt::format("Expecting symbol type {}. Instead get {}", NameOf(expected), NameOf(token.symbolType)));
}

/// Takes what follows a child: true for a comma, false for the closing mark.
bool MoreFollow(Tokenizer& tokenizer, ESymbolType closing) {
    const SymbolToken token = tokenizer.ExtractNextSymbol();
    if (token.symbolType != COMMA && token.symbolType != closing) Unexpected(token);
    return token.symbolType == COMMA;
}

JSONNodePtr ParseValue(Tokenizer& tokenizer, int depth);

JSONNodePtr ParseJsonClass(Tokenizer& tokenizer, int depth) {
    ExpectSymbol(tokenizer, OPEN_CURLY_BRACKET);
    const auto object = std::make_shared<JSONClass>();
    do {
        const SymbolToken key = tokenizer.ExtractNextSymbol();
        // Ends both {} and an object with a comma after its last member. The closing mark is
        // consumed by then, so the break must pass over MoreFollow, which would want another.
        if (key.symbolType == CLOSE_CURLY_BRACKET) break;
        if (key.symbolType != STRING) Unexpected(key);
        ExpectSymbol(tokenizer, COLON);
        object->Add(key.stringValue, ParseValue(tokenizer, depth + 1));
    } while (MoreFollow(tokenizer, CLOSE_CURLY_BRACKET));
    return object;
}

JSONNodePtr ParseJsonArray(Tokenizer& tokenizer, int depth) {
    ExpectSymbol(tokenizer, OPEN_SQUARE_BRACKET);
    const auto array = std::make_shared<JSONArray>();
    do {
        // Only peeks, so that the closing mark is left for MoreFollow. For [] nothing is added and
        // the loop ends; [1,] adds one item, goes round once more for the comma and then ends the
        // same way.
        if (tokenizer.PeekNextSymbol().symbolType != CLOSE_SQUARE_BRACKET) array->Add(ParseValue(tokenizer, depth + 1));
    } while (MoreFollow(tokenizer, CLOSE_SQUARE_BRACKET));
    return array;
}

JSONNodePtr ParseJsonData(SymbolToken token) {
    switch (token.symbolType) {
        case LITERAL_TRUE:
        case LITERAL_FALSE: return std::make_shared<JSONBoolean>(token.booleanValue);
        case LITERAL_NULL: return std::make_shared<JSONNull>();
        case STRING: return std::make_shared<JSONString>(std::move(token.stringValue));
        case NUMBER:
            // The whole-number field counts only when the float field is 0. The node gets a float
            // either way, which holds every whole number exactly only up to 16777216.
            return std::make_shared<JSONNumber>(token.floatValue != 0 ? token.floatValue
                                                                      : static_cast<float>(token.intValue));
        // Commas, colons and closing marks arrive here when they stand where a value should.
        default: Unexpected(token);
    }
}

JSONNodePtr ParseValue(Tokenizer& tokenizer, int depth) {
    const SymbolToken& next = tokenizer.PeekNextSymbol();
    // Tested before going down a level. The root has depth 0, so values at depth 256 still pass.
    if (depth > kDeepest) throw JSONException(next, "The document is nested too deeply");
    switch (next.symbolType) {
        // The end is only peeked at. Inside an array or object, MoreFollow then meets it where a
        // comma or a closing mark is due and throws.
        case EOF_: return std::make_shared<JSONNull>();
        case OPEN_SQUARE_BRACKET: return ParseJsonArray(tokenizer, depth);
        case OPEN_CURLY_BRACKET: return ParseJsonClass(tokenizer, depth);
        default: return ParseJsonData(tokenizer.ExtractNextSymbol());
    }
}

// Each of these measures one form at the start of a text: its length, or 0 when the text does not start with it.

size_t CommentLength(std::string_view text) {
    if (!text.starts_with("/*") && !text.starts_with("//")) return 0;
    const std::string_view closing = text[1] == '*' ? "*/" : "\n";
    const size_t end = text.find(closing, 2);
    return end == text.npos ? 0 : end + closing.size();
}

size_t QuotedLength(std::string_view text) {
    // Needs a text that is not empty, as VerbatimLength does; the loop in StripComments sees to
    // that.
    const char quote = text[0];
    if (quote != '"' && quote != '\'') return 0;
    // A single quote does not stop a single-quoted run, so that reaches to the last one before a double quote or the
    // line's end.
    size_t length = 0;
    // Remembers the last single quote passed: 'a', 'b' measures 8, from the first quote to the
    // last.
    for (size_t at = 1; at < text.size() && text[at] != '\n'; ++at) {
        if (text[at] == '\\' && at + 1 < text.size() && text[at + 1] != '\n')
            ++at;
        else if (text[at] == '"')
            return quote == '"' ? at + 1 : length;
        if (text[at] == quote) length = at + 1;
    }
    return length;
}

size_t VerbatimLength(std::string_view text) {
    if (text[0] != '@') return 0;
    size_t length = 1;
    // A doubled quote stands for one quote within the string, so a quote right after a closing one
    // carries on: @"a""b" measures 4, then 7.
    while (text.substr(length).starts_with('"')) {
        const size_t closing = text.find('"', length + 1);
        if (closing == text.npos) break;
        length = closing + 1;
    }
    return length;
}

}  // namespace

JSONException::JSONException(const SymbolToken& at, std::string_view message)
    : std::runtime_error(Utilities::BuildText([&](std::string& builder) {
          fmt::format_to(std::back_inserter(builder), "At ({}, {}): {}", at.linePos, at.colPos, message);
      })) {}

JSONNodePtr JSON::StartParse(Tokenizer& tokenizer) {
    // An empty document gives a null pointer, unlike the word null, which gives a JSONNull node.
    return tokenizer.PeekNextSymbol().symbolType == EOF_ ? nullptr : ParseValue(tokenizer, 0);
}

JSONNodePtr JSON::ParseDocument(std::string_view text) {
    auto tokenizer = Tokenizer::Create(text, 1, 1);
    JSONNodePtr root = StartParse(*tokenizer);
    Tokenizer::Destroy(std::move(tokenizer));
    return root;
}

std::string JSON::StripComments(std::string_view text) {
    std::string kept;
    while (!text.empty()) {
        size_t length = CommentLength(text);
        if (length == 0) {
            // Strings are copied whole, so the slashes in "a//b" start no comment. The 1 keeps the
            // loop moving over any other character.
            length = std::max({QuotedLength(text), VerbatimLength(text), size_t{1}});
            kept += text.substr(0, length);
        }
        text.remove_prefix(length);
    }
    return kept;
}

}  // namespace Vantrel::VantrelJSON
