// One reward as a tile: its picture and its amount with thousands separators; an amount of 0 hides the amount.
#pragma once

#include "ui/framework/screens/view_controller.h"

namespace Vantrel::Kestova::UI {

class ItemDisplayViewController : public UIToolKit::UIViewController {
public:
    [[nodiscard]] int64_t amount() const { return amount_; }
    /// Redraws only when the amount changes.
    void amount(int64_t value);
    /// Loads the picture into "[Graphic]".
    void SetImage(std::string libraryName, std::string spriteName);

protected:
    void OnStart() override;

private:
    void UpdateAmount();

    int64_t amount_ = 0;
};

}  // namespace Vantrel::Kestova::UI
