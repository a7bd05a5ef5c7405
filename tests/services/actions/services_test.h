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

namespace Vantrel::Kestova {

using Vendors::Sheet;
using Vendors::SheetKind;
using Vendors::StandIn::Outcome;
using Vendors::StandIn::SetOutcome;
using ServiceStep = Vendors::StandIn::Step;

/// Painting must start before the fixture's first connection.
struct StartsGraphics {
    StartsGraphics() { Graphics::EnsureStarted(); }
};

class ServicesTest : StartsGraphics, public ClientTest {
protected:
    ServicesTest() {
        RegisterServices(Registry::Current());
        Device::ListenForToasts(&scope, [this](const Device::ToastRequest& toast) { toasts.push_back(toast.text); });
    }

    /// Runs one of content/flows/services/ to its end, answering each sheet as `answers` says, and gives its result.
    std::string RunGraph(const std::string& name, const std::string& in = "") {
        TestFlow flow(fmt::format("Run: {{ flow: services/{}, in: {{ {} }} }}", name, in));
        for (int frame = 0; frame < 600 && !flow.Finished(); ++frame) {
            Step();
            RunFor(0.1, 0.1);
            AnswerSheets();
        }
        const std::string events = flow.Events();
        return events.substr(0, events.find(' '));
    }
    static std::string Report(const std::string& name) {
        return Files::Read(Profile::Path("reports/" + name)).value_or("");
    }

    /// A sheet is accepted unless this says otherwise. An ad that is accepted is watched to its end.
    std::map<SheetKind, bool> answers;
    std::map<SheetKind, int> answered;
    std::vector<std::string> toasts;

private:
    void AnswerSheets() {
        for (const SheetKind kind : EnumValues<SheetKind>()) {
            const bool accept = answers.try_emplace(kind, true).first->second;
            const Ref<Sheet> sheet = Sheet::Find(kind);
            if (!sheet || kind == SheetKind::Banner || (accept && sheet->SecondsLeft() > 0)) continue;
            ++answered[kind];
            sheet->Answer(accept);
        }
    }
};

}  // namespace Vantrel::Kestova
