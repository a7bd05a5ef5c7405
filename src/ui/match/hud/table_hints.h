// The hints over the table that stay until another part closes them and let taps through: you folded, and your
// first meld must be a run.
#pragma once

#include "ui/framework/screens/screen.h"

namespace Vantrel::Kestova::Match::UI {

struct PlayerFoldScreenOption {};

/// Tells the human that he folded; it stays until another part closes it, and lets taps through.
class PlayerFoldScreenController final : public Screen<PlayerFoldScreenController, PlayerFoldScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Player Fold Screen"};

    [[nodiscard]] std::string_view TemplateVersion() const override { return {}; }
};

struct PassportHintScreenOption {};

/// Reminds the human that his first meld must be a run; it stays until another part closes it, and lets taps through.
class PassportHintScreenController final : public Screen<PassportHintScreenController, PassportHintScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Passport Hint Popup"};
};

}  // namespace Vantrel::Kestova::Match::UI
