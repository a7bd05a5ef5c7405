// Requests that claim something: mails, quests, achievements, login rewards and codes.
#include <algorithm>

#include "localserver/requests/router.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using namespace model;

// The id "ALL" claims each mail still unclaimed, and with none left it succeeds with nothing
// granted. Any other id must name one unclaimed mail: an unknown id and an already claimed mail
// are refused with the same error.
void ClaimMail(Ledger& ledger, const RequestClaimMail& request, ResponseClaimMail& reply) {
    const bool all = request.requestMailID == "ALL";
    const auto single = ledger.player.playerMails.ValueOr(request.requestMailID);
    Require(all || (single && !single->mailRewardsClaimed), Rummy::ERR_MAIL_NOT_FOUND);

    reply.responseClaimedRewards = kPresent;
    for (const auto& [id, mail] : ledger.player.playerMails) {
        // The order of the two tests matters. A mail that was not asked for is skipped before the
        // exchange can mark it, while a chosen one is marked and tested in one step, so a mail
        // claimed earlier grants nothing again.
        if ((!all && mail != single) || std::exchange(mail->mailRewardsClaimed, true)) continue;
        for (const auto& reward : ledger.Grant(mail->mailRewards, Source::MAIL, id))
            reply.responseClaimedRewards.push_back(reward);
    }
}

void ClaimQuest(Ledger& ledger, const RequestClaimQuestReward& request, ResponseClaimQuestReward& reply) {
    const auto group = ledger.player.playerQuestGroups.ValueOr(request.requestQuestGroupID);
    // An unknown group leaves the quest null as well, so a wrong group id and a wrong quest id end
    // in the same refusal below.
    const auto quest = group ? group->quests.ValueOr(request.requestQuestID) : nullptr;
    Require(quest != nullptr, Rummy::ERR_QUEST_NOT_FOUND);
    Require(quest->questProgress >= quest->questRequirement, Rummy::ERR_QUEST_NOT_COMPLETED);
    Require(!quest->questRewardsClaimed, Rummy::ERR_QUEST_REWARD_ALREADY_CLAIMED);

    // Set before the group is scanned, because the scan includes this quest. With three quests and
    // two claimed, claiming the third completes the group at once.
    quest->questRewardsClaimed = true;
    group->questGroupCompleted =
        std::ranges::all_of(group->quests, [](const auto& entry) { return entry.second->questRewardsClaimed; });
    reply.responseClaimedRewards = ledger.Grant(quest->questRewards, Source::QUEST, quest->questID);
    // A claim counts as progress for quests of the type COMPLETE_QUEST. Claiming one of that type
    // does not, or such quests would feed each other.
    if (quest->questType != NameOf(QuestType::COMPLETE_QUEST)) ledger.Advance(QuestType::COMPLETE_QUEST);
}

void ClaimAchievement(Ledger& ledger, const RequestClaimAchievementReward& request,
                      ResponseClaimAchievementReward& reply) {
    const auto achievement = ledger.player.playerAchievements.ValueOr(NameOf(request.requestAchievementType));
    Require(achievement != nullptr, Rummy::ERR_ACHIEVEMENT_NOT_FOUND);
    // With nextTier 3 and two tiers claimed the claim goes on; with three claimed it is refused,
    // however high the progress is.
    Require(achievement->achievementTiersClaimed < achievement->nextTier, Rummy::ERR_ACHIEVEMENT_MAXED);
    Require(achievement->achievementProgress >= achievement->nextTierRequirement, Rummy::ERR_ACHIEVEMENT_NOT_COMPLETED);

    ++achievement->achievementTiersClaimed;
    reply.responseClaimedRewards =
        ledger.Grant(achievement->nextTierRewards, Source::ACHIEVEMENT, achievement->achievementType);
}

void ClaimLoginReward(Ledger& ledger, const RequestClaimLoginReward& request, ResponseClaimLoginReward& reply) {
    const auto card = ledger.config.configLoginReward->GetLoginRewardGroupProperties(request.requestLoginRewardGroupID);
    Require(card != nullptr, Common::ERR_INVALID_PARAMS);
    LoginRewardGroup& claims = *ledger.player.playerLoginRewards.at(card->loginRewardGroupID);
    const int today = card->GetCurrentRecurrence(ledger.now);
    // The reward depends on how many claims came before, not on the date alone: after four claims
    // this asks for the fifth reward. It must therefore be worked out before today is added to the
    // list.
    const CurrencyList rewards =
        card->GetRewards(today, static_cast<int>(claims.loginRewardRecurrenceClaimed.size()) + 1);
    // An empty list means that the card has nothing for this claim, and a recurrence already in
    // the list cannot be claimed twice. Both refuse before anything is recorded.
    Require(!rewards.empty() && !claims.IsRecurrenceClaimed(today), Rummy::ERR_NOT_QUALIFIED);

    claims.loginRewardRecurrenceClaimed.push_back(today);
    reply.responseClaimedRewards = ledger.Grant(rewards, Source::LOGIN_REWARD, card->loginRewardGroupID);
}

