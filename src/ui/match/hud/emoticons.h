// The emoticons: the panel that sends one during a match, its tiles, and the emote views of rewards and results.
#pragma once

#include "ui/framework/screens/screen.h"

namespace Vantrel::Kestova::UI {

/// The text before the first underscore; empty without one.
[[nodiscard]] std::string EmoteCategory(std::string_view emote);
/// The key of the tip that says how to unlock an emote.
[[nodiscard]] std::string EmoteUnlockTipKey(std::string_view emote);
/// How to unlock the emote, in the player's language; a general tip for one that has none of its own.
[[nodiscard]] std::string UnlockTip(std::string_view emote);

struct EmoticonsScreenOption {
    Callback<> onSendGift;
    Callback<std::string> onSendEmote;
    Callback<> onClose;

    void Describe(Fields& f) {
        f("onSendGift", onSendGift)("onSendEmote", onSendEmote, "selectedEmote")("onClose", onClose);
    }
};

/// Lists every emote, the locked ones with a tip, the recent first. It reports, by its close button or the back
/// key; it never closes itself.
class EmoticonsScreenController final : public Screen<EmoticonsScreenController, EmoticonsScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Emoticons Panel NEW"};

    void Initialize(const EmoticonsScreenOption& option) override;
    void DisplayBasicUI();
    void GetSortedEmotes();
    void DisplayAllEmotesChoices();
    void FilterButton(const std::string& category);
    void SetRecentlyUsedEmotes(const std::string& emote);
    void CheckCooldown();

    float currentTime = 0;
    bool isTimerOn = false;
    std::vector<std::string> sortedUsedEmotes;
    std::vector<std::string> allEmotes;

private:
    void Bind() override;
    void OnUpdate() override;
    /// Tells the graph, and the heads-up display, that the panel is to close.
    void CloseClicked();

    void ShowTiles(const std::string* filter);
    void AddTile(const std::string& emote, const std::string& tagCategory);
    /// The list is as high as its rows, up to the panel's room, so that a short filter leaves no empty panel.
    void FitList(int tiles);
    /// Under the list, in full: how to unlock the emote whose tile was tapped.
    void ShowUnlockTip(const std::string& emote);
};

/// One tile of the panel.
class EmoticonMatchViewController final : public UIToolKit::UIViewController {
public:
    [[nodiscard]] bool EmoteSelected() const { return emoteSelected; }
    void SetEmoteSelected(bool selected) { emoteSelected = selected; }
    [[nodiscard]] const std::string& EmoteName() const { return emoteName; }
    void SetEmoteName(const std::string& name) { emoteName = name; }
    [[nodiscard]] bool SendEmoteClicked() const { return sendEmoteClicked; }
    void SetSendEmoteClicked(bool clicked) { sendEmoteClicked = clicked; }
    [[nodiscard]] bool EmoteLocked() const { return emoteLocked; }
    void SetEmoteLocked(bool locked) { emoteLocked = locked; }

    void PopulateEmotes(const std::string& emote, const std::string& category);
    void SetEmoteTags(Color color);
    void DisplayLockedEmotes();
    void DisplayEmoteInfo();
    void SortUsedEmotes(int position);
    void SelectedEmote();
    void HighlightEmote();

private:
    void OnStart() override;

    bool emoteSelected = false;
    std::string emoteName;
    bool sendEmoteClicked = false;
    bool emoteLocked = false;
};

/// An emote among the rewards of a popup, with its claimed mark.
class EmoticonEntryViewController final : public UIToolKit::UIViewController {
public:
    void SetEmoticon(const std::string& emote);
    [[nodiscard]] bool Claimed() const { return _claimed; }
    void SetClaimed(bool claimed);

private:
    bool _claimed = false;
};

/// An emote of the match result's row.
class EmoticonResultViewController final : public UIToolKit::UIViewController {
public:
    /// Among its siblings; the result lists the recent first by passing each emote's place in the recent list.
    void SortUsedEmotes(int position);
};

/// A plain list of the player's own emotes.
class EmoticonViewController final : public UIToolKit::UIViewController {
public:
    void OpenEmoticonPanel(const std::string& playerId);
    void PopulateEmotes(const std::string& playerId);
    void DisplayBasicUI();
    void DisplayAllEmotesChoices();
};

}  // namespace Vantrel::Kestova::UI
