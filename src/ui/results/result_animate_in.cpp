/*
 * Plays the end of a match on the result table as one timed routine. AnimateIn loads the three
 * dialog templates, stops a run still going and starts Play, which fills the player columns, flies
 * them in, rolls the chip changes through modifiers and boosts, and stamps bankrupt and demoted
 * players. Play then waits out each dialog that the human player's changes call for. The steps
 * share ActiveColumns, which SetUp fills and later steps read, so SetUp must come first. Dialogs
 * hand control back through the shared wait, and End turns on the buttons and tells the result
 * screen.
 */
#include "ui/results/result_animate_in.h"

#include "ui/results/result_popups.h"

#include "client/chip_boost.h"
#include "client/game_client.h"
#include "client/player_controller.h"
#include "client/player_rank_name.h"
#include "client/result_rules.h"
#include "core/model/config_play.h"
#include "core/model/config_rewards.h"
#include "core/model/game_config.h"
#include "core/model/table.h"
#include "events/boss_assets.h"
#include "events/boss_battle_controller.h"
#include "events/boss_challenge_controller.h"
#include "match/base_match_controller.h"
#include "match/match_plugs.h"
#include "platform/base/engine_local.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/device/preferences.h"
#include "platform/widgets/arranger.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "platform/widgets/widget.h"
#include "services/social/facebook_utilities.h"
#include "ui/framework/effects/procedural_animation.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/base_screen.h"
#include "ui/framework/sound/sound_manager.h"
#include "ui/match/hud/match_overlay_screen_controller.h"
#include "ui/match/table/card_system.h"
#include "ui/results/result_popups.h"
#include "ui/results/result_screen.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"

