/*
 * Describes the base class's fields, then `order`, which `GetOrder` returns by default.
 */
#include "ui/home/lobby_button.h"

#include "ui/framework/localisation/localizable.h"

namespace Vantrel::Kestova::UI {

void LobbyButtonViewController::Describe(Fields& f) {
    ViewController::Describe(f);
    f("order", order);
}

}  // namespace Vantrel::Kestova::UI
