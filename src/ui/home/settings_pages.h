// The pages that the settings open over themselves: the game's rules, and how to have the account deleted.
#pragma once

#include "ui/framework/screens/screen.h"

namespace Vantrel::Kestova::UI {

/// The game's rules, which are the layout's content.
class RulesPageScreenController final : public Screen<RulesPageScreenController> {
public:
    /// A whole page: it covers the screen below at once and slides its content in, so no two titles show together.
    static constexpr ScreenSpec kSpec{"Rules Page Screen", ScreenTransition::SlideUp, Reopen::OptionOnly};

private:
    void Bind() override {
        BindClick("[Return Btn]", [this] { Close(); });
    }
};

}  // namespace Vantrel::Kestova::UI

struct AccountDeletionScreenOption {
    Vantrel::Callback<> onClose, onLogout;

    void Describe(Vantrel::Fields& f) { f("onClose", onClose)("onLogout", onLogout); }
};

/// How to have the account deleted, with a logout button. Logging out does not close it.
class AccountDeletionScreenController final
    : public Vantrel::Screen<AccountDeletionScreenController, AccountDeletionScreenOption> {
public:
    static constexpr Vantrel::ScreenSpec kSpec{"Account Deletion Screen"};

private:
    void Bind() override;
    void OnScreenClosing() override { option_.onClose(); }
};
