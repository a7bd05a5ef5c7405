/*
 * Shows a reward in three ways: as pictures flying to the header, as a picture inside a node, or
 * as an amount text. Both picture functions ask CurrencyTypeToCurrencySprite for library and name,
 * and both treat a sparkle apart because its library holds templates, not sprites. No state is
 * kept here between calls.
 */
#include "ui/rewards/reward_flight.h"

#include <algorithm>

#include "platform/widgets/image.h"
#include "ui/framework/effects/flying_reward_magnet.h"
#include "ui/framework/screens/node_extensions.h"
#include "ui/home/main_screen_header.h"
#include "ui/shop/currency_sprite.h"

namespace Vantrel::Kestova::UI {

void FlyFirstReward(const Ref<FlyingRewardMagnet>& magnet, const model::CurrencyList& rewards, const Ref<Node>& from) {
    constexpr int64_t kMostParticles = 10;
    constexpr float kFlightSeconds = 0.25f;
    // The first entry may itself be null, so it is tested as well as the list; later entries are
    // not looked at.
    if (!magnet || rewards.empty() || !rewards.front() || !from) return;
    const Ref<MainScreenHeaderController>& header = MainScreenHeaderController::Current;
    if (!header) return;
    const model::GameCurrency& reward = *rewards.front();
    const Ref<Node> destination = header->ResourceDisplayLabelByCurrencyType(reward.currencyType);
    // The header may have no counter for this currency, and then nothing flies.
    if (!destination) return;
    magnet->SetDestinationObject(destination);
    using Sprites = CurrencyTypeToCurrencySprite;
    // A sparkle is an effect of the template library, with no picture for a particle: the gift's picture flies.
    if (reward.currencyType == model::GameCurrency::CurrencyType::SPARKLE) {
        magnet->SetParticleImage(std::string(Sprites::LibraryName), "");
    } else {
        magnet->SetParticleImage(Sprites::GetLibraryName(reward.currencyType),
                                 Sprites::GetSpriteName(reward.currencyType, reward.currencyTypeDetail).value_or(""));
    }
    // An amount of 3 sends 3 pictures and 2500 sends 10. The minimum is taken in 64 bits before
    // the cast, so a huge amount cannot overflow the int.
    magnet->SpawnEffectFlyToSelf(from->Position(), static_cast<int>(std::min(reward.currencyAmount, kMostParticles)),
                                 kFlightSeconds);
}

void ShowRewardPicture(const Ref<Node>& node, const model::GameCurrency& reward) {
    using Sprites = CurrencyTypeToCurrencySprite;
    // Callers may pass the result of Item() unchecked; a missing node is skipped.
    if (!node) return;
    const std::string library = Sprites::GetLibraryName(reward.currencyType);
    const std::string name = Sprites::GetSpriteName(reward.currencyType, reward.currencyTypeDetail).value_or("");
    const bool sparkle = reward.currencyType == model::GameCurrency::CurrencyType::SPARKLE;
    // Switched both ways, so that a node that showed a sparkle gets its image back when it is
    // reused for another reward.
    if (const Ref<Image> image = node->GetComponent<Image>()) image->SetEnabled(!sparkle);
    // One sparkle at a time, however often it is drawn.
    Vantrel::Clear(node);
    if (sparkle) {
        SetTemplateFromTemplateLibrary(node, library, name, true);
    } else {
        SetImageFromSpriteLibrary(node, library, name);
    }
}

std::string RewardAmountText(const model::GameCurrency& reward) {
    // 50 of STAMINA_PERCENT gives "50%", while 2500 chips give "2500", neither grouped nor
    // shortened.
    const bool share = reward.currencyType == model::GameCurrency::CurrencyType::STAMINA_PERCENT;
    return std::to_string(reward.currencyAmount) + (share ? "%" : "");
}

}  // namespace Vantrel::Kestova::UI
