/*
 * Gives service actions their common course: the action finishes first, then works, and reports
 * later through events. Table rows become actions whose texts are bound by parameter name and
 * passed on by position. The wait action is apart from this, as it stays active and counts time
 * until its limit.
 */
#include "services/actions/service_actions.h"

#include "platform/base/time.h"
#include "platform/vendors/sheet.h"

namespace Vantrel::Kestova::Action {
namespace {

class TextsAction final : public ServiceAction {
public:
    explicit TextsAction(TextActionRow row) : row_(std::move(row)), arguments_(row_.parameters.size()) {}

private:
    void Describe(Fields& f) override {
        for (size_t i = 0; i < arguments_.size(); ++i) f(row_.parameters[i], arguments_[i]);
    }
    void Work() override { row_.work(arguments_); }

    // Must stay declared before `arguments_`, whose size is taken from this member after the row
    // has moved in.
    TextActionRow row_;
    TextActionRow::Arguments arguments_;
};

/// A time-out in real time that stands still while a service's sheet is waiting for the player.
class WaitForService final : public FlowAction {
    Var<float> seconds;
    FlowEvent then;
    float waited_ = 0;

    void Describe(Fields& f) override { f("seconds", seconds)("then", then); }
    void OnEnter() override { waited_ = 0; }
    void OnUpdate() override {
        if (Vendors::Sheet::AnyModal()) return;
        waited_ += Time::RealDelta();
        if (waited_ < *seconds) return;
        Finish();
        Send(then);
    }
};

}  // namespace

void ServiceAction::OnEnter() {
    Finish();
    Work();
}

void ServiceAction::Fail(const FlowEvent& event, Var<std::string>& reason, std::string text) {
    reason = std::move(text);
    Send(event);
}

void AddTextActions(Registry& registry, std::initializer_list<TextActionRow> rows) {
    // The lambda copies the row, because the list's elements are gone once this call returns,
    // while actions are made later.
    for (const TextActionRow& row : rows)
        registry.Add<TextsAction>(row.name, [row] { return std::make_unique<TextsAction>(row); });
}

void RegisterServiceWait(Registry& registry) { registry.Add<WaitForService>(); }

}  // namespace Vantrel::Kestova::Action
