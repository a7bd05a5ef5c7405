// The lesson over the main menu: from a mode button through the lobby list and the free boost to Start. It plays no
// cards; the graphs report each screen that the player reaches, and the lesson shows what to tap next.
#pragma once

#include <set>

#include "platform/graph/flow_action.h"
#include "ui/framework/assets/asset_launcher.h"
#include "ui/framework/screens/base_screen.h"
#include "ui/results/tutorial/tutorial_dialog_list.h"

namespace Vantrel::Kestova::Match::UI {

class TutorialMainScreenController final : public BaseScreen {
public:
    /// Set while a lesson is due over the main menu: the results lesson sets it, the lesson's end clears it.
    static constexpr const char* kDueKey = "tutorial.mainscreen.due";

    static inline Ref<TutorialMainScreenController> Current;

    Ref<Kestova::UI::TutorialDialogList> TutorialDialogList;
    WaitForResume WaitForClickAnywhere;
    WaitForResume LobbyScreenEntered;
    WaitForResume ChipBoostEntered;
    WaitForResume ChipBoostChosen;
    WaitForResume StartGameButtonPressed;

    void Describe(Fields& f) override;

    /// A graph tells of a stage reached. One told before the script waits for it is kept until it does.
    void Report(WaitForResume& gate);
    /// The lesson's way out: the menu is the player's again, and the lesson is not offered again.
    void Skip();
    static void AnalyticsLogEvent(const std::string& eventname);
    [[nodiscard]] bool Finished() const { return finished_; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Routine TutorialSequence();
    void End();
    /// Goes on at the stage's report, or once `gone` holds (the screen of the stage has been left): false then.
    Routine AwaitStage(WaitForResume& gate, std::function<bool()> gone, bool* reached);
    void Forget(std::initializer_list<WaitForResume*> gates);
    static void SetScrolling(bool on);
    void KeepOnlyStone();
    void KeepOnlyFreeBoost();
    /// Takes taps from a control until the lesson ends.
    void Restrain(const Ref<Component>& control);

    std::set<const WaitForResume*> reported_;
    std::vector<Ref<Component>> restrained_;
    bool finished_ = false;
};

}  // namespace Vantrel::Kestova::Match::UI

namespace Vantrel::Kestova::UI {

/// A control bound to `ResetTutorialState` undoes the choice to skip the lessons, so that the graphs offer them anew.
class ResetTutorial final : public Component {
public:
    static constexpr const char* kSkipKey = "game.skiptutorial";

    void Describe(Fields& f) override;
    void ResetTutorialState();
};

}  // namespace Vantrel::Kestova::UI

namespace Vantrel::Kestova::Tutorial {

void RegisterTutorialActions(Registry& registry);

}  // namespace Vantrel::Kestova::Tutorial
