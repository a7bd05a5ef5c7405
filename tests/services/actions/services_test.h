// A client against the scripted server, with the services' actions and graphs at hand.
#pragma once

#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/device/profile.h"
#include "platform/device/settings.h"
#include "platform/render/graphics.h"
#include "platform/vendors/local/stand_in.h"
#include "platform/vendors/sheet.h"
#include "services/register.h"
#include "support/client/client_test.h"
#include "support/engine_test.h"
#include "support/flow/test_flow.h"

namespace Vantrel::Kestova {

using Vendors::Sheet;
using Vendors::SheetKind;
using Vendors::StandIn::Outcome;
using Vendors::StandIn::SetOutcome;
using ServiceStep = Vendors::StandIn::Step;

/// Painting must start before the fixture's first connection. Runs the services' graphs, answering their sheets.
class AnswersSheets {
protected:
    AnswersSheets() { Graphics::EnsureStarted(); }

    /// Runs one of content/flows/services/ to its end, answering each sheet as `answers` says, and gives its result.
    std::string RunGraph(const std::string& name, const std::string& in = "") {
        TestFlow flow(fmt::format("Run: {{ flow: services/{}, in: {{ {} }} }}", name, in));
        for (int frame = 0; frame < 600 && !flow.Finished(); ++frame) {
            EngineTest::Step();
            EngineTest::RunFor(0.1, 0.1);
            AnswerSheets();
        }
        const std::string events = flow.Events();
        return events.substr(0, events.find(' '));
    }

    /// A sheet is accepted unless this says otherwise. An ad that is accepted is watched to its end.
    std::map<SheetKind, bool> answers;
    std::map<SheetKind, int> answered;
    /// What each purchase sheet asked for.
    std::vector<std::string> prices;

private:
    void AnswerSheets() {
        for (const SheetKind kind : EnumValues<SheetKind>()) {
            const bool accept = answers.try_emplace(kind, true).first->second;
            const Ref<Sheet> sheet = Sheet::Find(kind);
            if (!sheet || kind == SheetKind::Banner || (accept && sheet->SecondsLeft() > 0)) continue;
            ++answered[kind];
            if (kind == SheetKind::Purchase) prices.push_back(sheet->Content().subject);
            sheet->Answer(accept);
        }
    }
};

class ServicesTest : protected AnswersSheets, public ClientTest {
protected:
    ServicesTest() {
        RegisterServices(Registry::Current());
        Device::ListenForToasts(&scope, [this](const Device::ToastRequest& toast) { toasts.push_back(toast.text); });
    }

    static std::string Report(const std::string& name) {
        return Files::Read(Profile::Path("reports/" + name)).value_or("");
    }

    std::vector<std::string> toasts;
};

}  // namespace Vantrel::Kestova
