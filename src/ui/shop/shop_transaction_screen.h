// The veil over the shop while a purchase runs. The flow opens and closes it; opening it again leaves it as it is.
#pragma once

#include "ui/framework/screens/screen.h"

struct ShopTransactionScreenOption {};

class ShopTransactionScreenController final
    : public Vantrel::Screen<ShopTransactionScreenController, ShopTransactionScreenOption> {
public:
    static constexpr Vantrel::ScreenSpec kSpec{"Shop Transaction Screen", Vantrel::ScreenTransition::Fade,
                                               Vantrel::Reopen::OptionOnly};
};
