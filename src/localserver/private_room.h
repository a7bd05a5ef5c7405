// One private room: a table that a player creates with settings of its own, that friends join by its code, and that
// plays its rounds one match after another, each once every seat is ready.
#pragma once

#include "localserver/game_table.h"
#include "platform/base/loop.h"

namespace Vantrel::Kestova::LocalServer {

/// A room as the profile keeps it, so that it outlives the server: the server inside the game ends with it.
struct KeptRoom {
    std::shared_ptr<model::Table> table;
    /// The whole truth of the match that was being played, with every hand; none between rounds.
    std::shared_ptr<model::Match> match;
    int64_t keysPaid = 0;

    void Describe(WireFields& f);
};

/// What the bots of the rooms do; the test controls change it.
struct RoomBots {
    /// Whether a bot agrees to abandon a room when somebody proposes it.
    bool agreeToAbandon = true;
    /// How long a bot takes to get ready or to vote.
    double thinkSeconds = 1;
};

class PrivateRoom final : public Object, private MatchHost {
public:
    /// The room's own lobby carries the chosen settings. The creator is not seated by it.
    PrivateRoom(World& world, Dealing& dealing, RoomBots& bots, std::shared_ptr<model::Lobby> lobby,
                const model::Player& creator, std::string code, int64_t keysPaid);
    /// The room as it was kept. Nobody is connected to a server that has just started: nobody is ready or listening,
    /// and a match waits for a seated player to come back. Throws when the record cannot go on.
    PrivateRoom(World& world, Dealing& dealing, RoomBots& bots, const KeptRoom& kept);

    [[nodiscard]] const std::shared_ptr<model::Table>& Record() const { return table_; }
    [[nodiscard]] const std::string& Code() const { return table_->privateRoomCode; }
    [[nodiscard]] const HostedMatch* Match() const { return match_.get(); }
    [[nodiscard]] bool IsPlaying() const { return playing_; }
    [[nodiscard]] bool Seats(const std::string& playerID) const { return table_->tablePlayerSeats.contains(playerID); }
    [[nodiscard]] bool IsCreator(const std::string& playerID) const;
    /// Seated, or the creator.
    [[nodiscard]] bool Concerns(const std::string& playerID) const { return Seats(playerID) || IsCreator(playerID); }
    /// Cancelled, abandoned, or out of sight: nobody will ask about it again.
    [[nodiscard]] bool IsGone() const;
    [[nodiscard]] int64_t KeysPaid() const { return keysPaid_; }
    [[nodiscard]] std::shared_ptr<model::Match> ViewFor(const std::string& playerID) const;

    // Each answers the player's request in the reply, and tells the rest of the room. Each refuses before it changes
    // anything.
    void Join(const model::Player& player, model::ResponseJoinTable& reply);
    void SetReady(const model::Player& player, bool ready, model::ResponseJoinTable& reply);
    void VoteAbandon(const model::Player& player, bool abandon, model::ResponseMessage& reply);
    void Leave(const model::Player& player, model::ResponseLeaveTable& reply);
    void Listen(const model::Player& player, bool listen, model::ResponseListenPrivateRoom& reply);
    /// Only the creator, and only while nobody has played.
    void Cancel(const model::Player& player, model::ResponseCancelPrivateRoom& reply);
    /// For a request about the match.
    void Handle(const model::Player& player, const model::RequestMessage& request);
    /// A player who lost the connection is no longer ready.
    void OnDisconnected(const model::Player& player);
    /// A seated player has logged in: a match that was kept goes on.
    void ComeBack();
    /// Writes the room to the profile, or forgets it there once nobody will ask about it again.
    void Keep();
    /// Every room kept in the profile; one that cannot be read is set aside, and the player is told.
    [[nodiscard]] static std::vector<KeptRoom> ReadKept();
    static void Forget(const std::string& tableID);

private:
    [[nodiscard]] DateTime Now() const override { return world_.Now(); }
    void Send(int seat, model::ResponseMessage& message) override;
    void OnMatchEnded() override;
    void OnMatchChanged() override { Keep(); }

    [[nodiscard]] const model::Lobby& Lobby() const { return *table_->tableLobby; }
    [[nodiscard]] int SeatOf(const std::string& playerID) const;
    [[nodiscard]] std::optional<int> FreeSeat() const;
    void Sit(const model::Player& player);
    void Changed();
    /// Every seated person and the listening creator hear of the change, but the one whose reply already says it.
    void Tell(const std::string& except);
    void TellCancelled(const std::string& except);
    void ScheduleBots();
    void BotsAct();
    void StartIfAllReady();
    void Start();
    void CountVotes();
    /// Played out, or abandoned: listed with its results until it is out of sight.
    void End();
    /// Cancelled: gone at once.
    void Close();

    World& world_;
    Dealing& dealing_;
    RoomBots& bots_;
    std::shared_ptr<model::Table> table_;
    int64_t keysPaid_ = 0;
    bool closed_ = false;
    bool playing_ = false;
    /// The last match, which may still be asked for its history after its end.
    std::unique_ptr<HostedMatch> match_;
    Timer botTimer_;
    /// The text last kept.
    std::string kept_;
};

}  // namespace Vantrel::Kestova::LocalServer
