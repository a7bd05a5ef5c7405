// One choice of the lobby's boost picker: "+30%" and its gem price, or "Free".
#pragma once

#include "ui/framework/screens/view_controller.h"

namespace Vantrel::Kestova::UI {

/// One boost choice of the picker: "+30%" and its gem price, or "Free".
class ChipBoostButtonViewController final : public UIToolKit::ViewController {
public:
    void Describe(Fields& f) override;

    [[nodiscard]] int Multiplier() const { return multiplier_; }
    void SetMultiplier(int multiplier);
    [[nodiscard]] int64_t GemCost() const { return gemCost_; }
    void SetGemCost(int64_t gemCost);
    [[nodiscard]] bool EnableSheen() const { return enableSheen_; }
    void SetEnableSheen(bool enable);

    void UpdateButtonLabel();
    void UpdateButtonSheen();

private:
    void OnStart() override;

    int multiplier_ = 0;
    int64_t gemCost_ = 0;
    bool enableSheen_ = false;
};

}  // namespace Vantrel::Kestova::UI
