// The requests for sitting down at a table, playing there, and running a private room.
#pragma once

#include "core/model/match.h"

namespace Vantrel::model {

/// The choices of the form that creates a private room.
struct CreateRoomOptions {
    // This struct has no field list and does not travel itself. RequestCreatePrivateRoom is built
    // from it and carries the same nine choices.
    int lobbyNum = 0;
    int rounds = 0;
    int tileSwaps = 0;
    int bombs = 0;
    int64_t countdownTime = 0;
    int jokers = 0;
    bool jokerPenalty = false;
    // An int here but an int64_t in the request, so the value is widened and cannot overflow on
    // the way.
    int baseBet = 0;
    bool voiceChat = false;
};

// Request<Self> first runs the constructor of RequestMessage, which sets an ID and the schedule,
// and then writes the full name of Self into _class. Even a default-constructed request therefore
// has its ID and tag.
struct RequestJoinTable : Request<RequestJoinTable> {
    // The braces set the value to zero. Without them a default-constructed request would hold an
    // indeterminate value.
    Lobby::LobbyType requestLobbyType{};
    int requestLobbyNum = 0;
    int requestChipBoost = 0;
    bool requestAttemptWeekdayChampion = false;
    bool requestAttemptBaWang = false;

    // Lets an instance exist before its values are known, as is needed to fill one in field by
    // field.
    RequestJoinTable() = default;
    // The two ints stand side by side, and so do the two bools. Swapped arguments would compile
    // without a warning, so check the order at each call.
    RequestJoinTable(Lobby::LobbyType lobbyType, int lobbyNum, int chipBoost, bool attemptWeekdayChampion,
                     bool attemptBaWang)
        : requestLobbyType(lobbyType),
          requestLobbyNum(lobbyNum),
          requestChipBoost(chipBoost),
          requestAttemptWeekdayChampion(attemptWeekdayChampion),
          requestAttemptBaWang(attemptBaWang) {}
    void Describe(WireFields& f) override;
};

// The class tag, not the payload, tells this request from the others that carry just a table ID.
struct RequestLeaveTable : Request<RequestLeaveTable> {
    WireString requestTableID;

    RequestLeaveTable() = default;
    // explicit keeps a bare string from turning into a request by itself.
    explicit RequestLeaveTable(WireString tableID) : requestTableID(std::move(tableID)) {}
    void Describe(WireFields& f) override;
};

// Repeats the chip boost and the two attempts of RequestJoinTable, with the table's ID in place of
// the lobby's type and number.
struct RequestSetTablePlayerReady : Request<RequestSetTablePlayerReady> {
    WireString requestTableID;
    int requestChipBoost = 0;
    bool requestAttemptWeekdayChampion = false;
    bool requestAttemptBaWang = false;

    RequestSetTablePlayerReady() = default;
    RequestSetTablePlayerReady(WireString tableID, int chipBoost, bool attemptWeekdayChampion, bool attemptBaWang)
        : requestTableID(std::move(tableID)),
          requestChipBoost(chipBoost),
          requestAttemptWeekdayChampion(attemptWeekdayChampion),
          requestAttemptBaWang(attemptBaWang) {}
    void Describe(WireFields& f) override;
};

// Has nothing to add to the envelope. The type is still needed, because its name in _class is the
// whole content of the request.
struct RequestPlayerGameData : Request<RequestPlayerGameData> {};

struct RequestMatchAction : Request<RequestMatchAction> {
    // Not a constructor parameter: it stays false unless the caller sets it afterwards.
    bool requestTimeoutAction = false;
    WireString requestMatchID;
    WireString requestPromptID;
    Match::Action requestActionAction{};
    // Starts at 0, which can be a real index, whereas the meld and the response start at -1. Do
    // not read the default as "no meld".
    int requestActionMeldIndex = 0;
    std::optional<Match::MeldCriteria> requestActionMeldCriteria;
    CardList requestActionCards;

    RequestMatchAction() = default;
    // Takes the criteria before the index, the reverse of the order in which the fields are
    // declared.
    RequestMatchAction(WireString matchID, WireString promptID, Match::Action action,
                       std::optional<Match::MeldCriteria> meldCriteria, int meldIndex, CardList cards);
    void Describe(WireFields& f) override;
};

struct RequestMatchActionHistory : Request<RequestMatchActionHistory> {
    WireString requestMatchID;
    // Sequences start at 1, so 0 fits a client that holds no action yet. One that holds actions 1
    // to 7 passes 7.
    int requestLastSequence = 0;

    RequestMatchActionHistory() = default;
    RequestMatchActionHistory(WireString matchID, int lastSequence)
        : requestMatchID(std::move(matchID)), requestLastSequence(lastSequence) {}
    void Describe(WireFields& f) override;
};

// Names only the match; there is no field for a seat or a prompt.
struct RequestMatchCancelTimedout : Request<RequestMatchCancelTimedout> {
    WireString requestMatchID;

