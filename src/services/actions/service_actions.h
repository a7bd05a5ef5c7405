// What the services' flow actions are built on, and their registration by topic.
#pragma once

#include "platform/graph/flow_action.h"

namespace Vantrel::Kestova::Action {

/// Finishes on entering, before its work. Its events may come in any later frame.
class ServiceAction : public FlowAction {
protected:
    virtual void Work() = 0;

    /// Writes the reason, then sends the event.
    void Fail(const FlowEvent& event, Var<std::string>& reason, std::string text);

private:
    void OnEnter() final;
};

/// An action that only takes texts and calls something: one row of a table.
struct TextActionRow {
    using Arguments = std::vector<Var<std::string>>;

    std::string name;
    std::vector<std::string_view> parameters;
    void (*work)(const Arguments&);
};
void AddTextActions(Registry& registry, std::initializer_list<TextActionRow> rows);

void RegisterServiceWait(Registry& registry);
void RegisterReportingActions(Registry& registry);
void RegisterAdActions(Registry& registry);
void RegisterAdConfigActions(Registry& registry);
void RegisterPurchaseActions(Registry& registry);
void RegisterSocialActions(Registry& registry);
void RegisterNotificationActions(Registry& registry);
void RegisterScreenshotActions(Registry& registry);

}  // namespace Vantrel::Kestova::Action
