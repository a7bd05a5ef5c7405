#include "platform/vendors/billing.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdlib>

namespace Vantrel::Vendors {
namespace {

constexpr size_t kMostDigits = 18;

int64_t PowerOfTen(int exponent) { return exponent == 0 ? 1 : 10 * PowerOfTen(exponent - 1); }

}  // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    Decimal value;
    std::string digits(text);
    if (const size_t point = text.find('.'); point != text.npos) {
        digits.erase(point, 1);
        value.scale = static_cast<int>(digits.size() - point);
    }
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value.digits);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.size() > kMostDigits)
        return std::nullopt;
    return value;
}

Decimal Decimal::Round(int places) const {
    if (scale <= places) return *this;
    const int64_t unit = PowerOfTen(scale - places);
    const auto [kept, rest] = std::div(std::abs(digits), unit);
    const bool up = rest * 2 > unit || (rest * 2 == unit && kept % 2 == 1);
    return {(kept + up) * (digits < 0 ? -1 : 1), places};
}

std::string Decimal::ToString() const {
    std::string text = fmt::format("{}{:0{}}", digits < 0 ? "-" : "", std::abs(digits), scale + 1);
    if (scale > 0) text.insert(text.size() - scale, ".");
    return text;
}

double Decimal::ToDouble() const { return static_cast<double>(digits) / static_cast<double>(PowerOfTen(scale)); }

}  // namespace Vantrel::Vendors
