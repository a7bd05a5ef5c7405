// The main menu's backdrop, a screen of its own beneath the others.
#pragma once

#include "ui/framework/screens/screen.h"

namespace Vantrel::Kestova::UI {

struct BackgroundScreenOption {};

/// The menu's backdrop; its picture is all of it.
class BackgroundScreenController final : public Screen<BackgroundScreenController, BackgroundScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Main Menu Background Screen", ScreenTransition::None, Reopen::OptionOnly};
};

}  // namespace Vantrel::Kestova::UI
