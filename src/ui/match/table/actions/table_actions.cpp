// The flow's way to make the card system and the last-played markers before the table is built, and to clear the marks.
#include "ui/match/table/actions/table_actions.h"

#include "platform/graph/flow_action.h"
#include "ui/match/table/card_system.h"
#include "ui/match/table/last_played_indicator.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

class CreateCardSystem final : public FlowAction {
    Var<std::string> cardSpriteLibraryName;
    FlowEvent onComplete;

    void Describe(Fields& f) override { f("cardSpriteLibraryName", cardSpriteLibraryName)("onComplete", onComplete); }
    void OnEnter() override {
        (void)CardSystem::Create(*cardSpriteLibraryName, Sender(onComplete));
        Finish();
    }
};

class CreateLastPlayedIndicatorSystem final : public FlowAction {
    FlowEvent onComplete;

    void Describe(Fields& f) override { f("onComplete", onComplete); }
    void OnEnter() override {
        (void)LastPlayedIndicatorSystem::Create(Sender(onComplete));
        Finish();
    }
};

class TurnOffLastPlayedIndicator final : public FlowAction {
    void OnEnter() override {
        if (const Ref<LastPlayedIndicatorSystem> system = LastPlayedIndicatorSystem::Instance) {
            system->TurnOffAllIndicators();
        }
        Finish();
    }
};

}  // namespace

void RegisterTableActions(Registry& registry) {
    registry.Add<CreateCardSystem>("CreateCardSystem");
    registry.Add<CreateLastPlayedIndicatorSystem>("CreateLastPlayedIndicatorSystem");
    registry.Add<TurnOffLastPlayedIndicator>("TurnOffLastPlayedIndicator");
}

}  // namespace Vantrel::Kestova::Match::UI
