// The hall of fame (each tournament season's winners, three seasons a page) and the hall of champions (players with
// the tournaments they won, eight a page), fetched by the screen itself; it draws once both have come.
#pragma once

#include "core/model/leaderboard.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel::Kestova::UI {

/// One winner of a season, or one champion.
class HallOfFameEntryViewController final : public UIToolKit::UIViewController {
public:
    [[nodiscard]] bool BordersActive() const { return useBorders_; }
    void SetBordersActive(bool active);
    [[nodiscard]] const std::shared_ptr<model::HallOfFamePlayer>& HallOfFameplayerData() const {
        return hallOfFameplayerData_;
    }
    void SetHallOfFameplayerData(std::shared_ptr<model::HallOfFamePlayer> player);
    [[nodiscard]] const std::shared_ptr<model::HallOfChampion>& HallOfChampionData() const {
        return hallOfChampionData_;
    }
    void SetHallOfChampionData(std::shared_ptr<model::HallOfChampion> champion);

private:
    void RedrawPlayer();
    bool useBorders_ = false;
    std::shared_ptr<model::HallOfFamePlayer> hallOfFameplayerData_;
    std::shared_ptr<model::HallOfChampion> hallOfChampionData_;
};

/// One season: its logo, its name and season, and its winners.
class HallOfFameViewController final : public UIToolKit::UIViewController {
public:
    [[nodiscard]] const std::shared_ptr<model::HallOfFame>& HallOfFameData() const { return hallOfFameData_; }
    void SetHallOfFameData(std::shared_ptr<model::HallOfFame> season);

private:
    std::shared_ptr<model::HallOfFame> hallOfFameData_;
};

struct HallOfFameScreenOption {
    Callback<> onClose;

    void Describe(Fields& f) { f("onClose", onClose); }
};

class HallOfFameScreenController final : public Screen<HallOfFameScreenController, HallOfFameScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Hall of Fame Screen"};
    static constexpr int HOF_COUNT_PER_PAGE = 3;
    static constexpr int HOC_COUNT_PER_PAGE = 8;

    void Initialize(const HallOfFameScreenOption& option) override;
    void RequestHOFData();
    void RequestHOCData();
    void ToggleHallOfFame(bool showHallOfFame);
    /// A page of the displayed seasons, from the `start`th displayed one: hidden seasons take no place on a page.
    void PopulateHOF(const WireList<std::shared_ptr<model::HallOfFame>>& list, int start);
    void PopulateHOC(const WireList<std::shared_ptr<model::HallOfChampion>>& list, int start);
    void OnUpClick();
    void OnDownClick();
    void UpdatePagination();

    [[nodiscard]] int StartingCount() const { return startingCount_; }

private:
    void Bind() override;
    void OnUpdate() override;
    void Populate(int start);
    [[nodiscard]] Ref<Node> StartPage(std::string_view containerName, int start, int length);
    void Failed();
    /// Asks for one list; a refusal, a reply of another class or no answer shows "[Error Container]", and no answer
    /// logs `failure` followed by the error.
    template <class Request, class Reply>
    void Fetch(std::string_view failure, std::function<void(const Reply&)> keep);
    [[nodiscard]] int PageSize() const { return isShowingHallOfFame_ ? HOF_COUNT_PER_PAGE : HOC_COUNT_PER_PAGE; }
    /// The seasons that are displayed: pages are counted over these only.
    [[nodiscard]] static std::vector<std::shared_ptr<model::HallOfFame>> Displayed(
        const WireList<std::shared_ptr<model::HallOfFame>>& list);
    [[nodiscard]] int Length() const;

    int startingCount_ = 0;
    std::optional<WireList<std::shared_ptr<model::HallOfChampion>>> hallOfChampionList_;
    std::optional<WireList<std::shared_ptr<model::HallOfFame>>> hallOfFameList_;
    bool isShowingHallOfFame_ = true;
    bool initialized_ = false;
};

}  // namespace Vantrel::Kestova::UI