namespace Vantrel::Kestova::Match::UI {

namespace {

using SoundDesigner::SoundManager;

// Compared as plain text with `info.lobbyType`, so the spelling has to match exactly. The boss
// challenge is also tested by enum in SetUp, but there on the lobby of the current match.
constexpr std::string_view kPrivateRoom = "PRIVATE_ROOM";
constexpr std::string_view kBossChallenge = "BOSS_CHALLENGE";

/// 0.5 reads "0.5", 2 reads "2".
std::string Shortest(double value) { return fmt::format("{}", value); }

}  // namespace

// Hands out a reference because the dialog that closes must resume the very object that ShowDialog
// is polling; resuming a copy would leave the routine waiting.
ResultScreenAnimateIn::ResumableWait& ResultScreenAnimateIn::ResultScreen_WaitForResume() {
    static EngineLocal<ResumableWait> wait;
    return *wait;
}

// The node starts out transparent, so that nobody sees the columns before SetUp has filled them.
// ShowColumns raises the alpha to 1 again.
void ResultScreenAnimateIn::OnEnable() {
    UIViewController::OnEnable();
    SetCanvasAlpha(GetNode(), 0);
}

// Starts the sequence and returns at once; the rest happens in Play. The match is optional here:
// without one the ID label and the state colours are left as they are.
void ResultScreenAnimateIn::AnimateIn(const ResultScreenInfoStruct& info) {
    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    const auto lobby = match ? match->Lobby() : nullptr;
    // Writes the lobby type only if none is remembered, so an earlier choice is not overwritten.
    // StampBankruptAndDemoted asks LastLobby again when it looks for a demotion.
    if (RememberedChipBoost::LastLobby().lobbyType.empty() && lobby && lobby->lobbyType)
        Preferences::SetString(RememberedChipBoost::kCachedLobbyType, NameOf(*lobby->lobbyType));
    if (match) {
        // Shows the last six characters: "abc123456" becomes "123456". A shorter ID is taken
        // whole, since `size() - 6` is unsigned and would wrap round to a huge offset.
        const std::string id = match->Id.size() > 6 ? match->Id.substr(match->Id.size() - 6) : match->Id;
        SetText(Item("[Match ID Label]"), fmt::format("{} {}", match->MatchCreatedDate.ToString("MMdd"), id));
    }
    // All three dialogs are loaded up front, while the columns still play, to shorten the wait
    // later. Play unloads the ones that turn out not to be needed. The handles must be stored
    // before Play starts, because ShowDialog finds them by key.
    for (const char* key : {kLevelPopup, kRankPopup, kLobbyPopup}) {
        BaseScreenManager::Load(key);
        templates_[key] = Catalog::Load<Template>(key);
    }
    finished_ = false;
    // Ends a run that is still going before a new one starts; otherwise two routines would move
    // the same columns and open dialogs side by side.
    StopRoutines(this);
    StartRoutine(Play(info));
    if (match) {
        static const Color kStates[] = {Color::Bytes(255, 214, 64), Color::Clear(), Color::Bytes(64, 150, 255)};
        // An index outside the table takes the nearest entry: -1 gives the first colour and 5 the
        // last. The middle entry is clear, so index 1 makes both state marks invisible.
        const Color state = kStates[std::clamp(match->ColorIndex, 0, 2)];
        SetColor(Item("[Result State]"), state);
        SetColor(Item("[Result State 2]"), state);
    }
    if (info.lobbyType == kPrivateRoom) {
        const std::string label = fmt::format("{} {} / {}", Localizable::Localize("privateroom.results.round.label"),
                                              info.matchesCompleted, info.privateRoomMaxRounds);
        SetText(Item("[Results Label]"), label);
        SetText(Item("[Results Label Shadow]"), label);
    }
}

// Drops a node onto the table like a stamp. With duration 0.2 and delay 0.1 it waits 0.1 s,
// shrinks to 0.9 within 0.18 s while the image fades in, and settles at 1 in the last 0.02 s. A
// null node yields a sequence with no steps, so callers need not test the lookup.
Sequence ResultScreenAnimateIn::StampIn(const Ref<Node>& node, float startScale, float duration, float delay) {
    Sequence sequence = Tweens::NewSequence(node);
    if (!node) return sequence;
    // The start state is set at once and not in the sequence, so the large image stays unseen
    // during the delay. This also replaces any tint the image had with white.
    if (const Ref<Image> image = node->GetComponent<Image>()) image->SetColor(Color::White().WithAlpha(0));
    node->SetLocalScale(startScale);
    if (delay > 0) sequence.AppendInterval(delay);
    if (const Ref<Image> image = node->GetComponent<Image>())
        sequence.Append(Tweens::Fade(image, 1, duration).SetEase(Ease::OutQuad));
    sequence.Join(Tweens::Scale(node, 0.9f, 0.9f * duration).SetEase(Ease::OutCubic));
    sequence.Append(Tweens::Scale(node, 1.f, 0.1f * duration).SetEase(Ease::InCubic));
    return sequence;
}

// Spreads the elements evenly about `centreX` and changes x alone. Three elements at spacing 100
// around 0 land at -100, 0 and 100; two land at -50 and 50. A null element is skipped but still
// keeps its gap.
void ResultScreenAnimateIn::ArrangeCentered(const std::vector<Ref<Node>>& elements, float spacing, float centreX) {
    const float middle = (static_cast<float>(elements.size()) - 1) / 2;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (!elements[i]) continue;
        Vec3 position = elements[i]->Position();
        position.x = (static_cast<float>(i) - middle) * spacing + centreX;
        elements[i]->SetPosition(position);
    }
}

int ResultScreenAnimateIn::RandomValue(int low, int high) { return Random::Shared().Range(low, high); }

