// A device whose numbers read "1.234,5", for as long as one of these lives.
#pragma once

#include <locale>
#include <string>

namespace Vantrel {

class CommaDecimals {
public:
    CommaDecimals() : before_(std::locale::global(std::locale(std::locale::classic(), new Format))) {}
    ~CommaDecimals() { std::locale::global(before_); }
    CommaDecimals(const CommaDecimals&) = delete;
    CommaDecimals& operator=(const CommaDecimals&) = delete;

private:
    struct Format : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };

    std::locale before_;
};

}  // namespace Vantrel
