/*
 * Each update reads the boss's remaining health from the human player's record and its full health
 * from the boss configuration, and redraws the bar and label only when either number has changed.
 */
#include "ui/match/hud/boss_health_gauge.h"

#include "client/game_client.h"
#include "core/model/game_config.h"
#include "match/base_match_controller.h"
#include "platform/base/format.h"
#include "platform/widgets/image.h"
#include "ui/framework/screens/node_extensions.h"

namespace Vantrel::Kestova::Match::UI {

void BossHealthGauge::OnUpdate() {
    const Ref<AbBaseMatchController>& match = AbBaseMatchController::Current;
    const auto& human = match ? match->HumanPlayer : nullptr;
    if (!human) return;
    // The server tells the human's seat what the boss has left, and at which level.
    const int64_t health = std::max<int64_t>(human->matchPlayerBossHp, 0);
    const auto& config = GameClient::Current ? GameClient::Current->GameConfig : nullptr;
    const auto level = config && config->configBoss
                           ? config->configBoss->GetBossProperties(static_cast<int>(human->matchplayerBossLevel))
                           : nullptr;
    // Without a configured level the current health doubles as the maximum, so the bar is full for
    // any health above zero.
    const int64_t maxHealth = level ? level->bossHP : health;
    // Both cached values start at -1 and health is at least 0 here, so the first reading always
    // draws.
    if (health == health_ && maxHealth == maxHealth_) return;
    health_ = health;
    maxHealth_ = maxHealth;
    const Ref<Node> bar = FindChild(GetNode(), "[HP Bar]");
    if (const Ref<Image> fill = bar ? bar->GetComponent<Image>() : nullptr) {
        // A zero maximum gives an empty bar instead of a division by zero; 2500 of 10000 fills
        // 0.25.
        fill->SetFillAmount(
            maxHealth > 0
                ? std::clamp(static_cast<float>(static_cast<double>(health) / static_cast<double>(maxHealth)), 0.f, 1.f)
                : 0.f);
    }
    SetText(FindChild(GetNode(), "[HP Label]"), FormatNumber(health, "N0"));
}

}  // namespace Vantrel::Kestova::Match::UI