// Brings the table to its starting state, from the header to the columns, before anything is
// shown. The columns are children that exist already and are used again, so whatever an earlier
// run changed has to be put back here.
void ResultScreenAnimateIn::SetUp(const ResultScreenInfoStruct& info) {
    // The buttons stay hidden until End, so the player cannot leave or replay in the middle of the
    // sequence.
    for (const char* button :
         {"[Btn Exit]", "[Btn Replay]", "[Private Room Results]", "[Btn Share]", "[Btn Save Screenshot]"})
        SetActive(Item(button), false);
    StampIn(Item("[Results Normal Header]"), 6, 0.2f, 0.1f);
    SetActive(Item("[You Won Header]"), false);

    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    const auto lobby = match ? match->Lobby() : nullptr;
    std::string lobbyLabel = LobbyLabel(info.lobbyName);
    if (lobby && lobby->lobbyType == model::Lobby::LobbyType::BOSS_CHALLENGE)
        lobbyLabel = Localizable::Localize("bossChallenge.lobby.label", {}, "Boss Challenge");
    SetText(Item("[Room Banner Label]"), lobbyLabel + "\n" +
                                             Localizable::Localize("results.lobby.wins.label", {}, "Wins") + " x" +
                                             FormatNumber(info.lobbyBaseBet, "N0"));

    ActiveColumns.clear();
    const Ref<Node> columns = Item("[Player Columns]");
    const int children = columns ? static_cast<int>(columns->ChildCount()) : 0;
    const int players = static_cast<int>(info.players.size());
    for (int child = 0; child < children; ++child) SetActive(columns->Child(child), false);
    // Players beyond the number of column nodes are left out. ActiveColumns keeps the order of
    // `info.players`, which is also the order in which the columns fly in.
    for (int i = 0; i < players && i < children; ++i) {
        // With three players the third sits in the fourth column, so that the two sides stay balanced.
        const int child = players == 3 && i == 2 ? 3 : i;
        if (child >= children) continue;
        const Ref<ResultScreenPlayerPanelViewController> column =
            columns->Child(child)->GetComponent<ResultScreenPlayerPanelViewController>();
        if (!column) continue;
        // From here on the steps read the player from the column and not from `info`, so a column
        // must have its data before it joins ActiveColumns.
        column->PlayerData = info.players[i];
        ActiveColumns.push_back(column);
    }
    // The columns take their places now, so that each flies in to where it stays.
    for (const auto& column : ActiveColumns) SetActive(column->GetNode(), true);
    Arranger::RebuildNow(columns);
    for (const auto& column : ActiveColumns) {
        // Undoes what ShowColumns does to a burnt seat, whose balance is made transparent and
        // whose equals sign is hidden. Without this the next player in that column would miss
        // both.
        SetAlpha(column->Child("[Match Balance]"), 1);
        SetActive(FindChild(column->GetNode(), "Equals"), true);
        for (const char* hidden : {"[Bankrupt Sign]", "[BankruptAmount]", "[Demoted Sign]", "[DemotedAmount]",
                                   "[Game Sign]", "[Dead Sign]", "[Match Rank]", "[MatchLabel]",
                                   "[Chip Boost Modifier]", "[Win Modifier]", "[MatchBalanceChange]", "[Emoticon]"})
            SetActive(column->Child(hidden), false);
        for (const char* emptied :
             {"[Jokers Left]", "[PointLabel]", "[Joker Multiplier Label]", "[Zib Multiplier Label]", "[TotalLabel]"})
            SetText(column->Child(emptied), "");
        SetColor(column->Child("[MatchLabel]"), Color::White());
        SetIdentity(*column, info);
        SetActive(column->Child("[Results Highlight]"), column->PlayerData.isSelf);
    }
}

// Fills name, rank, avatar and frame. A boss has no rank and takes its look from the asset config
// of its event; a player brings everything along in the result.
void ResultScreenAnimateIn::SetIdentity(ResultScreenPlayerPanelViewController& column,
                                        const ResultScreenInfoStruct& info) {
    const ResultScreenPlayerStruct& player = column.PlayerData;
    const Ref<Node> avatarNode = column.Child("[Player Frame Avatar]");
    const Ref<Kestova::UI::PlayerAvatarFrameViewController> avatar =
        avatarNode ? avatarNode->GetComponent<Kestova::UI::PlayerAvatarFrameViewController>() : nullptr;
    if (player.isBoss) {
        SetActive(column.Child("[Player Rank]"), false);
        // The general name is the fallback. In a boss challenge the name for the seat replaces it
        // if there is one; in other lobbies the boss asset config does. Without a client or its
        // config, picture and frame are handed on empty.
        std::string name = Localizable::Localize("results.boss", {}, "Boss");
        std::string picture, frame;
        const Ref<GameClient> client = GameClient::Current;
        if (info.lobbyType == kBossChallenge) {
            if (IMatchClient::Plugged) {
                if (std::string challenge = IMatchClient::Plugged->LocalizedChallengeBossName(player.seatID);
                    !challenge.empty())
                    name = std::move(challenge);
            }
            if (client && client->BossChallenge && client->BossChallenge->BossChallengeAssetConfig()) {
                const auto& data = client->BossChallenge->BossChallengeAssetConfig()->GetBossDataBySeat(player.seatID);
                picture = data.bossAvatar;
                frame = data.bossFrame;
            }
        } else if (client && client->BossBattle && client->BossBattle->BossAssetConfig()) {
            const auto& assets = client->BossBattle->BossAssetConfig();
            name = Localizable::Localize(assets->BossNameKey(), {}, "Boss");
            picture = assets->MatchBossAvatar();
            frame = assets->MatchBossFrame();
        }
        SetText(column.Child("[Player Name]"), name);
        if (avatar) {
            avatar->SetAvatar(picture);
            avatar->SetFrameLevel(1);
            avatar->SetFrame(frame);
        }
        return;
    }
    SetText(column.Child("[Player Name]"), player.playerName);
    // Switched on explicitly, because the same column may have shown a boss before and had its
    // rank hidden.
    SetActive(column.Child("[Player Rank]"), true);
    SetText(column.Child("[Player Rank]"),
            LocalizePlayerRanks::GetLocalizedFullPlayerRank(static_cast<int>(player.playerNewRank)));
    if (avatar) {
        avatar->SetAvatar(player.avatar);
        avatar->SetCustomDictionary(player.playerBorders);
        avatar->SetFrame(player.equippedBorder);
        avatar->SetSparkleLevel(player.sparkleLevel);
        avatar->SetSparkleType(player.sparkle);
    }
}

