// What the match engine needs of the screens and of the game client. Each implements its interface and plugs itself in
// (`IMatchHud::Plugged = Ref(this);`); the engine skips whatever is not there.
#pragma once

#include <memory>
#include <string>

#include "platform/base/ref.h"

namespace Vantrel::model {
struct GameConfig;
struct Player;
}  // namespace Vantrel::model

namespace Vantrel::Kestova::Match {

class PlayerController;

/// The match screen.
class IMatchTable {
public:
    static inline Ref<IMatchTable> Plugged;

    /// Whether every row shown on the table is a valid meld. If not, the engine has the match rebuilt.
    virtual bool IsMeldsCardValid() = 0;

protected:
    ~IMatchTable() = default;
};

/// The heads-up display.
class IMatchHud {
public:
    static inline Ref<IMatchHud> Plugged;

    virtual void PlayEmote(int seat, const std::string& emote) = 0;
    /// After each action: brings the badge's count of cards in line with the seat's and, if the seat is dead, its
    /// stamp.
    virtual void RefreshBadge(const PlayerController& seat) = 0;
    /// Stops every badge's turn timer.
    virtual void StopTimers() = 0;

protected:
    ~IMatchHud() = default;
};

/// The result screen.
class IMatchResultScreen {
public:
    static inline Ref<IMatchResultScreen> Plugged;

    virtual void PlayResultEmote(int seat, const std::string& emote) = 0;

protected:
    ~IMatchResultScreen() = default;
};

/// The game client.
class IMatchClient {
public:
    static inline Ref<IMatchClient> Plugged;

    /// Asks for the player's game data, unless that was done a moment ago. The reply rebuilds the match.
    virtual void RefreshPlayerGameData() = 0;
    virtual void RefreshGameConfig() = 0;
    [[nodiscard]] virtual std::shared_ptr<model::GameConfig> CurrentGameConfig() const = 0;
    virtual void UpdateAccount(const std::shared_ptr<model::Player>& player) = 0;
    /// These answer an empty text when the presentation data has none.
    [[nodiscard]] virtual std::string LobbyDisplayName(const std::string& displayId) const = 0;
    [[nodiscard]] virtual std::string LocalizedChallengeBossName(int seat) const = 0;

protected:
    ~IMatchClient() = default;
};

}  // namespace Vantrel::Kestova::Match
