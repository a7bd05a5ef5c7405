// The whole road through the game as a player takes it, from any screen through a match and its result, or a notice,
// back to the main menu; and the check that holds the table on screen against the server's meanwhile.
#pragma once

#include <functional>
#include <optional>

#include "driver.h"

namespace Vantrel::model {
struct Match;
}

namespace Vantrel::Drive {

/// Whenever the game has applied every action of the server's match, and a few seconds have passed for the table to
/// show it, the hand and melds on screen must be the server's. A difference is logged as an error, which fails the run.
class TableAgreement final : public Object {
public:
    explicit TableAgreement(Driver& driver);

    /// How many times the table was found caught up and compared.
    int checks = 0;

private:
    /// The match and action that the game has caught up with, or nothing while it has not.
    [[nodiscard]] std::optional<std::string> CaughtUp(const model::Match*& record, int& seat) const;
    void Check();

    Driver& driver_;
    std::optional<std::string> moment_;
    std::string checked_;
    double since_ = 0;
};

/// What the game reports of a server that is gone or silent; the road must go on all the same.
constexpr std::string_view kServerFaultErrors[] = {"Connection refused", "Failed to reach any server",
                                                   "Failed to request for"};
void AllowServerFaults(Driver& driver);

/// The longest road, in seconds of game time.
constexpr double kLongestRoad = 1800;

/// From wherever the game is to the main menu, once the player has asked for a table and seen a result or a notice
/// since. The seed draws cards or tiles for a first run, and a table of three or four. Fails after `limit` seconds.
void TakeRoad(Driver& driver, double limit, uint64_t seed);

/// The balance that the main menu shows, once it has stopped counting and the game has found the server again, against
/// the server's account. A notice that comes meanwhile, such as a failed reconnection's, is accepted.
void CheckBalance(Driver& driver);

/// The main menu with its mode buttons scrolled away and nothing over it: a swipe brings them back, as a player's does.
/// Answers whether it swiped.
bool SwipeModesBack(Driver& driver);

/// Where a road's player may rightly be left: the main menu or a running match, and on a room's road the room too. A
/// developer tool's scene has no menu: its road must go on to its own end as if nothing had been cut.
enum class Landing { Menu, Room, End };

/// A road through one feature: a script from an empty profile by its screens, which ends at the main menu. Once `cut`
/// answers true, a step that fails ends the script, and the player finds the way back as a player would, by closing,
/// going back and saying yes to notices. A running match found on the way is played to its end. Answers where the
/// player landed; fails when nowhere that `landing` allows comes within 300 s of game time.
std::string FollowRoad(Driver& driver, const std::vector<Step>& steps, const std::function<bool()>& cut,
                       const Landing& landing);

}  // namespace Vantrel::Drive
