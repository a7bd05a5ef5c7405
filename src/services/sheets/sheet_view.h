// Draws the sheets of the local stand-ins, each from the layout "<kind> Sheet".
#pragma once

#include "platform/vendors/sheet.h"
#include "ui/framework/screens/ui_screen_controller.h"

namespace Vantrel::Kestova {

/// However it closes (a button, the back key, the end of its scene), its sheet gets an answer.
class SheetView final : public UIToolKit::UIScreenController {
public:
    static void Present(const Ref<Vendors::Sheet>& sheet);

    /// Offers `Accept` to the layout's controls; `Close` declines.
    void Describe(Fields& f) override;

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void OnScreenClosing() override { Answer(false); }
    Tween GenerateOpenningSequence() override;

    void Accept() { Answer(true); }
    void Answer(bool accepted);
    void PlaceBanner(const Vendors::SheetContent& content);
    void ShowProgress();

    /// Each is left out by a layout that has no use for it.
    Ref<Node> subject_, banner_, progress_, whileRunning_, whenOver_;
    Ref<Vendors::Sheet> sheet_;
};

}  // namespace Vantrel::Kestova
