/*
 * Fills the dialogs that interrupt the result sequence and lets that sequence go on when one is
 * closed. Each Populate writes the texts, art and sound for its direction, chosen by `up`, while
 * the base class plays the entry and exit states that the subclass names. Whichever dialog is
 * open, closing goes through HideAnimation, which both removes the screen and resumes the waiting
 * sequence.
 */
#include "ui/results/result_popups.h"

#include "client/game_client.h"
#include "client/lobby_configs.h"
#include "client/player_controller.h"
#include "client/player_rank_name.h"
#include "match/base_match_controller.h"
#include "match/match_plugs.h"
#include "platform/animation/animator.h"
#include "platform/base/strings.h"
#include "platform/scene/routine.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/sound/sound_manager.h"
#include "ui/match/hud/match_overlay_screen_controller.h"
#include "ui/match/table/card_system.h"
#include "ui/results/result_animate_in.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"

namespace Vantrel::Kestova::Match::UI {

namespace {

using SoundDesigner::SoundManager;

}  // namespace

// The key uses the lower-case name: "Stone" looks up "common.lobby.stone".
std::string LobbyLabel(const std::string& lobbyName) {
    return Localizable::LocalizeOptional("common.lobby." + Strings::ToLower(lobbyName), {}, lobbyName);
}

void ResultPopupScreen::Describe(Fields& f) {
    BaseScreen::Describe(f);
    f("Animation", Animation).Method("HideAnimation", this, &ResultPopupScreen::HideAnimation);
}

void ResultPopupScreen::OnCreate() {
    BaseScreen::OnCreate();
    // An animator that is already set wins; the one on the screen's own node is only the fallback.
    if (!Animation) Animation = GetNode()->GetComponent<Animator>();
}

void ResultPopupScreen::ShowAnimation() {
    if (Animation) Animation->Play(ShowState());
}

void ResultPopupScreen::HideAnimation() {
    // Only the first close counts. A second tap during the exit would otherwise resume the
    // sequence again, for a wait that is not this dialog's.
    if (closing_) return;
    closing_ = true;
    if (Animation) Animation->Play(HideState());
    BaseScreenManager::DestroyScreen(Ref<BaseScreen>(this), 0.5f);
    // Resumed in the same call that starts the exit animation, not when that animation ends.
    ResultScreenAnimateIn::ResultScreen_WaitForResume().Resume();
}

void RankUpScreen::Populate(const ResultScreenPlayerStruct& human, bool up) {
    SetText(Get("[Rank Title Label]"), up ? Localizable::Localize("lobbyup.rankuptitle.label", {}, "RANK UP")
                                          : Localizable::Localize("lobbyup.rankdowntitle.label", {}, "RANK DOWN"));
    SoundManager::PostEvent(up ? "ResultScreenRankUp" : "ResultScreenRankDown");
    SetActive(Get("[Glow]"), up);
    // The new rank is shown in both directions, so after a fall the dialog names the rank the
    // player dropped to.
    const int rank = static_cast<int>(human.playerNewRank);
    SetImageFromSpriteLibrary(Get("[Rank Art]"), "Rank Badge Icons",
                              PlayerRankName::GetShortRankName(rank) + "_rank_icon");
    SetText(Get("[Rank Name]"), PlayerRankName::GetFullRankName(rank));
}

void LobbyUpScreen::Populate(const ResultScreenInfoStruct& info, bool up) {
    SetText(Get("[Lobby Status Label]"), up ? Localizable::Localize("lobbyup.lobbytitle.label", {}, "LOBBY UP")
                                            : Localizable::Localize("lobbydown.lobbytitle.label", {}, "LOBBY DOWN"));
    SoundManager::PostEvent(up ? "ResultScreenRankUp" : "ResultScreenRankDown");
    Ref<LobbyDisplayConfig> old;
    // The title and sound are already done here. An unknown old lobby leaves both cards as they
    // are, an unknown new one just the second card.
    if (!LobbyDisplayConfig::TryGetConfig(info.humanPlayer.oldMaxLobbyDisplayId, old)) return;
    FillCard("[Old Card]", info.humanPlayer.oldMaxLobbyDisplayId);
    Ref<LobbyDisplayConfig> next;
    if (LobbyDisplayConfig::TryGetConfig(info.humanPlayer.newMaxLobbyDisplayId, next))
        FillCard("[New Card]", info.humanPlayer.newMaxLobbyDisplayId);
}

void LobbyUpScreen::FillCard(const std::string& card, const std::string& displayId) {
    const Ref<LobbyDisplayConfig> config = LobbyDisplayConfig::GetConfig(displayId);
    const Ref<Node> root = Get(card);
    if (!config || !root) return;
    SetText(FindChild(root, "[Lobby Name]"), LobbyLabel(config->LobbyName().empty() ? "Stone" : config->LobbyName()));
    SetImage(FindChild(root, "[Lobby Art]"), config->LobbyArt());
    SetImage(FindChild(root, "[Lobby Ribbon Backing]"), config->LobbyBanner());
    const Ref<Kestova::PlayerController> player = GameClient::CurrentPlayer();
    // Both cards count stars from the chips the player holds now, each against its own lobby's
    // config; without a player the count is taken for 0 chips.
    const int active = config->GetStarCount(player ? player->Chips() : 0);
    const int total = static_cast<int>(config->StarConfigList().size());
    // A card has one prepared group for each size from 2 to 5 stars. Only the group matching the
    // total is switched on, so a total outside that range shows none.
    for (int group = 2; group <= 5; ++group) {
        const Ref<Node> stars = Get(card + "/[Star Group " + std::to_string(group) + "]");
        SetActive(stars, total == group);
        if (total != group || !stars) continue;
        int shown = 0;
        for (size_t i = 0; i < stars->ChildCount(); ++i) {
            const Ref<Node> star = stars->Child(static_cast<int>(i));
            // Children with other names are passed over without being counted, so they don't shift
            // which stars light up.
            if (star->Name() != "Star") continue;
            // Compares first, then counts: with 3 active of 4, the stars numbered 0, 1 and 2 are
            // shown and number 3 is hidden.
            SetActive(star, shown++ < active);
        }
    }
}

void LevelUpScreen::Populate(const ResultScreenPlayerStruct& human, bool up) {
    SetText(Get("Level Up Label"), up ? Localizable::Localize("lobbyup.playerstats.label", {}, "LEVEL UP!")
                                      : Localizable::Localize("lobbydown.playerstats.label", {}, "LEVEL DOWN!"));
    SoundManager::PostEvent("ResultScreenRankUp");
    for (const char* arrow : {"arrow up", "arrow up 2"}) {
        // Half a turn makes the upward arrow point down. The angle is also written for a rise, so
        // a node turned earlier comes back upright.
        if (const Ref<Node> node = Get(arrow)) node->SetLocalEulerAngles({0, 0, up ? 0.f : 180.f});
    }
    SetActive(Get("[Glow]"), up);
    SetText(Get("[PlayerName]"), human.playerName);
    if (const Ref<Node> avatarNode = Get("[Player Frame Avatar]")) {
        if (const auto avatar = avatarNode->GetComponent<Kestova::UI::PlayerAvatarFrameViewController>()) {
            avatar->SetAvatar(human.avatar);
            avatar->SetFrame(human.equippedBorder);
        }
    }
    SetText(Get("[PlayerLevel]"), std::to_string(human.playerNewLevel));
    ShowChange("Player Level", "arrow up", human.playerOldLevel, human.playerNewLevel);
    ShowChange("Max Stamina", "arrow up 2", human.playerOldMaxStamina, human.playerNewMaxStamina);
}

// The row's name is the start of the path to its two values, while the arrow is looked up by its
// own name, outside that path.
void LevelUpScreen::ShowChange(const std::string& row, const char* arrow, int before, int after) {
    SetText(Get(row + "/[Lower Level]"), std::to_string(before));
    SetText(Get(row + "/[Higher Level]"), std::to_string(after));
    // A value that stayed as it was is shown once, with no arrow.
    SetActive(Get(row + "/[Lower Level]"), before != after);
    SetActive(Get(arrow), before != after);
}

}  // namespace Vantrel::Kestova::Match::UI
