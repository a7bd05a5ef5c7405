#include "localserver/accounts.h"

#include <filesystem>

#include "core/codec/json_util.h"
#include "platform/device/files.h"
#include "platform/device/profile.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

constexpr std::string_view kFolder = "accounts";

std::string FileOf(std::string_view playerID) { return fmt::format("{}/{}.json", kFolder, Files::SafeName(playerID)); }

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
        const auto account = JsonUtil::FromJson<Account>(text);
        if (!account || !account->player || account->player->_id.empty() || !account->player->playerOverallMatchStats)
            return false;
        account->player->playerTableID = {};  // tables do not outlive the server
        accounts_[account->player->_id] = *account;
        saved_[account->player->_id] = {JsonUtil::ToJson(*account), StaminaClock::Of(*account->player)};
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

bool Accounts::Save(Account& account, const std::function<StaminaClock(const StaminaClock&)>& refill) {
    const std::string& id = account.player->_id;
    const auto saved = saved_.find(id);
    const StaminaClock stamina = StaminaClock::Of(*account.player);
    std::string json = TextOf(account);
    // The replies' record is written again only once the account's text differs from that of the latest save.
    Shown& shown = shown_[id];
    if (shown.text != json) {
        shown.text = json;
        shown.player = {};
    }
    if (saved != saved_.end() && saved->second.text == json) return true;
    if (saved != saved_.end() && refill && saved->second.stamina != stamina &&
        refill(saved->second.stamina) == stamina) {
        saved->second.stamina.SetOn(*account.player);
        const bool refilledOnly = TextOf(account) == saved->second.text;
        stamina.SetOn(*account.player);
        if (refilledOnly) return true;
    }
    failing_ = !Profile::Save(FileOf(id), json);
    if (!failing_) {
        saved_[id] = {std::move(json), stamina};
        return true;
    }
    shown_.erase(id);
    if (saved != saved_.end()) {
        const auto before = JsonUtil::FromJson<Account>(saved->second.text);
        const std::shared_ptr<model::Player> player = account.player;
        const WireString table = player->playerTableID;
        *player = *before->player;
        player->playerTableID = table;
        account = *before;
        account.player = player;
    }
    return false;
}

const CodecUtil::CompressedPart& Accounts::PlayerAfterSave(const Account& account) {
    Shown& shown = shown_[account.player->_id];
    if (shown.player.size == 0 || shown.table != account.player->playerTableID) {
        shown.player = CodecUtil::CompressPart(JsonUtil::ToJson(*account.player));
        shown.table = account.player->playerTableID;
    }
    return shown.player;
}

void Accounts::Forget(const std::string& playerID) {
    shown_.erase(playerID);
    if (!saved_.contains(playerID)) accounts_.erase(playerID);
}

}  // namespace Vantrel::Kestova::LocalServer
