// The sequence of the result: columns, places, win modifiers and boosts, the bankrupt and demoted stamps, and the
// rank, lobby and level dialogs one at a time.
#pragma once

#include "match/result_info.h"
#include "platform/content/catalog.h"
#include "platform/scene/routine.h"
#include "ui/results/result_player_panel.h"

namespace Vantrel::Kestova::Match::UI {

/// Plays the end of a match from its result alone; a missing match, table or result screen only skips its steps.
class ResultScreenAnimateIn final : public UIToolKit::UIViewController {
public:
    /// Shared with the dialogs: set not resumable while one is open, resumed when it closes.
    struct ResumableWait {
        bool resumable = true;
        void Resume() { resumable = true; }
    };
    static ResumableWait& ResultScreen_WaitForResume();

    static constexpr const char* kLevelPopup = "Level Up Popup";
    static constexpr const char* kRankPopup = "Rank Up Down Popup";
    static constexpr const char* kLobbyPopup = "Lobby Up Down Popup";

    void AnimateIn(const ResultScreenInfoStruct& info);
    Sequence StampIn(const Ref<Node>& node, float startScale, float duration, float delay);
    static void ArrangeCentered(const std::vector<Ref<Node>>& elements, float spacing, float centreX);
    static int RandomValue(int low, int high);

    std::vector<Ref<ResultScreenPlayerPanelViewController>> ActiveColumns;
    [[nodiscard]] bool Finished() const { return finished_; }

private:
    void OnEnable() override;
    Routine Play(ResultScreenInfoStruct info);
    // The steps of the sequence; each answers whether the wait after it applies.
    [[nodiscard]] std::vector<Ref<ResultScreenPlayerPanelViewController>> Alive() const;
    bool ShowColumns(const ResultScreenInfoStruct& info);
    void ShowBalances();
    void ShowPlaces();
    bool ApplyWinModifiers();
    bool ApplyChipBoosts();
    void StampBankruptAndDemoted(const ResultScreenInfoStruct& info);
    void SetUp(const ResultScreenInfoStruct& info);
    void SetIdentity(ResultScreenPlayerPanelViewController& column, const ResultScreenInfoStruct& info);
    Routine ShowDialog(std::string key, bool up);
    void End(const ResultScreenInfoStruct& info);

    std::map<std::string, LoadHandle> templates_;
    /// The result that the dialogs are filled from.
    ResultScreenInfoStruct shown_;
    bool finished_ = false;
};

}  // namespace Vantrel::Kestova::Match::UI
