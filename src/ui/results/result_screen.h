// The result of a match: the screen over the table, its sequence of columns, stamps and rolling winnings, and the
// rank, lobby and level dialogs that follow it one at a time.
#pragma once

#include <optional>

#include "match/match_plugs.h"
#include "match/result_info.h"
#include "platform/content/catalog.h"
#include "platform/scene/routine.h"
#include "ui/framework/screens/base_screen.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel {
class Animator;
}

namespace Vantrel::Kestova::Match::UI {

struct ResultScreenOption {
    Callback<> onExitBtnClicked;
    Callback<> onTryAgainBtnClicked;
    Callback<> onShareBtnClicked;
    Callback<> onSaveScreenshotBtnClicked;
    /// With the current private room's id.
    Callback<std::string> onPrivateRoomResultClicked;
    ResultScreenInfoStruct info;
    /// With the emote's name.
    Callback<std::string> onEmoteSend;
    /// After the sequence, when the match gives the boost back.
    Callback<> onRefundPrompt;
};

/// The screen over the table once a match has ended. Its sequence is the `ResultScreenAnimateIn` on the same node.
class ResultScreenController final : public Screen<ResultScreenController, ResultScreenOption>,
                                     public IMatchResultScreen {
public:
    static constexpr ScreenSpec kSpec{"Match Result Screen", ScreenTransition::Zoom, Reopen::Initialize, 0.3f};
    static constexpr const char* TEMPLATE_NAME = "Match Result Screen";
    static constexpr const char* kUsedEmotesKey = "game.sorted.used.emotes";
    static constexpr const char* kPrevModeKey = "game.prev.mode";

    void Initialize(const ResultScreenOption& option) override;
    void PlayResultEmote(int seat, const std::string& emote) override;
    void OnResultScreenEndAnimation();
    void EnableEmotePanel(bool enabled);
    void setResultScreenVisibility(bool visible);
    void SetupEmotes();
    /// The unlocked emotes that were never sent go in front of the recent ones.
    void GetSortedEmotes();

    [[nodiscard]] const ResultScreenOption& Option() const { return option_; }

    bool resultVisible = false;
    std::vector<std::string> sortedUsedEmotes;
    bool isEmoteActive = true;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void Bind() override;
    TransitionGroup GenerateOpenningTransition() override { return {}; }
    Tween GenerateOpenningSequence() override { return {}; }

    void ReadUsedEmotes();
    void EmoteSent(const std::string& emote);
    void SetBossNotification();
};

/// One player's column.
class ResultScreenPlayerPanelViewController final : public UIToolKit::UIViewController {
public:
    ResultScreenPlayerStruct PlayerData;
    Ref<Animator> EmoteAnimator;
    /// What "[MatchLabel]" shows.
    int64_t CurrentBalance = 0;
    std::string CurrentBalance_Prefix;

    void PopOutText(const std::string& child, std::string text, float delay);
    void PunchInNode(const std::string& child, float startScale, float duration, float delay);
    void DisplayRank(int place);
    Tween ChangeBalance(const std::string& child, int64_t newAmount, float duration, bool fromZero, float delay);
    void ShowChangeBalanceIndicator(const std::string& child, const Ref<Node>& numberNode, int64_t change,
                                    float verticalOffset, float delay);
    static void SetLabelColor(const Ref<Node>& node, Color fill, Color outline);
    void PlayResultEmote(const std::string& emote);

    [[nodiscard]] Ref<Node> Child(std::string_view name) { return Item(name); }
};

/// The text and image colours of a finishing place's stamp.
struct PlaceColours {
    Color text, image;
};
[[nodiscard]] PlaceColours ColoursForPlace(int place);
/// "+1,250" for a gain, "-300" for a loss.
[[nodiscard]] std::string ChangeText(int64_t change);
/// The name of the lobby that a balance leads to, when a player would be stamped demoted: the balance is below the
/// played lobby's minimum and a lower lobby of that type takes it. Empty otherwise.
[[nodiscard]] std::string DemotedLobbyName(const ResultScreenInfoStruct& info, int64_t newChips);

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

/// The dialogs: each holds the result sequence until the player closes it.
class ResultPopupScreen : public BaseScreen {
public:
    Ref<Animator> Animation;

    void Describe(Fields& f) override;
    void ShowAnimation() override;
    void HideAnimation() override;

protected:
    virtual const char* ShowState() const = 0;
    virtual const char* HideState() const = 0;
    void OnCreate() override;

private:
    bool closing_ = false;
};

class RankUpScreen final : public ResultPopupScreen {
public:
    void Populate(const ResultScreenPlayerStruct& human, bool up);

private:
    const char* ShowState() const override { return "Rank Up Anim"; }
    const char* HideState() const override { return "Rank Up Anim Exit"; }
};

class LobbyUpScreen final : public ResultPopupScreen {
public:
    void Populate(const ResultScreenInfoStruct& info, bool up);

private:
    const char* ShowState() const override { return "Lobby Lobby Up Anim"; }
    const char* HideState() const override { return "Lobby Lobby Up Anim Exit"; }
    void FillCard(const std::string& card, const std::string& displayId);
};

class LevelUpScreen final : public ResultPopupScreen {
public:
    void Populate(const ResultScreenPlayerStruct& human, bool up);

private:
    const char* ShowState() const override { return "Level Up Anim"; }
    const char* HideState() const override { return "Level Up Anim Exit"; }
};

void RegisterResults(Registry& registry);

}  // namespace Vantrel::Kestova::Match::UI
