/*
 * Formats numbers, ordinals, percentages and time spans for display, and does small node chores
 * such as showing, hiding and moving. The formatting half is free of state, while the node half
 * goes through the forgiving node extensions or checks the node itself. Time texts pass through
 * the localisation tables.
 */
#include "ui/framework/screens/rovavivu.h"

#include <fmt/core.h>

#include "platform/base/format.h"
#include "platform/render/display.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/node_extensions.h"

namespace Vantrel::Rovavivu {
namespace {

// Two units, or the seconds alone, in the player's language: "2d 5h", "2 วัน 5 ชม.".
std::string Units(std::string_view key, std::string_view english, Localizable::ParameterList parameters) {
    // The English pattern stands in when the lookup gives an empty text, and takes the same
    // parameters.
    std::string text = Localizable::Localize(key, parameters);
    return text.empty() ? Localizable::ReplaceParameters(std::string(english), parameters) : text;
}

std::string LargestUnits(TimeSpan span) {
    const int64_t seconds = span.Ticks() / TimeSpan::kTicksPerSecond;
    const auto number = [](int64_t value) { return std::to_string(value); };
    // The comparisons are strict, so an exact boundary falls to the smaller unit. That is why the
    // leading number there comes from the total seconds: exactly one day gives 86400 / 3600 = "24h
    // 0m", where the hours component alone would be 0.
    if (span > TimeSpan::FromDays(1))
        return Units("common.time.daysHours", "{days}d {hours}h",
                     {{"days", number(span.Days())}, {"hours", number(span.Hours())}});
    if (span > TimeSpan::FromHours(1))
        return Units("common.time.hoursMinutes", "{hours}h {minutes}m",
                     {{"hours", number(seconds / 3600)}, {"minutes", number(span.Minutes())}});
    if (span > TimeSpan::FromMinutes(1))
        return Units("common.time.minutesSeconds", "{minutes}m {seconds}s",
                     {{"minutes", number(seconds / 60)}, {"seconds", number(span.Seconds())}});
    return Units("common.time.seconds", "{seconds}s", {{"seconds", number(seconds > 0 ? seconds : span.Seconds())}});
}

// Reads the whole world position, replaces the one coordinate chosen by the member pointer and
// writes it back, so the other two stay.
void SetCoordinate(const Ref<Node>& node, float Vec3::*coordinate, float value) {
    if (!RequireNode(node, "SetPosition")) return;
    Vec3 position = node->Position();
    position.*coordinate = value;
    node->SetPosition(position);
}

}  // namespace

std::string ShortenLargeNumber(int64_t number) {
    // Largest first, because the loop stops at the first size exceeded. 1,000,000 does not exceed
    // M and so reads "1000K"; negative numbers are written in full.
    constexpr std::pair<int64_t, char> kUnits[] = {{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}};
    for (const auto& [size, letter] : kUnits) {
        if (number > size) return FormatNumber(static_cast<float>(number) / static_cast<float>(size), "0.#") + letter;
    }
    return std::to_string(number);
}

std::string OrdinalNumber(int number) {
    constexpr const char* kSuffixes[] = {"th", "st", "nd", "rd"};
    const int last = number % 10;
    // A tens digit of 1 forces "th", so 112 is "112th" but 22 is "22nd". The range check also
    // keeps a negative last digit from indexing the array.
    return std::to_string(number) + kSuffixes[number / 10 % 10 == 1 || last < 0 || last > 3 ? 0 : last];
}

std::string PercentageString(double ratio, int decimalplaces) {
    // A ratio of 0/0 is NaN and reads "0%", whatever the decimals; 0.256 with one decimal reads
    // "25.6%".
    return std::isnan(ratio) ? "0%" : FormatNumber(ratio * 100, fmt::format("F{}", decimalplaces)) + "%";
}

float RoundDown(float value, float decimalPlaces) {
    const float factor = std::pow(10.f, decimalPlaces);
    // Floors towards minus infinity: with one decimal 1.29 becomes 1.2, and -1.25 becomes -1.3.
    return std::floor(value * factor) / factor;
}

std::string FormatExpiryTime(TimeSpan span, std::string_view prefix, std::string_view suffix) {
    return fmt::format("<color=#ffffff>{}</color> {}{}", prefix, LargestUnits(span), suffix);
}

void ShowIfMoreThanZero(const Ref<Node>& node, int amount, std::string_view prefix, std::string_view suffix) {
    SetActive(node, amount > 0);
    // SetActive has already reported a missing node, so the test here avoids a second report.
    if (node && amount > 0) SetText(node, fmt::format("{}{}{}", prefix, amount, suffix));
}

std::vector<Ref<Node>> CollectActiveAndDeactivateRest(const Ref<Node>& parent, int selectedcount) {
    std::vector<Ref<Node>> collected;
    if (!RequireNode(parent, "CollectActiveAndDeactivateRest")) return collected;
    for (const Ref<Node>& child : parent->Children()) {
        // The size of the list serves as the child's index. A count of zero or less hides all
        // children, and a count beyond the children gives a shorter list.
        const bool wanted = std::ssize(collected) < selectedcount;
        child->SetActive(wanted);
        if (wanted) collected.push_back(child);
    }
    return collected;
}

Vec3 ScreenToTableSurface(Vec3 screen) {
    const Camera& camera = Camera::Main();
    // The third value is the depth from the camera: with the camera at z = -10 and screen.z = 0 it
    // is 10.
    return camera.ScreenToWorld({screen.x, screen.y, screen.z - camera.position.z});
}

void SetX(const Ref<Node>& node, float x) { SetCoordinate(node, &Vec3::x, x); }
void SetY(const Ref<Node>& node, float y) { SetCoordinate(node, &Vec3::y, y); }
void SetZ(const Ref<Node>& node, float z) { SetCoordinate(node, &Vec3::z, z); }

}  // namespace Vantrel::Rovavivu
