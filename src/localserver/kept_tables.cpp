/*
 * Stores tables on disk so that a match survives a restart of the server, one JSON file for each
 * table. GameTable::Keep writes the table, match and guests through KeptTables, or deletes the
 * file when nobody waits for the match any more. Lounge::TakeBackKeptTables reads the files back
 * and rebuilds each table, with its guests away until ComeBack lets the match go on.
 */
#include "localserver/kept_tables.h"

#include <algorithm>
#include <filesystem>

#include "core/codec/json_util.h"
#include "localserver/game_table.h"
#include "localserver/lounge.h"
#include "platform/base/log.h"
#include "platform/device/files.h"
#include "platform/device/profile.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

constexpr std::string_view kFolder = "tables";

std::string FileOf(std::string_view folder, std::string_view id) {
    return fmt::format("{}/{}.json", folder, Files::SafeName(id));
}

}  // namespace

// Being away is not stored, since a restored guest starts as away in any case. The names are the
// keys in files already written, so a changed name no longer finds its old value.
void KeptGuest::Describe(WireFields& f) {
    f("boostType", boostType);
    f("boostAmount", boostAmount);
    f("startingJokers", startingJokers);
    f("left", left);
    f("endUnseen", endUnseen);
}

void KeptTable::Describe(WireFields& f) {
    f("table", table);
    f("match", match);
    f("guests", guests);
}

void KeptFiles::ReadAll(std::string_view folder, std::string_view what,
                        const std::function<bool(const std::string&)>& read) {
    std::error_code noFolder;
    for (const auto& file : std::filesystem::directory_iterator(Profile::Path(folder), noFolder)) {
        if (file.path().extension() == ".json")
            Profile::Load((std::filesystem::path(folder) / file.path().filename()).string(), what, read);
    }
}

void KeptFiles::Save(std::string_view folder, std::string_view id, std::string json, std::string& written) {
    // The text in written changes only after a successful save, so a failed one is tried again at
    // the next call even if the text is the same.
    if (json != written && Profile::Save(FileOf(folder, id), json)) written = std::move(json);
}

void KeptFiles::Forget(std::string_view folder, std::string_view id) {
    const std::string name = FileOf(folder, id);
    std::error_code gone;
    std::filesystem::remove(Profile::Path(name), gone);
    std::filesystem::remove(Profile::Path(name + std::string(Profile::kCopySuffix)), gone);
}

std::vector<KeptTable> KeptTables::ReadAll() {
    std::vector<KeptTable> all;
    KeptFiles::ReadAll(kFolder, "match", [&all](const std::string& text) {
        const auto kept = JsonUtil::FromJson<KeptTable>(text);
        // Later code reads the table's id without a check, so a file without one is turned down
        // here.
        if (!kept || !kept->table || !kept->match || kept->table->_id.empty()) return false;
        all.push_back(*kept);
        return true;
    });
    return all;
}

void KeptTables::Save(const KeptTable& kept, std::string& written) {
    KeptFiles::Save(kFolder, kept.table->_id, JsonUtil::ToJson(kept), written);
}

void KeptTables::Forget(const std::string& tableID) { KeptFiles::Forget(kFolder, tableID); }

// All guests are checked and the match is resumed before any account is touched, so a throw leaves
// the players' table ids as they were. Guests who left get no table id.
GameTable::GameTable(World& world, Dealing& dealing, const KeptTable& kept)
    : world_(world), dealing_(dealing), table_(kept.table) {
    if (!table_->tableLobby || kept.guests.empty()) throw std::invalid_argument("the table has no lobby or no guests");
    for (const auto& [id, guest] : kept.guests) {
        if (!world.accounts.Find(id) || !table_->tablePlayerSeats.contains(id))
            throw std::invalid_argument("a guest has no account or no seat");
        guests_[id] = {{guest.boostType, guest.boostAmount}, guest.startingJokers, guest.left, true, guest.endUnseen};
    }
    match_ = HostedMatch::Resume(*this, kept.match, table_, world.random.Next());
    for (const auto& [id, guest] : guests_) {
        if (!guest.left) world.accounts.Find(id)->player->playerTableID = table_->_id;
    }
}

void GameTable::Keep() {
    const auto waiting = [this](const auto& guest) {
        return !guest.second.left && (IsPlaying() || guest.second.endUnseen);
    };
    if (!match_ || std::ranges::none_of(guests_, waiting)) {
        KeptTables::Forget(table_->_id);
        kept_.clear();
        return;
    }
    KeptTable kept{table_, std::make_shared<model::Match>(match_->Record()), kPresent};
    for (const auto& [id, guest] : guests_) {
        kept.guests[id] = {guest.boostPaid.type, guest.boostPaid.amount, guest.startingJokers, guest.left,
                           guest.endUnseen};
    }
    KeptTables::Save(kept, kept_);
}

void GameTable::Away(const std::string& playerID) {
    if (guests_.contains(playerID)) guests_.at(playerID).away = true;
}

bool GameTable::ComeBack(const std::string& playerID) {
    if (!guests_.contains(playerID)) return false;
    Guest& guest = guests_.at(playerID);
    guest.away = false;
    if (IsPlaying()) match_->Continue();
    // Reads and clears the mark in one step, so the end is reported once; Keep then runs with it
    // cleared and may delete the file.
    if (!std::exchange(guest.endUnseen, false)) return false;
    Keep();
    return true;
}

// A lobby without a type counts as not offered, and an event's lobby also needs its event open
// now.
bool GameTable::LobbyStillOpen() const {
    const model::Lobby& lobby = Lobby();
    const auto offered =
        lobby.lobbyType ? world_.config.configLobby->GetLobby(*lobby.lobbyType, lobby.lobbyNum) : nullptr;
    return offered &&
           (lobby.lobbyEventType.empty() || world_.config.configEvent->IsEventOpen(lobby.lobbyEventType, Now()));
}

void GameTable::PlayOut() {
    if (IsPlaying()) match_->PlayOut();
}

void Lounge::TakeBackKeptTables() {
    for (const KeptTable& kept : KeptTables::ReadAll()) {
        // Each table has its own try, so one that fails is forgotten and the others still come
        // back.
        try {
            auto table = std::make_unique<GameTable>(world_, dealing, kept);
            // A table stored for an unseen result is no longer playing and is taken back as it is.
            // A match played out here ends with its guests away, so those who have not left see
            // the result at their next login.
            if (table->IsPlaying() && !table->LobbyStillOpen()) {
                Log::Info("Local server: the lobby of table {} is closed: its match is played out", kept.table->_id);
                table->PlayOut();
            }
            tables_.push_back(std::move(table));
        } catch (const std::exception& error) {
            Log::Warning("Local server: the kept table {} cannot go on: {}", kept.table->_id, error.what());
            KeptTables::Forget(kept.table->_id);
        }
    }
}

}  // namespace Vantrel::Kestova::LocalServer
