/*
 * Builds the entry lists of two popups from the client's game configuration and boss challenge.
 * Each redraw empties "[Content]" first and then makes an entry from a template for each avatar or
 * emote, so the new list replaces the old one. Both screens share the helpers below for the
 * milestones' avatars, while the final reward's screen first looks at the type of that reward to
 * choose its source. Without a client, a boss challenge or an avatar configuration the list stays
 * empty. The marks on owned items are read from the current player during the filling and stay as
 * they are until the next one.
 */
#include "ui/events/boss_reward_popups.h"

#include <algorithm>

#include "client/game_client.h"
#include "client/player_controller.h"
#include "core/model/game_config.h"
#include "events/boss_challenge_controller.h"
#include "platform/base/log.h"
#include "ui/match/hud/emoticons.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"

namespace Vantrel::Kestova::UI {
namespace {

using Type = model::GameCurrency::CurrencyType;

bool Holds(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Null when the client, its configuration or the avatar table is missing. The pointer is borrowed
// from the configuration, so callers use it within one filling and do not store it.
const model::ConfigAvatar* Avatars() {
    const Ref<GameClient> client = GameClient::Current;
    return client && client->GameConfig ? client->GameConfig->configAvatar.get() : nullptr;
}

/// Empties the list, so that a second filling does not add every entry again.
void ClearContent(const UIToolKit::ViewController& view) {
    const Ref<Node> content = view.Item("[Content]");
    if (!content) return;
    // Counts down because detaching a child moves the ones after it to a lower index.
    for (int index = content->ChildCount() - 1; index >= 0; --index) {
        const Ref<Node> child = content->Child(index);
        child->SetParent(nullptr);
        child->Destroy();
    }
}

void AddAvatar(const UIToolKit::ViewController& view, const std::string& avatar) {
    const Ref<Node> node = view.CreateFromTemplate("[Avatar Item]", "[Content]");
    if (!node) return;
    const auto entry = node->GetOrAddComponent<AvatarPopUpEntryViewController>();
    const Ref<PlayerController> me = GameClient::CurrentPlayer();
    // Without a current player the avatar counts as not owned.
    entry->Claimed(me && Holds(me->UnlockedAvatars(), avatar));
    entry->SetAvatar(avatar);
}

/// The avatars of every random avatar group of the milestones, each group once, in the table's order.
void FillRandomAvatars(const UIToolKit::ViewController& view) {
    const Ref<GameClient> client = GameClient::Current;
    const auto* avatars = Avatars();
    if (!client || !client->BossChallenge || !avatars) return;
    for (const std::string& group : client->BossChallenge->GetRandomAvatarTypes()) {
        // An empty group name ends the filling and keeps the avatars added so far, while a name
        // that the table does not know is passed over below.
        if (group.empty()) {
            Log::Warning("Currency Details is null");
            return;
        }
        const auto* names = avatars->configAvatarGroups.Find(group);
        if (!names) continue;
        for (const std::string& name : *names) AddAvatar(view, name);
    }
}

}  // namespace

// The flag is stored as well as shown, because `OnStart` applies it again for an entry that was
// marked before it started.
void AvatarPopUpEntryViewController::Claimed(bool claimed) {
    _claimed = claimed;
    SetActive(Item("[Claimed]"), _claimed);
}

void AvatarPopUpEntryViewController::OnStart() {
    UIViewController::OnStart();
    SetActive(Item("[Claimed]"), _claimed);
}

void AvatarPopUpEntryViewController::SetAvatar(const std::string& avatar) {
    if (const auto widget = Item<PlayerAvatarFrameViewController>("[Player Frame Avatar]")) widget->SetAvatar(avatar);
}

void BossChallengeAvatarPopupScreenController::Bind() {
    BindClick("[Return Btn]", [this] { Close(); });
}

void BossChallengeAvatarPopupScreenController::populate() {
    ClearContent(*this);
    FillRandomAvatars(*this);
}

void AvatarPopUpScreenController::Bind() {
    BindClick("[Return Btn]", [this] { Close(); });
}

// The only method here that empties the list, so the two Populate methods rely on it having run
// first. Without a final reward it goes on to `PopulateRandomRewards`, which then adds nothing.
void AvatarPopUpScreenController::CheckFinalReward() {
    ClearContent(*this);
    const Ref<GameClient> client = GameClient::Current;
    const auto final = client && client->BossChallenge ? client->BossChallenge->GetBossFinalRewardDetails() : nullptr;
    if (final && final->currencyType == Type::RANDOM_AVATAR) return PopulateRandomAvatar();
    PopulateRandomRewards();
}

void AvatarPopUpScreenController::PopulateRandomAvatar() { FillRandomAvatars(*this); }

void AvatarPopUpScreenController::PopulateRandomRewards() {
    const Ref<GameClient> client = GameClient::Current;
    const auto* avatars = Avatars();
    const auto final = client && client->BossChallenge ? client->BossChallenge->GetBossFinalRewardDetails() : nullptr;
    if (!final || !avatars) return;
    // For a random reward `currencyTypeDetail` is the key of the group that lists its possible
    // contents.
    const auto group = avatars->GetRandomRewardProperties(final->currencyTypeDetail);
    if (!group) return;
    const Ref<PlayerController> me = GameClient::CurrentPlayer();
    for (const auto& random : group->randomRewards) {
        // An entry without a reward or a type is skipped before either is dereferenced. Types
        // other than AVATAR and EMOTE add nothing to the list.
        if (!random || !random->reward || !random->reward->currencyType) continue;
        const model::GameCurrency& reward = *random->reward;
        if (*reward.currencyType == Type::AVATAR) {
            AddAvatar(*this, reward.currencyTypeDetail);
        } else if (*reward.currencyType == Type::EMOTE) {
            const Ref<Node> node = CreateFromTemplate("[Emoticon Item]", "[Content]");
            if (!node) continue;
            const auto entry = node->GetOrAddComponent<EmoticonEntryViewController>();
            entry->SetClaimed(me && Holds(me->UnlockedEmotes(), reward.currencyTypeDetail));
            entry->SetEmoticon(reward.currencyTypeDetail);
        }
    }
}

}  // namespace Vantrel::Kestova::UI
