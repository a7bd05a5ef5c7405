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
    const SeatPtr& seat = badge->Player();
    SetText(Item("[Player Name]"), GetText(badge->Item("[Player Name]")));
    SetText(Item("[Player Rank]"), GetText(badge->Item("[Player Rank]")));
    if (const auto avatar = Item<Kestova::UI::PlayerAvatarFrameViewController>("[Player Frame Avatar]");
        avatar && seat) {
        avatar->SetFrame(badge->isMasked() ? "mask_cover" : seat->matchPlayerEquippedBorder);
        avatar->SetAvatar(badge->isMasked() ? "" : seat->Avatar);
    }
}

}  // namespace Vantrel::Kestova::Match::UI
