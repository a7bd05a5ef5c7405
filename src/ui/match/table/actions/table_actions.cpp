// The flow's way to make the card system and the last-played markers before the table is built, and to clear the marks.
#include "ui/match/table/actions/table_actions.h"

#include "platform/graph/flow_action.h"
#include "ui/match/table/card_system.h"
#include "ui/match/table/last_played_indicator.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

// Registers flow steps that work through the two systems' own entry points. Each create step
// describes its fields to the graph, then passes a sender for its onComplete event into Create, so
// completion is signalled through that event and the returned value is dropped. The card system's
// step also passes the sprite library name set in the graph.
class CreateCardSystem final : public InstantAction {
    Var<std::string> cardSpriteLibraryName;
    FlowEvent onComplete;

    void Describe(Fields& f) override { f("cardSpriteLibraryName", cardSpriteLibraryName)("onComplete", onComplete); }
    void Work() override { (void)CardSystem::Create(*cardSpriteLibraryName, Sender(onComplete)); }
};

class CreateLastPlayedIndicatorSystem final : public InstantAction {
    FlowEvent onComplete;

    void Describe(Fields& f) override { f("onComplete", onComplete); }
    void Work() override { (void)LastPlayedIndicatorSystem::Create(Sender(onComplete)); }
};

// Does nothing when no indicator system exists, so a graph may run it before the create step.
class TurnOffLastPlayedIndicator final : public InstantAction {
    void Work() override {
        if (const Ref<LastPlayedIndicatorSystem> system = LastPlayedIndicatorSystem::Instance) {
            system->TurnOffAllIndicators();
        }
    }
};

}  // namespace

void RegisterTableActions(Registry& registry) {
    registry.Add<CreateCardSystem>();
    registry.Add<CreateLastPlayedIndicatorSystem>();
    registry.Add<TurnOffLastPlayedIndicator>();
}

}  // namespace Vantrel::Kestova::Match::UI