// The columns that still take part in the scoring. Burnt seats are left out, so the steps that use
// this list need no test for them. The null test belongs to ActiveColumns, which is public.
std::vector<Ref<ResultScreenPlayerPanelViewController>> ResultScreenAnimateIn::Alive() const {
    std::vector<Ref<ResultScreenPlayerPanelViewController>> columns;
    for (const auto& column : ActiveColumns)
        if (column && !column->PlayerData.burnt) columns.push_back(column);
    return columns;
}

// Flies the columns in, lays out the hands and pops out the score figures. Returns whether at
// least one seat is not burnt; if all are, Play waits 0.1 s instead of 1.1 s, as there are no
// figures to watch.
bool ResultScreenAnimateIn::ShowColumns(const ResultScreenInfoStruct& info) {
    SetCanvasAlpha(GetNode(), 1);
    const float screenHeight = ScreenHeight(GetNode());
    int k = 0;
    bool anyAlive = false;
    const Ref<UIToolKit::SpriteLibrary> library = CardSystem::Instance ? CardSystem::Instance->SpriteLibrary : nullptr;
    const std::string cardLibrary = library ? library->LibraryName() : std::string("Card Sprites Classical");
    for (const auto& column : ActiveColumns) {
        if (!column) continue;
        const Ref<Node> node = column->GetNode();
        SetActive(node, true);
        const ProceduralAnimation fly(node);
        // Each step of `k` adds 0.05 s: the columns start after 0.1, 0.15 and 0.2 s. `k` grows at
        // the end of the loop, which a burnt seat does not reach, so the column after a burnt one
        // starts together with it.
        fly.Wait(k * 0.05f + 0.1f);
        fly.FlyIn({0, -screenHeight, 0}, 0.5f);
        const ResultScreenPlayerStruct& player = column->PlayerData;
        const Ref<Node> slots = column->Child("[Cards]");
        const int slotCount = slots ? static_cast<int>(slots->ChildCount()) : 0;
        const auto stampSign = [&](const char* sign) {
            const Ref<Node> stamp = column->Child(sign);
            if (!stamp) return;
            const ProceduralAnimation animation(stamp);
            animation.Wait(k * 0.1f + 1);
            animation.SetNodeActive(true);
            animation.ScaleStampInImage(6, 0.2f);
        };
        // An empty hand without burning means that the player went out, and gets the game sign.
        // Such a seat still goes on to the score figures below; a burnt one leaves the loop early.
        if (player.burnt || player.cards.empty()) {
            for (int j = 0; j < slotCount; ++j) SetActive(slots->Child(j), false);
            stampSign(player.burnt ? "[Dead Sign]" : "[Game Sign]");
            if (player.burnt) {
                // A burnt seat has no score and no chips to show.
                SetActive(FindChild(column->GetNode(), "Equals"), false);
                SetAlpha(column->Child("[Match Balance]"), 0);
                SoundManager::PostEvent("PlayerFold");
                continue;
            }
        } else {
            // Sorts a copy, so that the cards kept in PlayerData stay in the order of the result.
            std::vector<CardStruct> cards = player.cards;
            std::sort(cards.begin(), cards.end());
            for (int j = 0; j < slotCount; ++j) {
                const Ref<Node> slot = slots->Child(j);
                // Slots without a card are hidden: with 5 cards and 14 slots, slots 5 to 13 go
                // dark. Cards beyond the last slot are not drawn.
                const bool shown = j < static_cast<int>(cards.size());
                SetActive(slot, shown);
                if (!shown) continue;
                const CardStruct& card = cards[j];
                SetImageFromSpriteLibrary(slot, cardLibrary, TileCardSelector::FaceGround());
                if (slot->ChildCount() > 0)
                    SetImageFromSpriteLibrary(slot->Child(0), cardLibrary, card.GetSpriteName());
                // The slot's children are found by position: the first carries the card's face,
                // the second the bomb mark with its number as first child. Reordering them in the
                // layout would break this.
                if (slot->ChildCount() > 1) {
                    SetActive(slot->Child(1), card.BombMultiplier > 0);
                    if (card.BombMultiplier > 0 && slot->Child(1)->ChildCount() > 0)
                        SetText(slot->Child(1)->Child(0), std::to_string(card.BombMultiplier));
                }
            }
        }
        anyAlive = true;
        // The last arguments rise from 0.6 to 0.9, so the figures follow one another from points
        // to total. Play's wait of 1.1 s is matched to this step; look at it again if these grow.
        column->PopOutText("[PointLabel]", std::to_string(player.rawPoints), 0.6f);
        column->PopOutText("[Joker Multiplier Label]", "x" + std::to_string(player.jokerMultiplier), 0.7f);
        column->PopOutText("[Zib Multiplier Label]", "x" + std::to_string(info.zibMultiplier), 0.8f);
        column->PopOutText("[TotalLabel]", Shortest(player.totalPoints), 0.9f);
        ++k;
    }
    return anyAlive;
}

