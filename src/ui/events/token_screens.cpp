/*
 * Runs the Bawang token event's main page, leaderboard page and rewards page, and the dialog that
 * announces a token won in a match. The two board pages request the same leaderboard through the
 * client's BawangController and draw it when the reply comes, while tokens, countdown and sparkles
 * are drawn at once from what the client holds. The dialog reads the current match and closes
 * itself when there is no win to tell of. Place sparkles share one naming rule across cards, board
 * rows and the rewards page.
 */
#include "ui/events/token_screens.h"

#include <fmt/format.h>

#include "client/game_client.h"
#include "client/player_controller.h"
#include "core/codec/json_util.h"
#include "core/model/game_config.h"
#include "core/model/responses.h"
#include "core/net/game_socket.h"
#include "events/bawang_controller.h"
#include "match/match_controller.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/loop.h"
#include "platform/widgets/scroll_view.h"
#include "ui/events/entry_avatar.h"
#include "ui/events/player_card.h"
#include "ui/events/weekday_board.h"
#include "ui/framework/assets/template_library.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/rovavivu.h"
#include "ui/home/animator_flags.h"
#include "ui/shop/currency_sprite.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"

namespace Vantrel::Kestova::UI {
namespace {

using Board = model::RummyLeaderboard::LeaderboardType;

// Both board pages pass the same length and nearby count, so they ask for the same slice of the
// board.
constexpr int kLength = 50;
constexpr int kNearby = 2;
// The places whose rows are drawn in the grand style.
constexpr int kGrandPlaces = 3;

// Fetched anew from the current client at each use and not stored, so a page does not hold on to a
// former client's controller. It may be null, and callers test for that.
Ref<BawangController> Token() {
    const Ref<GameClient> client = GameClient::Current;
    return client ? client->Bawang : nullptr;
}

// Place 1 gives "bawang_1st". The same string is the sparkle on an avatar, the key into the
// player's owned sparkles and, with "_1" added, a template name, so a change here reaches all
// three.
std::string PlaceSparkle(int place) { return "bawang_" + Rovavivu::OrdinalNumber(place); }

}  // namespace

std::string TokenCountdownText(TimeSpan left) {
    std::string text;
    // Parts that are zero are left out, and each written part ends in a space. With the units
    // given here, 1 day, 0 hours and 20 minutes read "1days 20mins ", and less than a minute gives
    // an empty text.
    const auto part = [&text](int64_t value, std::string_view key, std::string_view unit) {
        if (value > 0) text += fmt::format("{}{} ", value, Localizable::Localize(key, {}, unit));
    };
    // Days are the whole span cut to an integer, whereas hours and minutes are only the remainder:
    // 49.5 hours become 2 days, 1 hour and 30 minutes.
    part(static_cast<int64_t>(left.TotalDays()), "common.day.label", "days");
    part(left.Hours(), "common.hour.label", "hrs");
    part(left.Minutes(), "common.min.label", "mins");
    return text;
}

void BawangScreenController::Bind() {
    BindClick("[Close Btn]", [this] { Close(); });
    BindClick("[Info Btn]", [this] { option_.onInfoPagePressed(); });
    BindClick("[Leaderboard Btn]", [this] { option_.onLeaderboardPopUp(); });
    BindClick("[Rewards Btn]", [this] { option_.onRewardPopUp(); });
    BindClick("[3P Btn]", [this] { OnButtonClicked("NORMAL_3P"); });
    BindClick("[4P Btn]", [this] { OnButtonClicked("NORMAL_4P"); });
    BindClick("[Tile Swap Btn]", [this] { OnButtonClicked("TILESWAP_4P"); });
}

void BawangScreenController::Redraw() {
    // These two need no reply, so the page has content before the board arrives. If the request
    // fails, the error is only logged and they stay as drawn.
    DrawTokens();
    DrawCountdown();
    if (const Ref<BawangController> token = Token()) {
        token->RequestBawangLeaderboard(
            Board::LEADERBOARD_BAWANG, kLength, kNearby, false,
            Guard(this, [this](const std::shared_ptr<model::ResponseLeaderboard>& reply) { OnBoard(reply); }),
            Guard(this, [](const std::string& error) { Log::Warning("Bawang Leaderboard Error: {0}", error); }));
    }
}

void BawangScreenController::DrawTokens() {
    const Ref<GameClient> client = GameClient::Current;
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    const auto& config = client ? client->GameConfig : nullptr;
    const int64_t most = config && config->configTournament ? config->configTournament->configBaWangMaxTokens : 0;
    const int64_t held = player ? player->BawangTokens() : 0;
    // Gems are numbered from 1. With a maximum of 5 and 3 tokens held, gems 1 to 3 show and 4 and
    // 5 hide; without a tournament configuration the maximum is 0 and no gem is touched.
    for (int64_t gem = 1; gem <= most; ++gem) {
        if (const Ref<Node> node = Item(fmt::format("[Gem {}]", gem))) SetActive(node, gem <= held);
    }
    SetText(Item("[Token Count]"), std::to_string(held));
}

void BawangScreenController::DrawCountdown() {
    const Ref<BawangController> token = Token();
    if (!token) return;
    // The server's clock is used, so a wrong clock on the device does not shift the countdown.
    const DateTime now = GameSocket::ServerTime();
    // Tested before the opening time, so an event that cannot be entered reads as closed even if
    // its opening lies ahead. The timer text is emptied here, since an earlier draw may have left
    // a countdown in it.
    if (!token->IsBawangEventInteractable() || token->BawangEventCloseTime() <= now) {
        SetText(Item("[Timer Label]"), Localizable::Localize("bawang.timer.ended.label", {}, "EVENT CLOSED"));
        SetText(Item("[Timer]"), "");
        return;
    }
    // One label and one timer serve both phases: before the opening they count to the opening
    // time, after it to the closing time.
    const bool ahead = token->BawangEventOpenTime() > now;
    SetText(Item("[Timer Label]"), ahead
                                       ? Localizable::Localize("bawang.timer.startsin.label", {}, "EVENT STARTS IN : ")
                                       : Localizable::Localize("bawang.timer.endsin.label", {}, "EVENT ENDS IN : "));
    SetText(Item("[Timer]"),
            TokenCountdownText((ahead ? token->BawangEventOpenTime() : token->BawangEventCloseTime()) - now));
}

void BawangScreenController::OnBoard(const std::shared_ptr<model::ResponseLeaderboard>& reply) {
    if (!reply) return;
    const auto& own = reply->responseLeaderboardPlayer;
    SetText(Item("[Wins]"), own ? std::to_string(own->leaderboardScore) : std::string("0"));
    // Cards are filled by position in the list, and the size check keeps the index in range: a
    // reply with two entries fills only the first two cards.
    for (int place = 1; place <= 3 && place <= std::ssize(reply->responseLeaderboard); ++place) {
        const Ref<Node> node = Item(fmt::format("[Player {}]", place));
        if (!node) continue;
        SetActive(node, true);
        node->GetOrAddComponent<BawangPlayerStatsViewController>()->Init(reply->responseLeaderboard[place - 1]);
    }
    SetText(Item("[Rank]"), own && own->leaderboardRank > 0 ? std::to_string(own->leaderboardRank) : "-");
    // Shown for any place but the first, also after a reply that hid it.
    const bool first = own && own->leaderboardRank == 1;
    SetActive(Item("[Next Player Container]"), own && !first);
    if (!own || first || reply->responseNearbyLeaderboard.IsNull()) return;
    const auto& nearby = reply->responseNearbyLeaderboard;
    // The own entry is found by id, and the entry just before it is taken as the player to
    // overtake. If the own entry is missing or first in the nearby list, there is nobody to
    // compare with and the text is left alone.
    const auto mine = std::ranges::find_if(nearby, [&](const auto& entry) { return entry && entry->_id == own->_id; });
    if (mine == nearby.end() || mine == nearby.begin() || !*(mine - 1)) return;
    // One more than the gap, because drawing level is not enough: with 100 wins against 120, the
    // text reads 21.
    SetText(Item("[Next Rank Wins]"), FormatNumber((*(mine - 1))->leaderboardScore - own->leaderboardScore + 1, "N0"));
}

void BawangPlayerStatsViewController::Init(const std::shared_ptr<model::LeaderboardPlayer>& entry) {
    int rank = 0;
    int64_t wins = 0;
    // A card shows a new player from a clean state: nothing of the player it showed before.
    playerFramePath.clear();
    playerFrameLevel = 0;
    playerSparklePath.clear();
    playerSparkleLevel = 1;
    if (entry) {
        playerName = entry->playerName;
        playerAvatarPath = entry->playerAvatar;
        rank = entry->leaderboardRank;
        wins = entry->leaderboardScore;
        // Frame and level count only as a pair of the right types; if either is missing or
        // malformed, both keep their cleared values.
        const WireValue* frame = entry->playerData.Find("playerEquippedBorder");
        const WireValue* level = entry->playerData.Find("playerEquippedBorderLevel");
        if (frame && level && frame->IsString() && level->IsNumber()) {
            playerFramePath = frame->Text();
            playerFrameLevel = static_cast<int>(level->Integer());
        }
        // The sparkle follows the entry's rank, not the card's position, and comes from the place
        // itself, not from what the player has equipped.
        if (rank >= 1 && rank <= 3) {
            playerSparklePath = PlaceSparkle(rank);
            playerSparkleLevel = 1;
        }
    } else if (const Ref<PlayerController> me = GameClient::CurrentPlayer()) {
        playerName = me->Name();
        playerAvatarPath = me->Avatar();
        playerFramePath = me->EquippedBorder();
    }
    if (const Ref<PlayerAvatarFrameViewController> avatar =
            Item<PlayerAvatarFrameViewController>("[Player Frame Avatar]")) {
        // Here the cleared values get their meaning: an empty frame becomes "default" and level 0
        // becomes 1. The local player's own border takes this path too, as its level is not looked
        // up.
        ShowLookOnAvatar(*avatar, playerAvatarPath,
                         {.frame = playerFramePath.empty() ? std::string("default") : playerFramePath,
                          .frameLevel = std::max(playerFrameLevel, 1),
                          .sparkle = playerSparklePath,
                          .sparkleLevel = playerSparkleLevel});
    }
    SetText(Item("[Name]"), playerName);
    // Without an entry, the rank and winnings texts are left untouched, as there is no standing to
    // write.
    if (entry) {
        SetText(Item("[Rank]"), rank > 0 ? std::to_string(rank) : "-");
        SetText(Item("[Winnings]"), FormatNumber(wins, "N0"));
    }
}

void BawangScreenController::OnButtonClicked(const std::string& lobbyType) {
    const Ref<BawangController> token = Token();
    // The lobby type is a key into the event's lobby table, so the strings given in Bind must
    // match its keys exactly. An unknown type or a missing controller makes the tap do nothing.
    const int* lobby = token ? token->BawangLobbies().Find(lobbyType) : nullptr;
    if (lobby) option_.onSelected(*lobby, lobbyType);
}

void BawangLeaderboardScreenController::Bind() {
    BindClick("[Close Btn]", [this] { Close(); });
}

void BawangLeaderboardScreenController::Redraw() {
    // Copied before the request is made, because the reply callback reads this member. If no
    // rewards are configured, the member keeps what it had.
    if (const RankRewards* rewards = ConfiguredRankRewards("LEADERBOARD_BAWANG")) bawangRewardsConfig_ = *rewards;
    RequestLeaderboard(false);
}

void BawangLeaderboardScreenController::RequestLeaderboard(bool force) {
    const Ref<BawangController> token = Token();
    if (!token) return;
    // Shown only once the controller is known to exist. Both callbacks hide it again, and the
    // reply callback does so before testing for a null reply, so an empty answer does not leave it
    // on.
    SetActive(Item("[Loading]"), true);
    token->RequestBawangLeaderboard(Board::LEADERBOARD_BAWANG, kLength, kNearby, force,
                                    Guard(this,
                                          [this](const std::shared_ptr<model::ResponseLeaderboard>& reply) {
                                              SetActive(Item("[Loading]"), false);
                                              if (reply) UpdateData(*reply, bawangRewardsConfig_);
                                          }),
                                    Guard(this, [this](const std::string&) { SetActive(Item("[Loading]"), false); }));
}

void BawangLeaderboardScreenController::UpdateData(const model::ResponseLeaderboard& reply,
                                                   const RankRewards& rewards) {
    // The first function draws one player, the second names the row template: place 3 gets the
    // grand one, place 4 the regular one. The own panel is drawn directly on its node and returns
    // early, so it gets no row component; a list row gets one, reused if already present.
    FillRankedBoard(
        Item("[Leaderboard Container]"), reply, rewards,
        [](const Ref<Node>& node, const model::LeaderboardPlayer& entry, const model::CurrencyList* won, bool own) {
            if (!node) return;
            if (own) {
                SetText(node->FindDescendant("[Total Wins]"), FormatNumber(entry.leaderboardScore, "N0"));
                return BawangLeaderboardViewController::DrawRewards(node, entry.leaderboardRank, won, true);
            }
            node->GetOrAddComponent<BawangLeaderboardViewController>()->SetupEntry(entry, won);
        },
        [](const model::LeaderboardPlayer& entry) {
            return entry.leaderboardRank <= kGrandPlaces ? std::string_view("[Grand Item Template]")
                                                         : std::string_view("[Regular Item Template]");
        });
    const Ref<Node> container = Item("[Leaderboard Container]");
    // Done after filling, and on each reply, so a refresh also moves a list that the player had
    // scrolled.
    if (const Ref<Node> list = container ? container->FindDescendant("[Content]") : nullptr) {
        if (const auto scroll = list->GetComponentInParent<ScrollView>()) scroll->SetVerticalNormalizedPosition(1);
    }
}

void BawangLeaderboardViewController::SetupEntry(const model::LeaderboardPlayer& entry,
                                                 const model::CurrencyList* rewards) {
    const int rank = entry.leaderboardRank;
    SetText(Item("[Total Wins]"), FormatNumber(entry.leaderboardScore, "N0"));
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    // Matched by id, and an entry without an id is never marked as the player's.
    SetActive(Item("[Current Rank Label]"), player && !entry._id.empty() && entry._id == player->Id());
    DrawRewards(GetNode(), rank, rewards, false);
}

void BawangLeaderboardViewController::DrawRewards(const Ref<Node>& node, int rank, const model::CurrencyList* rewards,
                                                  bool own) {
    // Works on a bare node and not on a component's own children, so that rows and the own panel,
    // which has no such component, can share it.
    if (!node) return;
    const auto child = [&node](std::string_view name) { return node->FindDescendant(name); };
    bool chips = false, sparkle = false;
    if (rewards) {
        for (const auto& reward : *rewards) {
            if (!reward || !reward->currencyType) continue;
            // A reward that is not chips counts as the sparkle, whatever its type. Only the first
            // one sets the graphic, and its name comes from the rank, not from the reward: rank 2
            // loads "bawang_2nd_1".
            if (*reward->currencyType != model::GameCurrency::CurrencyType::CHIPS) {
                if (!sparkle && rank >= 1) {
                    UIToolKit::TemplateLibrary::SetTemplateFromTemplateLibrary(child("[Graphic]"), "Sparkles",
                                                                               PlaceSparkle(rank) + "_1", true);
                }
                sparkle = true;
                continue;
            }
            chips = true;
            SetText(child("[Chips Amount]"), Rovavivu::ShortenLargeNumber(reward->currencyAmount));
            if (const auto sprite =
                    CurrencyTypeToCurrencySprite::GetSpriteName(reward->currencyType, reward->currencyTypeDetail)) {
                SetImageFromSpriteLibrary(child("[Chips Icon]"),
                                          CurrencyTypeToCurrencySprite::GetLibraryName(reward->currencyType), *sprite);
            }
        }
    }
    SetActive(child("[Sparkles Reward]"), sparkle);
    SetActive(child("[Chips Amount]"), chips);
    SetActive(child("[Chips Icon]"), chips);
    // Own panel and row use different notes. For a reward list with a sparkle but no chips, the
    // own panel shows "[No Chips]" beside the sparkle, while a row shows no note, because
    // "[Rewards None]" needs the list to be absent altogether.
    SetActive(child(own ? "[No Chips]" : "[Rewards None]"), !rewards || (own && !chips));
    if (!own) SetActive(child("[No Chips]"), false);
}

void BawangRewardsScreenController::Bind() {
    BindClick("[Close Button]", [this] { Close(); });
}

void BawangRewardsScreenController::SetUp() {
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    for (int place = 1; place <= 3; ++place) {
        const std::string sparkle = PlaceSparkle(place);
        const int64_t* level = player ? player->Sparkles().Find(sparkle) : nullptr;
        // A sparkle the player does not own counts as level 0. The current portrait then has no
        // sparkle and the next one shows level 1; with level 2 held they show levels 2 and 3.
        const int held = level ? static_cast<int>(*level) : 0;
        SetUpPlayerAvatarFrame(fmt::format("[bawang curr {}]", place), held > 0 ? sparkle : std::string(), held);
        SetUpPlayerAvatarFrame(fmt::format("[bawang next {}]", place), sparkle, held + 1);
    }
}

void BawangRewardsScreenController::SetUpPlayerAvatarFrame(std::string_view child, const std::string& sparkleType,
                                                           int sparkleLevel) {
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    const Ref<Node> node = Item(child);
    const auto widget = node ? node->GetComponentInChildren<PlayerAvatarFrameViewController>() : nullptr;
    if (!widget || !player) return;
    const std::string& frame = player->EquippedBorder();
    // The equipped frame is drawn only if the player's borders give its level; otherwise the
    // portrait falls back to "default" at level 1.
    const int64_t* frameLevel = frame.empty() ? nullptr : player->Borders().Find(frame);
    ShowLookOnAvatar(*widget, player->Avatar(),
                     {.frame = frameLevel ? frame : std::string("default"),
                      .frameLevel = frameLevel ? static_cast<int>(*frameLevel) : 1,
                      .sparkle = sparkleType,
                      .sparkleLevel = std::max(sparkleLevel, 1)});
}

void TokenPopUpScreenController::Bind() {
    BindClick("[Background]", [this] { Hide(); });
}

void TokenPopUpScreenController::Redraw() {
    const Ref<GameClient> client = GameClient::Current;
    const auto match = client ? Ref<Match::AbBaseMatchController>(client->MatchController) : nullptr;
    const auto table = match ? match->Table() : nullptr;
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    // Without a match to tell of, there is nothing won: the dialog goes as soon as it is in, rather than show its
    // template's text.
    if (!table || !player) {
        Timer::After(&selfDismiss_, 0, [this] { Close(); });
        return;
    }
    // Undoes what an earlier draw left behind: a pending timer could close the dialog too soon,
    // and hiding_ still set would make Hide ignore every tap.
    selfDismiss_.Reset();
    hiding_ = false;
    const auto human = match->CreateResultInfo().humanPlayer;
    const auto seat = table->GetTablePlayer(player->Id());
    const bool attempting = seat && seat->playerAttemptingBaWang;
    Log::Info("{} and {} and {}", attempting, human.matchRankingPosition, human.chipBoost);
    // The dialog is only for a player who sits at the table, was attempting the event and finished
    // first. Any other result closes it without the exit animation, before a text is written.
    if (!attempting || human.matchRankingPosition != 1) return CloseImmediately();

    // A duration of 0 or less starts no timer, so the dialog stays until the background is tapped.
    if (option_.duration > 0) Timer::After(&selfDismiss_, option_.duration, [this] { Hide(); });
    // Only a chip boost of exactly 2.5 selects the text for two tokens. That number has an exact
    // binary form, so the literal adds no rounding error to the comparison.
    const bool twice = human.chipBoost == 2.5;
    SetText(Item("[Message]"),
            twice ? Localizable::Localize("token.message2.label", {}, "You got first place and won 2 tokens!")
                  : Localizable::Localize("token.message.label", {}, "You got first place and won a token!"));
    SetActive(Item("[Message 2]"), !twice);
    SetActive(Item("[Double]"), twice);
    SetText(Item("[Token Count]"), std::to_string(player->BawangTokens()));
}

/// Once it is going, further taps do not hold it back.
void TokenPopUpScreenController::Hide() {
    // std::exchange sets the flag and returns its former value, so only the first call goes on,
    // whether it comes from a tap or from the timer.
    if (Closing() || std::exchange(hiding_, true)) return;
    selfDismiss_.Reset();
    FireAnimatorTrigger(Item("[Screen Container]"), "Exit");
    // Uses the handle that held the display timer, which was reset above. The delay leaves time
    // for the "Exit" animation before the screen closes.
    Timer::After(&selfDismiss_, 1, [this] { Close(); });
}

}  // namespace Vantrel::Kestova::UI
