/*
 * Turns the player's record into two cached lists, quests and achievements, with the number of
 * entries that can be claimed. On an update, a controller compares the incoming map with the
 * cached one, raises a progress signal for entries that have just qualified, stores the new map,
 * recounts and raises its list-updated event. The caches are shared by the controllers of a kind,
 * while the counts belong to one controller. Lookups read the cache, and claims go out through
 * SendClaim with the caller's two callbacks.
 */
#include "client/quest_controllers.h"

#include "client/game_client.h"
#include "core/codec/json_util.h"
#include "core/model/inbox.h"
#include "core/model/player.h"
#include "core/model/requests.h"
#include "core/model/status.h"
#include "core/net/game_socket.h"

namespace Vantrel::Kestova {
namespace {

constexpr const char* kUnableToSend = "Unable to send request";

/// The record's own map, sharing the record's life; null when the record has none.
template <class Map>
std::shared_ptr<const Map> MapOf(const std::shared_ptr<model::Player>& record, Map model::Player::*member) {
    if (!record || ((*record).*member).IsNull()) return nullptr;
    // The aliasing constructor points at the map but shares ownership of the whole record, so a
    // cached map stays valid after others let the record go, and nothing is copied.
    return std::shared_ptr<const Map>(record, &((*record).*member));
}

/// Entries are told apart by their whole text, as the server wrote them.
template <class T>
bool SameText(const T& a, const T& b) {
    // The address test spares turning a map to JSON twice when it is compared with itself.
    return &a == &b || JsonUtil::ToJson(a) == JsonUtil::ToJson(b);
}

}  // namespace

bool QuestController::IsClaimable(const model::Quest& quest) {
    return quest.questProgress == quest.questRequirement && !quest.questRewardsClaimed;
}

Ref<QuestController> QuestController::Create(const Ref<PlayerController>& playerController) {
    return CreateUnderClient<QuestController>(playerController, "Quest Controller");
}

void QuestController::Initialize(const Ref<PlayerController>& playerController) {
    PlayerListController::Initialize(playerController);
}

void QuestController::UpdateQuestList() {
    const auto updated = MapOf(Record(), &model::Player::playerQuestGroups);
    if (!updated) return;
    unclaimedTotalQuests_ = 0;
    // The comparison needs the earlier groups, so it runs before the cache is replaced. The local
    // pointer keeps them alive while listeners run. On the first record nothing is cached, so
    // nothing is announced.
    if (const auto cached = *cachedQuestGroups) RaiseProgress(*cached, *updated);
    *cachedQuestGroups = updated;
    // Count reads the cache and so must follow the assignment. The event comes last, when its
    // listeners find both the new groups and the new counts.
    Count();
    MarkRebuilt();
    QuestListUpdatedEvent.Raise();
}

/// Only a quest that both records have, whose text has changed, and that is claimable now, is announced.
void QuestController::RaiseProgress(const QuestGroups& cached, const QuestGroups& updated) const {
    if (cached.empty() || !GameClient::CurrentPlayer() || SameText(cached, updated)) return;
    for (const auto& [groupId, group] : updated) {
        const auto before = cached.ValueOr(groupId);
        // A group that is new or unchanged is passed over whole, without comparing its quests.
        if (!before || SameText(*before, *group)) continue;
        for (const auto& [questId, quest] : group->quests) {
            const auto old = before->quests.ValueOr(questId);
            if (old && IsClaimable(*quest) && !SameText(*old, *quest)) OnQuestProgressUpdate.Raise(quest);
        }
    }
}

void QuestController::Count() {
    for (const auto& [id, group] : **cachedQuestGroups) {
        int claimable = 0;
        for (const auto& [questId, quest] : group->quests) claimable += IsClaimable(*quest);
        unclaimedTotalQuests_ += claimable;
        // Stays unset until a first group has been counted, so an unset map differs from one whose
        // groups have nothing to claim.
        if (!unclaimQuests_) unclaimQuests_.emplace();
        (*unclaimQuests_)[group->questGroupID] = claimable;
    }
}

std::shared_ptr<model::QuestGroup> QuestController::GetQuestGroupById(const std::string& id) const {
    const auto groups = questGroups();
    return id.empty() || !groups ? nullptr : groups->ValueOr(id);
}

QuestController::QuestPtr QuestController::GetQuestById(const std::string& questGroudId,
                                                        const std::string& questId) const {
    // An empty quest id skips the group lookup; an empty or unknown group id gives null through
    // GetQuestGroupById.
    const auto group = questId.empty() ? nullptr : GetQuestGroupById(questGroudId);
    return group ? group->quests.ValueOr(questId) : nullptr;
}

void QuestController::ClaimSingleQuest(const std::string& groupId, const std::string& questId, ClaimSuccess onSuccess,
                                       ErrorHandler onFail) {
    if (!Initialized()) return Fail(onFail, "QuestController has not been initialized");
    if (!GameSocket::Current) return Fail(onFail, "No Game Socket");
    // A false return from SendClaim is turned into a call of the error handler here, so the caller
    // hears of a claim that did not go out.
    if (!SendClaim(std::make_shared<model::RequestClaimQuestReward>(groupId, questId), onSuccess, onFail, true))
        Fail(onFail, kUnableToSend);
}

bool AchievementController::IsClaimable(const model::Achievement& achievement) {
    // With progress 50 of 50, next tier 2 and one tier claimed, the achievement is claimable. Once
    // two tiers are claimed it is not, until the next tier moves on to 3 and its requirement is
    // met.
    return achievement.achievementProgress >= achievement.nextTierRequirement &&
           achievement.achievementTiersClaimed < achievement.nextTier;
}

Ref<AchievementController> AchievementController::Create(const Ref<PlayerController>& playerController) {
    return CreateUnderClient<AchievementController>(playerController, "Achievement Controller");
}

void AchievementController::Initialize(const Ref<PlayerController>& playerController) {
    PlayerListController::Initialize(playerController);
}

void AchievementController::UpdateAchievementsList() {
    const auto updated = MapOf(Record(), &model::Player::playerAchievements);
    if (!updated) return;
    unclaimedAchievements_ = 0;
    // As with the quests, the comparison must come before the cache is replaced.
    if (const auto cached = *cachedAchievement) RaiseProgress(*cached, *updated);
    *cachedAchievement = updated;
    for (const auto& [type, achievement] : *updated) unclaimedAchievements_ += IsClaimable(*achievement);
    MarkRebuilt();
    AchievementListUpdatedEvent.Raise();
}

/// Only an achievement whose next tier was not reached in the earlier record, and is now, is announced.
void AchievementController::RaiseProgress(const Achievements& cached, const Achievements& updated) const {
    if (cached.empty() || SameText(cached, updated)) return;
    for (const auto& [type, achievement] : updated) {
        const auto before = cached.ValueOr(type);
        // Going from 8 of 10 to 10 of 10 is announced. Going from 10 of 10 to 12 of 10 is not,
        // although the text changed, because the earlier record had already reached the tier.
        if (before && IsClaimable(*achievement) && !SameText(*before, *achievement) &&
            before->achievementProgress < before->nextTierRequirement) {
            OnAchievementProgressUpdate.Raise(achievement);
        }
    }
}

AchievementController::AchievementPtr AchievementController::GetAchievementById(const std::string& id) const {
    const auto all = achievements();
    return id.empty() || !all ? nullptr : all->ValueOr(id);
}

void AchievementController::ClaimSingleQuest(const std::string& achievementType, ClaimSuccess onSuccess,
                                             ErrorHandler onFail) {
    if (!Initialized()) return Fail(onFail, "AchievementController has not been initialized");
    const auto request = model::RequestClaimAchievementReward::Create(achievementType);
    // A name that gives no request is refused before anything is sent, with the name of the status
    // as the error text.
    if (!request) return Fail(onFail, std::string(NameOf(model::CommonResponseStatus::ERR_INVALID_PARAMS)));
    if (!SendClaim(request, onSuccess, onFail, true)) Fail(onFail, kUnableToSend);
}

}  // namespace Vantrel::Kestova
