// The lesson after the advanced one: the real result sequence over a made-up result of the lesson's match, in which
// the player beats two trainers, then the lesson's own dialogs one by one, and then the main menu.
#pragma once

#include "match/result_info.h"
#include "ui/framework/assets/asset_launcher.h"
#include "ui/results/tutorial/tutorial_dialog_list.h"

namespace Vantrel::Kestova::UI {

class TutorialResultsController final : public Component {
public:
    static constexpr const char* kMainScene = "Main";
    static constexpr const char* kDefaultAvatar = "dragon";
    static constexpr int kZibMultiplier = 4;
    static constexpr double kPlayerChipBoost = 1.25;

    /// Handed over by the advanced lesson. An empty name is the setting "lessons.playerName".
    static inline std::string TutorialPlayerName;
    static inline std::string TutorialPlayerAvatar = kDefaultAvatar;
    static inline std::vector<std::string> TutorialPlayerHand = {"D12"};

    Ref<Kestova::UI::TutorialDialogList> TutorialDialogList;
    WaitForResume WaitForClickAnywhere;
    int TutorialSequenceNo = 0;

    void Describe(Fields& f) override;

    [[nodiscard]] static Match::ResultScreenInfoStruct GenerateResult(int zibMultiplier);
    [[nodiscard]] static Match::ResultScreenPlayerStruct GenerateRSPS_Player(const std::string& name, int seat,
                                                                             const std::string& avatar,
                                                                             int zibMultiplier,
                                                                             const std::vector<std::string>& codes);
    static void AnalyticsLogEvent(const std::string& eventname);
    [[nodiscard]] static std::string PlayerName();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Routine TutorialSequence();
    /// Once the result is shown: the screen has no match behind it, so only Exit stays, and it ends the lesson.
    void KeepOnlyExit();
    void Finish();

    Ref<Node> screen_;
    bool exitBound_ = false;
    bool finished_ = false;
};

}  // namespace Vantrel::Kestova::UI
