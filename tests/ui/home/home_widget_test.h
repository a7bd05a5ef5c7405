// The fixture of the home widgets' tests: the renderer, the widgets, the animator and the home widgets registered.
#pragma once

#include "platform/animation/register.h"
#include "platform/render/register.h"
#include "platform/widgets/register.h"
#include "support/engine_test.h"
#include "ui/home/register.h"

namespace Vantrel::Kestova::UI {

class HomeWidgets : public EngineTest {
protected:
    HomeWidgets() {
        for (const auto add : {RegisterRender, RegisterWidgets, RegisterAnimation, RegisterHome})
            add(Registry::Current());
    }
};

}  // namespace Vantrel::Kestova::UI
