// One line of what a pack holds: an icon and its amount, shortened ("15.9K", "2.5B"), or "?" while it is a surprise.
#pragma once

#include "ui/framework/screens/view_controller.h"

namespace Vantrel::Kestova::UI {

class PackResourceViewController : public UIToolKit::UIViewController {
public:
    void SetupPackResource(std::string iconName, int64_t amount, std::string libraryName);
    void SetupPackResourceWithMysteryAmount(std::string iconName, std::string libraryName);

    /// Thousands are cut down to a tenth, millions and billions rounded to one; up to 10,000 the number stays whole.
    [[nodiscard]] static std::string ShortenLargeNumber(int64_t number);

private:
    void SetIcon(std::string iconName, std::string libraryName);
};

/// A new line from the view's "[Pack Item Template]" under its "[Pack Resources]"; none without the template.
Ref<PackResourceViewController> AddPackLine(const UIToolKit::ViewController& view);

}  // namespace Vantrel::Kestova::UI
