// The private rooms' help pages.
#pragma once

#include "ui/framework/screens/screen.h"

namespace Vantrel::Kestova::UI {

struct PrivateRoomInfoScreenOption {};

/// The pages of the help, one at a time; the last tap closes it.
class PrivateRoomInfoScreenController final
    : public Screen<PrivateRoomInfoScreenController, PrivateRoomInfoScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Private Room Info Screen"};

    [[nodiscard]] int CurrentPage() const { return currentPage_; }
    void Next();
    [[nodiscard]] std::string_view TemplateVersion() const override { return "v0.2"; }

private:
    void Bind() override;
    void Redraw() override;
    void ShowPage();

    int currentPage_ = 0;
};

}  // namespace Vantrel::Kestova::UI
