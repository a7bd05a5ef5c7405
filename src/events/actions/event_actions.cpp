// Flow actions that ask about the timed events and tournaments. None of them sends a request of its own.
#include "client/game_client.h"
#include "client/player_controller.h"
#include "core/codec/json_util.h"
#include "core/model/game_config.h"
#include "core/model/table.h"
#include "core/net/game_socket.h"
#include "events/event_mode_controller.h"
#include "events/register.h"
#include "events/tournament_assets.h"
#include "events/tournament_controller.h"
#include "match/match_controller.h"
#include "platform/base/log.h"
#include "platform/graph/flow_action.h"
#include "platform/graph/helpers.h"
#include "ui/framework/sound/sound_manager.h"

namespace Vantrel::Kestova::Action {
namespace {

using Logic::EventModeController;

// These flow actions answer a graph's questions about timed events and tournaments, either by
// writing graph variables or by choosing which event to send. The small helpers at the top walk
// from GameClient::Current to the configuration, the event modes or the current table, and turn a
// missing link into null or an empty value. The actions build on them: the lobby type of a table
// serves as the key of its event mode, and the mode leads to the event, its assets and its
// leaderboard changes. Most actions finish within one call; the one that asks for post-match
// changes waits for a callback.
std::shared_ptr<model::GameConfig> Config() { return GameClient::Current ? GameClient::Current->GameConfig : nullptr; }

/// The configuration's event of that type, or none after the warning "Invalid event id".
std::shared_ptr<model::Event> FindEvent(const std::string& eventId) {
    const auto config = Config();
    // The client, the configuration and its event section may each be absent. All of that looks
    // the same to the caller as an unknown id: null, after one warning.
    auto event = config && config->configEvent ? config->configEvent->GetEvent(eventId) : nullptr;
    if (!event) Log::Warning("Invalid event id");
    return event;
}

/// The event mode of that key, or none.
Ref<EventModeController> EventMode(std::string_view key) {
    if (!GameClient::Current) return nullptr;
    // Find gives a pointer to the map's entry, null for an unknown key. The reference is copied
    // out, so the caller does not depend on the entry staying where it is.
    const auto* entry = GameClient::Current->EventModes.Find(key);
    return entry ? *entry : nullptr;
}

/// The keys of the event modes that name tournaments, in map order.
std::vector<std::string> TournamentKeys() {
    std::vector<std::string> keys;
    if (!GameClient::Current) return keys;
    for (const auto& [key, mode] : GameClient::Current->EventModes) {
        // The word may stand anywhere in the key: TOURNAMENT_BOMB is taken, and so would be a key
        // that merely contains it. The resulting order defines the index that
        // GetTournamentLobbyType accepts.
        if (key.find("TOURNAMENT") != std::string::npos) keys.push_back(key);
    }
    return keys;
}

/// The lobby type of the current match's table; empty without one.
std::string CurrentTableLobbyType() {
    if (!GameClient::Current || !GameClient::Current->MatchController) return {};
    const auto table = GameClient::Current->MatchController->Table();
    // The lobby type is optional, so it is tested before it is read. Its name doubles as an event
    // mode key in UpdatePostTournamentChanges and SetTournamentAssets.
    if (!table || !table->tableLobby || !table->tableLobby->lobbyType) return {};
    return std::string(NameOf(*table->tableLobby->lobbyType));
}

// Gives a mode's assets as a tournament configuration. A null mode passes straight through, so
// GetTournamentConfig can chain this onto EventMode and test the outcome once.
Ref<TournamentAssetConfig> TournamentConfigOf(const Ref<EventModeController>& mode) {
    return mode ? mode->EventAssetConfig().As<TournamentAssetConfig>() : nullptr;
}

/// Answers one of two events from a question about the event at the server's time.
class EventQuestion : public FlowAction {
protected:
    // The one part that differs between the questions. It is called only with an event that was
    // found, so implementations need no null test.
    virtual bool Ask(const model::Event& event, DateTime now) const = 0;