void ResultScreenAnimateIn::ShowBalances() {
    for (const auto& column : Alive()) {
        // The change before modifiers and boosts. It goes on the label first, so that the two
        // steps after it can be seen to raise it.
        const double change = column->PlayerData.rawChangeInBalance;
        if (change > 0) SoundManager::PostEvent("EarnMoney");
        column->ChangeBalance("[MatchLabel]", static_cast<int64_t>(change), 0.5f, true, 0);
        if (change < 0) {
            if (const Ref<Text> label = column->Child("[MatchLabel]")->GetComponent<Text>())
                Tweens::Tint(label, Color::Bytes(255, 60, 60), 0.5f);
        }
    }
}

void ResultScreenAnimateIn::ShowPlaces() {
    for (const auto& column : Alive()) column->DisplayRank(column->PlayerData.matchRankingPosition);
}

// Applies to winners alone; a change of 0 or less is passed over. Returns whether any column was
// touched, so that Play leaves out the two-second wait when nothing moves.
bool ResultScreenAnimateIn::ApplyWinModifiers() {
    bool applied = false;
    for (const auto& column : Alive()) {
        const ResultScreenPlayerStruct& player = column->PlayerData;
        if (player.rawChangeInBalance <= 0) continue;
        applied = true;
        column->PunchInNode("[Win Modifier]", 2, 0.15f, 0);
        // The sprite is chosen by the modifier's shortest text, so 1.5 asks for "resultchicken1.5"
        // and 2 for "resultchicken2". A new modifier value needs a sprite of that name.
        SetImageFromSpriteLibrary(column->Child("[WinModifierGraphic]"), "ResultScreenSprites",
                                  "resultchicken" + Shortest(player.winModifier));
        SetText(column->Child("[WinModifierLabel]"),
                std::to_string(static_cast<int64_t>(std::floor(player.winModifier * 100))) + "%");
        // Multiplies the balance that the column holds now, not the raw change: at a balance of
        // 200 a modifier of 1.5 rolls the label to 300 and reads "150%".
        column->ChangeBalance("[MatchLabel]",
                              static_cast<int64_t>(player.winModifier * static_cast<double>(column->CurrentBalance)),
                              0.5f, false, 0.5f);
    }
    return applied;
}

