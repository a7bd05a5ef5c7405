// The players' accounts, each saved in a file of its own in the profile.
#pragma once

#include <map>

#include "core/model/player.h"

namespace Vantrel::Kestova::LocalServer {

struct Account {
    std::shared_ptr<model::Player> player;
    /// By platform, a digest of the user id: a guest's id is all that it takes to log in.
    WireMap<std::string, std::string> logins;
    WireList<std::string> transactions;
    WireList<std::string> redeemedCodes;
    /// By punch card, the start of the week to which the player's claims belong.
    WireMap<std::string, DateTime> punchCardStarts;
    int64_t chipsWon = 0;

    void Bind(const std::string& platform, std::string_view userID);
    void Unbind(const std::string& platform);
    [[nodiscard]] bool IsBoundTo(std::string_view platform, std::string_view userID) const;
    void Describe(WireFields& f);
};

class Accounts {
public:
    /// Reads every save. One that makes no sense is set aside, and its player starts afresh.
    Accounts();

    /// An account stays where it is for as long as the store lives.
    Account& Add(std::shared_ptr<model::Player> player);
    [[nodiscard]] Account* Find(const std::string& playerID);
    [[nodiscard]] Account* FindByLogin(std::string_view platform, std::string_view userID);
    [[nodiscard]] std::map<std::string, Account>& All() { return accounts_; }

    /// Writes the account atomically, if it changed. Call it before telling the client.
    void Save(const Account& account);

private:
    std::map<std::string, Account> accounts_;
    std::map<std::string, std::string> saved_;
};

}  // namespace Vantrel::Kestova::LocalServer