    Var<std::string> eventId;
    // Deriving classes publish these two under their own names, such as eventOpen and eventClose.
    // The base sends them without knowing those names.
    FlowEvent yes, no;

private:
    void OnEnter() override {
        const auto event = FindEvent(*eventId);
        // An unknown event counts as a no, and Ask is not called for it. With a mistyped id
        // IsEventVisible therefore sends eventInvisible, and the warning from FindEvent is the
        // only sign of the difference.
        Send(event && Ask(*event, GameSocket::ServerTime()) ? yes : no);
        Finish();
    }
};

// Asks the narrower question of whether the event is open at this moment; IsEventWithinDateRange
// asks whether it is ongoing. The event's own date logic decides both.
class IsEventOpen final : public EventQuestion {
    void Describe(Fields& f) override { f("eventId", eventId)("eventOpen", yes)("eventClose", no); }
    bool Ask(const model::Event& event, DateTime now) const override { return event.IsEventOpen(now); }
};

class IsEventWithinDateRange final : public EventQuestion {
    void Describe(Fields& f) override { f("eventId", eventId)("eventWithinDateRange", yes)("eventOutOfDateRange", no); }
    bool Ask(const model::Event& event, DateTime now) const override { return event.IsEventOngoing(now); }
};

class IsEventVisible final : public EventQuestion {
    void Describe(Fields& f) override { f("eventId", eventId)("eventVisible", yes)("eventInvisible", no); }
    bool Ask(const model::Event& event, DateTime now) const override {
        // Only the existence of a range matters here; its dates are not looked at.
        return event.GetPastVisibleEventDateRange(now).has_value();
    }
};

// Counts the tournament modes anew on each run; the count is 0 without a client. It gives the
// upper limit for the index of GetTournamentLobbyType.
class GetTournamentCount final : public InstantAction {
    Var<int> tournamentCount;

    void Describe(Fields& f) override { f("tournamentCount", tournamentCount); }
    void Work() override {
        tournamentCount = static_cast<int>(TournamentKeys().size());
        Log::Info("GetTournamentCount: {}", *tournamentCount);
    }
};

// Turns an index into a lobby type, which GetTournamentConfig and GetTournamentDates take as their
// input. A graph can walk the tournaments by counting from 0 up to GetTournamentCount.
class GetTournamentLobbyType final : public InstantAction {
    Var<int> tournamentIndex;
    Var<std::string> lobbyType;

    void Describe(Fields& f) override { f("tournamentIndex", tournamentIndex)("lobbyType", lobbyType); }
    void Work() override {
        const auto keys = TournamentKeys();
        const int index = *tournamentIndex;
        // With three tournaments the indexes 0, 1 and 2 are valid. Outside the range, -1 or 3 say,
        // lobbyType keeps its old value and no event reports it, so the caller has to stay within
        // the count.
        if (index >= 0 && index < static_cast<int>(keys.size())) {
            lobbyType = keys[index];
            Log::Info("GetTournamentLobbyType lobbyType: {}", keys[index]);
        }
    }
};

// Copies the texts and template keys of one tournament into graph variables. As a plain FlowAction
// it has to call Finish itself, on the early way out as well as at the end.
class GetTournamentConfig final : public FlowAction {
    Var<std::string> tournamentLobbyType;
    Var<std::string> tournamentEventID, tournamentTag, tournamentLocTag, tournamentLobbyTemplateReference,
        tournamentRewardsTemplateReference, tournamentLeaderboardTemplateReference, tournamentInfoTemplateReference,
        tournamentInfoLibraryName, tournamentTopFrameSuffix;

