/*
 * Keeps the top bar in step with the current player and the connection. SlowUpdate copies the
 * balances, refill state, mail count and portrait from the player, while a repeating call reads
 * the socket's ping on its own period. Taps leave through the option record. The labels found in
 * Bind are kept for the later updates, and Initialize finds the three balance labels earlier so
 * that they hold real values before the screen starts.
 */
#include "ui/home/main_screen_header.h"

#include "client/game_client.h"
#include "client/mail_controller.h"
#include "client/player_controller.h"
#include "client/player_rank_name.h"
#include "client/quest_controllers.h"
#include "client/shop_controller.h"
#include "core/model/game_config.h"
#include "core/net/game_socket.h"
#include "events/boss_battle_controller.h"
#include "events/event_mode_controller.h"
#include "events/weekday_champion_controller.h"
#include "platform/scene/input.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/home/animator_flags.h"
#include "ui/home/countdown_label.h"
#include "ui/home/notify_counter.h"
#include "ui/home/resource_label.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"

namespace Vantrel::Kestova::UI {

void MainScreenHeaderController::Initialize(const Option& option) {
    Screen::Initialize(option);
    // A header opened again, on the way back from a match, starts at the balances the player has, rather than
    // counting up to them from nothing.
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    // Once the screen has started, balances move only through SlowUpdate, which respects
    // autoUpdate; going on here would push new values past a bar that is being held back.
    if (Started() || !player) return;
    chipLabel_ = Item<PlayerResourceLabelViewController>("[Chip Balance]");
    gemLabel_ = Item<PlayerResourceLabelViewController>("[Gem Balance]");
    energyLabel_ = Item<PlayerResourceLabelViewController>("[Energy Balance]");
    FollowBalances(*player);
}

void MainScreenHeaderController::FollowBalances(const PlayerController& player) {
    if (chipLabel_) chipLabel_->Resource = player.Chips();
    if (gemLabel_) gemLabel_->Resource = player.Gems();
    if (energyLabel_) {
        energyLabel_->Resource = player.CurrentStamina();
        energyLabel_->Capacity = player.MaxStamina();
    }
}

void MainScreenHeaderController::Bind() {
    chipLabel_ = Item<PlayerResourceLabelViewController>("[Chip Balance]");
    gemLabel_ = Item<PlayerResourceLabelViewController>("[Gem Balance]");
    energyLabel_ = Item<PlayerResourceLabelViewController>("[Energy Balance]");
    // The refill label, its group and the bonus mark are looked up beneath the energy label, not
    // from the screen, so they are found only when that label exists.
    if (energyLabel_) {
        energyRegenLabel_ = energyLabel_->Item<CountdownLabel>("[Energy Regen Label]");
        energyRegenGroup_ = energyLabel_->Item("[Energy Regen Group]");
        energyBonus_ = energyLabel_->Item("[Energy Bonus]");
    }
    mailCounter_ = Item<NotifyCounterViewController>("[Mail Btn]");
    BindClick("[Mail Btn]", [this] { option_.onMailboxBtnClicked(); });
    BindClick("[News Btn]", [this] { option_.onNewsBtnClicked(); });
    BindClick("[Settings Btn]", [this] { option_.onSettingBtnClicked(); });
    BindClick("[Player Avatar]", [this] { option_.onPlayerProfileBtnClicked(); });
    BindClick("[Chip Balance]", [this] { option_.onAddChipsBtnClicked(); });
    BindClick("[Gem Balance]", [this] { option_.onAddGemsBtnClicked(); });
    BindClick("[Energy Balance]", [this] { option_.onAddStaminaBtnClicked(); });
    CallEvery(0, kPingPeriod, [this] { UpdatePing(); });
    CheckForImmortalPrompt();
}

// Shows the prompt only for the top rank with matches still owed. With 20 required and 14 played,
// remaining is 6 and the prompt appears; at 20 played it is 0 and the prompt is hidden. Without a
// rank configuration required is 0, so nothing can be owed.
void MainScreenHeaderController::CheckForImmortalPrompt() {
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    if (!player || !player->Model() || !GameClient::Current->GameConfig) return;
    const auto& ranks = GameClient::Current->GameConfig->configRank;
    const int64_t required = ranks ? ranks->configImmortalWeeklyMatches : 0;
    const int64_t remaining = required - player->Model()->playerImmortalWeeklyMatches;
    const bool applies =
        PlayerRankName::GetShortRankName(static_cast<int>(player->Rank())) == kTopRank && remaining > 0;
    SetActive(Item("[Immortal Match Prompt]"), applies);
    if (!applies) return;
    SetText(Item("[Immortal Match Prompt Text]"),
            Localizable::Localize("header.immortal.prompt.label", {{"remaining", std::to_string(remaining)}}));
    CallAfter(kPromptSeconds, [this] { HideImmortalPrompt(); });
}

// Closes through the animator's trigger and does not switch the node off itself; a later check
// that no longer applies does that with SetActive.
void MainScreenHeaderController::HideImmortalPrompt() { FireAnimatorTrigger(Item("[Immortal Match Prompt]"), "Close"); }

void MainScreenHeaderController::SlowUpdate() {
    const Ref<PlayerController> player = GameClient::CurrentPlayer();
    // The request is cleared only after this test, so one made while there is no player waits for
    // the next update that has one. With autoUpdate off, a request lets through one full pass,
    // including the mail badge, name and portrait.
    if (!player || (!autoUpdate && !forceUpdate_)) return;
    forceUpdate_ = false;
    FollowBalances(*player);
    SetActive(energyRegenGroup_, player->SecondsUntilNextStaminaRegen() > 0);
    // Energy may stand above its maximum. At 30 of 25 the bonus mark shows, at exactly 25 it does
    // not.
    SetActive(energyBonus_, player->CurrentStamina() > player->MaxStamina());
    if (energyRegenLabel_) energyRegenLabel_->Duration = player->SecondsUntilNextStaminaRegen();
    if (mailCounter_) mailCounter_->Counter = player->Mails ? player->Mails->NewMailCount() : 0;
    // Energy can be added only below the maximum: 24 of 25 leaves the button usable, 25 of 25 or
    // more disables it.
    SetInteractable(Item("[Energy Balance]"), player->CurrentStamina() < player->MaxStamina());
    ShowPlayer(*player);
}

void MainScreenHeaderController::ShowPlayer(const PlayerController& player) {
    SetText(Item("[Player Name]"), player.Name());
    SetText(Item("[Player Level]"),
            Localizable::Localize("home.level", {{"level", std::to_string(player.Level())}}, "Level"));
    const auto avatar = Item<PlayerAvatarFrameViewController>("[Player Frame Avatar]");
    if (!avatar) return;
    // SlowUpdate comes through here again and again, so each part of the portrait is set only when
    // it differs from what the frame already has.
    if (avatar->Avatar() != player.Avatar()) avatar->SetAvatar(player.Avatar());
    if (avatar->Frame() != player.EquippedBorder()) avatar->SetFrame(player.EquippedBorder());
    if (avatar->SparkleType() != player.EquippedSparkle()) avatar->SetSparkleType(player.EquippedSparkle());
}

// Tests the worst state first. A missing or unconnected socket counts as bad without reading a
// ping; otherwise 600 and above is bad, 300 to 599 is weak, and below 300 the indicator is hidden.
void MainScreenHeaderController::UpdatePing() {
    const Ref<Node> indicator = Item("[Network Indicator]");
    // An earlier good reading may have hidden the indicator, so it is switched on before its
    // trigger is fired.
    const auto show = [&indicator](const std::string& trigger) {
        SetActive(indicator, true);
        FireAnimatorTrigger(indicator, trigger);
    };
    const Ref<GameSocket> socket = GameSocket::Current;
    if (!socket || !socket->Connected()) return show("Bad Connection");
    const int64_t ping = socket->Ping();
    if (ping >= kBadPing) return show("Bad Connection");
    if (ping >= kWeakPing) return show("Weak Connection");
    SetActive(indicator, false);
}

Ref<Node> MainScreenHeaderController::ResourceDisplayLabelByCurrencyType(
    std::optional<model::GameCurrency::CurrencyType> type) const {
    using Type = model::GameCurrency::CurrencyType;
    // The icon inside the balance is the target, not the whole balance node.
    const auto icon = [this](std::string_view balance) { return FindChild(Item(balance), "Icon"); };
    // An empty type equals none of the currencies compared here, so it falls through to the
    // portrait like a currency without a balance in the bar.
    if (type == Type::GEMS || type == Type::CASH_GEMS) return icon("[Gem Balance]");
    if (type == Type::STAMINA || type == Type::STAMINA_PERCENT) return icon("[Energy Balance]");
    if (type == Type::CHIPS || type == Type::SYSTEM_CHIPS) return icon("[Chip Balance]");
    return FindChild(Item("[Player Avatar]"), "[Player Frame Avatar]");
}

}  // namespace Vantrel::Kestova::UI
