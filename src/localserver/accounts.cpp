#include "localserver/accounts.h"

#include <filesystem>

#include "core/codec/json_util.h"
#include "platform/base/log.h"
#include "platform/device/files.h"
#include "platform/device/profile.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

constexpr std::string_view kFolder = "accounts";

std::string FileOf(std::string_view playerID) { return fmt::format("{}/{}.json", kFolder, Files::SafeName(playerID)); }

/// The account that a save holds, if it makes sense, with no table: tables do not outlive the server.
std::shared_ptr<Account> Readable(const std::string& text) {
    const auto account = JsonUtil::FromJson<Account>(text);
    if (!account || !account->player || account->player->_id.empty() || !account->player->playerOverallMatchStats)
        return nullptr;
    account->player->playerTableID = {};
    return account;
}

/// The account that a file of the profile holds, when it is the one saved with that digest.
std::shared_ptr<Account> SavedIn(const std::string& name, const std::string& playerID, const std::string& digest) {
    try {
        const auto text = Files::Read(Profile::Path(name));
        const auto account = text ? Readable(*text) : nullptr;
        if (account && account->player->_id == playerID && CodecUtil::Sha256(JsonUtil::ToJson(*account)) == digest)
            return account;
    } catch (const std::exception&) {
        // Nothing is quoted: the file may hold a login.
    }
    return nullptr;
}

}  // namespace

void Account::Bind(const std::string& platform, std::string_view userID) {
    if (!logins.contains(platform)) player->playerLoginPlatforms.push_back(platform);
    logins[platform] = CodecUtil::Sha256(userID);
}

void Account::Unbind(const std::string& platform) {
    logins.erase(platform);
    std::erase(player->playerLoginPlatforms, platform);
}

bool Account::IsBoundTo(std::string_view platform, std::string_view userID) const {
    return logins.ValueOr(platform) == CodecUtil::Sha256(userID);
}

void Account::Describe(WireFields& f) {
    f("player", player);
    f("logins", logins);
    f("transactions", transactions);
    f("redeemedCodes", redeemedCodes);
    f("punchCardStarts", punchCardStarts);
    f("popupEnds", popupEnds);
    f("chipsWon", chipsWon);
    f("eventScores", eventScores);
    f("eventPrizesSent", eventPrizesSent);
}

Accounts::Accounts() {
    const auto read = [this](const std::string& text) {
        const auto account = Readable(text);
        if (!account) return false;
        const std::string& id = account->player->_id;
        // Nobody uses it yet: only a digest of it is kept.
        saved_[id] = {{}, CodecUtil::Sha256(JsonUtil::ToJson(*account)), StaminaClock::Of(*account->player)};
        accounts_[id] = *account;
        return true;
    };
    std::error_code error;
    const std::string folder = Profile::Path(kFolder);
    for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = (kFolder / file.path().filename()).string();
        // What is still there after a failed load could not be read, and may hold anybody's logins.
        if (file.path().extension() == ".json" && !Profile::Load(name, "account", read) &&
            Files::Exists(Profile::Path(name)))
            complete_ = false;
    }
    if (error && std::filesystem::exists(folder)) complete_ = false;
}

Account& Accounts::Add(std::shared_ptr<model::Player> player) {
    Account& account = accounts_[player->_id];
    account.player = std::move(player);
    return account;
}

Account* Accounts::Find(const std::string& playerID) {
    const auto entry = accounts_.find(playerID);
    return entry == accounts_.end() ? nullptr : &entry->second;
}

Account* Accounts::FindByLogin(std::string_view platform, std::string_view userID) {
    // Digested once, not once an account: a login that no account has is compared with every one.
    const std::string digest = CodecUtil::Sha256(userID);
    for (auto& [id, account] : accounts_) {
        if (const std::string* bound = account.logins.Find(platform); bound && *bound == digest) return &account;
    }
    return nullptr;
}

