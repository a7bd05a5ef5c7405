#include "ui/results/result_screen.h"

#include <nlohmann/json.hpp>

#include "client/game_client.h"
#include "client/lobby_configs.h"
#include "client/player_controller.h"
#include "client/player_rank_name.h"
#include "core/model/config_play.h"
#include "core/model/config_rewards.h"
#include "core/model/game_config.h"
#include "core/model/table.h"
#include "events/boss_assets.h"
#include "events/boss_battle_controller.h"
#include "events/boss_challenge_controller.h"
#include "events/private_room_controller.h"
#include "match/base_match_controller.h"
#include "platform/animation/animator.h"
#include "platform/base/engine_local.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/device/preferences.h"
#include "platform/graph/flow_graph.h"
#include "platform/scene/input.h"
#include "platform/widgets/arranger.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "platform/widgets/widget.h"
#include "services/social/facebook_utilities.h"
#include "ui/framework/effects/procedural_animation.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/sound/sound_manager.h"
#include "ui/match/hud/emoticons.h"
#include "ui/match/hud/match_overlay_screen_controller.h"
#include "ui/match/table/card_system.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

using Kestova::UI::EmoticonResultViewController;
using SoundDesigner::SoundManager;

constexpr std::string_view kPrivateRoom = "PRIVATE_ROOM";
constexpr std::string_view kBossChallenge = "BOSS_CHALLENGE";
constexpr std::string_view kLesson = "TUTORIAL";
constexpr const char* kCachedLobbyType = "lobby.cached.lobbyType";
constexpr const char* kCachedLobbyId = "lobby.cached.lobbyId";

/// 0.5 reads "0.5", 2 reads "2".
std::string Shortest(double value) { return fmt::format("{}", value); }

float ScreenHeight(const Ref<Node>& node) {
    Ref<Node> root = node;
    while (root && root->Parent()) root = root->Parent();
    return root ? root->Size().y : 1080.f;
}

std::string LobbyLabel(const std::string& lobbyName) {
    return Localizable::LocalizeOptional("common.lobby." + Strings::ToLower(lobbyName), {}, lobbyName);
}

std::string DisplayName(const std::shared_ptr<model::Lobby>& lobby) {
    const Ref<LobbyDisplayConfig> display = lobby ? LobbyDisplayConfig::GetConfig(lobby->lobbyDisplayID) : nullptr;
    return display ? display->LobbyName() : std::string();
}

int64_t MinimumChips(const std::shared_ptr<model::Lobby>& lobby) {
    return lobby && lobby->lobbyChipRequirements ? lobby->lobbyChipRequirements->min : 0;
}

Ref<MatchOverlayScreenController> Hud() { return MatchOverlayScreenController::Current; }

}  // namespace

// ---------------------------------------------------------------------------------------------- helpers

PlaceColours ColoursForPlace(int place) {
    switch (place) {
        case 1: return {Color::Bytes(255, 223, 96), Color::Bytes(255, 186, 0)};
        case 2: return {Color::Bytes(185, 220, 255), Color::Bytes(175, 200, 255)};
        case 3: return {Color::Bytes(255, 140, 16), Color::Bytes(191, 80, 31)};
        default: return {Color::Bytes(180, 180, 180), Color::Bytes(120, 120, 120)};
    }
}

std::string ChangeText(int64_t change) { return (change > 0 ? "+" : "") + FormatNumber(change, "N0"); }

std::string DemotedLobbyName(const ResultScreenInfoStruct& info, int64_t newChips) {
    if (info.lobbyType == kPrivateRoom || info.lobbyType == kBossChallenge || info.lobbyType == kLesson) return {};
    const std::string type = Preferences::GetString(kCachedLobbyType);
    const auto* lobbies = GameClient::CurrentLobbies(type);
    if (!lobbies || lobbies->size() < 2) return {};
    const auto played = lobbies->ValueOr(Preferences::GetInt(kCachedLobbyId));
    if (!played || newChips >= MinimumChips(played)) return {};
    // The richest lobby of the type that the chips still reach, in the stored order.
    std::shared_ptr<model::Lobby> reached;
    for (const auto& [number, lobby] : *lobbies) {
        if (lobby && lobby != played && MinimumChips(lobby) <= newChips && MinimumChips(lobby) < MinimumChips(played) &&
            (!reached || MinimumChips(lobby) > MinimumChips(reached)))
            reached = lobby;
    }
    const std::string name = DisplayName(reached);
    return name == DisplayName(played) ? std::string() : name;
}

