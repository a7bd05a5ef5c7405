/*
 * Wires the logout and close buttons of the account deletion page.
 */
#include "ui/home/settings_pages.h"

void AccountDeletionScreenController::Bind() {
    BindClick("[Logout btn]", [this] { option_.onLogout(); });
    BindClick("[Close Btn]", [this] { Close(); });
}
