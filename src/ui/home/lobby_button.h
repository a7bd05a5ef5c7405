// The base of the main menu's mode buttons, which the main screen sorts by their order.
#pragma once

#include "ui/framework/screens/view_controller.h"

namespace Vantrel::Kestova::UI {

/// The base of every main-menu mode button; the main screen sorts them by `GetOrder`, lowest first.
class LobbyButtonViewController : public UIToolKit::ViewController {
public:
    int order = 0;

    void Describe(Fields& f) override;
    [[nodiscard]] virtual int GetOrder() const { return order; }
};

}  // namespace Vantrel::Kestova::UI