    void Describe(Fields& f) override {
        f("tournamentLobbyType", tournamentLobbyType)("tournamentEventID", tournamentEventID);
        f("tournamentTag", tournamentTag)("tournamentLocTag", tournamentLocTag);
        f("tournamentLobbyTemplateReference", tournamentLobbyTemplateReference);
        f("tournamentRewardsTemplateReference", tournamentRewardsTemplateReference);
        f("tournamentLeaderboardTemplateReference", tournamentLeaderboardTemplateReference);
        f("tournamentInfoTemplateReference", tournamentInfoTemplateReference);
        f("tournamentInfoLibraryName", tournamentInfoLibraryName)("tournamentTopFrameSuffix", tournamentTopFrameSuffix);
    }
    void OnEnter() override {
        const std::string lobbyType = *tournamentLobbyType;
        Log::Info("GetTournamentConfig lobbyTpe: {}", lobbyType);
        const auto config = TournamentConfigOf(EventMode(lobbyType));
        // Reached for a missing client or an unknown lobby type as well. The outputs are left as
        // they were, so a graph that runs this for several tournaments in turn would still see the
        // previous one's values.
        if (!config) {
            Log::Warning("no tournament library found");
            return Finish();
        }
        tournamentEventID = config->eventID;
        tournamentTag = config->TournamentTag();
        tournamentLocTag = config->TournamentLocTag();
        tournamentLobbyTemplateReference = config->tournamentLobbyTemplateReference.key;
        tournamentRewardsTemplateReference = config->tournamentRewardsTemplateReference.key;
        tournamentLeaderboardTemplateReference = config->tournamentLeaderboardTemplateReference.key;
        tournamentInfoTemplateReference = config->tournamentInfoTemplateReference.key;
        // The library name is put together here and not read from the configuration: an event id
        // of A and a tag of B give A_B.
        tournamentInfoLibraryName = config->eventID + "_" + config->TournamentTag();
        tournamentTopFrameSuffix = config->tournamentFramePrefix;
        Finish();
    }
};

// Writes the four dates of the next run of a tournament's event as text, taking the server's time
// as the starting point for the search.
class GetTournamentDates final : public InstantAction {
    Var<std::string> lobbyType, eventStart, eventOpen, eventClose, eventEnd;

    void Describe(Fields& f) override {
        f("lobbyType", lobbyType)("eventStart", eventStart)("eventOpen", eventOpen)("eventClose", eventClose)(
            "eventEnd", eventEnd);
    }
    void Work() override {
        const auto mode = EventMode(*lobbyType);
        // Without a mode or without an event on it there is no range, which the test below treats
        // like a range with gaps.
        const auto window =
            mode && mode->Event() ? mode->Event()->GetNextEventDateRange(GameSocket::ServerTime()) : std::nullopt;
        // All or nothing: each of the four dates is optional, and one missing date leaves all four
        // variables untouched. The graph thus never gets a mixture of new and old dates from one
        // run.
        if (window && window->start && window->open && window->close && window->end) {
            using FlowActions::Helpers::DateTimeToString;
            eventStart = DateTimeToString(*window->start);
            eventOpen = DateTimeToString(*window->open);
            eventClose = DateTimeToString(*window->close);
            eventEnd = DateTimeToString(*window->end);
        }
    }
};

class GetTournamentCurrency final : public InstantAction {
    Var<std::string> tournamentEventType;
    Var<int> eventCurrency;
    Var<std::string> eventCurrencyString;

    void Describe(Fields& f) override {
        f("tournamentEventType", tournamentEventType)("eventCurrency", eventCurrency);
        f("eventCurrencyString", eventCurrencyString);
    }
    void Work() override {
        // Without a current player both outputs keep their values; they are not reset to zero.
        if (const auto player = GameClient::CurrentPlayer()) {
            const int64_t points = player->GetEventCurrency(*tournamentEventType);
            eventCurrency = static_cast<int>(points);
            // Formed from the 64-bit amount and not from the int above, so the text does not
            // depend on that conversion.
            eventCurrencyString = std::to_string(points);
        }
    }
};

// Picks one of three amounts that the graph has already filled in, by the id of the current
// tournament. It fetches no amounts, so the three inputs have to be set before it runs.
class DetermineTournamentCurrency final : public InstantAction {
    Var<int> eventCurrency18Jokers, eventCurrencyTileSwap, eventCurrencyBomb, eventCurrency;

    void Describe(Fields& f) override {
        f("eventCurrency18Jokers", eventCurrency18Jokers)("eventCurrencyTileSwap", eventCurrencyTileSwap);
        f("eventCurrencyBomb", eventCurrencyBomb)("eventCurrency", eventCurrency);
    }
    void Work() override {
        const auto tournament = GameClient::Current ? GameClient::Current->Tournament : nullptr;
        if (tournament && !tournament->TournamentID.empty()) {
            const std::string& id = tournament->TournamentID;
            // The 18 Jokers amount is the default for any other id that is not empty. With 10 for
            // 18 Jokers, 20 for tile swap and 30 for bomb, TOURNAMENT_BOMB gives 30 and an id not
            // named here gives 10.
            eventCurrency = id == "TOURNAMENT_TILESWAP" ? *eventCurrencyTileSwap
                            : id == "TOURNAMENT_BOMB"   ? *eventCurrencyBomb
                                                        : *eventCurrency18Jokers;
        }
    }
};

class GetLatestTournament final : public InstantAction {
    Var<std::string> eventID;
    Var<int> season;

