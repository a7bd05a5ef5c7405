// The road from a mode button to a table: the lobby list, the boost picker, and the queue screen.
#pragma once

#include "ui/framework/screens/screen.h"

namespace Vantrel {
class ScrollView;
}

namespace Vantrel::Kestova {
struct ChipBoostOffer;
}

namespace Vantrel::Kestova::UI {

class LobbyInfoViewController;

struct LobbyScreenOption {
    using LobbyScreenSelectedDelegate = Callback<std::string, int>;

    /// A lobby type's name, such as "NORMAL_4P".
    std::string lobbyType;
    /// With the type of the list that the card came from, and the lobby's number within it.
    LobbyScreenSelectedDelegate onSelected;
    Callback<> onClose;

    void Describe(Fields& f) {
        f("lobbyType", lobbyType)("onSelected", onSelected, "selectedLobbyType", "selectedLobbyId")("onClose", onClose);
    }
};

/// One card per lobby of a type; four-player lists also show the tile-swap lobbies.
class LobbyScreenController final : public Screen<LobbyScreenController, LobbyScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Lobby Screen", ScreenTransition::None};
    static constexpr int64_t kScrollFromChips = 75001;
    static constexpr float kScrolledX = -1000;

    void Initialize(const Option& option) override;
    void OnLobbyButtonClicked(const std::string& lobbyType, int lobbyId) { option_.onSelected(lobbyType, lobbyId); }
    [[nodiscard]] const std::vector<Ref<LobbyInfoViewController>>& Lobbies() const { return lobbies_; }

private:
    void Bind() override;
    void OnScreenClosing() override { option_.onClose(); }
    TransitionGroup GenerateOpenningTransition() override { return Slide(true); }
    TransitionGroup GenerateClosingTransition() override { return Slide(false); }
    TransitionGroup Slide(bool opening);

    void SetupLobbies(const std::string& lobbyType, bool reset);
    void WriteTitle();

    std::vector<Ref<LobbyInfoViewController>> lobbies_;
    Ref<ScrollView> scrollRect_;
};

struct ChipBoostScreenOption {
    using ChipBoostSelectedDelegate = Callback<int64_t, int>;

    int lobbyId = 0;
    std::string lobbyType;
    bool isWeekdayEventAttempt = false;
    bool isBawangEventAttempt = false;
    /// The gem price and the boost in per cent of the choice, when the player starts.
    ChipBoostSelectedDelegate onSelected;
    /// On every close, also after a start.
    Callback<> onCancel;

    void Describe(Fields& f) {
        f("lobbyType", lobbyType)("lobbyId", lobbyId);
        f("isWeekdayEventAttempt", isWeekdayEventAttempt)("isBawangEventAttempt", isBawangEventAttempt);
        // The gem cost keeps its low 32 bits in the graph's int.
        f("onSelected", onSelected, "gemCost", "chipBoost")("onCancel", onCancel);
    }
};

/// The win boosts of a lobby, with their gem prices; the rush prices near an event's close; the last choice is
/// remembered per lobby.
class ChipBoostScreenController final : public Screen<ChipBoostScreenController, ChipBoostScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Chip Boost Screen", ScreenTransition::Zoom};
    static constexpr int kGuidedBoost = 30;

    void Initialize(const Option& option) override;
    void BoostBtnClicked(int64_t gemCost, int chipBoost, int chipBoostIndex);
    void StartBtnClicked();
    void InfoBtnClicked();

    [[nodiscard]] int64_t SelectedGemCost() const { return selectedGemCost_; }
    [[nodiscard]] int SelectedChipBoost() const { return selectedChipBoost_; }
    [[nodiscard]] int SelectedChipBoostIndex() const { return selectedChipBoostIndex_; }
    [[nodiscard]] bool NewPlayerGuideOn() const { return newPlayerGuideOn_; }
    /// Milliseconds; -1 for none.
    [[nodiscard]] int64_t DurationToFrenzyStart() const { return durationToFrenzyStart_; }
    [[nodiscard]] int64_t DurationToFrenzyEnd() const { return durationToFrenzyEnd_; }

private:
    void Bind() override;
    void OnUpdate() override;
    void OnScreenClosing() override { option_.onCancel(); }

    void SetupBoostBtns();
    Ref<Node> CreateBoostButton(const ChipBoostOffer& offer, bool reportsChoice);
    void PointAt(const Ref<Node>& node, Vec3 offset, bool forceReopen);
    void ShowTimer();

    int64_t selectedGemCost_ = 0;
    int selectedChipBoost_ = 0;
    int selectedChipBoostIndex_ = 0;
    bool newPlayerGuideOn_ = false;
    int64_t durationToFrenzyStart_ = -1;
    int64_t durationToFrenzyEnd_ = -1;
    /// The part of a millisecond that the frames have run beyond the whole ones counted.
    double frameRemainder_ = 0;
};

struct QueueScreenOption {
    std::string lobbyType;
    int lobbyId = 0;
    Callback<> onClose;

    void Describe(Fields& f) { f("lobbyType", lobbyType)("lobbyId", lobbyId)("onClose", onClose); }
};

/// While the server looks for a table: the lobby, the time waited and a tip. It binds no control of its own.
class QueueScreenController final : public Screen<QueueScreenController, QueueScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Queue Screen", ScreenTransition::Zoom};

    /// Shows the lobby at once, without waiting for the first frame.
    void Initialize(const Option& option) override;

private:
    void Bind() override { Initialize(option_); }
    void OnScreenClosing() override { option_.onClose(); }
};

}  // namespace Vantrel::Kestova::UI
