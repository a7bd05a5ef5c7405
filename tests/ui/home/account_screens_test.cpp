// The settings, the news and the toasts with their layouts, opened by their rows.
#include "client/player_rank_name.h"
#include "core/model/inbox.h"
#include "flow/register.h"
#include "platform/animation/register.h"
#include "platform/graph/register.h"
#include "platform/render/register.h"
#include "platform/widgets/register.h"
#include "platform/widgets/text.h"
#include "platform/widgets/toggle.h"
#include "support/client/tap_record.h"
#include "support/widgets/widget_test.h"
#include "ui/framework/effects/register.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/localisation/register.h"
#include "ui/framework/screens/register.h"
#include "ui/framework/sound/register.h"
#include "ui/home/news_screen.h"
#include "ui/home/screens_test.h"
#include "ui/home/settings_screen.h"
#include "ui/home/toast_screen.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"
#include "ui/social/avatar/register.h"

namespace Vantrel::Kestova {
namespace {

using namespace UI;

class AccountScreens : public ScreensTest {
protected:
    AccountScreens() : ScreensTest({RegisterAnimation, RegisterEffects, UI::RegisterAvatar}) {}
};

TEST(SettingTemplate, OnlyAMatchSceneTakesTheSmallTemplate) {
    // The word may stand anywhere in the scene's name, as in "Tile Match Scene", but its case
    // counts: "match" takes the full template, and so does an empty name.
    const std::pair<const char*, const char*> cases[] = {{"Match", "Setting Screen Mini"},
                                                         {"Tile Match Scene", "Setting Screen Mini"},
                                                         {"Main Scene", "Setting Screen"},
                                                         {"match", "Setting Screen"},
                                                         {"", "Setting Screen"}};
    for (const auto& [scene, name] : cases) EXPECT_EQ(SettingScreenController::TemplateNameForScene(scene), name);
}

TEST_F(AccountScreens, OnlyTheOtherPlayModeCanBeChosenAndARefreshAfterAFailureReportsTheOldOne) {
    LogIn();
    // The tile choice is written to the flow variable mode and announced by the event MODE, so the
    // test reads both to see a report.
    TestFlow flow("OpenSettingScreen: { onCardTileSelected: MODE, cardTileSelection: $mode, onLanguageSelected: LANG }",
                  "mode: string");
    const auto screen = Open<SettingScreenController>(flow);
    // The first drawing turns English and cards on without reporting them.
    EXPECT_EQ(flow.Events(), "");
    EXPECT_TRUE(screen->engToggle->IsOn());
    EXPECT_TRUE(screen->cardsToggle->IsOn());
    // The mode in force is locked and only the other is open, so a tap cannot switch both off.
    EXPECT_FALSE(screen->cardsToggle->Interactable());
    EXPECT_TRUE(screen->tilesToggle->Interactable());
    EXPECT_TRUE(Shown(screen->Item("[Guest Account]")));
    EXPECT_EQ(TextOf(screen->Item("[Account Info]")), "Player ID: a1b2c3");

    screen->tilesToggle->SetIsOn(true);
    // Events() returns what was sent since it was last asked: the same MODE is expected again
    // after the refresh, not two of them.
    EXPECT_EQ(flow.Events(), "MODE");
    EXPECT_EQ(flow.Text("mode"), "TILES");
    // Both stay locked from the choice until the refresh, so no second choice can be tapped in
    // between.
    EXPECT_FALSE(screen->cardsToggle->Interactable());
    EXPECT_FALSE(screen->tilesToggle->Interactable());

    // The server kept cards: the refresh turns cards on again, which reports it.
    TestFlow refresh("RefreshSettingScreen");
    EXPECT_EQ(flow.Events(), "MODE");
    EXPECT_EQ(flow.Text("mode"), "CARDS");
    EXPECT_TRUE(screen->tilesToggle->Interactable());
}

TEST_F(AccountScreens, HeldBackToastsShowOnceAtTheNextSwitchOnAndGoAfterFourSeconds) {
    LogIn();
    TestFlow flow("OpenBannerNotificationScreen");
    const auto host = Open<BannerNotificationScreenController>(flow);
    // Makes a quest that needs 2, so a progress of 2 counts as completed and 1 shows as "1 / 2".
    const auto quest = [](const char* id, int64_t progress) {
        auto record = std::make_shared<model::Quest>();
        record->questID = id;
        record->questProgress = progress;
        record->questRequirement = 2;
        return record;
    };
    const auto achievement = std::make_shared<model::Achievement>();
    achievement->achievementType = "NOT_A_KNOWN_TYPE";
    achievement->achievementProgress = 7;
    achievement->nextTierRequirement = 7;
    const Ref<Node> shelf = host->Item("[Screen Container]");
    const auto banners = [&] { return shelf->ChildCount(); };

    // With updates off the controller keeps what it is told and shows nothing. The three records
    // stay queued until the switch goes on below.
    TestFlow off("SetBannerNotificationUpdate: false");
    host->OnQuestProgressUpdate(quest("DAILY_WIN", 2));
    host->OnQuestProgressUpdate(quest("NO_SUCH_QUEST", 1));
    host->OnAchievementProgressUpdate(achievement);
    Step();
    EXPECT_EQ(banners(), 0);

    TestFlow on("SetBannerNotificationUpdate: true");
    Step();
    // Stops the test here on a wrong count, since the lines below read children 0 to 2.
    ASSERT_EQ(banners(), 3);
    const auto texts = [&](int i) {
        const Ref<Node> banner = shelf->Child(i);
        return TextOf(FindChild(banner, "[Title]")) + " | " + TextOf(FindChild(banner, "[Message]")) + " | " +
               TextOf(FindChild(banner, "[Counter]"));
    };
    EXPECT_EQ(texts(0), "Quest complete | " + Localizable::Localize("DAILY_WIN") + " | Completed");
    // An id with no translation is shown as it is, for the quest here and the achievement below.
    EXPECT_EQ(texts(1), "Quest complete | NO_SUCH_QUEST | 1 / 2");
    EXPECT_EQ(texts(2), "Achievement | NOT_A_KNOWN_TYPE | Completed");
    // Three at once lie in a pile, each newer one over the others' top edges, rather than down over the screen.
    const float pile = shelf->Child(0)->LocalPosition().y - shelf->Child(2)->LocalPosition().y;
    // Higher toasts have the larger y. The first and third are two steps apart, so for toasts 100
    // high both steps together may come to 50 at most.
    EXPECT_GT(pile, 0);
    EXPECT_LE(pile, 0.5f * shelf->Child(0)->Size().y) << "the toasts stand over the screen one under the other";

    TestFlow again("[SetBannerNotificationUpdate: false, SetBannerNotificationUpdate: true]");
    // The wait is taken from the controller's own constant, with 0.1 s over so that the last frame
    // is past.
    RunFor(BannerNotificationScreenController::kBannerSeconds + 0.1);
    EXPECT_EQ(banners(), 0);
}

TEST_F(AccountScreens, AQuestsToastTappedOpensTheQuestsAndAnAchievementsLetsTheTapThrough) {
    LogIn();
    TestFlow flow("OpenBannerNotificationScreen");
    const auto host = Open<BannerNotificationScreenController>(flow);
    auto quest = std::make_shared<model::Quest>();
    quest->questID = "DAILY_WIN";
    quest->questProgress = quest->questRequirement = 2;
    host->OnQuestProgressUpdate(quest);
    Step();
    const Ref<Node> shelf = host->Item("[Screen Container]");
    ASSERT_EQ(shelf->ChildCount(), 1);
    TapRecord record;
    // Tap returns a text for what the tap caused, here the event sent by the quest's toast.
    EXPECT_EQ(record.Tap(shelf->Child(0)), "event OPEN_QUESTS");

    // An achievement's toast over it takes no tap of its own.
    const auto achievement = std::make_shared<model::Achievement>();
    achievement->achievementType = "MATCHES_WON";
    achievement->achievementProgress = achievement->nextTierRequirement = 10;
    host->OnAchievementProgressUpdate(achievement);
    Step();
    ASSERT_EQ(shelf->ChildCount(), 2);
    // The tap is aimed at the older toast, which the newer one partly covers. Were the newer one
    // to take it, the quests would not open.
    EXPECT_EQ(record.Tap(shelf->Child(0)), "event OPEN_QUESTS");
}

TEST_F(AccountScreens, AnUnnamedLobbyDropsOnlyItsToastAndARankNamesTheRankBelow) {
    LogIn();
    TestFlow flow("OpenBannerNotificationScreen");
    const auto host = Open<BannerNotificationScreenController>(flow);
    model::Achievement rank;
    rank.achievementType = "HIGHEST_PLAYER_RANK";
    rank.nextTierRequirement = 5;
    // The achievement holds the tier to be reached next, so the rank already held is one below: a
    // requirement of 5 gives the name of rank 4.
    EXPECT_EQ(BannerNotificationScreenController::AchievementVariable(rank),
              LocalizePlayerRanks::GetLocalizedFullPlayerRank(4));

    const auto lobby = std::make_shared<model::Achievement>();
    lobby->achievementType = "HIGHEST_LOBBY_NUM";
    lobby->nextTierRequirement = 99;
    host->OnAchievementProgressUpdate(lobby);
    Step();
    // Number 99 has no name, so its toast is left out, while the host stays active and can show
    // later ones.
    EXPECT_EQ(host->Item("[Screen Container]")->ChildCount(), 0);
    EXPECT_TRUE(host->GetNode()->ActiveInHierarchy());
}

TEST(AnnouncementLinks, OnlyWebLinksLeaveTheGame) {
    const std::pair<const char*, bool> cases[] = {{"https://kestova.example/news/1", true},
                                                  {"HTTP://kestova.example", true},
                                                  {"file:///etc/passwd", false},
                                                  {"--help", false},
                                                  {"https://", false},
                                                  {"", false}};
    for (const auto& [link, web] : cases) EXPECT_EQ(AnnouncementViewController::IsWebLink(link), web) << link;
}

}  // namespace
}  // namespace Vantrel::Kestova