    void Describe(Fields& f) override { f("eventID", eventID)("season", season); }
    void Work() override {
        const auto tournament = GameClient::Current ? GameClient::Current->Tournament : nullptr;
        // Both a missing controller and an empty id mean that there is no tournament, and then
        // neither output changes.
        if (tournament && !tournament->TournamentID.empty()) {
            const auto config = Config();
            eventID = tournament->TournamentID;
            // Season 0 stands for a configuration without a season counter. The event id is
            // written all the same, so a reader cannot take 0 as a sign that there is no
            // tournament.
            season = config && config->seasonCounter
                         ? config->seasonCounter->seasons.getCurrentSeason(tournament->TournamentID)
                         : 0;
        }
    }
};

class GetTournamentBgm final : public InstantAction {
    FlowEvent playCustomBgm;

    void Describe(Fields& f) override { f("playCustomBgm", playCustomBgm); }
    void Work() override {
        const auto tournament = GameClient::Current ? GameClient::Current->Tournament : nullptr;
        const auto library = tournament ? tournament->tournamentConfig : nullptr;
        // Without a music name of its own the tournament leaves the current music running, and
        // playCustomBgm is not sent. There is no event for that case.
        if (library && !library->TournamentBgmEventName().empty()) {
            // The stop goes out before the new music is posted; in the reverse order it would
            // follow the start of the tournament's own music.
            SoundDesigner::SoundManager::PostEvent("StopBGM");
            SoundDesigner::SoundManager::PostEvent(library->TournamentBgmEventName(), 1);
            Send(playCustomBgm);
        }
    }
};

/// One exchange id per tournament type, configured or by default.
struct TournamentPack {
    // A pointer to a member, not a value: the constant tables can be built at compile time, while
    // the id is read from whichever configuration is present when the action runs.
    WireString model::ConfigCurrency::*configured;
    const char* fallback;
};

// Finds the type's position in kTypes and takes the pack at that position. Each table must
// therefore list 18 Jokers, tile swap and bomb in this order. The parameter is a reference to an
// array of exactly three, so a table of another length does not compile.
std::string PackFor(const std::string& type, const TournamentPack (&packs)[3]) {
    static constexpr const char* kTypes[] = {"TOURNAMENT_18JOKERS", "TOURNAMENT_TILESWAP", "TOURNAMENT_BOMB"};
    const auto config = Config();
    for (size_t i = 0; i < std::size(kTypes); ++i) {
        if (type != kTypes[i]) continue;
        const auto& currency = config ? config->configCurrency : nullptr;
        // A configured id wins only if it is not empty. For TOURNAMENT_TILESWAP i is 1, so
        // packs[1] is read; if its configured field is empty or there is no currency
        // configuration, the fallback of the same row is returned.
        if (currency && !((*currency).*packs[i].configured).empty()) return (*currency).*packs[i].configured;
        return packs[i].fallback;
    }
    return "WATCH_AD_FOR_TOURNAMENT_CHIPS_18JOKERS";
}

// Finds the exchange that gives tournament chips for watching an ad. It shares PackFor with the
// action below and differs from it in the table alone.
class GetTournamentBankruptcyPack final : public InstantAction {
    Var<std::string> tournamentType, exchangeId;

    void Describe(Fields& f) override { f("tournamentType", tournamentType)("exchangeId", exchangeId); }
    void Work() override {
        // The rows must keep the order of kTypes in PackFor, because nothing in a row says which
        // tournament it belongs to.
        static constexpr TournamentPack kPacks[] = {
            {&model::ConfigCurrency::configAdsForTournamentChips18JokersExchangeID,
             "WATCH_AD_FOR_TOURNAMENT_CHIPS_18JOKERS"},
            {&model::ConfigCurrency::configAdsForTournamentChipsTileSwapExchangeID,
             "WATCH_AD_FOR_TOURNAMENT_CHIPS_TILESWAP"},
            {&model::ConfigCurrency::configAdsForTournamentChipsBombExchangeID, "WATCH_AD_FOR_TOURNAMENT_CHIPS_BOMB"},
        };
        exchangeId = PackFor(*tournamentType, kPacks);
    }
};

// The same lookup for buying tournament chips with gems.
class GetExchangeIdForTournamentEventPoints final : public InstantAction {
    Var<std::string> tournamentType, exchangeId;