    RequestMatchCancelTimedout() = default;
    explicit RequestMatchCancelTimedout(WireString matchID) : requestMatchID(std::move(matchID)) {}
    void Describe(WireFields& f) override;
};

struct RequestMatchEmote : Request<RequestMatchEmote> {
    WireString requestMatchID;
    WireString requestEmote;

    RequestMatchEmote() = default;
    // Both parameters are strings, so swapping the match ID and the emote would compile.
    RequestMatchEmote(WireString matchID, WireString emote)
        : requestMatchID(std::move(matchID)), requestEmote(std::move(emote)) {}
    void Describe(WireFields& f) override;
};

// The answer to a prompt whose tileSwapPrompt is set, with that prompt's promptID in
// requestPromptID.
struct RequestTileSwap : Request<RequestTileSwap> {
    WireString requestMatchID;
    WireString requestPromptID;
    CardList requestTileSwapCards;

    RequestTileSwap() = default;
    RequestTileSwap(WireString matchID, WireString promptID, CardList tileSwapCards)
        : requestMatchID(std::move(matchID)),
          requestPromptID(std::move(promptID)),
          requestTileSwapCards(std::move(tileSwapCards)) {}
    void Describe(WireFields& f) override;
};

struct RequestCreatePrivateRoom : Request<RequestCreatePrivateRoom> {
    int requestLobbyNum = 0;
    int requestRounds = 0;
    int requestTileSwaps = 0;
    int requestBombs = 0;
    int64_t requestCountdownTime = 0;
    int requestJokers = 0;
    bool requestJokerPenalty = false;
    int64_t requestBaseBet = 0;
    bool requestVoiceChat = false;

    RequestCreatePrivateRoom() = default;
    // Takes the whole form at once, which avoids a row of nine numbers and flags that are easy to
    // mix up.
    explicit RequestCreatePrivateRoom(const CreateRoomOptions& options);
    void Describe(WireFields& f) override;
};

struct RequestGetPrivateRooms : Request<RequestGetPrivateRooms> {};

// Names the room by its code, whereas the requests below, for a room already known, use the
// table's ID.
struct RequestJoinPrivateRoom : Request<RequestJoinPrivateRoom> {
    WireString requestRoomCode;

    RequestJoinPrivateRoom() = default;
    explicit RequestJoinPrivateRoom(WireString roomCode) : requestRoomCode(std::move(roomCode)) {}
    void Describe(WireFields& f) override;
};

struct RequestLeavePrivateRoom : Request<RequestLeavePrivateRoom> {
    WireString requestTableID;

    RequestLeavePrivateRoom() = default;
    explicit RequestLeavePrivateRoom(WireString tableID) : requestTableID(std::move(tableID)) {}
    void Describe(WireFields& f) override;
};

// One request serves both directions: true starts listening and false, the default, stops it.
struct RequestListenPrivateRoom : Request<RequestListenPrivateRoom> {
    WireString requestTableID;
    bool requestListen = false;

    RequestListenPrivateRoom() = default;
    RequestListenPrivateRoom(WireString tableID, bool listen)
        : requestTableID(std::move(tableID)), requestListen(listen) {}
    void Describe(WireFields& f) override;
};

// Has the same payload as RequestLeavePrivateRoom, so only the class tag separates cancelling a
// room from leaving it.
struct RequestCancelPrivateRoom : Request<RequestCancelPrivateRoom> {
    WireString requestTableID;

    RequestCancelPrivateRoom() = default;
    explicit RequestCancelPrivateRoom(WireString tableID) : requestTableID(std::move(tableID)) {}
    void Describe(WireFields& f) override;
};

// Sets the state and does not toggle it, so sending the same value twice asks for the same result.
struct RequestSetPrivateRoomReady : Request<RequestSetPrivateRoomReady> {
    WireString requestTableID;
    bool requestReady = false;

    RequestSetPrivateRoomReady() = default;
    RequestSetPrivateRoomReady(WireString tableID, bool ready)
        : requestTableID(std::move(tableID)), requestReady(ready) {}
    void Describe(WireFields& f) override;
};

// Has the same shape as RequestSetPrivateRoomReady, a table ID and a flag. Mixing up the two types
// would compile at the call.
struct RequestSetPrivateRoomAbandon : Request<RequestSetPrivateRoomAbandon> {
    WireString requestTableID;
    bool requestAbandon = false;

    RequestSetPrivateRoomAbandon() = default;
    RequestSetPrivateRoomAbandon(WireString tableID, bool abandon)
        : requestTableID(std::move(tableID)), requestAbandon(abandon) {}
    void Describe(WireFields& f) override;
};

}  // namespace Vantrel::model
