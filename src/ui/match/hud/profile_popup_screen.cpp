#include "ui/match/hud/profile_popup_screen.h"

#include "core/model/player.h"
#include "platform/base/time.h"
#include "platform/widgets/text.h"
#include "ui/match/hud/match_overlay_screen_controller.h"
#include "ui/match/hud/player_badge_view_controller.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"

namespace Vantrel::Kestova::Match::UI {

namespace {

std::string GetText(const Ref<Node>& node) {
    const Ref<Text> text = node ? node->GetComponent<Text>() : nullptr;
    return text ? text->GetText() : "";
}

}  // namespace

void PlayerProfilePopUpScreenController::Redraw() {
    const Ref<Node> container = Item(UIToolKit::kScreenContainer);
    if (!RequireNode(container, "PlayerProfilePopUp")) return;
    container->SetLocalScale(0.5f);
    if (!closeBound_) {
        AddEventTrigger(container, PointerEventType::PointerClick, this, [this] { Close(); });
        closeBound_ = true;
    }
    const auto& overlay = MatchOverlayScreenController::Current;
    if (!overlay || option_.seatId < 0 || option_.seatId >= static_cast<int>(overlay->badges.size())) return;
    container->SetPosition(overlay->GetBadgePosition(option_.seatId));
    // The card shows whom the badge shows.
    const auto& badge = overlay->badges[option_.seatId];
    SetText(Item("[Player Name]"), GetText(badge->Item("[Player Name]")));
    SetText(Item("[Player Rank]"), GetText(badge->Item("[Player Rank]")));
    // The portrait and frame of the badge as it shows them: the seat's own frames, a boss's, or the mask.
    using Kestova::UI::PlayerAvatarFrameViewController;
    const Ref<Node> shownNode = badge->Item("[Player Frame Avatar]");
    const Ref<PlayerAvatarFrameViewController> shown =
        shownNode ? shownNode->GetComponent<PlayerAvatarFrameViewController>() : nullptr;
    if (const auto avatar = Item<PlayerAvatarFrameViewController>("[Player Frame Avatar]"); avatar && shown) {
        // Opened again for another seat, the card still shows the last one's frame: the default frame first, so that
        // the new seat's frames are never looked up for it.
        avatar->SetFrame("default");
        if (shown->CustomDictionary()) avatar->SetCustomDictionary(*shown->CustomDictionary());
        avatar->SetFrameLevel(shown->FrameLevel());
        avatar->SetFrame(shown->Frame());
        avatar->SetAvatar(shown->Avatar());
    }
}

}  // namespace Vantrel::Kestova::Match::UI
