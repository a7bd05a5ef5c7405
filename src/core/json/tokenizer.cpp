/*
 * Cuts a copied UTF-8 text into tokens on demand. `PeekNextSymbol` prepares one token and keeps
 * it, and `ExtractNextSymbol` hands it over, so at most one is read ahead. The first character
 * after white space picks the reader for a number, string, word or reserved character. Movement
 * goes through `Advance`, which keeps position, line and column in step. Instances can come from a
 * shared pool, so `Initialize` must run before the first token is read.
 */
#include "core/json/tokenizer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

#include "core/json/object_pool.h"

namespace Vantrel::VantrelJSON {
namespace {

constexpr size_t kBuilderCapacity = 1024;
/// In the order of `ESymbolType`.
constexpr std::string_view kReserved{"\0[{]}:,", 7};
/// Each character that is written as an escape, and its letter.
constexpr std::string_view kEscaped = "\b\t\n\f\r\"\\";
// Paired with `kEscaped` by position: `Escape` searches one and `ExtractStringLiterals` the other,
// so both need the same length and order.
constexpr std::string_view kEscapeLetters = "btnfr\"\\";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsContinuation(char c) { return (c & 0xc0) == 0x80; }

bool IsWhiteSpace(std::string_view character) {
    constexpr std::string_view kOthers[] = {" ",      "\u0085", "\u00a0", "\u1680", "\u2028",
                                            "\u2029", "\u202f", "\u205f", "\u3000"};
    // `string_view` compares bytes as unsigned values, and UTF-8 sorts as code points do, so the
    // ranges work on whole characters. The zero that marks the end matches nothing here, which
    // stops `SkipWhitespaces`.
    return (character >= "\t" && character <= "\r") || (character >= "\u2000" && character <= "\u200a") ||
           std::find(std::begin(kOthers), std::end(kOthers), character) != std::end(kOthers);
}

// Converting a double beyond the float range is undefined, so larger values, even infinity, become
// FLT_MAX. The lower side is left open because callers pass nothing negative.
float Narrow(double value) { return static_cast<float>(std::min<double>(value, FLT_MAX)); }

}  // namespace

int TruncateToInt(double value) {
    // The clamp must come before the cast, which is undefined outside the int range: 3e9 gives
    // 2147483647. NaN would pass through the clamp, so it is tested first.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

SymbolToken::SymbolToken(char reserved, int line, int column) : linePos(line), colPos(column) {
    const size_t index = kReserved.find(reserved);
    if (index == kReserved.npos) throw TokenizeException(fmt::format("{} is not a reserved character", reserved));
    // The position is the enum value: ':' stands at 5, which is COLON.
    symbolType = static_cast<ESymbolType>(index);
}

SymbolToken::SymbolToken(bool value, int line, int column)
    : symbolType(value ? ESymbolType::LITERAL_TRUE : ESymbolType::LITERAL_FALSE),
      booleanValue(value),
      linePos(line),
      colPos(column) {}

SymbolToken::SymbolToken(std::optional<std::string> text, int line, int column)
    : symbolType(text ? ESymbolType::STRING : ESymbolType::LITERAL_NULL),
      stringValue(std::move(text).value_or("")),
      linePos(line),
      colPos(column) {}

SymbolToken::SymbolToken(int value, int line, int column)
    : symbolType(ESymbolType::NUMBER), intValue(value), linePos(line), colPos(column) {}

SymbolToken::SymbolToken(float value, int line, int column)
    : symbolType(ESymbolType::NUMBER), floatValue(value), linePos(line), colPos(column) {}

Tokenizer::Tokenizer() { sb_.reserve(kBuilderCapacity); }

Tokenizer::Tokenizer(std::string_view source, int colCount, int lineCount) : Tokenizer() {
    Initialize(source, colCount, lineCount);
}

std::unique_ptr<Tokenizer> Tokenizer::Create(std::string_view source, int colCount, int lineCount) {
    auto tokenizer = Utilities::ObjectPool<Tokenizer>::Spawn();
    tokenizer->Initialize(source, colCount, lineCount);
    return tokenizer;
}

void Tokenizer::Destroy(std::unique_ptr<Tokenizer> tokenizer) {
    // Marked before it enters the pool, since another thread may take it straight after. Until
    // `Initialize` runs again, asking for a token throws.
    tokenizer->destroyed_ = true;
    Utilities::ObjectPool<Tokenizer>::Despawn(std::move(tokenizer));
}

void Tokenizer::Initialize(std::string_view source, int colCount, int lineCount) {
    // Copies the text, so the caller's buffer need not outlive the tokenizer.
    source_ = source;
    colCount_ = colCount;
    lineCount_ = lineCount;
    destroyed_ = hasSymbolPrepared_ = false;
    pos_ = 0;
    currentChar_ = GetCharAt(0);
}

SymbolToken Tokenizer::ExtractNextSymbol() {
    PeekNextSymbol();
    hasSymbolPrepared_ = false;
    return std::move(preparedSymbol_);
}

const SymbolToken& Tokenizer::PeekNextSymbol() {
    if (destroyed_) throw TokenizeException("Tokenizer has not been initialized or has been destroyed");
    if (!hasSymbolPrepared_) preparedSymbol_ = PrepareNextSymbol();
    hasSymbolPrepared_ = true;
    return preparedSymbol_;
}

char Tokenizer::GetCharAt(ptrdiff_t index) const {
    return index >= 0 && index < std::ssize(source_) ? source_[index] : 0;
}

std::string Tokenizer::Escape(std::string_view value) {
    return Utilities::BuildText([&](std::string& builder) {
        for (const char c : value) {
            const size_t escape = kEscaped.find(c);
            if (escape != kEscaped.npos) builder += '\\';
            builder += escape != kEscaped.npos ? kEscapeLetters[escape] : c;
        }
    });
}

std::string_view Tokenizer::CurrentCharacter() const {
    if (currentChar_ == 0) return {"\0", 1};
    size_t length = 1;
    while ((currentChar_ & 0x80) && length < 4 && IsContinuation(GetCharAt(pos_ + length))) ++length;
    return {source_.data() + pos_, length};
}

void Tokenizer::Advance() {
    const size_t length = CurrentCharacter().size();
    if (currentChar_ == '\n') {
        colCount_ = 1;
        ++lineCount_;
    } else {
        // A four-byte UTF-8 character takes two 16-bit units, a shorter one takes one.
        colCount_ += length == 4 ? 2 : 1;
    }
    pos_ += length;
    currentChar_ = GetCharAt(pos_);
}

bool Tokenizer::Accept(char wanted) {
    if (currentChar_ != wanted) return false;
    Advance();
    return true;
}

void Tokenizer::SkipWhitespaces() {
    while (IsWhiteSpace(CurrentCharacter())) Advance();
}

SymbolToken Tokenizer::PrepareNextSymbol() {
    SkipWhitespaces();
    const char first = currentChar_;
    const int line = lineCount_;
    const int column = colCount_;
    if (first == '-' || IsDigit(first)) return ExtractNumber();
    if (first == '"') return ExtractStringLiterals();
    if (first == 't' || first == 'f') {
        ExtractWord(first == 't' ? "true" : "false");
        return {first == 't', line, column};
    }
    if (first == 'n') {
        ExtractWord("null");
        return {std::nullopt, line, column};
    }
    if (kReserved.find(first) == kReserved.npos) RaiseError();
    // The end is not stepped over, so further calls give `EOF_` again.
    if (first != 0) Advance();
    return {first, line, column};
}

void Tokenizer::ExtractWord(std::string_view word) {
    for (const char letter : word) {
        if (!Accept(letter)) RaiseError();
    }
}

double Tokenizer::ExtractDigits(int* count) {
    // More digits than this cannot show in single precision; the limit keeps every step finite.
    constexpr int kMostDigits = 30;
    double value = 0;
    for (; IsDigit(currentChar_); Advance()) {
        // Digits past the thirtieth are read but dropped, and the count stays at 30 so that the
        // divisor fits the digits kept.
        if (count && ++*count > kMostDigits) {
            *count = kMostDigits;
        } else {
            value = std::min<double>(value * 10 + (currentChar_ - '0'), FLT_MAX);
        }
    }
    return value;
}

SymbolToken Tokenizer::ExtractNumber() {
    const int line = lineCount_;
    const int column = colCount_;
    const float sign = Accept('-') ? -1 : 1;
    const double integer = ExtractDigits();
    int fractionDigits = 0;
    const double fraction = Accept('.') ? ExtractDigits(&fractionDigits) : 0;
    double exponent = 0;
    if (Accept('e') || Accept('E')) exponent = Accept('-') ? -ExtractDigits() : ExtractDigits();

    // Single precision at every step is part of the dialect.
    const float mantissa = Narrow(fraction) / Narrow(std::pow(10.0, fractionDigits)) + Narrow(integer);
    // Both factors are finite, so 0e99 gives 0 and not the NaN of zero times infinity. The sign
    // comes last, so one upper limit serves both directions.
    const float value = sign * std::min(mantissa * Narrow(std::pow(10.0, exponent)), FLT_MAX);
    // The spelling decides the kind, not the value. 2.0 has one fraction digit against exponent 0
    // and stays a float; 1.5e1 has one against 1 and becomes the integer 15. Integers pass through
    // the float too, so 16777217 comes out as 16777216.
    if (fractionDigits > exponent) return {value, line, column};
    return {TruncateToInt(value), line, column};
}

SymbolToken Tokenizer::ExtractStringLiterals() {
    Advance();
    sb_.clear();
    // Taken after the opening quote, so a string's position is that of its first content
    // character.
    const int line = lineCount_;
    const int column = colCount_;
    for (; currentChar_ != '"' && currentChar_ != 0; Advance()) {
        // An escaped slash loses its backslash and is then added like an ordinary character, with
        // all its bytes at once because `Advance` steps over whole characters.
        if (!Accept('\\') || currentChar_ == '/') {
            sb_ += CurrentCharacter();
            continue;
        }
        const size_t escape = kEscapeLetters.find(currentChar_);
        if (escape == kEscapeLetters.npos) RaiseError();
        // An escaped quote is added here and then stepped over by the loop, so it does not end the
        // string.
        sb_ += kEscaped[escape];
    }
    Advance();
    return {sb_, line, column};
}

void Tokenizer::RaiseError() const {
    throw TokenizeException(fmt::format("At ({},{}): Unknown character {}", lineCount_, colCount_, CurrentCharacter()));
}

}  // namespace Vantrel::VantrelJSON
