// The players' accounts, each saved in a file of its own in the profile.
#pragma once

#include <functional>
#include <list>
#include <map>

#include "core/codec/codec_util.h"
#include "core/model/player.h"
#include "localserver/limits.h"

namespace Vantrel::Kestova::LocalServer {

struct Account {
    std::shared_ptr<model::Player> player;
    /// By platform, a digest of the user id: a guest's id is all that it takes to log in.
    WireMap<std::string, std::string> logins;
    WireList<std::string> transactions;
    WireList<std::string> redeemedCodes;
    /// By punch card, the start of the week to which the player's claims belong.
    WireMap<std::string, DateTime> punchCardStarts;
    /// By offer, when its showing as a pop-up ends; set the first time that it is shown.
    WireMap<std::string, DateTime> popupEnds;
    int64_t chipsWon = 0;
    /// By event type and the start of its occurrence, the winnings of the event's matches.
    WireMap<std::string, int64_t> eventScores;
    /// The occurrences of `eventScores` whose place prize has been mailed.
    WireList<std::string> eventPrizesSent;

    void Bind(const std::string& platform, std::string_view userID);
    void Unbind(const std::string& platform);
    [[nodiscard]] bool IsBoundTo(std::string_view platform, std::string_view userID) const;
    void Describe(WireFields& f);
};

/// A player's stamina and the moment from which it refills.
struct StaminaClock {
    int64_t stamina = 0;
    DateTime since;

    [[nodiscard]] static StaminaClock Of(const model::Player& player) {
        return {player.playerStamina, player.playerLastStaminaRegen};
    }
    void SetOn(model::Player& player) const {
        player.playerStamina = stamina;
        player.playerLastStaminaRegen = since;
    }
    bool operator==(const StaminaClock&) const = default;
};

class Accounts {
public:
    /// Reads every save. One that makes no sense is recovered from its last good copy, or set aside, and its player
    /// starts afresh.
    Accounts();

    /// An account stays where it is for as long as the store lives, or until it is forgotten.
    Account& Add(std::shared_ptr<model::Player> player);
    [[nodiscard]] Account* Find(const std::string& playerID);
    [[nodiscard]] Account* FindByLogin(std::string_view platform, std::string_view userID);
    [[nodiscard]] std::map<std::string, Account>& All() { return accounts_; }
    /// False while some save could not be read: a new login may then be one of its logins.
    [[nodiscard]] bool Complete() const { return complete_; }
    /// True once the store holds `bounds.accounts`: it makes no more, though the saves that it read may hold more.
    [[nodiscard]] bool Full() const { return accounts_.size() >= bounds.accounts; }

    /// Writes the account atomically, if it changed. Call it before telling the client. When it cannot be written,
    /// the account is put back as it was last saved, and the answer is false. `refill` answers what the time that has
    /// passed makes of a stamina as it was saved: an account that differs from its save by that refill alone is not
    /// written, since opening the save at any later time refills it alike.
    [[nodiscard]] bool Save(Account& account, const std::function<StaminaClock(const StaminaClock&)>& refill = {});
    /// The player's record as the replies carry it, compressed, for an account that `Save` has just been given:
    /// written again only when the account or its table differ from what they were when it was last written, or when
    /// the account was let go since.
    [[nodiscard]] const CodecUtil::CompressedPart& PlayerAfterSave(const Account& account);
    /// Since the last save failed, until one succeeds.
    [[nodiscard]] bool Failing() const { return failing_; }
    /// What `Save` writes of an account.
    [[nodiscard]] static std::string TextOf(Account& account);
    /// Drops an account that was never saved.
    void Forget(const std::string& playerID);
    /// Lets go of what `Save` keeps of an account that is no longer in use besides its record: the text of its save
    /// (a digest of it stays) and the reply's record, which is written again when it is next asked for.
    void LetGo(const std::string& playerID);
    /// Of how many accounts that is kept now.
    [[nodiscard]] size_t Held() const { return shown_.size(); }

    struct Bounds {
        size_t accounts = kMostAccounts;
        size_t held = kHeldAccounts;
    };
    /// At most so many accounts are made, and of at most so many, the latest used, what `LetGo` lets go of is kept.
    Bounds bounds;

private:
    /// An account as it is on the disk: its text while the account is held, and once it is let go only a digest of
    /// the text, so that what a save is compared with stays small and the disk is read again only to put an account
    /// back when a save fails.
    struct Saved {
        std::string text;
        std::string digest;
        StaminaClock stamina;

        /// Whether the save holds this text; the text is kept again when it was let go.
        [[nodiscard]] bool Holds(const std::string& json);
    };
    /// The account's text at the latest save, and the player's record as it was written for the replies then.
    struct Shown {
        std::string text;
        WireString table;
        CodecUtil::CompressedPart player;
        std::list<std::string>::iterator latest;
    };
    /// The account's `Shown`, now the latest used: it is held from now on, and the least used beyond the bound are let
    /// go.
    Shown& ShownOf(const std::string& playerID);
    /// Puts the account back as it was saved, in its table still: from the save's text, or from the disk.
    void PutBack(Account& account, const Saved& saved) const;

    std::map<std::string, Account> accounts_;
    std::map<std::string, Saved> saved_;
    std::map<std::string, Shown> shown_;
    /// The ids of `shown_`, the latest used first.
    std::list<std::string> latest_;
    bool complete_ = true;
    bool failing_ = false;
};

}  // namespace Vantrel::Kestova::LocalServer
