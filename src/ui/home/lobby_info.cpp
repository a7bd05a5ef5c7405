/*
 * Fills a lobby card from three sources: the lobby found by type and id, its display
 * configuration, and the current player's chips. Each setter and `OnStart` lead to
 * `RefreshLobbyInfo`, which checks that all it needs is there and then redraws the whole card,
 * boss notice and stars included. The children are looked up by name at each redraw and skipped
 * when absent, so one routine serves templates with different parts.
 */
#include "ui/home/lobby_info.h"

#include "client/game_client.h"
#include "client/lobby_configs.h"
#include "client/player_controller.h"
#include "core/model/game_config.h"
#include "events/boss_assets.h"
#include "events/boss_battle_controller.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/base/time.h"
#include "platform/widgets/selectable.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/rovavivu.h"

namespace Vantrel::Kestova::UI {

void LobbyInfoViewController::Describe(Fields& f) {
    ViewController::Describe(f);
    f("SkipRestrictionChecking", SkipRestrictionChecking);
}

void LobbyInfoViewController::SetLobbyId(int id) {
    // The field is replaced before the refresh runs, as the refresh reads it. Changing several
    // properties of a started card redraws it once for each that differs.
    if (std::exchange(lobbyId_, id) != id) RefreshLobbyInfo();
}
void LobbyInfoViewController::SetLobbyType(const std::string& type) {
    if (std::exchange(lobbyType_, type) != type) RefreshLobbyInfo();
}
void LobbyInfoViewController::SetIsWeekdayEventAttempt(bool attempt) {
    if (std::exchange(isWeekdayEventAttempt_, attempt) != attempt) RefreshLobbyInfo();
}
void LobbyInfoViewController::SetIsBawangEventAttempt(bool attempt) {
    if (std::exchange(isBawangEventAttempt_, attempt) != attempt) RefreshLobbyInfo();
}

void LobbyInfoViewController::OnStart() {
    ViewController::OnStart();
    RefreshLobbyInfo();
}

// A card's children are all optional: a template shows what it has.
void LobbyInfoViewController::TextIf(std::string_view child, std::string text) const {
    if (const Ref<Node> node = Item(child)) SetText(node, std::move(text));
}
void LobbyInfoViewController::ActiveIf(std::string_view child, bool active) const {
    if (const Ref<Node> node = Item(child)) node->SetActive(active);
}
void LobbyInfoViewController::ImageIf(std::string_view child, const Ref<Sprite>& sprite) const {
    if (const Ref<Node> node = Item(child)) SetImage(node, sprite);
}

void LobbyInfoViewController::RefreshLobbyInfo() {
    // Before the start, setters therefore only store their values, and `OnStart` draws them
    // together.
    if (!Started() || !GameClient::Current || !GameClient::Current->GameConfig || lobbyType_.empty()) return;
    const auto lobby = GameClient::FindCurrentLobby(lobbyType_, lobbyId_);
    Ref<LobbyDisplayConfig> display;
    // Both lookups come before the first change to a child, so the card is not left half redrawn
    // when one fails.
    if (!lobby || !LobbyDisplayConfig::TryGetConfig(lobby->lobbyDisplayID, display)) return;
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    const int64_t chips = player ? player->Chips() : 0;
    const int64_t minimum = lobby->lobbyChipRequirements ? lobby->lobbyChipRequirements->min : 0;
    // -1 stands for no maximum; the tests below treat a negative value as unlimited, while a
    // maximum of 0 would be a real limit.
    const int64_t maximum = lobby->lobbyChipRequirements ? lobby->lobbyChipRequirements->max : -1;

    ShowBossNotice();
    ImageIf("[Backing]", display->LobbyBacking());
    ImageIf("[Lobby Portrait]", display->LobbyArt());
    ImageIf("[Lobby Banner]", display->LobbyBanner());
    ActiveIf("[Token Cost]", isBawangEventAttempt_);

    // Exactly the minimum lights no star: with a minimum of 1000, the star count is asked for from
    // 1001 chips on.
    const int lit = chips > minimum ? display->GetStarCount(chips) : 0;
    const int total = static_cast<int>(display->StarConfigList().size());
    for (int stars = 2; stars <= 5; ++stars) SetStarCount(stars, lit, total);

    // The node itself is renamed after the lobby, so a lookup by the template's node name no
    // longer finds it after a refresh.
    GetNode()->SetName(display->LobbyName());
    TextIf("[Lobby Name]",
           Localizable::Localize("common.lobby." + Strings::ToLower(display->LobbyName()), {}, "Stone"));
    TextIf("[Stamina Cost]", std::to_string(lobby->lobbyStaminaCost));
    TextIf("[Energy Label]", std::to_string(lobby->lobbyStaminaCost));
    ActiveIf("[Energy Cost]", !isWeekdayEventAttempt_);
    TextIf(
        "[Winning Multiplier Label]",
        Vantrel::Format(Localizable::Localize("lobby.content.winning", {}, "Winnings") + " x{0}", lobby->lobbyBaseBet));

    const std::string low = Rovavivu::ShortenLargeNumber(minimum);
    std::string restriction;
    // A player above the maximum gets the plain range too; only the disabled state below tells the
    // two apart.
    if (chips < minimum) {
        restriction = low + " " + Localizable::Localize("lobby.required.label");
    } else if (maximum < 0) {
        restriction = "> " + low;
    } else {
        restriction = low + "-" + Rovavivu::ShortenLargeNumber(maximum);
    }
    TextIf("[Restriction Label]", restriction);

    // `SkipRestrictionChecking` lifts the lock but not the text above, which still names the
    // requirement to a player who is short.
    const bool disabled = !SkipRestrictionChecking && (chips < minimum || (maximum >= 0 && chips > maximum));
    ActiveIf("[Disabled]", disabled);
    // A card that only shows a lobby, on the boost picker or the queue, has no button.
    if (const auto button = GetNode()->GetComponent<Selectable>()) button->SetInteractable(!disabled);
}

void LobbyInfoViewController::ShowBossNotice() const {
    const auto& boss = GameClient::Current ? GameClient::Current->BossBattle : nullptr;
    // The null test comes first, as the calls after it need the boss. The gauge counts as full
    // from 100 upward, and a weekday attempt hides the notice whatever the gauge.
    const bool shown = boss && boss->BossSpawnGauge() >= kBossGaugeFull && boss->IsOpen() && !isWeekdayEventAttempt_;
    ActiveIf("[Boss Notification]", shown);
    if (!shown) return;
    const Ref<BossAssetConfig> look = boss->BossAssetConfig();
    if (!look) return;
    for (const auto& [child, sprite] :
         {std::pair{"[Avatar]", look->IconBossAvatar()}, {"[Frame]", look->IconBossFrame()}}) {
        // An empty sprite name skips the load and keeps the picture the node has.
        if (const Ref<Node> node = Item(child); node && !sprite.empty()) {
            SetImageFromSpriteLibrary(node, "Boss Icon", sprite);
        }
    }
    TextIf("[Notification Label]",
           Localizable::Localize("chipboost.bossnotif.label",
                                 {{"boss_name", Localizable::Localize(look->BossNameKey(), {}, "Boss")}}));
}

void LobbyInfoViewController::SetStarCount(int maxStars, int activeStars, int totalStars) {
    const Ref<Node> group = Item("[Star Group " + std::to_string(maxStars) + "]");
    // Switched off as well as on, so a card that moves from a lobby of 3 stars to one of 5 does
    // not keep both groups.
    if (group) group->SetActive(totalStars == maxStars);
    if (totalStars != maxStars || !group) return;
    int k = 0;
    for (const Ref<Node>& child : group->Children()) {
        // `k` counts stars and not children, so a decoration between them does not use up a lit
        // place: 2 active light the first two stars wherever they sit in the group.
        if (child->Name() != "Star") continue;
        child->SetActive(k < activeStars);
        ++k;
    }
}

}  // namespace Vantrel::Kestova::UI
