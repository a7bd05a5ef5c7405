/*
 * Builds the emote panel of a match and the tiles in it. Initialize gathers the state: the
 * recently used emotes, the cooldown left on the match overlay and the emotes named in the
 * configuration; ShowTiles then makes one tile per emote, filtered by category or not. A press on
 * a tile's send button goes through the panel's option to whoever opened it, while the tile only
 * keeps its own look. The emote's name steers much of this: the part before its first underscore
 * is the category, and its tail leads to the unlock tip.
 */
#include "ui/match/hud/emoticons.h"

#include "client/game_client.h"
#include "client/player_controller.h"
#include "client/recent_emotes.h"
#include "core/model/game_config.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/scene/input.h"
#include "platform/widgets/image.h"
#include "platform/widgets/layout_group.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/screen_stack.h"
#include "ui/match/hud/match_overlay_screen_controller.h"

namespace Vantrel::Kestova::UI {
namespace {

constexpr std::string_view kEmoteLibrary = "Emote Icons";

// Text without an underscore comes back whole, which lets EmoteUnlockTipKey apply this twice to
// names with only one.
std::string AfterFirstUnderscore(std::string_view text) {
    const size_t underscore = text.find('_');
    return std::string(underscore == std::string_view::npos ? text : text.substr(underscore + 1));
}

bool Owns(const std::string& emote) {
    const auto player = GameClient::CurrentPlayer();
    // Without a current player nothing counts as owned, so every tile is shown locked.
    if (!player) return false;
    const auto& owned = player->UnlockedEmotes();
    return std::find(owned.begin(), owned.end(), emote) != owned.end();
}

std::string Chips() {
    const auto player = GameClient::CurrentPlayer();
    return FormatNumber(player ? player->Chips() : 0, "N0");
}

// Tags take their colour from the filter buttons, so a recoloured button carries over to the
// tiles; a missing image gives the default colour.
Color ImageColor(const Ref<Node>& node) {
    const Ref<Image> image = node ? node->GetComponent<Image>() : nullptr;
    return image ? image->GetColor() : Color{};
}

// The list's grid, as the layout has it: four tiles a row.
constexpr int kColumns = 4;
constexpr float kTileHeight = 200, kTileSpacing = 16;
// The list's margins around its grid, and the most that it takes of the panel before it scrolls.
constexpr float kListMargin = 24, kListMostHeight = 680;

}  // namespace

std::string EmoteCategory(std::string_view emote) {
    const size_t underscore = emote.find('_');
    return underscore == std::string_view::npos ? std::string() : std::string(emote.substr(0, underscore));
}

// "event_lion_roar" gives "roar.unlock.tip", and "basic_smile" gives "smile.unlock.tip" because
// the second pass finds no underscore to cut at.
std::string EmoteUnlockTipKey(std::string_view emote) {
    return AfterFirstUnderscore(AfterFirstUnderscore(emote)) + ".unlock.tip";
}

std::string UnlockTip(std::string_view emote) {
    // The general tip is handed over as the fallback for emotes without a text of their own.
    return Localizable::LocalizeOptional(EmoteUnlockTipKey(emote), {},
                                         Localizable::Localize("default.unlock.tip", {}, "Unlock it first"));
}

// The panel

void EmoticonsScreenController::Bind() {
    // Fills allEmotes, which DisplayAllEmotesChoices needs at the end; the option passed is the
    // one already stored.
    Initialize(option_);
    BindClick("[Close Btn]", &EmoticonsScreenController::CloseClicked);
    BindClick("[All Btn]", &EmoticonsScreenController::DisplayAllEmotesChoices);
    BindClick("[Basic Btn]", [this] { FilterButton("basic"); });
    BindClick("[Event Btn]", [this] { FilterButton("event"); });
    DisplayAllEmotesChoices();
}

void EmoticonsScreenController::Initialize(const EmoticonsScreenOption& option) {
    option_ = option;
    // Before the screen has started only the option is kept; Bind calls again with it.
    if (!Started()) return;
    // An empty store leaves the list in memory as it was.
    if (std::vector<std::string> used = RecentEmotes::Stored(); !used.empty()) {
        sortedUsedEmotes = std::move(used);
        Log::Info("INITALISE PLAYER PREFS EMOTES");
    }
    if (const auto& overlay = Match::UI::MatchOverlayScreenController::Current) {
        // The overlay's remaining cooldown is copied once; from then on CheckCooldown counts this
        // copy down by itself.
        currentTime = overlay->GetEmoteCooldown();
        isTimerOn = overlay->GetCooldownActive();
    }
    allEmotes.clear();
    const auto& config = GameClient::Current ? GameClient::Current->GameConfig : nullptr;
    if (config && config->configAvatar) {
        // Only the emote names are taken; the gem amounts play no part here.
        for (const auto& [emote, gems] : config->configAvatar->configEmoteReplacementGems) {
            if (std::find(allEmotes.begin(), allEmotes.end(), emote) == allEmotes.end()) allEmotes.push_back(emote);
        }
    }
    DisplayBasicUI();
    GetSortedEmotes();
}

void EmoticonsScreenController::DisplayBasicUI() { SetText(Item("[Coins]"), Chips()); }

void EmoticonsScreenController::GetSortedEmotes() {
    const auto player = GameClient::CurrentPlayer();
    sortedUsedEmotes = RecentEmotes::Sorted(std::move(sortedUsedEmotes),
                                            player ? player->UnlockedEmotes() : std::vector<std::string>{});
}

void EmoticonsScreenController::DisplayAllEmotesChoices() { ShowTiles(nullptr); }

void EmoticonsScreenController::FilterButton(const std::string& category) { ShowTiles(&category); }

// A null filter shows all emotes. A filter must equal the whole category, so "basic" takes
// "basic_smile" but not "basics_smile".
void EmoticonsScreenController::ShowTiles(const std::string* filter) {
    const Ref<Node> container = Item("[Emoji Container]");
    if (!RequireNode(container, "DisplayAllEmotesChoices")) return;
    for (const Ref<Node>& tile : container->Children()) tile->Destroy();
    int shown = 0;
    for (const std::string& emote : allEmotes) {
        const std::string category = EmoteCategory(emote);
        if (filter && category != *filter) continue;
        AddTile(emote, filter ? *filter : category);
        ++shown;
    }
    FitList(shown);
    SetActive(Item("[Unlock Tip]"), false);
}

void EmoticonsScreenController::FitList(int tiles) {
    const Ref<Node> list = Item("[List]");
    const Ref<Node> container = Item("[Emoji Container]");
    const auto grid = container ? container->GetComponent<GridLayout>() : nullptr;
    if (!list || !grid) return;
    // Rounds up to whole rows and counts at least one: 9 tiles give (9 + 3) / 4 = 3 rows. Those
    // need 3 * 200 + 2 * 16 = 632, plus the grid's padding and the margin of 24. Four rows come to
    // at least 872, so the list stops at 680 and scrolls.
    const float rows = static_cast<float>(std::max(1, (tiles + kColumns - 1) / kColumns));
    const Edges padding = grid->Padding();
    const float height = rows * kTileHeight + (rows - 1) * kTileSpacing + padding.top + padding.bottom + kListMargin;
    list->SetSize({list->Size().x, std::min(height, kListMostHeight)});
}

void EmoticonsScreenController::ShowUnlockTip(const std::string& emote) {
    SetText(Item("[Unlock Tip Label]"), UnlockTip(emote));
    SetActive(Item("[Unlock Tip]"), true);
}

void EmoticonsScreenController::AddTile(const std::string& emote, const std::string& tagCategory) {
    const Ref<Node> node = CreateFromTemplate("[Emoji]", "[Emoji Container]");
    const auto tile = node ? node->GetComponent<EmoticonMatchViewController>() : nullptr;
    if (!tile) return;
    tile->PopulateEmotes(emote, EmoteCategory(emote));
    if (tagCategory.find("event") != std::string::npos) {
        tile->SetEmoteTags(ImageColor(Item("[Event Btn]")));
    } else if (tagCategory.find("basic") != std::string::npos) {
        tile->SetEmoteTags(ImageColor(Item("[Basic Btn]")));
    }
    tile->SetEmoteName(emote);
    if (!Owns(emote)) {
        tile->SetEmoteLocked(true);
        tile->DisplayLockedEmotes();
        OnClick(tile->Item("[Lock]"), this, [this, emote] { ShowUnlockTip(emote); });
    }
    if (!sortedUsedEmotes.empty()) tile->SortUsedEmotes(RecentEmotes::PlaceOf(sortedUsedEmotes, emote));
    OnClick(tile->Item("[Send Btn]"), this, [this, tile, emote] {
        // A locked tile only tells how to unlock it.
        if (!tile || tile->EmoteLocked()) return;
        tile->SelectedEmote();
        option_.onSendEmote(emote);
        SetRecentlyUsedEmotes(emote);
        isTimerOn = true;
    });
}

void EmoticonsScreenController::SetRecentlyUsedEmotes(const std::string& emote) {
    RecentEmotes::Sent(sortedUsedEmotes, emote);
}

void EmoticonsScreenController::OnUpdate() {
    Screen::OnUpdate();
    CheckCooldown();
    // The back key does what the close button does.
    if (Input::KeyDown(Key::Escape) && UIToolKit::UIScreenStack::Top() == this) CloseClicked();
}

void EmoticonsScreenController::CloseClicked() {
    option_.onClose();
    if (Match::UI::MatchOverlayScreenController::Current) {
        Match::UI::MatchOverlayScreenController::Current->CloseEmotePanel();
    }
}

void EmoticonsScreenController::CheckCooldown() {
    // Tested before the countdown, so the frame that reaches 0 still shows "00:00" and the next
    // one hides the timer.
    if (currentTime <= 0) {
        currentTime = 0;
        isTimerOn = false;
    }
    SetActive(Item("[Cooldown Timer]"), isTimerOn);
    if (!isTimerOn) return;
    currentTime = std::max(0.f, currentTime - Time::Delta());
    // The leading zero is fixed, so the text suits one-digit times: 3 gives "00:03".
    SetText(Item("[Timer]"), "00:0" + FormatNumber(currentTime, "0"));
}

// A tile

void EmoticonMatchViewController::OnStart() {
    UIViewController::OnStart();
    // Locked tiles go behind the unlocked ones. The flag is looked at once, here, so it has to be
    // set by the time the tile starts.
    if (emoteLocked) GetNode()->SetAsLastSibling();
    BindClick("[Send Btn]", [this] { SetSendEmoteClicked(true); });
    BindClick("[Lock]", &EmoticonMatchViewController::DisplayEmoteInfo);
}

void EmoticonMatchViewController::PopulateEmotes(const std::string& emote, const std::string& category) {
    SetImageFromSpriteLibrary(Item("[Emoji Image]"), std::string(kEmoteLibrary), emote);
    // An emote of another category keeps the label that the template has.
    if (category == "event") {
        SetText(Item("[Emoticon Category]"), Localizable::Localize("common.emote.event.label"));
    } else if (category == "basic") {
        SetText(Item("[Emoticon Category]"), Localizable::Localize("common.emote.basic.label"));
    }
}

void EmoticonMatchViewController::SetEmoteTags(Color color) { SetColor(Item("[Tag]"), color); }

void EmoticonMatchViewController::DisplayLockedEmotes() { SetActive(Item("[Lock]"), true); }

void EmoticonMatchViewController::DisplayEmoteInfo() {
    SetActive(Item("[Emoticon Info]"), true);
    const std::string key = EmoteUnlockTipKey(emoteName);
    // The key always ends in this suffix, so the subtraction cannot go below zero; the log shows
    // just the emote's last part.
    Log::Info("{}", key.substr(0, key.size() - std::string_view(".unlock.tip").size()));
    SetText(Item("[Info Label]"), UnlockTip(emoteName));
}

void EmoticonMatchViewController::SortUsedEmotes(int position) {
    // A negative position stands for no place among the used emotes and leaves the tile where it
    // is.
    if (position < 0) return;
    GetNode()->SetSiblingIndex(position);
}

void EmoticonMatchViewController::SelectedEmote() {
    // Toggles, so a second selection takes the highlight off again; HighlightEmote lights it
    // without touching emoteSelected.
    emoteSelected = !emoteSelected;
    SetActive(Item("[Select Highlight]"), emoteSelected);
}

void EmoticonMatchViewController::HighlightEmote() { SetActive(Item("[Select Highlight]"), true); }

// The other views

void EmoticonEntryViewController::SetEmoticon(const std::string& emote) {
    SetImageFromSpriteLibrary(Item("[Emoticon]"), std::string(kEmoteLibrary), emote);
}

void EmoticonEntryViewController::SetClaimed(bool claimed) {
    _claimed = claimed;
    SetActive(Item("[Claimed]"), claimed);
}

void EmoticonResultViewController::SortUsedEmotes(int position) {
    if (position >= 0) GetNode()->SetSiblingIndex(position);
}

void EmoticonViewController::OpenEmoticonPanel(const std::string& playerId) {
    SetActive(Item("[Emoticons Panel]"), true);
    PopulateEmotes(playerId);
    DisplayBasicUI();
}

void EmoticonViewController::PopulateEmotes(const std::string& /*playerId*/) {}

void EmoticonViewController::DisplayBasicUI() { SetText(Item("[Coins]"), Chips()); }

void EmoticonViewController::DisplayAllEmotesChoices() {
    const auto player = GameClient::CurrentPlayer();
    if (!player) return;
    // Lists only the unlocked emotes, unlike the panel above, which also shows locked ones.
    for (const std::string& emote : player->UnlockedEmotes()) {
        const Ref<Node> tile = CreateFromTemplate("[Emoji]", "[Emoji Container]");
        if (!tile) continue;
        const std::string category = EmoteCategory(emote);
        Log::Info("{}", category);
        SetImageFromSpriteLibrary(FindChild(tile, "[Emoji Image]"), std::string(kEmoteLibrary), emote);
        // Other categories keep the template's label and tag colour.
        if (category == "event" || category == "basic") {
            const bool event = category == "event";
            SetText(FindChild(tile, "[Emoticon Category]"), event ? "Event" : "Basic");
            SetColor(FindChild(tile, "[Tag]"), ImageColor(Item(event ? "[Event Btn]" : "[Basic Btn]")));
        }
    }
}

}  // namespace Vantrel::Kestova::UI