/// The friend whose promotion code this is, or null.
Account* OwnerOfPromoCode(World& world, const std::string& code) {
    // Goes through the accounts one by one and returns a pointer to the stored account itself, so
    // that the caller can change it.
    for (auto& [id, account] : world.accounts.All()) {
        if (account.player->playerPromoCode == code) return &account;
    }
    return nullptr;
}

bool IsPromoCode(const std::string& code) { return code.starts_with(PromoCodeOf("")); }

/// A house code, or a friend's promotion code, which also counts a referral for that friend.
void Redeem(Ledger& ledger, const RequestRedemption& request, ResponseRedemption& reply) {
    // Codes are compared in trimmed upper case, so " abc1 " redeems "ABC1". The codes in the rules
    // must be in upper case to be found.
    const std::string code = Strings::ToUpper(Strings::Trim(request.requestRedemptionCode));
    const auto redeemed = [&ledger](const std::string& name) {
        return std::ranges::count(ledger.account.redeemedCodes, name) > 0;
    };
    if (const auto* known = ledger.world.content.rules.redemptionCodes.Find(code)) {
        // The opening moment belongs to the period and the closing moment does not. A bound that
        // is missing does not restrict.
        Require(!known->opens || ledger.now >= *known->opens, Rummy::ERR_REDEMPTION_CODE_NOT_OPEN);
        Require(!known->closes || ledger.now < *known->closes, Rummy::ERR_REDEMPTION_CODE_EXPIRED);
        Require(!redeemed(code), Rummy::ERR_REDEMPTION_PLAYER_CLAIMED);
        const auto& accounts = ledger.world.accounts.All();
        // Counts the accounts that hold the code, by a scan instead of a stored counter. With 100
        // uses the hundredth account still passes, as 99 are counted, and the next is refused; 0
        // uses means no limit.
        const auto used = std::ranges::count_if(
            accounts, [&code](const auto& entry) { return std::ranges::count(entry.second.redeemedCodes, code) > 0; });
        Require(known->uses == 0 || used < known->uses, Rummy::ERR_REDEMPTION_CODE_USED);
        ledger.account.redeemedCodes.push_back(code);
        reply.responseObtainedCurrencies = ledger.Grant(known->rewards, Source::REDEMPTION);
        return;
    }
    // Tested before the lookup, which would otherwise find the player's own account and count a
    // referral for themselves.
    Require(ledger.player.playerPromoCode != code, Rummy::ERR_CANNOT_CLAIM_OWN_CODE);
    Account* friendAccount = IsPromoCode(code) ? OwnerOfPromoCode(ledger.world, code) : nullptr;
    Require(friendAccount != nullptr, Rummy::ERR_REDEMPTION_CODE_INVALID);
    // One promotion code per account, whoever the friend is: an earlier one in the list blocks the
    // next. House codes share the list but do not block unless they start like a promotion code.
    Require(std::ranges::none_of(ledger.account.redeemedCodes, IsPromoCode), Rummy::ERR_REDEMPTION_PLAYER_CLAIMED);

    ledger.account.redeemedCodes.push_back(code);
    reply.responseObtainedCurrencies = ledger.Grant(ledger.world.content.rules.referralRewards, Source::REDEMPTION);
    // The server commits the requesting player's ledger alone, so the friend's needs its own
    // commit here. If that fails it is logged, and the player still keeps the reward.
    Ledger owner(ledger.world, *friendAccount);
    ++owner.player.playerPromoCodeReferrals;
    if (!owner.Commit()) Log::Warning("Local server: a referral could not be saved");
}

}  // namespace

// The router finds a handler by the request type in its signature, so a second handler for the
// same type would replace the first.
void AddRewardRequests(Router& router) {
    router.Add(ClaimMail);
    router.Add(ClaimQuest);
    router.Add(ClaimAchievement);
    router.Add(ClaimLoginReward);
    router.Add(Redeem);
}

}  // namespace Vantrel::Kestova::LocalServer
