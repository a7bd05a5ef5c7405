// The server's whole configuration. A section that the server omits is null.
#pragma once

#include "core/model/config_economy.h"
#include "core/model/config_play.h"
#include "core/model/config_rewards.h"
#include "core/model/season_counter.h"

namespace Vantrel::model {

struct ConfigMain : Section<ConfigMain> {
    int configVersion = 0;
    int configCohort = 0;
    std::shared_ptr<Countdown> configDailyCountdown;
    WireString configSkipDownloadPromptVersion;
    int totalPlayers = 0;

    void Describe(WireFields& f) override;
};

struct GameConfig : Model {
    std::shared_ptr<ConfigMain> configMain;
    std::shared_ptr<ConfigLobby> configLobby;
    std::shared_ptr<ConfigCurrency> configCurrency;
    std::shared_ptr<ConfigLevel> configLevel;
    std::shared_ptr<ConfigRank> configRank;
    std::shared_ptr<ConfigEvent> configEvent;
    std::shared_ptr<ConfigLeaderboard> configLeaderboard;
    std::shared_ptr<ConfigSmallMary> configSmallMary;
    std::shared_ptr<ConfigQuest> configQuest;
    std::shared_ptr<ConfigAchievement> configAchievement;
    std::shared_ptr<ConfigMail> configMail;
    std::shared_ptr<ConfigLoginReward> configLoginReward;
    std::shared_ptr<ConfigTournament> configTournament;
    std::shared_ptr<ConfigFriends> configFriends;
    std::shared_ptr<ConfigAdvertisement> configAdvertisement;
    std::shared_ptr<ConfigBoss> configBoss;
    std::shared_ptr<ConfigAvatar> configAvatar;
    std::shared_ptr<SeasonCounter> seasonCounter;
    WireList<std::shared_ptr<Announcement>> announcements;

    [[nodiscard]] static std::shared_ptr<GameConfig> FromData(std::string_view gameConfigData);
    void Describe(WireFields& f);
};

}  // namespace Vantrel::model
