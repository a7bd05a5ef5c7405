// One lobby's card on the lobby road and the main menu: art, name, chip range, energy cost, winnings and stars.
#pragma once

#include "ui/framework/screens/view_controller.h"

namespace Vantrel {
class Sprite;
}

namespace Vantrel::Kestova::UI {

/// One lobby's card: its art, name, chip range, energy cost, winnings and stars, disabled while the player's chips are
/// outside its range. It redraws when a property changes, or when asked.
class LobbyInfoViewController final : public UIToolKit::ViewController {
public:
    /// The boss's gauge at which it waits at the tables.
    static constexpr int kBossGaugeFull = 100;

    /// Never disabled, whatever the chips.
    bool SkipRestrictionChecking = false;

    void Describe(Fields& f) override;

    [[nodiscard]] int LobbyId() const { return lobbyId_; }
    void SetLobbyId(int id);
    [[nodiscard]] const std::string& LobbyType() const { return lobbyType_; }
    void SetLobbyType(const std::string& type);
    [[nodiscard]] bool IsWeekdayEventAttempt() const { return isWeekdayEventAttempt_; }
    void SetIsWeekdayEventAttempt(bool attempt);
    [[nodiscard]] bool IsBawangEventAttempt() const { return isBawangEventAttempt_; }
    void SetIsBawangEventAttempt(bool attempt);

    void RefreshLobbyInfo();
    /// Shows the star group of `totalStars` stars, when that is `maxStars`, with `activeStars` of them lit.
    void SetStarCount(int maxStars, int activeStars, int totalStars);

private:
    void OnStart() override;
    void TextIf(std::string_view child, std::string text) const;
    void ActiveIf(std::string_view child, bool active) const;
    void ImageIf(std::string_view child, const Ref<Sprite>& sprite) const;
    void ShowBossNotice() const;

    int lobbyId_ = 0;
    std::string lobbyType_;
    bool isWeekdayEventAttempt_ = false;
    bool isBawangEventAttempt_ = false;
};

}  // namespace Vantrel::Kestova::UI
