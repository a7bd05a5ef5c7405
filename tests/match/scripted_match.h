// A four-seat match on a scripted server. The human has seat 2; seat 0 is to move.
#pragma once

#include "core/model/game_config.h"
#include "core/model/match_requests.h"
#include "core/model/responses.h"
#include "core/model/table.h"
#include "match/match_controller.h"
#include "match/match_plugs.h"
#include "match/rules/card_notation.h"
#include "support/engine_test.h"
#include "support/scripted/scripted_server.h"

namespace Vantrel::Kestova::Match {

// Stands in for the game around the match. It counts the refreshes asked for but does not answer
// them, so a test that wants fresh data pushes it itself.
struct RecordingClient : Object, IMatchClient {
    void RefreshPlayerGameData() override { ++refreshes; }
    void RefreshGameConfig() override {}
    std::shared_ptr<model::GameConfig> CurrentGameConfig() const override { return config; }
    void UpdateAccount(const std::shared_ptr<model::Player>&) override {}
    std::string LobbyDisplayName(const std::string&) const override { return ""; }
    std::string LocalizedChallengeBossName(int) const override { return ""; }

    int refreshes = 0;
    std::shared_ptr<model::GameConfig> config = std::make_shared<model::GameConfig>();
};

class ScriptedMatch : public EngineTest {
protected:
    using ActionPtr = std::shared_ptr<model::ResponseMatchAction>;
    static constexpr int kSeats = 4;

    ScriptedMatch() {
        server.ConnectGameSocket();
        // Plugged in before a test can call Create, so that the match reports to this client.
        IMatchClient::Plugged = Ref(&client);
        for (int seat = 0; seat < kSeats; ++seat) {
            // Creates the player in the record and keeps a reference to that same object, so the
            // lines below fill the record.
            auto& player = *(record->matchPlayers[seat] = std::make_shared<model::MatchPlayer>());
            player.matchPlayerID = IdOf(seat);
            player.matchPlayerSeat = seat;
            table->tablePlayers[seat] = std::make_shared<model::TablePlayer>();
            table->tablePlayerSeats[IdOf(seat)] = seat;
        }
        // Only the human's hand is known at the start; it holds a run of hearts and a king that
        // does not fit.
        record->matchPlayers[2]->matchPlayerCards = ParseCards("5H 6H 7H KD").ToWire();
        // Comes after the loop because PromptFor dereferences the player at the seat.
        record->matchActionPrompt = PromptFor(0);
    }

    static std::string IdOf(int seat) { return "p" + std::to_string(seat); }
    // The twenty seconds count from this call, not from when the prompt is pushed.
    std::shared_ptr<model::MatchActionPrompt> PromptFor(int seat) const {
        return std::make_shared<model::MatchActionPrompt>(*record->matchPlayers.at(seat),
                                                          DateTime::UtcNow().AddSeconds(20));
    }
    /// Action 1 is seat 0's, and so on round the table; each is a new run.
    ActionPtr Numbered(int sequence) const {
        auto action = std::make_shared<model::ResponseMatchAction>();
        // The sequence doubles as the meld index, which is what the listener writes into events.
        action->responseSequence = action->responseActionMeldIndex = sequence;
        // Actions 1 to 4 come from seats 0 to 3, and 5 from seat 0 again. The prompt below names
        // the next seat: action 4 prompts seat 4 % 4 = 0.
        action->responseActionPlayerSeat = (sequence - 1) % kSeats;
        action->responseActionAction = MoveKind::MELD;
        action->responseActionMeldCriteria = MeldKind::RUN;
        action->responseActionCards = ParseCards("2C 3C 4C").ToWire();
        action->responseMatchActionPrompt = PromptFor(sequence % kSeats);
        return action;
    }
    // Set this before pushing an action that leaves a gap, since the gap is what sends the
    // request.
    void AnswerHistory(std::vector<ActionPtr> actions) {
        const auto history = Succeeded<model::ResponseMatchActionHistory>();
        history->responseMatchActions = std::move(actions);
        server.Answer<model::RequestMatchActionHistory>(history);
    }
    // Counts over the whole test, including requests from a match that has since been replaced.
    size_t HistoryRequests() const { return server.Received<model::RequestMatchActionHistory>().size(); }

    // May be called again to replace the match. Both matches then write to the same events, so a
    // mark from the old one would show. What the match should find at its start must be in the
    // record by now.
    void Create() {
        match = MatchController::Create(IdOf(2), record, table);
        // Makes a listener for a fixed mark. It keeps the pointer and not the text, so name must
        // outlive the match, as a string literal does.
        const auto note = [this](const char* name) { return [this, name] { events += name; }; };
        match->OnNextTurnEvent.Add(&scope, [this](const auto& action) { events += std::to_string(action->MeldIndex); });
        match->OnFastForwardMatchStartEvent.Add(&scope, note("["));
        match->OnFastForwardMatchEndEvent.Add(&scope, note("]"));
        match->OnReconstructMatchEvent.Add(&scope, note(" rebuilt"));
        match->OnTileSwapEvent.Add(&scope, note(" swap"));
        match->OnGameEndEvent.Add(&scope, [this](const ResultScreenInfoStruct& info) {
            events += " end";
            // Copied, because the test reads it after the event is over.
            result = info;
        });
    }

    ScriptedServer server;
    RecordingClient client;
    // Messages can carry this same object, so a later edit shows in them as well.
    std::shared_ptr<model::Match> record = std::make_shared<model::Match>();
    std::shared_ptr<model::Table> table = std::make_shared<model::Table>(std::make_shared<model::Lobby>());
    // Turns false when the match is cleaned up, even from inside one of its own events.
    Ref<MatchController> match;
    std::string events;
    ResultScreenInfoStruct result;
};

}  // namespace Vantrel::Kestova::Match
