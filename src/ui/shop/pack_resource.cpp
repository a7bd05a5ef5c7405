/*
 * Fills one line of a pack's contents with an icon and a short amount. Screens get a line from
 * AddPackLine and then call one of the two setup methods, which differ only in the label's text.
 * Missing child nodes are skipped.
 */
#include "ui/shop/pack_resource.h"

#include <cmath>

#include "platform/base/format.h"
#include "ui/framework/screens/node_extensions.h"

namespace Vantrel::Kestova::UI {

std::string PackResourceViewController::ShortenLargeNumber(int64_t number) {
    // The largest unit is tested first, and each starts one above its round number: 10,000,000
    // still falls through to the thousands. Negative numbers pass every test and stay whole.
    if (number >= 1'000'000'001) return FormatNumber(static_cast<float>(number) / 1e9f, "0.#") + "B";
    if (number >= 10'000'001) return FormatNumber(static_cast<float>(number) / 1e6f, "0.#") + "M";
    if (number >= 10'001) {
        // Flooring tenths keeps the amount from being overstated: 15,999 becomes 159.99, then 159,
        // and reads 15.9K instead of 16K.
        const float thousands = std::floor(static_cast<float>(number) / 1e3f * 10.f) / 10.f;
        return FormatNumber(thousands, "0.#") + "K";
    }
    return std::to_string(number);
}

void PackResourceViewController::SetIcon(std::string iconName, std::string libraryName) {
    if (const Ref<Node> icon = Item("[Item Icon]")) {
        // The icon's name comes first in this class but the library comes first here; both are
        // strings, so a swap would still compile.
        SetImageFromSpriteLibrary(icon, std::move(libraryName), std::move(iconName));
    }
}

void PackResourceViewController::SetupPackResource(std::string iconName, int64_t amount, std::string libraryName) {
    SetIcon(std::move(iconName), std::move(libraryName));
    if (const Ref<Node> label = Item("[Amount Label]")) SetText(label, ShortenLargeNumber(amount));
}

void PackResourceViewController::SetupPackResourceWithMysteryAmount(std::string iconName, std::string libraryName) {
    SetIcon(std::move(iconName), std::move(libraryName));
    if (const Ref<Node> label = Item("[Amount Label]")) SetText(label, "?");
}

Ref<PackResourceViewController> AddPackLine(const UIToolKit::ViewController& view) {
    const Ref<Node> line = view.CreateFromTemplate("[Pack Item Template]", "[Pack Resources]");
    return line ? line->GetOrAddComponent<PackResourceViewController>() : nullptr;
}

}  // namespace Vantrel::Kestova::UI
