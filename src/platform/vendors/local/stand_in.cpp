/*
 * Posts each step's answer to the dispatcher and decides it there from the step's setting, so a
 * change made in the meantime still counts.
 */
#include "platform/vendors/local/stand_in.h"

#include "platform/base/loop.h"
#include "platform/device/settings.h"

namespace Vantrel::Vendors::StandIn {
namespace {

std::string SettingOf(Step step) { return "standIns.outcome." + std::string(NameOf(step)); }

}  // namespace

// A text that names no outcome counts as `succeed`.
Outcome OutcomeOf(Step step) { return ParseEnum<Outcome>(Settings::Text(SettingOf(step))).value_or(Outcome::succeed); }

void SetOutcome(Step step, Outcome outcome) { Settings::Set(SettingOf(step), std::string(NameOf(outcome))); }

void Answer(Owner owner, Step step, std::function<void(bool)> done) {
    Dispatcher::Post(owner, [owner, step, done = std::move(done)] {
        const Outcome outcome = OutcomeOf(step);
        // Posts itself again and rereads the setting each time, so changing the setting releases
        // the step.
        if (outcome == Outcome::stall) return Answer(owner, step, done);
        done(outcome == Outcome::succeed);
    });
}

}  // namespace Vantrel::Vendors::StandIn
