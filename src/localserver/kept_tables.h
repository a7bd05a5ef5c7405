// Tables whose match a player has not seen to its end, kept in the profile so that they outlive the server: the
// server inside the game ends with it, and the next start resumes the match or settles it.
#pragma once

#include <functional>

#include "core/model/match.h"
#include "core/model/table.h"
#include "localserver/ledger.h"

namespace Vantrel::Kestova::LocalServer {

struct KeptGuest {
    Currency boostType = Currency::GEMS;
    int64_t boostAmount = 0;
    int startingJokers = 0;
    bool left = false;
    /// The match ended while the player was away.
    bool endUnseen = false;

    void Describe(WireFields& f);
};

struct KeptTable {
    std::shared_ptr<model::Table> table;
    /// The whole truth, with every hand.
    std::shared_ptr<model::Match> match;
    /// By player id, the people at the table; the other seats are bots'.
    WireMap<std::string, KeptGuest> guests;

    void Describe(WireFields& f);
};

/// Records kept one to a file in a folder of the profile, named by their ids.
namespace KeptFiles {

/// Hands `read` the text of each file of the folder; one that cannot be read is set aside, and the player is told of
/// the lost `what` (a key below "device.profile.lost.").
void ReadAll(std::string_view folder, std::string_view what, const std::function<bool(const std::string&)>& read);
/// Writes the text unless it is what was written last.
void Save(std::string_view folder, std::string_view id, std::string json, std::string& written);
void Forget(std::string_view folder, std::string_view id);

}  // namespace KeptFiles

namespace KeptTables {

/// Every kept table. One that cannot be read is set aside, and the player is told.
[[nodiscard]] std::vector<KeptTable> ReadAll();
/// The table's text as it was written, so that an unchanged table is not written again.
void Save(const KeptTable& kept, std::string& written);
void Forget(const std::string& tableID);

}  // namespace KeptTables

}  // namespace Vantrel::Kestova::LocalServer
