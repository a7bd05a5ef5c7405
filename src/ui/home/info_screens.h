// Small screens that explain: a panel at the touch that opened it, a how-to of pages, and a pointing hand.
#pragma once

#include "ui/framework/screens/screen.h"

namespace Vantrel::Kestova::UI {

struct InfoPanelScreenOption {
    std::string InfoTitleKey;
    std::string InfoMsgKey;
};

/// Opens where the player last touched, reaching toward the middle, and closes on the next tap.
class InfoPanelScreenController final : public Screen<InfoPanelScreenController, InfoPanelScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Info Panel Screen", ScreenTransition::Zoom, Reopen::Initialize, 0.2f};

private:
    void Bind() override;
    void Redraw() override;
    void PlaceAtPointer();
};

struct GenericInfoScreenOption {
    Callback<> onClose;

    void Describe(Fields& f) { f("onClose", onClose); }
};

/// A fixed set of pages; each press of next shows the following one, and the last press closes the screen.
class GenericInfoScreenController final : public Screen<GenericInfoScreenController, GenericInfoScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Info Screen"};

    void Initialize(const Option& option) override;
    void Next();
    [[nodiscard]] int CurrentPage() const { return currentPage_; }

private:
    void Bind() override;
    void OnScreenClosing() override { option_.onClose(); }
    void ShowPage();

    int currentPage_ = 0;
};

struct PointerScreenOption {
    Ref<Node> referenceObject;
    Vec3 offset;

    void Describe(Fields& f) { f("referenceObject", referenceObject)("offset", offset); }
};

/// A pointing hand that stays over a node, above the node's own canvas.
class PointerScreenController final : public Screen<PointerScreenController, PointerScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Pointer Screen", ScreenTransition::Fade, Reopen::Initialize, 0.5f, false};

    void Initialize(const Option& option) override;

private:
    void Bind() override { Initialize(option_); }
    void OnUpdate() override;
    void Follow();
};

}  // namespace Vantrel::Kestova::UI