bool ResultScreenAnimateIn::ApplyChipBoosts() {
    bool applied = false;
    for (const auto& column : Alive()) {
        const ResultScreenPlayerStruct& player = column->PlayerData;
        // A boost of 1 changes nothing and is not shown. A player whose change is exactly 0
        // passes: the boost appears, but no roll or sound follows.
        if (player.rawChangeInBalance < 0 || player.chipBoost <= 1) continue;
        applied = true;
        column->PunchInNode("[Chip Boost Modifier]", 3, 0.2f, 0);
        // Rounded, because the subtraction is not exact: 1.15 - 1 comes out just under 0.15, and
        // cutting it off would show 14 instead of 15.
        SetText(column->Child("[ChipBoostModifierLabel]"),
                "+" + std::to_string(std::lround((player.chipBoost - 1) * 100)) + "%");
        if (player.rawChangeInBalance > 0) {
            // Rolls to the final change stored in the result instead of multiplying again, so a
            // boosted winner ends on the recorded amount whatever the label showed before.
            column->ChangeBalance("[MatchLabel]", static_cast<int64_t>(player.finalChangeInBalance), 0.75f, false,
                                  0.5f);
            SoundManager::PostEvent("BigWin");
        }
    }
    return applied;
}

// Stamps a column as bankrupt or as demoted, not both: the bankrupt branch ends with `continue`.
void ResultScreenAnimateIn::StampBankruptAndDemoted(const ResultScreenInfoStruct& info) {
    for (const auto& column : Alive()) {
        const ResultScreenPlayerStruct& player = column->PlayerData;
        const auto fadeBalance = [&] {
            if (const Ref<Node> balance = column->Child("[Match Balance]")) {
                if (const Ref<CanvasGroup> group = balance->GetComponent<CanvasGroup>())
                    Tweens::To(
                        group, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, 0.f,
                        0.75f);
            }
        };
        // Stamps the sign at once and the amount 0.2 s later, and fades the balance. `thenRoll` is
        // appended after the amount's stamp, so the number starts to roll when the label has
        // landed; it may be null.
        const auto stampWithAmount = [&](const char* sign, const char* amount, std::function<void()> thenRoll) {
            if (const Ref<Node> stamp = column->Child(sign)) {
                const ProceduralAnimation animation(stamp);
                animation.SetNodeActive(true);
                animation.ScaleStampInImage(6, 0.3f);
            }
            if (const Ref<Node> label = column->Child(amount)) {
                const ProceduralAnimation animation(label);
                animation.Wait(0.2f);
                animation.SetNodeActive(true);
                animation.ScaleStampInImage(6, 0.3f);
                if (thenRoll) animation.Sequence.AppendCallback(label, thenRoll);
            }
            fadeBalance();
        };
        // Private rooms and boss challenges have no bankruptcy here. A player without chips in one
        // of those goes on to the demotion lookup instead.
        if (player.playerNewChips < 1 && info.lobbyType != kPrivateRoom && info.lobbyType != kBossChallenge) {
            const Ref<Node> amount = column->Child("[BankruptAmount]");
            const int64_t bankrupt = player.bankruptAmount;
            // The node and the amount are captured by value, since the callback runs after this
            // loop has moved on and its locals are gone.
            stampWithAmount("[Bankrupt Sign]", "[BankruptAmount]",
                            [amount, bankrupt] { ProceduralAnimation::RollTextActual(amount, 0, bankrupt, 0.5f); });
            SoundManager::PostEvent("LoseMoney");
            continue;
        }
        const PickedLobby played = RememberedChipBoost::LastLobby();
        const std::optional<LobbyDemotion> demotion = FindLobbyDemotion(
            info.lobbyType, GameClient::CurrentLobbies(played.lobbyType), played.lobbyId, player.playerNewChips);
        if (!demotion) continue;
        SetText(column->Child("[DemotedAmount]"), "From " + demotion->from + " to " + demotion->to);
        stampWithAmount("[Demoted Sign]", "[DemotedAmount]", nullptr);
    }
    for (int i = 0; i < 3; ++i) SoundManager::PostEventDelay("Voices", Random::Shared().Range(0.2f, 1.9f), 0.5f);
}

