// Flow actions that read the player's values and change the profile. Integer outputs keep the low 32 bits.
#include "client/actions/client_action.h"
#include "client/player_controller.h"
#include "client/player_rank_name.h"
#include "client/register.h"
#include "core/model/game_config.h"
#include "platform/device/preferences.h"

namespace Vantrel::Kestova::Action {
namespace {

// IsNewPlayer writes this key once and then leaves it alone; under another key, installations
// already marked would be marked anew.
constexpr const char* kIsNewPlayerKey = "game.isNewPlayer";

// Values up to 2147483647 pass unchanged, while 4294967301 becomes 5.
int Narrow(int64_t value) { return static_cast<int>(value); }

class GetPlayerId final : public PlayerReadAction {
    Var<std::string> playerId;

    void Describe(Fields& f) override { f("playerId", playerId)("everyFrame", everyFrame); }
    void Copy(const PlayerController& player) override { playerId = player.Id(); }
};

class GetPlayerLevel final : public PlayerReadAction {
    Var<int> level, exp, totalExp;

    void Describe(Fields& f) override { f("level", level)("exp", exp)("totalExp", totalExp)("everyFrame", everyFrame); }
    void Copy(const PlayerController& player) override {
        level = Narrow(player.Level());
        exp = Narrow(player.Exp());
        // The total is Exp() plus ExpToLevel(), so with 30 and 70 it is 100. The sum is formed
        // before it is narrowed.
        totalExp = Narrow(player.Exp() + player.ExpToLevel());
    }
};

class GetPlayerRankName final : public PlayerReadAction {
    Var<std::string> playerRankName;

    void Describe(Fields& f) override { f("playerRankName", playerRankName)("everyFrame", everyFrame); }
    void Copy(const PlayerController& player) override {
        playerRankName = PlayerRankName::GetShortRankName(Narrow(player.Rank()));
    }
};

class GetPlayerTotalMatches final : public PlayerReadAction {
    Var<int> totalMatches;

    void Describe(Fields& f) override { f("totalMatches", totalMatches)("everyFrame", everyFrame); }
    void Copy(const PlayerController& player) override { totalMatches = player.MatchesPlayed(); }
};

class GetPlayerImmortalWeeklyMatches final : public PlayerReadAction {
    Var<int> playerImmortalWeeklyMatches, minImmortalWeeklyMatches;

    void Describe(Fields& f) override {
        f("playerImmortalWeeklyMatches", playerImmortalWeeklyMatches);
        f("minImmortalWeeklyMatches", minImmortalWeeklyMatches)("everyFrame", everyFrame);
    }
    void Copy(const PlayerController& player) override {
        const auto& ranks = GameClient::Current->GameConfig->configRank;
        playerImmortalWeeklyMatches = player.Model()->playerImmortalWeeklyMatches;
        // Without a rank configuration the minimum falls to 0, so a count of 0 already reaches it.
        minImmortalWeeklyMatches = ranks ? Narrow(ranks->configImmortalWeeklyMatches) : 0;
    }
};

class GetPlayerResources final : public PlayerReadAction {
    // One row for each integer output: the name the graph sees and the getter behind it. Describe
    // and Copy both walk this table, so a new row is enough to add an output. The names need not
    // match the getters: chipBoostTokens reads WinBoostTokens().
    static constexpr std::pair<const char*, int64_t (PlayerController::*)() const> kBalances[] = {
        {"chips", &PlayerController::Chips},
        {"gems", &PlayerController::Gems},
        {"stamina", &PlayerController::CurrentStamina},
        {"maxStamina", &PlayerController::MaxStamina},
        {"staminaCap", &PlayerController::StaminaCap},
        {"chipBoostTokens", &PlayerController::WinBoostTokens},
        {"bawangTokens", &PlayerController::BawangTokens},
        {"eventCurrency18Jokers", &PlayerController::EventCurrency18Jokers},
        {"eventCurrencyTileSwap", &PlayerController::EventCurrencyTileSwap},
        {"eventCurrencyBomb", &PlayerController::EventCurrencyBomb},
    };
    // Slot i belongs to row i of the table, and the array takes its size from there.
    Var<int> balances[std::size(kBalances)];
    Var<std::string> chipsString;

    void Describe(Fields& f) override {
        for (size_t i = 0; i < std::size(kBalances); ++i) f(kBalances[i].first, balances[i]);
        f("chipsString", chipsString)("everyFrame", everyFrame);
    }
    void Copy(const PlayerController& player) override {
        Var<int>* output = balances;
        for (const auto& [name, balance] : kBalances) *output++ = Narrow((player.*balance)());
        // Made from the full 64-bit balance: with 5000000000 chips the text is exact, while the
        // chips output holds 705032704.
        chipsString = std::to_string(player.Chips());
    }
};

class CheckHasFreeRename final : public PlayerReadAction {
    Var<bool> hasFreeRename;

    void Describe(Fields& f) override { f("hasFreeRename", hasFreeRename); }
    void Copy(const PlayerController& player) override { hasFreeRename = player.PlayerFreeRename(); }
};

class PlayerHasFreeRename final : public PlayerReadAction {
    FlowEvent trueEvent, falseEvent;

