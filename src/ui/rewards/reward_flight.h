// A claimed reward flies from where it was claimed to the header's counter of its currency.
#pragma once

#include "core/model/game_currency.h"
#include "platform/scene/node.h"

namespace Vantrel {
class FlyingRewardMagnet;
}

namespace Vantrel::Kestova::UI {

/// The first reward of a list flies, as many pictures as its amount up to 10, in a quarter of a second. Nothing flies
/// without a reward, a magnet, or an open header to land on.
void FlyFirstReward(const Ref<FlyingRewardMagnet>& magnet, const model::CurrencyList& rewards, const Ref<Node>& from);

/// The reward's picture in `node`: a sparkle's template in place of its image, anything else its sprite.
void ShowRewardPicture(const Ref<Node>& node, const model::GameCurrency& reward);

/// The amount as a plain integer, with "%" for a share of the energy.
[[nodiscard]] std::string RewardAmountText(const model::GameCurrency& reward);

}  // namespace Vantrel::Kestova::UI
