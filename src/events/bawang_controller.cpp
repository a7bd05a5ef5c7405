/*
 * Keeps the token mode's state in step with the configuration and the server's clock. A player
 * update refreshes the phase and then rebuilds the list of lobbies; a configuration update
 * refreshes the phase alone. Each refresh also asks for the mode's look, which is stored from a
 * callback. The older asset class at the end is independent of the controller: it registers itself
 * by event id while enabled and is looked up by id and season.
 */
#include "events/bawang_controller.h"

#include "client/controller_node.h"
#include "client/player_controller.h"
#include "core/model/responses.h"
#include "core/net/game_socket.h"
#include "events/event_assets.h"
#include "events/leaderboard_controller.h"
#include "events/tournament_assets.h"
#include "platform/base/engine_local.h"
#include "platform/content/catalog.h"

namespace Vantrel::Kestova {

BawangController::BawangController() = default;

Ref<BawangController> BawangController::Create(const std::shared_ptr<model::GameConfig>& config,
                                               const Ref<IPlayerController>& player) {
    return CreateControllerNode<BawangController>("Bawang Controller", config, player);
}

void BawangController::OnPlayerUpdate() {
    UpdateEventState();
    // Cleared before the configuration is checked, so a missing one leaves the map empty instead
    // of holding an earlier update's lobbies.
    lobbies_.clear();
    if (!config || !config->configLobby) return;
    for (const auto& [lobbyType, lobbies] : config->configLobby->configLobbyMap) {
        if (lobbyType.find("TOURNAMENT") != std::string::npos) continue;
        for (const auto& [number, lobby] : lobbies) {
            // If lobbies 4, 5 and 6 are visited in that order and only 5 and 6 allow an attempt, 5
            // is stored and the break leaves 6 unread. A type without such a lobby gets no entry.
            if (!lobby || !lobby->lobbyCanAttemptBawang) continue;
            lobbies_[lobbyType] = lobby->lobbyNum;
            break;
        }
    }
}

void BawangController::UpdateEventState() {
    const auto event = ConfiguredEvent(config.get(), BAWANG_EVENT_TYPE);
    const int season = CurrentSeason(config.get(), BAWANG_EVENT_TYPE);
    Log::Info("Current event: BAWANG_{}", season);
    GetBawangAssetConfig(season);
    window_.Update(event, GameSocket::ServerTime());
}

Kestova::BawangEventState BawangController::ExtractEventState(const std::shared_ptr<model::Event>& event) {
    // Worked out afresh from the server's time, not read from window_. The cast below carries only
    // the number across, so both enumerations must number the same phases alike.
    const EventState state =
        event ? EvaluateEventPhase(*event, GameSocket::ServerTime()).state : EventState::UNAVAILABLE;
    return static_cast<Kestova::BawangEventState>(state);
}

void BawangController::GetBawangAssetConfig(int season) {
    const auto use = [this](const Ref<AssetConfig>& found) { assetConfig_ = found.As<TournamentAssetConfig>(); };
    // The request names the event type alone; the season serves the log line. An asset found here
    // that is of another class stores null and does not lead to the default.
    RequestEventAssetConfig(this, BAWANG_EVENT_TYPE, false, [this, season, use](const Ref<AssetConfig>& found) {
        if (found) {
            Log::Warning("{}_{} config being used", BAWANG_EVENT_TYPE, season);
            return use(found);
        }
        Log::Warning("Default Bawang Assets Used");
        RequestEventAssetConfig(this, BAWANG_EVENT_TYPE + "_DEFAULT", false,
                                [this, use](const Ref<AssetConfig>& fallback) {
                                    // Returning before use() leaves the look that was kept earlier
                                    // in place.
                                    if (!fallback) return Log::Warning("Bawang Default Asset Config Missing");
                                    Log::Warning("{}_0 config being used", BAWANG_EVENT_TYPE);
                                    use(fallback);
                                });
    });
}

void BawangController::RequestBawangLeaderboard(LeaderboardType type, int length, int nearbyLength, bool force,
                                                std::function<void(const LeaderboardReply&)> onSuccess,
                                                ErrorHandler onFailure) {
    LeaderboardController::RequestKeepingPlayer(this, bawangPlayer_, type, length, nearbyLength, true, force,
                                                std::move(onSuccess), std::move(onFailure));
}

// The older presentation asset

BawangScriptable::Libraries& BawangScriptable::AllLibraries() {
    static EngineLocal<Libraries> libraries;
    return *libraries;
}

void BawangScriptable::Describe(Fields& f) {
    f("eventID", eventID)("bawangLobbyTemplateReference", bawangLobbyTemplateReference);
    f("bawangLeaderboardTemplateReference", bawangLeaderboardTemplateReference);
    f("bawangInfoTemplateReference", bawangInfoTemplateReference)("verbose", verbose);
}

void BawangScriptable::OnEnable() {
    AllLibraries()[eventID] = Ref<BawangScriptable>(this);
    if (verbose) Log::Info("Bawang config {} registered", eventID);
}

void BawangScriptable::OnDisable() {
    auto& libraries = AllLibraries();
    // Another asset with the same id may have taken over the entry in OnEnable; comparing the
    // pointer keeps this one from removing it.
    if (const auto entry = libraries.find(eventID); entry != libraries.end() && entry->second.Get() == this) {
        libraries.erase(entry);
        if (verbose) Log::Info("Bawang config {} unregistered", eventID);
    }
    if (verbose) Log::Info("Bawang config {} destroyed", eventID);
}

void BawangScriptable::GetLibrary(const std::string& eventID, int season,
                                  std::function<void(const Ref<BawangScriptable>&)> callback) {
    if (eventID.empty()) return;
    const std::string key = fmt::format("{}_{}", eventID, season);
    const auto answer = [callback](const Ref<BawangScriptable>& library) {
        if (callback) callback(library);
    };
    // Event "BAWANG" in season 3 gives "BAWANG_3". An unknown key is answered before GetLibrary
    // returns, a known one when its load completes, so callers must cope with both orders.
    if (!Catalog::Contains(key)) return answer(nullptr);
    static EngineLocal<Scope> lookups;
    Catalog::Load<Asset>(key).OnCompleted(&*lookups, [eventID, season, answer](const LoadHandle& load) {
        if (!load.Succeeded()) Log::Warning("Cannot find bawang with event ID {}, season {}", eventID, season);
        answer(load.Result<Asset>().As<BawangScriptable>());
    });
}

}  // namespace Vantrel::Kestova
