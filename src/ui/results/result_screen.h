// The result of a match: the screen over the table, its emotes, and what follows its sequence.
#pragma once

#include <functional>

#include "match/match_plugs.h"
#include "match/result_info.h"
#include "ui/framework/screens/screen.h"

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

    void Describe(Fields& f) {
        f("onExitBtnClicked", onExitBtnClicked)("onTryAgainBtnClicked", onTryAgainBtnClicked);
        f("onShareBtnClicked", onShareBtnClicked)("onSaveScreenshotBtnClicked", onSaveScreenshotBtnClicked);
        f("onEmoteSend", onEmoteSend, "selectedEmote")("onRefundPrompt", onRefundPrompt);
    }
};

/// The screen over the table once a match has ended. Its sequence is the `ResultScreenAnimateIn` on the same node.
class ResultScreenController final : public Screen<ResultScreenController, ResultScreenOption>,
                                     public IMatchResultScreen {
public:
    static constexpr ScreenSpec kSpec{"Match Result Screen", ScreenTransition::Zoom, Reopen::Initialize, 0.3f};
    static constexpr const char* TEMPLATE_NAME = "Match Result Screen";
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

    void EmoteSent(const std::string& emote);
    void SetBossNotification();
    /// Exit or Replay, whichever the player tapped first, and only once: both leave the table, and a second
    /// choice would take the player off the queue that Replay had opened, or queue him twice.
    void Leave(const std::function<void()>& choice);

    bool left_ = false;
};

}  // namespace Vantrel::Kestova::Match::UI
