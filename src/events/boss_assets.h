// How the boss battle and the boss challenge look and sound: data assets of content/assets/events/. Each registers
// itself under "<event id>, <asset name>" while it is enabled; nothing reads those maps, they only tell what is loaded.
#pragma once

#include <map>

#include "client/lobby_configs.h"

namespace Vantrel::Kestova {

/// The boss battle's pages, decorations, pictures, sounds and texts.
struct BossLook {
    std::string eventID;
    std::string eventTag;  ///< a catalogue label
    AssetReference bossScreen, bossInfoScreen, bossMatchIntro, bossBadgeTop, bossBadgeLeft, bossBadgeRight,
        bossMatchOutro;
    std::string bossBannerIcon, bossBannerBacking;
    std::string iconBossAvatar, iconBossFrame;
    std::string matchBossAvatar, matchBossFrame;
    std::string bossBgmEventName, bossLaughEventName;
    std::string bossNameKey, bossTaglineKey;

    void DescribeLook(Fields& f);

    [[nodiscard]] const std::string& EventID() const { return eventID; }
    [[nodiscard]] const std::string& BossTag() const { return eventTag; }
    [[nodiscard]] const AssetReference& BossScreen() const { return bossScreen; }
    [[nodiscard]] const AssetReference& BossInfoScreen() const { return bossInfoScreen; }
    [[nodiscard]] const AssetReference& BossMatchIntro() const { return bossMatchIntro; }
    [[nodiscard]] const AssetReference& BossBadgeTop() const { return bossBadgeTop; }
    [[nodiscard]] const AssetReference& BossBadgeLeft() const { return bossBadgeLeft; }
    [[nodiscard]] const AssetReference& BossBadgeRight() const { return bossBadgeRight; }
    [[nodiscard]] const AssetReference& BossMatchOutro() const { return bossMatchOutro; }
    [[nodiscard]] const std::string& BossBannerIcon() const { return bossBannerIcon; }
    [[nodiscard]] const std::string& BossBannerBacking() const { return bossBannerBacking; }
    [[nodiscard]] const std::string& IconBossAvatar() const { return iconBossAvatar; }
    [[nodiscard]] const std::string& IconBossFrame() const { return iconBossFrame; }
    [[nodiscard]] const std::string& MatchBossAvatar() const { return matchBossAvatar; }
    [[nodiscard]] const std::string& MatchBossFrame() const { return matchBossFrame; }
    [[nodiscard]] const std::string& BossBgmEventName() const { return bossBgmEventName; }
    [[nodiscard]] const std::string& BossLaughEventName() const { return bossLaughEventName; }
    [[nodiscard]] const std::string& BossNameKey() const { return bossNameKey; }
    [[nodiscard]] const std::string& BossTaglineKey() const { return bossTaglineKey; }
};

/// Under the key "BOSS_THEMED" or "BOSS_DEFAULT".
class BossAssetConfig final : public AssetConfig, public BossLook {
public:
    using Registry = std::map<std::string, Ref<BossAssetConfig>, std::less<>>;
    static Registry& AllBossConfigs();

    void Describe(Fields& f) override;

    /// Later, with the configuration under "<event id>_THEMED" or "_DEFAULT", or none. An empty id answers nothing.
    static void GetBossConfig(const std::string& eventID, bool themed,
                              std::function<void(const Ref<BossAssetConfig>&)> callback);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The older form of the same content, which the game no longer loads.
class BossScriptable final : public Asset, public BossLook {
public:
    using Registry = std::map<std::string, Ref<BossScriptable>, std::less<>>;
    static Registry& AllBossConfigs();

    bool verbose = false;

    void Describe(Fields& f) override;

    /// The tag's label, "_", and the language shown.
    [[nodiscard]] std::string TournamentLocTag() const;
    static void GetBossConfig(const std::string& eventID, bool themed,
                              std::function<void(const Ref<BossScriptable>&)> callback);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// One of the two bosses of a challenge.
struct BossChallengeData {
    std::string bossName;  ///< a text key
    std::string bossAvatar, bossAvatarLarge, bossFrame, bossFrameLarge;

    void Describe(Fields& f);
};

/// Under the key "BOSS_CHALLENGE_THEMED" or "BOSS_CHALLENGE_DEFAULT".
class BossChallengeAssetConfig final : public AssetConfig {
public:
    using Registry = std::map<std::string, Ref<BossChallengeAssetConfig>, std::less<>>;
    static Registry& AllBossChallengeConfigs();

    std::string eventID;
    std::string eventTag;
    AssetReference bossChallengeScreen, bossChallengeInfoScreen, bossChallengeLeaderboardScreen,
        bossChallengeMatchIntro, bossChallengeBadgeTop, bossChallengeBadgeLeft, bossChallengeBadgeRight,
        bossChallengeMatchOutro, bossChallengeRankResult;
    std::string bossChallengeBannerIcon, bossChallengeBannerBacking, matchChallengeBossAvatar, matchChallengeBossFrame;
    std::string bossChallengeBgmEventName, bossChallengeLaughEventName, bossChallengeOutroWinEventName,
        bossChallengeOutroLoseEventName;
    std::string bossChallengeIntroKey, bossChallengeTaglineKey;
    BossChallengeData matchBoss1, matchBoss2;

    void Describe(Fields& f) override;

    [[nodiscard]] const std::string& EventID() const { return eventID; }
    [[nodiscard]] const std::string& BossChallengeTag() const { return eventTag; }
    [[nodiscard]] const BossChallengeData& MatchBoss1() const { return matchBoss1; }
    [[nodiscard]] const BossChallengeData& MatchBoss2() const { return matchBoss2; }
    /// The first boss sits at even seats, the second at odd and negative ones.
    [[nodiscard]] const BossChallengeData& GetBossDataBySeat(int seat) const;

    static void GetBossChallengeConfig(const std::string& eventID, bool themed,
                                       std::function<void(const Ref<BossChallengeAssetConfig>&)> callback);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The older form of the challenge's content, which the game no longer loads.
class BossChallengeScriptable final : public Asset {
public:
    struct BossChallengeData {
        std::string bossName, bossAvatar, bossFrame;

        void Describe(Fields& f);
    };
    using Registry = std::map<std::string, Ref<BossChallengeScriptable>, std::less<>>;
    static Registry& AllBossConfigs();

    std::string eventID;
    std::string eventTag;
    AssetReference bossChallengeScreen, bossChallengeInfoScreen, bossChallengeLeaderboardScreen,
        bossChallengeMatchIntro, bossChallengeBadgeTop, bossChallengeBadgeLeft, bossChallengeBadgeRight,
        bossChallengeMatchOutro, bossChallengeBadgeTop2, bossChallengeBadgeLeft2, bossChallengeBadgeRight2;
    std::string bossChallengeBannerIcon, bossChallengeBannerBacking, iconBossChallengeAvatar, iconBossChallengeFrame,
        matchBossChallengeAvatar, matchBossChallengeFrame;
    std::string bossChallengeBgmEventName, bossChallengeLaughEventName;
    std::string bossChallengeNameKey, bossChallengeTaglineKey;
    BossChallengeData matchBoss1, matchBoss2;
    bool verbose = false;

    void Describe(Fields& f) override;

    [[nodiscard]] const std::string& EventID() const { return eventID; }
    [[nodiscard]] std::string TournamentLocTag() const;
    [[nodiscard]] const BossChallengeData& GetBossDataBySeat(int seat) const;
    static void GetBossConfig(const std::string& eventID, bool themed,
                              std::function<void(const Ref<BossChallengeScriptable>&)> callback);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Vantrel::Kestova