std::string Accounts::TextOf(Account& account) {
    // Tables live in memory only: a seat is neither saved nor a change that must be.
    const WireString table = std::exchange(account.player->playerTableID, {});
    std::string json = JsonUtil::ToJson(account);
    account.player->playerTableID = table;
    return json;
}

Accounts::Shown& Accounts::ShownOf(const std::string& playerID) {
    const auto [entry, made] = shown_.try_emplace(playerID);
    Shown& shown = entry->second;
    if (!made) {
        latest_.splice(latest_.begin(), latest_, shown.latest);
        return shown;
    }
    shown.latest = latest_.insert(latest_.begin(), playerID);
    while (shown_.size() > std::max<size_t>(bounds.held, 1)) LetGo(latest_.back());
    return shown;
}

bool Accounts::Saved::Holds(const std::string& json) {
    if (!text.empty()) return text == json;
    if (CodecUtil::Sha256(json) != digest) return false;
    text = json;
    digest.clear();
    return true;
}

bool Accounts::Save(Account& account, const std::function<StaminaClock(const StaminaClock&)>& refill) {
    const std::string& id = account.player->_id;
    const auto saved = saved_.find(id);
    const StaminaClock stamina = StaminaClock::Of(*account.player);
    std::string json = TextOf(account);
    // The replies' record is written again only once the account's text differs from that of the latest save.
    Shown& shown = ShownOf(id);
    if (shown.text != json) {
        shown.text = json;
        shown.player = {};
    }
    if (saved != saved_.end() && saved->second.Holds(json)) return true;
    if (saved != saved_.end() && refill && saved->second.stamina != stamina &&
        refill(saved->second.stamina) == stamina) {
        saved->second.stamina.SetOn(*account.player);
        const bool refilledOnly = saved->second.Holds(TextOf(account));
        stamina.SetOn(*account.player);
        if (refilledOnly) return true;
    }
    failing_ = !Profile::Save(FileOf(id), json);
    if (!failing_) {
        saved_[id] = {std::move(json), {}, stamina};
        return true;
    }
    if (saved != saved_.end()) PutBack(account, saved->second);
    LetGo(id);
    return false;
}

void Accounts::PutBack(Account& account, const Saved& saved) const {
    const std::string& id = account.player->_id;
    std::shared_ptr<Account> before = saved.text.empty() ? nullptr : JsonUtil::FromJson<Account>(saved.text);
    // The copy is written after the save: it holds what was saved when the save itself was spoilt since, or could not
    // be read at the start.
    for (const std::string& name : {FileOf(id), FileOf(id) + std::string(Profile::kCopySuffix)}) {
        if (!before) before = SavedIn(name, id, saved.digest);
    }
    if (!before) {
        Log::Error("Local server: the account {} cannot be put back: neither its save nor its copy holds it now", id);
        return;
    }
    const std::shared_ptr<model::Player> player = account.player;
    const WireString table = player->playerTableID;
    *player = *before->player;
    player->playerTableID = table;
    account = *before;
    account.player = player;
}

const CodecUtil::CompressedPart& Accounts::PlayerAfterSave(const Account& account) {
    Shown& shown = ShownOf(account.player->_id);
    if (shown.player.size == 0 || shown.table != account.player->playerTableID) {
        shown.player = CodecUtil::CompressPart(JsonUtil::ToJson(*account.player));
        shown.table = account.player->playerTableID;
    }
    return shown.player;
}

void Accounts::Forget(const std::string& playerID) {
    LetGo(playerID);
    if (!saved_.contains(playerID)) accounts_.erase(playerID);
}

void Accounts::LetGo(const std::string& playerID) {
    const auto entry = shown_.find(playerID);
    if (entry == shown_.end()) return;
    if (const auto saved = saved_.find(playerID); saved != saved_.end() && !saved->second.text.empty()) {
        saved->second.digest = CodecUtil::Sha256(saved->second.text);
        saved->second.text = {};
    }
    latest_.erase(entry->second.latest);
    shown_.erase(entry);
}

}  // namespace Vantrel::Kestova::LocalServer