    void Describe(Fields& f) override { f("tournamentType", tournamentType)("exchangeId", exchangeId); }
    void Work() override {
        static constexpr TournamentPack kPacks[] = {
            {&model::ConfigCurrency::configGemsForTournamentChips18JokersExchangeID,
             "GEMS_FOR_TOURNAMENT_CHIPS_18JOKERS"},
            {&model::ConfigCurrency::configGemsForTournamentChipsTileSwapExchangeID,
             "GEMS_FOR_TOURNAMENT_CHIPS_TILESWAP"},
            {&model::ConfigCurrency::configGemsForTournamentChipsBombExchangeID, "GEMS_FOR_TOURNAMENT_CHIPS_BOMB"},
        };
        exchangeId = PackFor(*tournamentType, kPacks);
    }
};

// Decides after a match whether the tournament's changes are worth showing. Each path sends one of
// the two events and then finishes, so the flow goes on whatever happens, as long as the state is
// still active.
class UpdatePostTournamentChanges final : public FlowAction {
    FlowEvent showTournamentChanges, skipTournamentChanges;

    void Describe(Fields& f) override {
        f("showTournamentChanges", showTournamentChanges)("skipTournamentChanges", skipTournamentChanges);
    }
    void OnEnter() override {
        const auto mode = EventMode(CurrentTableLobbyType());
        // Covers a match outside an event mode as well as a missing client, match or table; none
        // of them has changes to ask about.
        if (!mode) {
            Send(skipTournamentChanges);
            return Finish();
        }
        // The flow goes on without the changes when the leaderboard cannot be had.
        const Owner inState = WhileInState();
        // Unlike the lookups above, this may be answered later, so the action stays unfinished
        // until one of the callbacks runs. Both share one owner and fall silent together when the
        // state is left.
        mode->GetPostEventMatchChanges(
            Guard(inState,
                  [this](const Logic::PostEventMatchChangesStruct& changes) {
                      Log::Info("#### PostEventMatchChanges: {}", JsonUtil::ToJson(changes));
                      // Only winnings of exactly zero are skipped; a negative amount would be
                      // shown too.
                      Send(changes.PlayerCurrentWinnings != 0 ? showTournamentChanges : skipTournamentChanges);
                      Finish();
                  }),
            Guard(inState, [this] {
                Send(skipTournamentChanges);
                Finish();
            }));
    }
};

// Offers the tournament's own table background and music to the graph, if the current table
// belongs to a tournament that has them.
class SetTournamentAssets final : public InstantAction {
    Var<std::string> tableBackground, tableBGM;

    void Describe(Fields& f) override { f("tableBackground", tableBackground)("tableBGM", tableBGM); }
    void Work() override {
        const auto mode = EventMode(CurrentTableLobbyType());
        const Ref<AssetConfig> config = mode ? mode->EventAssetConfig() : nullptr;
        // Exactly a tournament's configuration, not one derived from it.
        if (config && typeid(*config) == typeid(TournamentAssetConfig)) {
            // The two names are independent. An empty one leaves its variable alone, so a value
            // set earlier in the graph stays as the default.
            if (!config->bgmEventName.empty()) tableBGM = config->bgmEventName;
            if (!config->backgroundName.empty()) tableBackground = config->backgroundName;
        }
    }
};

}  // namespace

// Lists the classes that the graph can use. EventQuestion is absent because it is abstract and
// serves only as the base of the three questions.
void RegisterEventActions(Registry& registry) {
    registry.Add<IsEventOpen>();
    registry.Add<IsEventWithinDateRange>();
    registry.Add<IsEventVisible>();
    registry.Add<GetTournamentCount>();
    registry.Add<GetTournamentLobbyType>();
    registry.Add<GetTournamentConfig>();
    registry.Add<GetTournamentDates>();
    registry.Add<GetTournamentCurrency>();
    registry.Add<DetermineTournamentCurrency>();
    registry.Add<GetLatestTournament>();
    registry.Add<GetTournamentBgm>();
    registry.Add<GetTournamentBankruptcyPack>();
    registry.Add<GetExchangeIdForTournamentEventPoints>();
    registry.Add<UpdatePostTournamentChanges>();
    registry.Add<SetTournamentAssets>();
}

}  // namespace Vantrel::Kestova::Action