// Takes the result by value: the routine is suspended many times and lives longer than the
// caller's reference. The waits give each step time to finish before the next changes the same
// labels.
Routine ResultScreenAnimateIn::Play(ResultScreenInfoStruct info) {
    SetUp(info);
    co_await Seconds(0.05f);
    co_await Seconds(ShowColumns(info) ? 1.1f : 0.1f);
    ShowBalances();
    co_await Seconds(0.5f);
    ShowPlaces();
    co_await Seconds(1.75f);
    if (ApplyWinModifiers()) co_await Seconds(2);
    if (ApplyChipBoosts()) co_await Seconds(2);
    StampBankruptAndDemoted(info);
    co_await Seconds(0.3f);

    // S7 to S9: the human's changes, one dialog at a time.
    const ResultScreenPlayerStruct& human = info.humanPlayer;
    // ShowDialog fills the dialogs from this member, so it has to be set before the first of them
    // opens.
    shown_ = info;
    if (human.playerOldRank == human.playerNewRank) {
        BaseScreenManager::Unload(kRankPopup);
    } else {
        co_await ShowDialog(kRankPopup, human.playerOldRank < human.playerNewRank);
    }
    if (human.oldMaxLobbyDisplayId != human.newMaxLobbyDisplayId) {
        // The IDs are compared only for being different. The direction comes from the chips
        // instead: a gain opens the dialog as up, a loss as down.
        co_await ShowDialog(kLobbyPopup, human.finalChangeInBalance > 0);
    } else {
        BaseScreenManager::Unload(kLobbyPopup);
    }
    if (human.playerOldLevel != human.playerNewLevel) {
        co_await ShowDialog(kLevelPopup, human.playerOldLevel < human.playerNewLevel);
    } else {
        BaseScreenManager::Unload(kLevelPopup);
    }

    // S10
    End(info);
}

// Opens one dialog and returns once it has been closed. The key is taken by value, as the routine
// still reads it after being suspended.
Routine ResultScreenAnimateIn::ShowDialog(std::string key, bool up) {
    // A template that is still loading is waited for; one that failed is skipped, so that the buttons still come.
    LoadHandle load = templates_[key];
    co_await Until([&load] { return load.IsDone(); });
    if (!load.Succeeded()) {
        Log::Warning("The result dialog '{}' could not be loaded; going on without it", key);
        co_return;
    }
    co_await Until([&key] { return static_cast<bool>(BaseScreenManager::GetLoadedScreen(key)); });
    const Ref<BaseScreen> dialog = BaseScreenManager::InstantiateScreen(key);
    // Leaves before the wait is touched; with no dialog there would be nobody to resume it.
    if (!dialog) co_return;
    ResumableWait& wait = ResultScreen_WaitForResume();
    // Must come before the dialog is shown. The flag is still true from its initial value or from
    // the last dialog, and the wait below would pass at once; clearing it later could wipe out an
    // early resume.
    wait.resumable = false;
    dialog->ShowAnimation();
    // The key does not tell the type, so each kind is tried in turn; a cast that does not fit
    // gives null and is skipped.
    if (auto* rank = dynamic_cast<RankUpScreen*>(dialog.Get())) rank->Populate(shown_.humanPlayer, up);
    if (auto* lobby = dynamic_cast<LobbyUpScreen*>(dialog.Get())) lobby->Populate(shown_, up);
    if (auto* level = dynamic_cast<LevelUpScreen*>(dialog.Get())) level->Populate(shown_.humanPlayer, up);
    co_await Until([&wait] { return wait.resumable; });
    co_await Seconds(0.6f);
}

// The last step, and the counterpart of the hiding in SetUp. Share and save screenshot exclude
// each other: sharing needs both a Facebook login and the installed app, and in every other case
// the screenshot button takes its place.
void ResultScreenAnimateIn::End(const ResultScreenInfoStruct& info) {
    SetActive(Item("[Btn Exit]"), true);
    SetActive(Item("[Btn Replay]"), true);
    SetActive(Item("[Private Room Results]"), info.lobbyType == kPrivateRoom);
    const bool share = FacebookSDK::Utilities::IsLoggedIn() && FacebookSDK::Utilities::IsFacebookAppInstalled();
    SetActive(Item("[Btn Share]"), share);
    SetActive(Item("[Btn Save Screenshot]"), !share);
    // Set before the screen is told, so that a caller asking Finished() from within that callback
    // already gets true.
    finished_ = true;
    if (const Ref<ResultScreenController> screen = ResultScreenController::Current)
        screen->OnResultScreenEndAnimation();
}

}  // namespace Vantrel::Kestova::Match::UI
