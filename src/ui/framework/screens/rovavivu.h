// Small routines of display and layout that the screens share.
#pragma once

#include "platform/base/date_time.h"
#include "platform/scene/node.h"

namespace Vantrel::Rovavivu {

/// "1.5K", "2M", "3B"; only above each threshold, so 1000 stays "1000".
[[nodiscard]] std::string ShortenLargeNumber(int64_t number);
/// "1st", "22nd".
[[nodiscard]] std::string OrdinalNumber(int number);
[[nodiscard]] std::string PercentageString(double ratio, int decimalplaces);
[[nodiscard]] float RoundDown(float value, float decimalPlaces);
/// Rich text: the prefix in white, then the two largest units ("2d 5h") and the suffix.
[[nodiscard]] std::string FormatExpiryTime(TimeSpan span, std::string_view prefix = {}, std::string_view suffix = {});

/// Shows the amount on the node, or hides the node.
void ShowIfMoreThanZero(const Ref<Node>& node, int amount, std::string_view prefix = {}, std::string_view suffix = {});
/// Activates and answers the first so many children.
std::vector<Ref<Node>> CollectActiveAndDeactivateRest(const Ref<Node>& parent, int selectedcount);

template <class T>
[[nodiscard]] std::vector<Ref<T>> CollectComponentList(const std::vector<Ref<Node>>& nodes) {
    std::vector<Ref<T>> components;
    for (const Ref<Node>& node : nodes) components.push_back(node ? node->GetComponent<T>() : Ref<T>());
    return components;
}

/// The world point under a screen point, on the plane of its z; the table is z = 0.
[[nodiscard]] Vec3 ScreenToTableSurface(Vec3 screen);
[[nodiscard]] inline Vec3 ScreenToTableSurface(float x, float y) { return ScreenToTableSurface({x, y, 0}); }

/// One coordinate of the world position.
void SetX(const Ref<Node>& node, float x);
void SetY(const Ref<Node>& node, float y);
void SetZ(const Ref<Node>& node, float z);

}  // namespace Vantrel::Rovavivu
