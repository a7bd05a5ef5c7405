// The fixture of the tests that open screens by their rows: a logged-out client, the screen machinery and English
// texts.
#pragma once

#include <initializer_list>

#include "flow/register.h"
#include "platform/render/register.h"
#include "platform/widgets/register.h"
#include "support/client/client_test.h"
#include "support/client/tap_record.h"
#include "support/widgets/widget_test.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/localisation/register.h"
#include "ui/framework/screens/register.h"
#include "ui/framework/screens/ui_screen_controller.h"
#include "ui/framework/sound/register.h"
#include "ui/home/register.h"
#include "ui/social/profile/register.h"

namespace Vantrel::Kestova {

class ScreensTest : public ClientTest {
protected:
    using Registration = void (*)(Registry&);

    /// `more` are registered after the screens' own needs and before the rows.
    explicit ScreensTest(std::initializer_list<Registration> more = {}) {
        for (const auto add :
             {RegisterRender, RegisterWidgets, RegisterLocalisation, RegisterScreenFramework, RegisterSound})
            add(Registry::Current());
        for (const auto add : more) add(Registry::Current());
        RegisterFlow(Registry::Current());
        UI::RegisterHome(Registry::Current());
        UI::RegisterProfile(Registry::Current());
        Localizable::RegisterAllLocalizables();
        Localizable::SetLanguage("loc_en");
        Step();
    }

    /// Waits until the screen that the flow opened is up.
    template <class S>
    static Ref<S> Open(TestFlow& flow) {
        return AwaitScreen<S>(flow.State());
    }
};

}  // namespace Vantrel::Kestova
