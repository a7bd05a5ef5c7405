// What plays over the table before a match starts: a tournament's intro, or a boss's. A boss intro plays the boss's
// music and laugh, flies its large portrait from the intro screen onto its seat and puts a boss badge in the place of
// that seat's ordinary badge.
#pragma once

#include "events/boss_assets.h"
#include "platform/graph/flow_action.h"
#include "ui/framework/assets/asset_launcher.h"

namespace Vantrel::Kestova::Match {

namespace UI {
class PlayerBadgeViewController;
}

/// The boss badge template for the direction that a seat's badge faces (1 left, 2 top, 3 and any other right).
struct BossBadgeTemplate {
    std::string_view name;
    const AssetReference* reference = nullptr;

    [[nodiscard]] static BossBadgeTemplate ForBattle(int direction, const BossAssetConfig& look);
    [[nodiscard]] static BossBadgeTemplate ForChallenge(int direction, const BossChallengeAssetConfig& look);
};

/// Puts a new badge where an old one stood, under the same name, in the display's list too, and destroys the old one.
/// The new badge stays hidden.
void ReplaceBadge(const Ref<Node>& oldBadge, const Ref<Node>& newBadge);

/// The root of the catalogue template "BossBattleIntroSequence".
class BossBattleIntroSequence final : public AssetLauncher {
public:
    static constexpr std::string_view kIntroScreen = "Boss Ingame Intro(Clone)";

    int SeatToReplace = 2;
    /// Only the badge is swapped: no intro screen, no flight.
    bool Immediate = false;
    Ref<BossAssetConfig> bossAssetConfig;

    /// Whether the new badge is in place and shown.
    [[nodiscard]] bool Done() const { return done_; }

    void Describe(Fields& f) override;

private:
    void OnStart() override;
    Routine Loading();

    bool done_ = false;
};

/// The root of the catalogue template "BossChallengeIntroSequence".
class BossChallengeIntroSequence final : public AssetLauncher {
public:
    static constexpr std::string_view kIntroScreen = "Boss Challenge Ingame Intro(Clone)";
    static constexpr float kLongestPortraitWait = 2;

    struct BossIntroDataStruct {
        int seatIndex = 0;
        std::string badgeTemplateName;
        /// "[Boss Frame Avatar 1]" or "... 2]".
        std::string bossFrameName;
        Ref<UI::PlayerBadgeViewController> oldBadge, newBadge;
    };

    bool Immediate = false;
    Ref<BossChallengeAssetConfig> bossChallengeAssetConfig;
    int avatarsToLoad = 0;
    float loadingTime = 0;

    [[nodiscard]] const std::vector<BossIntroDataStruct>& Bosses() const { return bosses_; }
    [[nodiscard]] bool Done() const { return done_; }

    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    Routine Loading();
    /// The intro screen's portraits and names of both bosses.
    void FillIntro(const Ref<Node>& intro);

    std::vector<BossIntroDataStruct> bosses_;
    bool done_ = false;
};

}  // namespace Vantrel::Kestova::Match

namespace Vantrel::Kestova::Match::Action {

class AnimateBossIntro final : public FlowAction {
    Var<int> BossSeat;
    Var<bool> Immedate;

    void Describe(Fields& f) override;
    void OnEnter() override;
};

class AnimateBossChallengeIntro final : public FlowAction {
    Var<std::vector<int>> BossSeats;
    Var<bool> Immedate;

    void Describe(Fields& f) override;
    void OnEnter() override;
};

/// A tournament's intro, or a private room's that plays by a tournament's rules; `skipAnimation` without one.
class AnimateMatchIntro final : public FlowAction {
    Var<float> AnimationDuration;
    FlowEvent skipAnimation;

    void Describe(Fields& f) override;
    void OnEnter() override;

public:
    /// The event mode whose intro a table of this lobby plays.
    [[nodiscard]] static std::string IntroModeName(const std::string& lobbyType, int64_t initialBombs,
                                                   int64_t tileSwaps);
};

}  // namespace Vantrel::Kestova::Match::Action