    void Describe(Fields& f) override { f("trueEvent", trueEvent)("falseEvent", falseEvent); }
    void Copy(const PlayerController& player) override { Send(player.PlayerFreeRename() ? trueEvent : falseEvent); }
};

class GetPlayerRenameCost final : public PlayerReadAction {
    Var<int> renameCost;

    void Describe(Fields& f) override { f("renameCost", renameCost); }
    void Copy(const PlayerController& player) override {
        const auto& prices = GameClient::Current->GameConfig->configCurrency;
        // The price depends on how many renames were already paid for. Without a price list the
        // cost is -1, which sets it apart from a price of 0.
        renameCost = prices ? Narrow(prices->GetRenameGemCost(player.Model()->playerPaidRenameCount)) : -1;
    }
};

class IsNewPlayer final : public PlayerReadAction {
    Var<bool> isNewPlayer;
    FlowEvent trueEvent, falseEvent;

    void Describe(Fields& f) override {
        f("isNewPlayer", isNewPlayer)("trueEvent", trueEvent)("falseEvent", falseEvent);
    }
    void Copy(const PlayerController& player) override {
        // Both conditions must hold: day 1 with no matches is new, day 2 with no matches is not,
        // and neither is day 0 after one match.
        const bool isNew = player.Model()->playerRetentionDay < 2 && player.MatchesPlayed() <= 0;
        isNewPlayer = isNew;
        // The tutorial wants to know how the installation began.
        if (!Preferences::HasKey(kIsNewPlayerKey)) Preferences::SetInt(kIsNewPlayerKey, isNew);
        Send(isNew ? trueEvent : falseEvent);
    }
};

// One kind of profile change as data, so that ChangeProfile can serve each row: the names of the
// action and its input, the client event that brings the server's reply, and the call that makes
// the request.
struct ProfileChange {
    const char* action;
    const char* input;
    GameClient::ReplyEvent GameClient::*replied;
    // A plain function pointer, so the lambdas in the table must not capture; they get the client
    // as an argument.
    GameClient::PlayerValidationResult (*request)(GameClient&, const std::string&);
};

// Static storage matters here: each ChangeProfile and each registered factory keeps a reference to
// a row.
constexpr ProfileChange kChanges[] = {
    {"RequestSetName", "username", &GameClient::OnResponseSetNameEvent,
     [](GameClient& client, const std::string& name) { return client.DoRequestSetName(name); }},
    {"RequestSetAvatar", "avatar", &GameClient::OnResponseSetAvatarEvent,
     [](GameClient& client, const std::string& avatar) { return client.RequestSetAvatar(avatar); }},
    {"RequestSetFrame", "frame", &GameClient::OnResponseSetFrameEvent,
     [](GameClient& client, const std::string& frame) { return client.RequestSetFrame(frame); }},
    {"RequestSetSparkle", "sparkle", &GameClient::OnResponseSetSparkleEvent,
     [](GameClient& client, const std::string& sparkle) {
         return client.RequestSetSparkle(sparkle.empty() ? WireString() : WireString(sparkle));
     }},
};

class ChangeProfile final : public ClientAction {
public:
    explicit ChangeProfile(const ProfileChange& change) : change_(change) {}

private:
    const ProfileChange& change_;
    Var<std::string> input, errorReason;
    FlowEvent onSuccess, onError;

    void Describe(Fields& f) override {
        // The input's name comes from the row, so the same class shows "username" for one action
        // and "avatar" for another.
        f(change_.input, input)("onSuccess", onSuccess)("onError", onError)("errorReason", errorReason);
    }
    void OnEnter() override {
        Finish();
        GameClient& client = *GameClient::Current;
        (client.*change_.replied).Add(WhileInState(), [this](const ResponsePtr& reply) {
            if (IsConfirmedSuccess(*reply)) return Send(onSuccess);
            Fail(errorReason, reply->responseStatus, onError);
        });
        // Comes after subscribing, so that a reply during the call is caught. If the request is
        // not sent, the reason it returns goes to the same output and event as a refusal by the
        // server.
        const auto [sent, reason] = change_.request(client, *input);
        if (!sent) Fail(errorReason, reason, onError);
    }
};

}  // namespace

void RegisterProfileActions(Registry& registry) {
    registry.Add<GetPlayerId>("GetPlayerId");
    registry.Add<GetPlayerLevel>("GetPlayerLevel");
    registry.Add<GetPlayerRankName>("GetPlayerRankName");
    registry.Add<GetPlayerTotalMatches>("GetPlayerTotalMatches");
    registry.Add<GetPlayerImmortalWeeklyMatches>("GetPlayerImmortalWeeklyMatches");
    registry.Add<GetPlayerResources>("GetPlayerResources");
    registry.Add<CheckHasFreeRename>("CheckHasFreeRename");
    registry.Add<PlayerHasFreeRename>("PlayerHasFreeRename");
    registry.Add<GetPlayerRenameCost>("GetPlayerRenameCost");
    registry.Add<IsNewPlayer>("IsNewPlayer");
    for (const ProfileChange& change : kChanges) {
        // Registered under the base type with a factory, because ChangeProfile needs its row when
        // it is constructed. The captured reference points into kChanges and not to a loop copy,
        // so it still holds when the factory runs later.
        registry.Add<FlowAction>(change.action, [&change] { return std::make_unique<ChangeProfile>(change); });
    }
}

}  // namespace Vantrel::Kestova::Action
