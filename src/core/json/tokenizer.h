// The lexical layer of the JSON library for local documents. Its dialect is described in docs/json.md.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/enum_names.h"

namespace Vantrel::VantrelJSON {

// The names appear in error messages.
NAMED_ENUM(ESymbolType, EOF_, OPEN_SQUARE_BRACKET, OPEN_CURLY_BRACKET, CLOSE_SQUARE_BRACKET, CLOSE_CURLY_BRACKET, COLON,
           COMMA, LITERAL_TRUE, LITERAL_FALSE, LITERAL_NULL, DOUBLE_QUOTE, NUMBER, STRING);

class TokenizeException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SymbolToken {
    SymbolToken() = default;
    /// One of `,:[]{}`, or 0 for the end of the text.
    SymbolToken(char reserved, int line, int column);
    SymbolToken(bool value, int line, int column);
    /// No text stands for the word null.
    SymbolToken(std::optional<std::string> text, int line, int column);
    SymbolToken(int value, int line, int column);
    SymbolToken(float value, int line, int column);

    ESymbolType symbolType = ESymbolType::EOF_;
    std::string stringValue;
    int intValue = 0;
    float floatValue = 0;
    bool booleanValue = false;
    int linePos = 0;
    int colPos = 0;
};

/// Cuts UTF-8 text into tokens. Columns count 16-bit units.
class Tokenizer {
public:
    Tokenizer();
    Tokenizer(std::string_view source, int colCount, int lineCount);

    /// Borrows a tokenizer from the pool; `Destroy` hands it back.
    [[nodiscard]] static std::unique_ptr<Tokenizer> Create(std::string_view source, int colCount, int lineCount);
    static void Destroy(std::unique_ptr<Tokenizer> tokenizer);
    void Initialize(std::string_view source, int colCount, int lineCount);

    SymbolToken ExtractNextSymbol();
    const SymbolToken& PeekNextSymbol();

    /// The byte at an index, and the one after the current one; 0 outside the text.
    [[nodiscard]] char GetCharAt(ptrdiff_t index) const;
    [[nodiscard]] char Peek() const { return GetCharAt(pos_ + 1); }

    [[nodiscard]] static std::string Escape(std::string_view value);

private:
    [[nodiscard]] std::string_view CurrentCharacter() const;
    void Advance();
    bool Accept(char wanted);
    void SkipWhitespaces();
    SymbolToken PrepareNextSymbol();
    void ExtractWord(std::string_view word);
    double ExtractDigits(int* count = nullptr);
    SymbolToken ExtractNumber();
    SymbolToken ExtractStringLiterals();
    [[noreturn]] void RaiseError() const;

    std::string source_;
    int colCount_ = 1;
    int lineCount_ = 1;
    ptrdiff_t pos_ = 0;
    char currentChar_ = 0;
    std::string sb_;
    bool destroyed_ = true;
    bool hasSymbolPrepared_ = false;
    SymbolToken preparedSymbol_;
};

/// A number cut toward zero and held within an int; 0 for what is not a number.
[[nodiscard]] int TruncateToInt(double value);

}  // namespace Vantrel::VantrelJSON