// ---------------------------------------------------------------------------------------------- the column

void ResultScreenPlayerPanelViewController::PopOutText(const std::string& child, std::string text, float delay) {
    const Ref<Node> node = Item(child);
    if (!node) return;
    SetText(node, "");
    Tweens::NewSequence(node)
        .AppendInterval(delay)
        .AppendCallback(node,
                        [node, text] {
                            SetText(node, text);
                            node->SetLocalScale(1);
                        })
        .Append(Tweens::Scale(node, 1.5f, 0.125f))
        .Append(Tweens::Scale(node, 1.f, 0.125f));
}

void ResultScreenPlayerPanelViewController::PunchInNode(const std::string& child, float startScale, float duration,
                                                        float delay) {
    const Ref<Node> node = Item(child);
    if (!node) return;
    SetActive(node, true);
    const Vec3 size = node->LocalScale();
    node->SetLocalScale(size * startScale);
    Tween back = Tweens::Scale(node, size, duration).SetEase(Ease::OutBack);
    if (delay > 0) back.SetDelay(delay);
}

void ResultScreenPlayerPanelViewController::DisplayRank(int place) {
    const PlaceColours colours = ColoursForPlace(place);
    const Ref<Node> label = Item("[Match Rank Label]");
    SetText(label, std::to_string(place));
    SetColor(label, colours.text);
    const Ref<Node> stamp = Item("[Match Rank]");
    if (!stamp) return;
    SetColor(stamp, colours.image);
    SetActive(stamp, false);
    const Vec3 home = stamp->LocalPosition();
    Ref<Node> screen = stamp;
    while (screen->Parent()) screen = screen->Parent();
    const ProceduralAnimation animation(stamp);
    animation.Wait(place * 0.25f);
    animation.Sequence.AppendCallback(stamp, [stamp, screen] {
        // From the middle of the screen back to its place while the stamp lands.
        if (!screen) return;
        Vec3 middle = screen->Position();
        middle.z = stamp->Position().z;
        stamp->SetPosition(middle);
        SoundManager::PostEvent("Stamp");
    });
    animation.SetNodeActive(true);
    animation.Append(ProceduralAnimation::ScaleStampInActual(stamp, 5, 0.5f));
    animation.Join(Tweens::LocalMove(stamp, home, 0.25f));
}

Tween ResultScreenPlayerPanelViewController::ChangeBalance(const std::string& child, int64_t newAmount, float duration,
                                                           bool fromZero, float delay) {
    const Ref<Node> node = Item(child);
    if (!node) return {};
    if (fromZero) {
        SetActive(node, true);
        CurrentBalance = 0;
        CurrentBalance_Prefix = newAmount >= 0 ? "+" : "";
    } else if (newAmount != CurrentBalance) {
        ShowChangeBalanceIndicator("[MatchBalanceChange]", node, newAmount - CurrentBalance, ScreenHeight(node) * 0.05f,
                                   delay);
    }
    Tween roll = ProceduralAnimation::RollTextActual(node, CurrentBalance, newAmount, duration, CurrentBalance_Prefix,
                                                     {}, fromZero);
    if (delay > 0) roll.SetDelay(delay);
    CurrentBalance = newAmount;
    return roll;
}

void ResultScreenPlayerPanelViewController::ShowChangeBalanceIndicator(const std::string& child,
                                                                       const Ref<Node>& numberNode, int64_t change,
                                                                       float verticalOffset, float delay) {
    const Ref<Node> node = Item(child);
    if (!node || !numberNode) return;
    const bool gain = change > 0;
    SetText(node, ChangeText(change));
    if (gain) {
        SetLabelColor(node, Color::Bytes(108, 255, 0), Color::Bytes(15, 47, 0));
    } else {
        SetLabelColor(node, Color::Bytes(255, 0, 0), Color::Bytes(74, 0, 0));
    }
    const float factor = gain ? 1.5f : 1.f;
    const Vec3 start = numberNode->Position();
    const Vec3 end = start + Vec3{0, gain ? verticalOffset : -verticalOffset, 0};
    const Ref<Text> text = node->GetComponent<Text>();
    const ProceduralAnimation animation(node);
    animation.Wait(delay);
    animation.Sequence.AppendCallback(node, [node, text, start] {
        node->SetPosition(start);
        if (text) text->SetAlpha(1);
    });
    animation.SetNodeActive(true);
    animation.Append(Tweens::Move(node, end, 0.75f));
    animation.Wait(factor * 0.5f);
    if (text) animation.Append(Tweens::Fade(text, 0, factor * 0.25f));
    animation.SetNodeActive(false);
}

