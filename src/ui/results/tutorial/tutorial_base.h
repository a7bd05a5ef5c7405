// The base of the lessons played on the table: the hand, the overlay with its four seat badges, the dialogs, the
// trainers' moves and stamps, the turn highlight, and the lesson's own analytics. Each lesson is a script that waits
// at gates which the player's taps open; its scene's launcher enables it once every asset is in place.
#pragma once

#include <set>

#include "platform/scene/routine.h"
#include "ui/framework/assets/asset_launcher.h"
#include "ui/framework/screens/base_screen.h"
#include "ui/match/table/table_plugs.h"
#include "ui/results/tutorial/tutorial_dialog_list.h"
#include "ui/results/tutorial/tutorial_utils.h"
#include "ui/results/tutorial/tutorial_views.h"

namespace Vantrel::Kestova::Match::UI {

class TutorialBaseController : public BaseScreen, public ITableLesson {
public:
    /// The flow event of the lesson's way out: its skip button, or the back key.
    static constexpr std::string_view kSkipEvent = "LESSON_SKIPPED";

    Ref<TutorialMeldScreen> Table;
    Ref<Node> Overlay;
    Ref<Kestova::UI::TutorialDialogList> TutorialDialogList;
    std::vector<Ref<TutorialPlayerBadge>> PlayerBadgeList;
    Ref<Node> PlayerBadgeCurrentHighlight;
    std::set<std::string> AnalyticsLogOnce;

    WaitForResume WaitForClickAnywhere;
    WaitForResume WaitForCorrectCards;
    WaitForResume WaitForPlayButton;
    WaitForResume WaitForMeldSelection;
    WaitForResume WaitForJokerSelection;
    int EmptyMeldID = 0;
    int TutorialSequenceNo = 0;

    Routine BotPlays(int playerid, std::vector<std::string> cards, int meldid);
    Routine BotOutFold(int playerid, std::string outorfold);
    void ApplyZoomIfNeccessary();
    [[nodiscard]] Kestova::UI::CardViews PlayerHand_FindCards(std::vector<std::string>& requestedcardlist) const;
    void PlayerHand_ClearTutorialHighlights();
    void SetActivePlayer(int id);
    void MoveCurrentPlayerParticleHighlight(Vec3 position);
    void AnalyticsLogEvent(const std::string& eventname);
    void AnalyticsLogEventOnceOnly(const std::string& eventname);

    /// The hand's cards, in their order.
    [[nodiscard]] Kestova::UI::CardViews HandCards() const;
    [[nodiscard]] int SelectedCount() const;
    /// The overlay's child of that name.
    [[nodiscard]] Ref<Node> OverlayItem(std::string_view name) const;

    /// The ways out of the lesson: both end in the graph of the lesson's node.
    void Skip();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// The trainers' word in the player's language: "Trainer", or its Chinese forms.
    [[nodiscard]] static std::string TrainerWord();

    // What differs between the lessons in their common start.
    [[nodiscard]] virtual int HandSize() const = 0;
    /// After the turn highlight is found.
    virtual void SetFrameAvatars() {}
    virtual void BindLessonButtons() = 0;
    virtual void SeatTrainers(const std::string& trainer) = 0;
    /// After the trainers are seated.
    virtual void AfterSeats() {}
    virtual void ButtonPlayPressed() = 0;
    virtual Routine TutorialSequence() = 0;

    /// Shows the joker dialog, waits `minimum`, then waits for a tap; a tap before that is not counted.
    Routine ShowJokerDialogWaitForClickAndMinTime(std::string dialog, float minimum);
    void SetPlayButtonInteractable(bool on);
    /// The active scene node of that name, found at any depth, is hidden.
    static void DeactivateInScene(std::string_view name);

private:
    void StartInMatchLesson();
};

/// The launchers of the four lessons' scenes: each brings in its lesson's assets, then enables the lesson.
class TutorialBeginnerAssetLauncher final : public AssetLauncher {
private:
    void OnStart() override { StartRoutine(Launch()); }
    Routine Launch();
};

class TutorialAdvancedAssetLauncher final : public AssetLauncher {
private:
    void OnStart() override { StartRoutine(Launch()); }
    Routine Launch();
};

class TutorialMainScreenAssetLauncher final : public AssetLauncher {
private:
    void OnStart() override { StartRoutine(Launch()); }
    Routine Launch();
};

class TutorialResultsAssetLauncher final : public AssetLauncher {
private:
    void OnStart() override { StartRoutine(Launch()); }
    Routine Launch();
};

}  // namespace Vantrel::Kestova::Match::UI
