#include "services/actions/service_actions.h"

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

    TextActionRow row_;
    TextActionRow::Arguments arguments_;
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
    for (const TextActionRow& row : rows)
        registry.Add<TextsAction>(row.name, [row] { return std::make_unique<TextsAction>(row); });
}

}  // namespace Vantrel::Kestova::Action
