// The main menu's top bar: the balances that count, the energy refill countdown, the mail badge, the player's
// portrait and the connection mark.
#pragma once

#include "core/model/game_currency.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel::Kestova {
class PlayerController;
}

namespace Vantrel::Kestova::UI {

class CountdownLabel;

class NotifyCounterViewController;
class PlayerResourceLabelViewController;

struct MainScreenHeaderOption {
    Callback<> onMailboxBtnClicked, onNewsBtnClicked, onSettingBtnClicked, onPlayerProfileBtnClicked;
    Callback<> onAddChipsBtnClicked, onAddGemsBtnClicked, onAddStaminaBtnClicked;
};

/// The top bar: balances that count, the refill countdown, the mail badge and the connection mark.
class MainScreenHeaderController final : public Screen<MainScreenHeaderController, MainScreenHeaderOption> {
public:
    static constexpr ScreenSpec kSpec{"Main Menu Header Screen", ScreenTransition::SlideDown, Reopen::OptionOnly};
    static constexpr double kPingPeriod = 5;
    static constexpr int64_t kWeakPing = 300, kBadPing = 600;
    static constexpr std::string_view kTopRank = "IMMORTAL";
    static constexpr double kPromptSeconds = 15;

    /// Follow the player's balances on every slow update.
    bool autoUpdate = true;

    /// The balances follow the player once, at the next slow update.
    void RequestUpdate() { forceUpdate_ = true; }
    /// Where a reward of that currency flies to: its icon, or else the player's frame.
    [[nodiscard]] Ref<Node> ResourceDisplayLabelByCurrencyType(
        std::optional<model::GameCurrency::CurrencyType> type) const;
    void UpdatePing();
    /// Reminds a player of the top rank of the weekly matches still owed.
    void CheckForImmortalPrompt();
    void HideImmortalPrompt();

private:
    void Initialize(const Option& option) override;
    void Bind() override;
    void SlowUpdate() override;
    /// The balances take the player's values; labels that have not started yet show them without counting.
    void FollowBalances(const PlayerController& player);
    /// Name, level and portrait, beside the balances.
    void ShowPlayer(const PlayerController& player);

    Ref<PlayerResourceLabelViewController> chipLabel_, gemLabel_, energyLabel_;
    Ref<CountdownLabel> energyRegenLabel_;
    Ref<Node> energyRegenGroup_;
    /// Shown while the energy is above its maximum.
    Ref<Node> energyBonus_;
    Ref<NotifyCounterViewController> mailCounter_;
    bool forceUpdate_ = false;
};

}  // namespace Vantrel::Kestova::UI
