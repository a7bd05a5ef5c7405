// The lobby of the weekday championship: for each of its three lobby types the day's best score and whether the next
// attempt is free or costs gems, with the games left until a free one; the round's score and rank, the week's rank,
// and a countdown to the round's next change. It redraws on every update of the championship's controller and closes
// when the week's visible time is over.
#pragma once

#include "platform/base/date_time.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel::Kestova::UI {

/// Whole hours, then minutes and seconds on two digits: 26 h 5 min 9 s is "26:05:09".
[[nodiscard]] std::string TotalHoursText(TimeSpan left);
/// "[Timer Label]" shows the label, and "[Timer]" the time left, or hides without it.
void ShowWeekdayTimer(const UIToolKit::ViewController& view, const std::string& label, std::optional<TimeSpan> left);
/// What the reset bubble says: the games until the next free attempt, none for a lobby without a price cycle.
[[nodiscard]] std::optional<int64_t> GamesUntilFree(int64_t resetCount, int dailyAttempts);

/// Lobby id, lobby type, the attempt's gem cost, the minimum level.
using WeekdayEventLobbySelectedDelegate = Callback<int, std::string, int64_t, int64_t>;

struct WeekdayChampionMainScreenOption {
    Callback<> onClose;
    Callback<bool> onLeaderboardPressed;
    Callback<> onInfoPagePressed;
    WeekdayEventLobbySelectedDelegate onSelected;

    void Describe(Fields& f) {
        f("onClose", onClose)("onLeaderboardPressed", onLeaderboardPressed, "overall");
        f("onInfoPagePressed", onInfoPagePressed);
        f("onSelected", onSelected, "lobbyId", "lobbyType", "gemCost", "minLevel");
    }
};

class WeekdayChampionMainScreenController final
    : public Screen<WeekdayChampionMainScreenController, WeekdayChampionMainScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Weekday Champions Screen"};
    /// A refresh that the controller has not answered is asked again after so long.
    static constexpr double kRetrySeconds = 5;

    void SetupWeekdayMainScreen();
    void OnLobbyButtonClicked(const std::string& lobbyType);

private:
    void Bind() override;
    void Redraw() override { SetupWeekdayMainScreen(); }
    void OnUpdate() override;
    void OnScreenClosing() override { option_.onClose(); }

    void UpdateTimer();
    void ShowTimer(const std::string& label, std::optional<TimeSpan> left);

    DateTime endTime_;
    bool requestingForUpdates_ = false;
    /// Since the last refresh was asked for; the first may be asked at once.
    double sinceRequest_ = kRetrySeconds;
    Scope listening_;
};

}  // namespace Vantrel::Kestova::UI