void ResultScreenPlayerPanelViewController::SetLabelColor(const Ref<Node>& node, Color fill, Color outline) {
    const Ref<Text> text = node ? node->GetComponent<Text>() : nullptr;
    if (!text) return;
    text->SetColor(fill);
    text->SetOutlineColor(outline);
}

void ResultScreenPlayerPanelViewController::PlayResultEmote(const std::string& emote) {
    const Ref<Node> holder = Item("[Emoticon]");
    if (!holder) return;
    SetActive(holder, true);
    EmoteAnimator = holder->GetComponent<Animator>();
    SetImageFromSpriteLibrary(Item("[Emote Image]"), "Emote Icons", emote);
    if (EmoteAnimator) EmoteAnimator->SetTrigger("playEmote");
}

// ---------------------------------------------------------------------------------------------- the sequence

ResultScreenAnimateIn::ResumableWait& ResultScreenAnimateIn::ResultScreen_WaitForResume() {
    static EngineLocal<ResumableWait> wait;
    return *wait;
}

void ResultScreenAnimateIn::OnEnable() {
    UIViewController::OnEnable();
    SetCanvasAlpha(GetNode(), 0);
}

void ResultScreenAnimateIn::AnimateIn(const ResultScreenInfoStruct& info) {
    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    const auto lobby = match ? match->Lobby() : nullptr;
    if (Preferences::GetString(kCachedLobbyType).empty() && lobby && lobby->lobbyType)
        Preferences::SetString(kCachedLobbyType, NameOf(*lobby->lobbyType));
    if (match) {
        const std::string id = match->Id.size() > 6 ? match->Id.substr(match->Id.size() - 6) : match->Id;
        SetText(Item("[Match ID Label]"), fmt::format("{} {}", match->MatchCreatedDate.ToString("MMdd"), id));
    }
    for (const char* key : {kLevelPopup, kRankPopup, kLobbyPopup}) {
        BaseScreenManager::Load(key);
        templates_[key] = Catalog::Load<Template>(key);
    }
    finished_ = false;
    StopRoutines(this);
    StartRoutine(Play(info));
    if (match) {
        static const Color kStates[] = {Color::Bytes(255, 214, 64), Color::Clear(), Color::Bytes(64, 150, 255)};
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

Sequence ResultScreenAnimateIn::StampIn(const Ref<Node>& node, float startScale, float duration, float delay) {
    Sequence sequence = Tweens::NewSequence(node);
    if (!node) return sequence;
    if (const Ref<Image> image = node->GetComponent<Image>()) image->SetColor(Color::White().WithAlpha(0));
    node->SetLocalScale(startScale);
    if (delay > 0) sequence.AppendInterval(delay);
    if (const Ref<Image> image = node->GetComponent<Image>())
        sequence.Append(Tweens::Fade(image, 1, duration).SetEase(Ease::OutQuad));
    sequence.Join(Tweens::Scale(node, 0.9f, 0.9f * duration).SetEase(Ease::OutCubic));
    sequence.Append(Tweens::Scale(node, 1.f, 0.1f * duration).SetEase(Ease::InCubic));
    return sequence;
}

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

void ResultScreenAnimateIn::SetUp(const ResultScreenInfoStruct& info) {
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
    for (int i = 0; i < players && i < children; ++i) {
        // With three players the third sits in the fourth column, so that the two sides stay balanced.
        const int child = players == 3 && i == 2 ? 3 : i;
        if (child >= children) continue;
        const Ref<ResultScreenPlayerPanelViewController> column =
            columns->Child(child)->GetComponent<ResultScreenPlayerPanelViewController>();
        if (!column) continue;
        column->PlayerData = info.players[i];
        ActiveColumns.push_back(column);
    }
    // The columns take their places now, so that each flies in to where it stays.
    for (const auto& column : ActiveColumns) SetActive(column->GetNode(), true);
    Arranger::RebuildNow(columns);
    for (const auto& column : ActiveColumns) {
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

void ResultScreenAnimateIn::SetIdentity(ResultScreenPlayerPanelViewController& column,
                                        const ResultScreenInfoStruct& info) {
    const ResultScreenPlayerStruct& player = column.PlayerData;
    const Ref<Node> avatarNode = column.Child("[Player Frame Avatar]");
    const Ref<Kestova::UI::PlayerAvatarFrameViewController> avatar =
        avatarNode ? avatarNode->GetComponent<Kestova::UI::PlayerAvatarFrameViewController>() : nullptr;
    if (player.isBoss) {
        SetActive(column.Child("[Player Rank]"), false);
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

std::vector<Ref<ResultScreenPlayerPanelViewController>> ResultScreenAnimateIn::Alive() const {
    std::vector<Ref<ResultScreenPlayerPanelViewController>> columns;
    for (const auto& column : ActiveColumns)
        if (column && !column->PlayerData.burnt) columns.push_back(column);
    return columns;
}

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
            std::vector<CardStruct> cards = player.cards;
            std::sort(cards.begin(), cards.end());
            for (int j = 0; j < slotCount; ++j) {
                const Ref<Node> slot = slots->Child(j);
                const bool shown = j < static_cast<int>(cards.size());
                SetActive(slot, shown);
                if (!shown) continue;
                const CardStruct& card = cards[j];
                if (slot->ChildCount() > 0)
                    SetImageFromSpriteLibrary(slot->Child(0), cardLibrary, card.GetSpriteName());
                if (slot->ChildCount() > 1) {
                    SetActive(slot->Child(1), card.BombMultiplier > 0);
                    if (card.BombMultiplier > 0 && slot->Child(1)->ChildCount() > 0)
                        SetText(slot->Child(1)->Child(0), std::to_string(card.BombMultiplier));
                }
            }
        }
        anyAlive = true;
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

bool ResultScreenAnimateIn::ApplyWinModifiers() {
    bool applied = false;
    for (const auto& column : Alive()) {
        const ResultScreenPlayerStruct& player = column->PlayerData;
        if (player.rawChangeInBalance <= 0) continue;
        applied = true;
        column->PunchInNode("[Win Modifier]", 2, 0.15f, 0);
        SetImageFromSpriteLibrary(column->Child("[WinModifierGraphic]"), "ResultScreenSprites",
                                  "resultchicken" + Shortest(player.winModifier));
        SetText(column->Child("[WinModifierLabel]"),
                std::to_string(static_cast<int64_t>(std::floor(player.winModifier * 100))) + "%");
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
        if (player.rawChangeInBalance < 0 || player.chipBoost <= 1) continue;
        applied = true;
        column->PunchInNode("[Chip Boost Modifier]", 3, 0.2f, 0);
        SetText(column->Child("[ChipBoostModifierLabel]"),
                "+" + std::to_string(std::lround((player.chipBoost - 1) * 100)) + "%");
        if (player.rawChangeInBalance > 0) {
            column->ChangeBalance("[MatchLabel]", static_cast<int64_t>(player.finalChangeInBalance), 0.75f, false,
                                  0.5f);
            SoundManager::PostEvent("BigWin");
        }
    }
    return applied;
}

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
        if (player.playerNewChips < 1 && info.lobbyType != kPrivateRoom && info.lobbyType != kBossChallenge) {
            const Ref<Node> amount = column->Child("[BankruptAmount]");
            const int64_t bankrupt = player.bankruptAmount;
            stampWithAmount("[Bankrupt Sign]", "[BankruptAmount]",
                            [amount, bankrupt] { ProceduralAnimation::RollTextActual(amount, 0, bankrupt, 0.5f); });
            SoundManager::PostEvent("LoseMoney");
            continue;
        }
        const std::string lower = DemotedLobbyName(info, player.playerNewChips);
        if (lower.empty()) continue;
        const std::string current = DisplayName(GameClient::FindCurrentLobby(Preferences::GetString(kCachedLobbyType),
                                                                             Preferences::GetInt(kCachedLobbyId)));
        SetText(column->Child("[DemotedAmount]"), "From " + current + " to " + lower);
        stampWithAmount("[Demoted Sign]", "[DemotedAmount]", nullptr);
    }
    for (int i = 0; i < 3; ++i) SoundManager::PostEventDelay("Voices", Random::Shared().Range(0.2f, 1.9f), 0.5f);
}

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
    shown_ = info;
    if (human.playerOldRank == human.playerNewRank) {
        BaseScreenManager::Unload(kRankPopup);
    } else {
        co_await ShowDialog(kRankPopup, human.playerOldRank < human.playerNewRank);
    }
    if (human.oldMaxLobbyDisplayId != human.newMaxLobbyDisplayId) {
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
    if (!dialog) co_return;
    ResumableWait& wait = ResultScreen_WaitForResume();
    wait.resumable = false;
    dialog->ShowAnimation();
    if (auto* rank = dynamic_cast<RankUpScreen*>(dialog.Get())) rank->Populate(shown_.humanPlayer, up);
    if (auto* lobby = dynamic_cast<LobbyUpScreen*>(dialog.Get())) lobby->Populate(shown_, up);
    if (auto* level = dynamic_cast<LevelUpScreen*>(dialog.Get())) level->Populate(shown_.humanPlayer, up);
    co_await Until([&wait] { return wait.resumable; });
    co_await Seconds(0.6f);
}

void ResultScreenAnimateIn::End(const ResultScreenInfoStruct& info) {
    SetActive(Item("[Btn Exit]"), true);
    SetActive(Item("[Btn Replay]"), true);
    SetActive(Item("[Private Room Results]"), info.lobbyType == kPrivateRoom);
    const bool share = FacebookSDK::Utilities::IsLoggedIn() && FacebookSDK::Utilities::IsFacebookAppInstalled();
    SetActive(Item("[Btn Share]"), share);
    SetActive(Item("[Btn Save Screenshot]"), !share);
    finished_ = true;
    if (const Ref<ResultScreenController> screen = ResultScreenController::Current)
        screen->OnResultScreenEndAnimation();
}

// ---------------------------------------------------------------------------------------------- the screen

void ResultScreenController::Initialize(const ResultScreenOption& option) {
    Screen::Initialize(option);
    SetActive(Item("[Show Btn]"), false);
    resultVisible = true;
    if (const Ref<MatchOverlayScreenController> hud = Hud()) hud->ToggleEmoteButton();
    ReadUsedEmotes();
    if (!sortedUsedEmotes.empty()) Log::Info("INITALISE PLAYER PREFS EMOTES");
    SetupEmotes();
}

void ResultScreenController::ReadUsedEmotes() {
    // Unreadable text counts as nothing stored, and keeps the list as it is.
    if (std::vector<std::string> used = Kestova::UI::ReadUsedEmotes(); !used.empty())
        sortedUsedEmotes = std::move(used);
}

void ResultScreenController::GetSortedEmotes() {
    ReadUsedEmotes();
    const Ref<Kestova::PlayerController> player = GameClient::CurrentPlayer();
    if (!player) return;
    for (const std::string& emote : player->UnlockedEmotes()) {
        if (std::find(sortedUsedEmotes.begin(), sortedUsedEmotes.end(), emote) == sortedUsedEmotes.end())
            sortedUsedEmotes.insert(sortedUsedEmotes.begin(), emote);
    }
}

void ResultScreenController::SetupEmotes() {
    const Ref<Node> content = Item("[Content]");
    Clear(content);
    GetSortedEmotes();
    const Ref<GameClient> client = GameClient::Current;
    const auto& avatar = client && client->GameConfig ? client->GameConfig->configAvatar : nullptr;
    if (!avatar || avatar->configEmoteReplacementGems.empty()) return;
    const Ref<Kestova::PlayerController> player = GameClient::CurrentPlayer();
    const auto& unlocked = player ? player->UnlockedEmotes() : std::vector<std::string>{};
    for (const auto& [emote, price] : avatar->configEmoteReplacementGems) {
        if (std::find(unlocked.begin(), unlocked.end(), emote) == unlocked.end()) continue;
        const Ref<Node> tile = CreateFromTemplate("[Emoticon]", content);
        if (!tile) continue;
        tile->SetName("[Emoticon " + emote + "]");
        SetImageFromSpriteLibrary(FindChild(tile, "[Emote Image]"), "Emote Icons", emote);
        if (!sortedUsedEmotes.empty()) {
            const auto first = std::find_if(sortedUsedEmotes.begin(), sortedUsedEmotes.end(),
                                            [&](const std::string& used) { return Strings::Contains(used, emote); });
            if (const Ref<EmoticonResultViewController> view = tile->GetComponent<EmoticonResultViewController>();
                view && first != sortedUsedEmotes.end())
                view->SortUsedEmotes(static_cast<int>(first - sortedUsedEmotes.begin()));
        }
        OnClick(tile, this, [this, emote] { EmoteSent(emote); });
    }
}

void ResultScreenController::EmoteSent(const std::string& emote) {
    std::erase(sortedUsedEmotes, emote);
    sortedUsedEmotes.insert(sortedUsedEmotes.begin(), emote);
    Preferences::SetString(kUsedEmotesKey, nlohmann::json(sortedUsedEmotes).dump());
    isEmoteActive = !isEmoteActive;
    Log::Info("BOOL IS : {}", isEmoteActive);
    SetActive(Item("[Rollout]"), false);
    option_.onEmoteSend(emote);
    if (const Ref<Node> hand = FindChild(GetNode(), "[TutorialHand]")) SetActive(hand, false);
}

void ResultScreenController::PlayResultEmote(int seat, const std::string& emote) {
    for (int i = 1; i <= 4; ++i) {
        const Ref<Node> node = FindChild(GetNode(), fmt::format("[Player Column {}]", i));
        const Ref<ResultScreenPlayerPanelViewController> column =
            node ? node->GetComponent<ResultScreenPlayerPanelViewController>() : nullptr;
        if (column && column->PlayerData.seatID == seat) column->PlayResultEmote(emote);
    }
}

void ResultScreenController::EnableEmotePanel(bool enabled) {
    SetActive(Item("[Rollout]"), enabled);
    if (const Ref<Node> arrow = Item("[Arrow]")) {
        Vec3 scale = arrow->LocalScale();
        scale.x = enabled ? 1.f : -1.f;
        arrow->SetLocalScale(scale);
    }
}

void ResultScreenController::setResultScreenVisibility(bool visible) {
    SetActive(Item("[Background]"), visible);
    SetActive(Item("[Screen Container]"), visible);
    SetActive(Item("[Show Btn]"), !visible);
    resultVisible = visible;
}

void ResultScreenController::OnResultScreenEndAnimation() {
    const ResultScreenInfoStruct& info = option_.info;
    if (Strings::Contains(info.lobbyType, kBossChallenge)) {
        BroadcastFlowEvent("BOSS_CHALLENGE_OUTRO");
    } else {
        BroadcastFlowEvent("MATCH_POST_ANIMATION");
        const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
        const auto table = GameClient::Current && match ? match->Table() : nullptr;
        if (!table) return;
        bool weekday = false, token = false;
        if (match->HumanPlayer) {
            for (const auto& [seat, player] : table->tablePlayers) {
                if (!player || player->playerSeat != match->HumanPlayer->Seat) continue;
                weekday = player->playerAttemptingWeekdayChampion;
                token = player->playerAttemptingBaWang;
            }
        }
        const bool privateRoom =
            table->tableLobby && table->tableLobby->lobbyType == model::Lobby::LobbyType::PRIVATE_ROOM;
        SetActive(Item("[Btn Replay]"), !(privateRoom || weekday || token));
        if (weekday) Preferences::SetString(kPrevModeKey, "WEEKDAY_CHAMPION");
    }
    const Ref<AbBaseMatchController> match = AbBaseMatchController::Current;
    if (match && match->HasRefund() && match->HumanPlayer && !match->HumanPlayer->IsBurnt() &&
        match->HumanPlayer->ChipBoost > 0)
        option_.onRefundPrompt();
}

void ResultScreenController::SetBossNotification() {
    const Ref<Node> notice = FindChild(GetNode(), "[Boss Notification]");
    if (!notice) return;
    const std::string& type = option_.info.lobbyType;
    const Ref<GameClient> client = GameClient::Current;
    const Ref<BossBattleController> boss = client ? client->BossBattle : nullptr;
    const bool show = !Strings::Contains(type, "TOURNAMENT") && !Strings::Contains(type, kBossChallenge) && boss &&
                      boss->IsOpen() && boss->BossSpawnGauge() >= 100;
    SetActive(notice, show);
    if (!show) return;
    const auto& assets = boss->BossAssetConfig();
    if (assets) {
        SetImageFromSpriteLibrary(FindChild(notice, "[Avatar]"), "Boss Icon", assets->IconBossAvatar());
        SetImageFromSpriteLibrary(FindChild(notice, "[Frame]"), "Boss Icon", assets->IconBossFrame());
    }
    const std::string name = assets ? Localizable::Localize(assets->BossNameKey(), {}, "Boss") : "Boss";
    SetText(FindChild(notice, "[Notification Label]"),
            Localizable::Localize("chipboost.bossnotif.label", {{"boss_name", name}}, "Boss"));
}

void ResultScreenController::OnStart() {
    Screen::OnStart();
    IMatchResultScreen::Plugged = Ref<ResultScreenController>(this);
    Initialize(option_);
    if (const Ref<ResultScreenAnimateIn> sequence = GetNode()->GetComponent<ResultScreenAnimateIn>())
        sequence->AnimateIn(option_.info);
    SetBossNotification();
}

void ResultScreenController::Bind() {
    const auto leave = [] {
        if (const Ref<AbBaseMatchController> match = AbBaseMatchController::Current) match->SubmitLeaveTableRequest();
    };
    const auto countMatch = [] {
        if (GameClient::Current) ++GameClient::Current->currentSessionMatchCount;
    };
    BindClick("[Btn Exit]", [this, leave, countMatch] {
        countMatch();
        Close();
        option_.onExitBtnClicked();
        leave();
    });
    BindClick("[Btn Replay]", [this, leave, countMatch] {
        countMatch();
        option_.onTryAgainBtnClicked();
        leave();
    });
    BindClick("[Btn Share]", [this] { option_.onShareBtnClicked(); });
    BindClick("[Btn Save Screenshot]", [this] { option_.onSaveScreenshotBtnClicked(); });
    BindClick("[Private Room Results]", [this] {
        const Ref<GameClient> client = GameClient::Current;
        option_.onPrivateRoomResultClicked(client && client->PrivateRoom ? client->PrivateRoom->GetCachedRoomId()
                                                                         : std::string());
    });
    BindClick("[Show Btn]", [this] { setResultScreenVisibility(true); });
    BindClick("[Hide Btn]", [this] { setResultScreenVisibility(false); });
    BindClick("[Emoticons Btn]", [this] {
        isEmoteActive = !isEmoteActive;
        SetupEmotes();
        EnableEmotePanel(isEmoteActive);
    });
}

void ResultScreenController::OnUpdate() {
    Screen::OnUpdate();
    if (Input::KeyDown(Key::Escape)) setResultScreenVisibility(!resultVisible);
}

void ResultScreenController::OnDestroy() {
    if (IMatchResultScreen::Plugged.Get() == static_cast<IMatchResultScreen*>(this))
        IMatchResultScreen::Plugged = nullptr;
    Screen::OnDestroy();
}

// ---------------------------------------------------------------------------------------------- the dialogs

void ResultPopupScreen::Describe(Fields& f) {
    BaseScreen::Describe(f);
    f("Animation", Animation).Method("HideAnimation", this, &ResultPopupScreen::HideAnimation);
}

void ResultPopupScreen::OnCreate() {
    BaseScreen::OnCreate();
    if (!Animation) Animation = GetNode()->GetComponent<Animator>();
}

void ResultPopupScreen::ShowAnimation() {
    if (Animation) Animation->Play(ShowState());
}

void ResultPopupScreen::HideAnimation() {
    if (closing_) return;
    closing_ = true;
    if (Animation) Animation->Play(HideState());
    BaseScreenManager::DestroyScreen(Ref<BaseScreen>(this), 0.5f);
    ResultScreenAnimateIn::ResultScreen_WaitForResume().Resume();
}

void RankUpScreen::Populate(const ResultScreenPlayerStruct& human, bool up) {
    SetText(Get("[Rank Title Label]"), up ? Localizable::Localize("lobbyup.rankuptitle.label", {}, "RANK UP")
                                          : Localizable::Localize("lobbyup.rankdowntitle.label", {}, "RANK DOWN"));
    SoundManager::PostEvent(up ? "ResultScreenRankUp" : "ResultScreenRankDown");
    SetActive(Get("[Glow]"), up);
    const int rank = static_cast<int>(human.playerNewRank);
    SetImageFromSpriteLibrary(Get("[Rank Art]"), "Rank Badge Icons",
                              PlayerRankName::GetShortRankName(rank) + "_rank_icon");
    SetText(Get("[Rank Name]"), PlayerRankName::GetFullRankName(rank));
}

void LobbyUpScreen::Populate(const ResultScreenInfoStruct& info, bool up) {
    SetText(Get("[Lobby Status Label]"), up ? Localizable::Localize("lobbyup.lobbytitle.label", {}, "LOBBY UP")
                                            : Localizable::Localize("lobbydown.lobbytitle.label", {}, "LOBBY DOWN"));
    SoundManager::PostEvent(up ? "ResultScreenRankUp" : "ResultScreenRankDown");
    Ref<LobbyDisplayConfig> old;
    if (!LobbyDisplayConfig::TryGetConfig(info.humanPlayer.oldMaxLobbyDisplayId, old)) return;
    FillCard("[Old Card]", info.humanPlayer.oldMaxLobbyDisplayId);
    Ref<LobbyDisplayConfig> next;
    if (LobbyDisplayConfig::TryGetConfig(info.humanPlayer.newMaxLobbyDisplayId, next))
        FillCard("[New Card]", info.humanPlayer.newMaxLobbyDisplayId);
}

void LobbyUpScreen::FillCard(const std::string& card, const std::string& displayId) {
    const Ref<LobbyDisplayConfig> config = LobbyDisplayConfig::GetConfig(displayId);
    const Ref<Node> root = Get(card);
    if (!config || !root) return;
    SetText(FindChild(root, "[Lobby Name]"), LobbyLabel(config->LobbyName().empty() ? "Stone" : config->LobbyName()));
    SetImage(FindChild(root, "[Lobby Art]"), config->LobbyArt());
    SetImage(FindChild(root, "[Lobby Ribbon Backing]"), config->LobbyBanner());
    const Ref<Kestova::PlayerController> player = GameClient::CurrentPlayer();
    const int active = config->GetStarCount(player ? player->Chips() : 0);
    const int total = static_cast<int>(config->StarConfigList().size());
    for (int group = 2; group <= 5; ++group) {
        const Ref<Node> stars = Get(card + "/[Star Group " + std::to_string(group) + "]");
        SetActive(stars, total == group);
        if (total != group || !stars) continue;
        int shown = 0;
        for (size_t i = 0; i < stars->ChildCount(); ++i) {
            const Ref<Node> star = stars->Child(static_cast<int>(i));
            if (star->Name() != "Star") continue;
            SetActive(star, shown++ < active);
        }
    }
}

void LevelUpScreen::Populate(const ResultScreenPlayerStruct& human, bool up) {
    SetText(Get("Level Up Label"), up ? Localizable::Localize("lobbyup.playerstats.label", {}, "LEVEL UP!")
                                      : Localizable::Localize("lobbydown.playerstats.label", {}, "LEVEL DOWN!"));
    SoundManager::PostEvent("ResultScreenRankUp");
    for (const char* arrow : {"arrow up", "arrow up 2"}) {
        if (const Ref<Node> node = Get(arrow)) node->SetLocalEulerAngles({0, 0, up ? 0.f : 180.f});
    }
    SetActive(Get("[Glow]"), up);
    SetText(Get("[PlayerName]"), human.playerName);
    if (const Ref<Node> avatarNode = Get("[Player Frame Avatar]")) {
        if (const auto avatar = avatarNode->GetComponent<Kestova::UI::PlayerAvatarFrameViewController>()) {
            avatar->SetAvatar(human.avatar);
            avatar->SetFrame(human.equippedBorder);
        }
    }
    SetText(Get("[PlayerLevel]"), std::to_string(human.playerNewLevel));
    SetText(Get("Player Level/[Lower Level]"), std::to_string(human.playerOldLevel));
    SetText(Get("Player Level/[Higher Level]"), std::to_string(human.playerNewLevel));
    SetText(Get("Max Stamina/[Lower Level]"), std::to_string(human.playerOldMaxStamina));
    SetText(Get("Max Stamina/[Higher Level]"), std::to_string(human.playerNewMaxStamina));
}

void RegisterResults(Registry& registry) {
    registry.Add<ResultScreenAnimateIn>("ResultScreenAnimateIn");
    registry.Add<ResultScreenPlayerPanelViewController>("ResultScreenPlayerPanelViewController");
    registry.Add<RankUpScreen>("RankUpScreen");
    registry.Add<LobbyUpScreen>("LobbyUpScreen");
    registry.Add<LevelUpScreen>("LevelUpScreen");
}

}  // namespace Vantrel::Kestova::Match::UI
