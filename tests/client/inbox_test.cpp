// The mailbox, the quests, the achievements and the announcements, against a scripted server.
#include "core/model/inbox.h"
#include "client/announcement_controller.h"
#include "client/mail_controller.h"
#include "client/quest_controllers.h"
#include "core/codec/json_util.h"
#include "core/model/requests.h"
#include "core/model/responses.h"
#include "platform/base/time.h"
#include "platform/vendors/notifications.h"
#include "support/client/client_test.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/localisation/register.h"

namespace Vantrel::Kestova {
namespace {

using Announcements = ClientTest;
using InboxActions = ClientTest;

/// What a claim called back with: "OK", or the failure text.
struct Outcome {
    std::string text;
    // Both callbacks hold a pointer to this object, so it must outlive the claim, including one
    // that is answered by a timeout.
    PlayerListController::ClaimSuccess Success() {
        return [this] { text = "OK"; };
    }
    ErrorHandler Failure() {
        return [this](const std::string& reason) { text = reason; };
    }
};

class Mailbox : public ClientTest {
protected:
    // The texts are registered before the language is chosen, as the reminders take their titles
    // from them. A zone of zero makes reminders set for a time of day predictable. The map of
    // mails is marked as present, so that it reaches the client as an empty mailbox and not as a
    // missing one.
    Mailbox() {
        RegisterLocalisation(Registry::Current());
        Localizable::RegisterAllLocalizables();
        Localizable::SetLanguage("loc_en");
        notifications.Initialize();
        TimeZone::SetFixed(TimeSpan::Zero());
        player->playerMails = kPresent;
        Step();
    }

    /// A mail sent so many hours ago that expires so many hours from now.
    void AddMail(const std::string& id, std::optional<double> expiresInHours, double sentHoursAgo = 0,
                 bool claimed = false) {
        auto mail = std::make_shared<model::Mail>();
        mail->_id = id;
        mail->mailSendDate = DateTime::UtcNow().AddHours(-sentHoursAgo);
        // Without a number the expiry date stays unset, and the mail never expires.
        if (expiresInHours) mail->mailExpiryDate = DateTime::UtcNow().AddHours(*expiresInHours);
        mail->mailRewardsClaimed = claimed;
        player->playerMails[id] = mail;
    }
    // Usable after a login, which gives the client its player and the player its mailbox.
    [[nodiscard]] MailController& Mails() const { return *client->Player->Mails; }
    /// The planned notifications, "id@minutes-from-now" in the order planned.
    [[nodiscard]] std::string Planned() const {
        std::string planned;
        for (const auto& [id, entry] : notifications.Scheduled()) {
            // Rounding to the nearest minute hides the small amounts of time that pass while a
            // test steps through frames.
            const double minutes = static_cast<double>(entry.unixMilliseconds - Time::UnixMilliseconds()) / 60000;
            planned += (planned.empty() ? "" : " ") + std::to_string(id) + "@" + std::to_string(std::lround(minutes));
        }
        return planned;
    }

    Vendors::Notifications& notifications = Vendors::Notifications::Current();
};

TEST_F(Mailbox, TheListCountsUnclaimedMailsAndPlansOnlyItsOwnReminders) {
    // Planned by someone else for ten minutes from now; it must come through every rebuild of the
    // mailbox's reminders.
    notifications.Schedule(600, {7, "Elsewhere", "Not the mailbox's"});
    AddMail("soon", 0.5, 1);
    AddMail("five", 5, 5);
    AddMail("claimed", 5, 5, true);
    AddMail("twenty", 20, 20);
    AddMail("thirty", 30, 30);
    AddMail("days", 72, 72);
    AddMail("never", std::nullopt);
    // Full stamina in four hours.
    config->configCurrency->configStaminaRegenDuration = 3600000;
    player->playerStaminaCapacity = 4;
    player->playerLastStaminaRegen = DateTime::Now();
    LogIn();

    // Seven mails less the claimed one.
    EXPECT_EQ(Mails().NewMailCount(), 6);
    std::string order;
    for (const auto& mail : Mails().Mails()) order += mail->_id + " ";
    // The mail sent longest ago comes first, and the claimed one keeps its place instead of moving
    // to the end. It is therefore at index 4 below.
    EXPECT_EQ(order, "days thirty twenty five claimed soon never ");
    EXPECT_EQ(Mails().GetMailById("claimed"), Mails().Mails()[4]);
    EXPECT_FALSE(Mails().GetMailById("") || Mails().GetMailById("gone"));
    // The n-th unclaimed mail owns 100 + n; the one expiring within the hour gets no reminder, nor does one 3 days
    // off; a day or two away is a reminder at 12:30 tomorrow.
    EXPECT_EQ(Planned(), "7@10 102@240 103@720 99@1470 50@240");
    EXPECT_EQ(notifications.Scheduled().at(102).notification.title, "Rewards expiring soon!");

    // Claiming one moves the later mails' ids, and the old reminders go.
    player->playerMails["five"]->mailRewardsClaimed = true;
    LogIn();
    // With five claimed, twenty moves from 103 to 102 and keeps its time, and nothing is left
    // under 103. The mailbox's reminders were taken out and planned again, so they now stand
    // behind 50.
    EXPECT_EQ(Planned(), "7@10 50@240 102@720 99@1470");
    // The periodic rebuild plans them again, and leaves the rest alone.
    RunFor(61, 0.5);
    // One minute has gone by, so each entry is one minute nearer. The planned moments themselves
    // have not changed.
    EXPECT_EQ(Planned(), "7@9 50@239 102@719 99@1469");
}

TEST_F(Mailbox, AnEmptyOrAbsentMailboxIsEmpty) {
    AddMail("welcome", std::nullopt);
    LogIn();
    int rebuilt = 0;
    // Added after the first login, so the rebuild made by that login is not counted.
    Mails().MailListUpdatedEvent.Add(&scope, [&] { ++rebuilt; });
    for (const bool absent : {false, true}) {
        // A map built by default is absent from the record, while kPresent is there but empty.
        // Both must clear the mail from the earlier login, and both raise the update event, which
        // brings the count to 1 and then 2.
        player->playerMails = absent ? WireMap<std::string, MailController::MailPtr>() : kPresent;
        LogIn();
        EXPECT_TRUE(Mails().Mails().empty());
        EXPECT_EQ(Mails().NewMailCount(), 0);
        EXPECT_EQ(rebuilt, absent ? 2 : 1);
    }
}

TEST_F(Mailbox, AClaimEndsAsTheServerAnswersAndTheListIsRebuiltAfterAnyReply) {
    AddMail("welcome", std::nullopt);
    LogIn();
    Outcome outcome;
    // Clears the outcome first, so a claim that has not been answered yet gives an empty text and
    // not the result of the one before.
    const auto claim = [&](const std::string& id) {
        outcome.text = "";
        Mails().ClaimSingleMail(id, outcome.Success(), outcome.Failure());
        server.Settle();
        return outcome.text;
    };
    // An unknown id fails on the client, and no request goes out.
    EXPECT_EQ(claim("gone"), "Cannot find the mail with the specified mailId");
    EXPECT_TRUE(server.Received<model::RequestClaimMail>().empty());

    int rebuilt = 0;
    Mails().MailListUpdatedEvent.Add(&scope, [&] { ++rebuilt; });
    server.Answer<model::RequestClaimMail>(Refused<model::ResponseClaimMail>("ERR_MAIL_NOT_FOUND"));
    EXPECT_EQ(claim("welcome"), "ERR_MAIL_NOT_FOUND");
    // The rebuild follows a little after the reply, so time has to pass before it is counted.
    RunFor(0.2);
    EXPECT_EQ(rebuilt, 1);
    // The refusal rebuilt the list, but the record is the same and the mail is still unclaimed.
    EXPECT_EQ(Mails().NewMailCount(), 1);

    // The client does not mark the mail as claimed by itself. It takes over the player in the
    // reply, so the server's record has to show the claim, and the new chips, before that reply is
    // made.
    player->playerMails["welcome"]->mailRewardsClaimed = true;
    player->playerChips = 5000;
    server.Answer<model::RequestClaimMail>(WithPlayer<model::ResponseClaimMail>());
    EXPECT_EQ(claim("welcome"), "OK");
    EXPECT_EQ(server.Received<model::RequestClaimMail>().back()->requestMailID, "welcome");
    EXPECT_EQ(Mails().NewMailCount(), 0);
    EXPECT_EQ(client->Player->Chips(), 5000);

    // Giving no reply leaves the claim open. It fails after the wait below, long after the helper
    // has returned.
    server.On<model::RequestClaimMail>([](const auto&) { return nullptr; });
    claim("welcome");
    RunFor(11, 0.25);
    EXPECT_EQ(outcome.text, "ERR_TIMEOUT");
    GameSocket::Current->Disconnect();
    // Without a connection the claim fails as it is made, not after a timeout.
    EXPECT_EQ(claim("welcome"), "Cannot send request to server");
}

class Goals : public ClientTest {
protected:
    // Replaces all quest groups at once, so a group left out of the text is gone from the record.
    // The client sees the change at the next login.
    void SetQuests(std::string_view json) {
        player->playerQuestGroups = *JsonUtil::FromJson<QuestController::QuestGroups>(json);
    }
    void SetAchievements(std::string_view json) {
        player->playerAchievements = *JsonUtil::FromJson<AchievementController::Achievements>(json);
    }
    /// Logs in and gives the ids of the entries announced meanwhile.
    std::string Apply() {
        // Cleared before the login, so the result holds what this one record announced. Until
        // Listen has been called it is empty whatever the record brings.
        announced.clear();
        LogIn();
        return announced;
    }
    // Needs a login first, because the controllers belong to the client's player. Later logins
    // keep those controllers, so it is called once in a test.
    void Listen() {
        client->Player->Quests->OnQuestProgressUpdate.Add(
            &scope, [this](const auto& quest) { announced += quest->questID + " "; });
        client->Player->Achievements->OnAchievementProgressUpdate.Add(
            &scope, [this](const auto& achievement) { announced += achievement->achievementType + " "; });
    }
    [[nodiscard]] QuestController& Quests() const { return *client->Player->Quests; }
    [[nodiscard]] AchievementController& Achievements() const { return *client->Player->Achievements; }

    std::string announced;
};

TEST_F(Goals, AQuestIsCountedAtItsRequirementAndAnnouncedWhenItGetsThere) {
    SetQuests(R"({'DAILY': {'questGroupID': 'DAILY', 'quests': {
        'play': {'questID': 'play', 'questProgress': 3, 'questRequirement': 5},
        'over': {'questID': 'over', 'questProgress': 6, 'questRequirement': 5}}}})");
    EXPECT_EQ(Apply(), "");
    Listen();
    // A quest counts when its progress equals its requirement. One at 6 of 5 is not counted, and
    // neither is one at 3 of 5.
    EXPECT_EQ(Quests().unclaimedTotalQuests(), 0);

    SetQuests(R"({'DAILY': {'questGroupID': 'DAILY', 'quests': {
        'play': {'questID': 'play', 'questProgress': 5, 'questRequirement': 5},
        'over': {'questID': 'over', 'questProgress': 7, 'questRequirement': 5}}},
      'WEEKLY': {'questGroupID': 'WEEKLY', 'quests': {'win': {'questID': 'win', 'questProgress': 1,
        'questRequirement': 1}}}})");
    // Only play gets to its requirement here, going from 3 to 5. The quest going from 6 to 7 was
    // past it already, and win arrives complete in a new group, with no earlier progress to
    // compare.
    EXPECT_EQ(Apply(), "play ");
    // The same record a second time is no progress, so nothing is announced again.
    EXPECT_EQ(Apply(), "");
    // These are play and win; the quest at 7 of 5 is still left out.
    EXPECT_EQ(Quests().unclaimedTotalQuests(), 2);
    EXPECT_EQ(Quests().GetQuestById("WEEKLY", "win")->questRequirement, 1);
    // An empty quest id and an unknown group both give null instead of failing.
    EXPECT_FALSE(Quests().GetQuestById("WEEKLY", "") || Quests().GetQuestById("MONTHLY", "win"));

    SetQuests(R"({'DAILY': {'questGroupID': 'DAILY', 'quests': {
        'play': {'questID': 'play', 'questProgress': 5, 'questRequirement': 5, 'questRewardsClaimed': true}}}})");
    EXPECT_EQ(Apply(), "");
    // The total covers the groups in the current record, so the count still kept for the missing
    // group is not part of it.
    EXPECT_EQ(Quests().unclaimedTotalQuests(), 0);
    // A group that has gone keeps its last count.
    EXPECT_EQ(Quests().unclaimQuests()->at("DAILY"), 0);
    EXPECT_EQ(Quests().unclaimQuests()->at("WEEKLY"), 1);
    EXPECT_FALSE(Quests().GetQuestGroupById("WEEKLY"));
}

TEST_F(Goals, AnAchievementIsAnnouncedOnceWhenItsNextTierIsReached) {
    // Builds a new achievement for each call and logs in with it. The requirement stays at 100, so
    // the progress and the two tier numbers decide the outcome.
    const auto tier = [&](int progress, int nextTier, int claimed) {
        auto achievement = std::make_shared<model::Achievement>();
        achievement->achievementType = "HIGHEST_PLAYER_LEVEL";
        achievement->achievementProgress = progress;
        achievement->nextTier = nextTier;
        achievement->achievementTiersClaimed = claimed;
        achievement->nextTierRequirement = 100;
        player->playerAchievements = {{"HIGHEST_PLAYER_LEVEL", achievement}};
        return Apply();
    };
    // Sets the progress to compare with, before anyone listens.
    tier(90, 3, 2);
    Listen();
    EXPECT_EQ(Achievements().unclaimedAchievements(), 0);
    // Going from 90 to 100 reaches the requirement, so it is announced and counted as one to
    // claim.
    EXPECT_EQ(tier(100, 3, 2), "HIGHEST_PLAYER_LEVEL ");
    EXPECT_EQ(Achievements().unclaimedAchievements(), 1);
    // Already past 100 before this record, so further progress on the same tier stays quiet.
    EXPECT_EQ(tier(120, 3, 2), "");
    // Claimed, and the last tier stays as the next one.
    EXPECT_EQ(tier(120, 3, 3), "");
    // Three tiers are claimed and the next tier is still 3, so progress of 120 against 100 leaves
    // nothing to claim.
    EXPECT_EQ(Achievements().unclaimedAchievements(), 0);
    EXPECT_EQ(Achievements().GetAchievementById("HIGHEST_PLAYER_LEVEL")->achievementTiersClaimed, 3);
}

TEST_F(Goals, OneRecordRaisesTheListEventsInOrderBeforeThePlayerUpdate) {
    SetQuests("{'DAILY': {'questGroupID': 'DAILY', 'quests': {'play': {'questID': 'play', 'questRequirement': 1}}}}");
    SetAchievements("{'BIGGEST_WIN': {'achievementType': 'BIGGEST_WIN', 'nextTier': 1, 'nextTierRequirement': 9}}");
    // Gives the controllers a first record without progress; the second one is compared with it.
    LogIn();
    std::string order;
    client->Player->Mails->MailListUpdatedEvent.Add(&scope, [&] { order += "mails "; });
    Quests().OnQuestProgressUpdate.Add(&scope, [&] { order += "quest "; });
    Quests().QuestListUpdatedEvent.Add(&scope, [&] { order += "quests "; });
    Achievements().OnAchievementProgressUpdate.Add(&scope, [&] { order += "achievement "; });
    Achievements().AchievementListUpdatedEvent.Add(&scope, [&] { order += "achievements "; });
    client->Player->OnPlayerUpdateEvent.Add(&scope, [&] { order += "player"; });
    // Both goals get to their requirements in the same record, so a single login has to raise all
    // six events.
    player->playerQuestGroups["DAILY"]->quests["play"]->questProgress = 1;
    player->playerAchievements["BIGGEST_WIN"]->achievementProgress = 9;
    LogIn();
    // Each progress event comes before the event for its own list, and the player's update comes
    // last. A listener to the player's update can therefore count on mails, quests and
    // achievements being up to date.
    EXPECT_EQ(order, "mails quest quests achievement achievements player");
}

TEST_F(Goals, AClaimIsAnsweredInTheFrameAfterTheReply) {
    SetQuests("{'DAILY': {'questGroupID': 'DAILY', 'quests': {'play': {'questID': 'play', 'questRequirement': 0}}}}");
    LogIn();
    Outcome quest, achievement;
    server.Answer<model::RequestClaimQuestReward>(Refused<model::ResponseClaimQuestReward>("ERR_QUEST_NOT_COMPLETED"));
    server.Answer<model::RequestClaimAchievementReward>(WithPlayer<model::ResponseClaimAchievementReward>());
    // Both claims are under way before either is answered, and one is refused while the other
    // succeeds. Each must take its own reply, or the two texts would be the wrong way round.
    Quests().ClaimSingleQuest("DAILY", "play", quest.Success(), quest.Failure());
    Achievements().ClaimSingleQuest("BIGGEST_WIN", achievement.Success(), achievement.Failure());
    server.Settle();
    EXPECT_EQ(quest.text, "ERR_QUEST_NOT_COMPLETED");
    EXPECT_EQ(achievement.text, "OK");
    const auto claims = server.Received<model::RequestClaimQuestReward>();
    ASSERT_EQ(claims.size(), 1);
    EXPECT_EQ(claims[0]->requestQuestGroupID + claims[0]->requestQuestID, "DAILYplay");
    // The type is given as text and sent as the enum value of that name.
    EXPECT_EQ(server.Received<model::RequestClaimAchievementReward>()[0]->requestAchievementType,
              model::Achievement::AchievementType::BIGGEST_WIN);

    // The name must match in case as well. A name that gives no type fails at once, without a
    // request, and replaces the earlier "OK".
    Achievements().ClaimSingleQuest("biggest_win", achievement.Success(), achievement.Failure());
    EXPECT_EQ(achievement.text, "ERR_INVALID_PARAMS");
    // A controller that was never handed a player has nowhere to send the claim, and it reports
    // this through the failure handler.
    const auto loose = Node::Create("Loose")->AddComponent<QuestController>();
    loose->ClaimSingleQuest("DAILY", "play", quest.Success(), quest.Failure());
    EXPECT_EQ(quest.text, "QuestController has not been initialized");
    GameSocket::Current->Disconnect();
    Quests().ClaimSingleQuest("DAILY", "play", quest.Success(), quest.Failure());
    EXPECT_EQ(quest.text, "Unable to send request");
    // Lets anything sent by mistake arrive, so the counts below show that none of the three failed
    // claims reached the server.
    server.Settle();
    EXPECT_EQ(server.Received<model::RequestClaimQuestReward>().size(), 1);
    EXPECT_EQ(server.Received<model::RequestClaimAchievementReward>().size(), 1);
}

TEST_F(Announcements, EachOpeningLeadsWithTheNextUntilTheListChanges) {
    // Starts from a present, empty list each time, so the ids given are the whole list and not an
    // addition. The client takes it over at the next login.
    const auto announce = [&](std::initializer_list<const char*> ids) {
        config->announcements = kPresent;
        for (const char* id : ids) {
            config->announcements.push_back(std::make_shared<model::Announcement>());
            config->announcements.back()->_id = id;
        }
    };
    announce({"a", "b", "c"});
    LogIn();
    AnnouncementController& announcements = *client->Announcement;
    // Each opening checks for a new list first and then reads the position, which also moves it on
    // for the next time. The digits put together are the positions in order.
    const auto openings = [&](int times) {
        std::string firsts;
        for (int i = 0; i < times; ++i) {
            announcements.CheckForNewAnnouncement();
            firsts += std::to_string(announcements.GetAndUpdateAnnouncementShownCount());
        }
        return firsts;
    };
    // With three entries the position runs 0, 1, 2 and returns to 0.
    EXPECT_EQ(openings(4), "0120");
    LogIn();
    // Logging in with the same list keeps the place, so the next position is 1.
    EXPECT_EQ(openings(1), "1");
    announce({"a", "d"});
    LogIn();
    // A list with other ids starts again at 0, and with two entries the third opening is back
    // there.
    EXPECT_EQ(openings(3), "010");
    announce({"e"});
    LogIn();
    // With a single entry the next position is always 0 again.
    EXPECT_EQ(openings(2), "00");
    config->announcements = std::nullopt;
    LogIn();
    EXPECT_TRUE(announcements.Announcements().empty());
    // An absent list gives position 0 and does not divide by its length of zero.
    EXPECT_EQ(openings(2), "00");
}

TEST_F(Announcements, EachOpeningShowsTheListByLaterIdFirstRotatedOnePlaceFurther) {
    const auto announce = [&](std::initializer_list<const char*> ids) {
        config->announcements = kPresent;
        for (const char* id : ids) {
            // A null id stands for a missing entry in the list, which the client has to skip.
            config->announcements.push_back(id ? std::make_shared<model::Announcement>() : nullptr);
            if (id) config->announcements.back()->_id = id;
        }
    };
    const auto openings = [&](int times) {
        std::vector<std::string> shown;
        for (int i = 0; i < times; ++i) {
            std::string ids;
            // Each call returns the order for one opening and moves the rotation on, so asking
            // twice would use up two openings.
            for (const auto& news : client->Announcement->NextShowingOrder()) ids += news->_id + " ";
            shown.push_back(ids);
        }
        return shown;
    };
    // Not in the order shown, and with a missing entry: the first sort neither repeats nor skips an opening.
    announce({"a1", nullptr, "c3", "b2"});
    LogIn();
    // Sorted by later id first, the list is c3, b2, a1. Each opening moves the first entry to the
    // end, and the fourth is back at the sorted order.
    EXPECT_EQ(openings(4), (std::vector<std::string>{"c3 b2 a1 ", "b2 a1 c3 ", "a1 c3 b2 ", "c3 b2 a1 "}));
    EXPECT_EQ(client->Announcement->Announcements().size(), 3u) << "sorted in place, the missing entry dropped";
    announce({"b2", "d4"});
    LogIn();
    EXPECT_EQ(openings(3), (std::vector<std::string>{"d4 b2 ", "b2 d4 ", "d4 b2 "})) << "new ids start again";
    announce({"e5"});
    LogIn();
    // Rotating a single entry changes nothing.
    EXPECT_EQ(openings(2), (std::vector<std::string>{"e5 ", "e5 "}));
    announce({});
    LogIn();
    // An empty list still counts as one opening, but it shows nothing and leaves the counter at 0.
    EXPECT_EQ(openings(1), std::vector<std::string>{""});
    EXPECT_EQ(client->Announcement->announcementShownCount(), 0);
}

TEST_F(InboxActions, TheAnnouncementsAreDueAfterEnoughMatches) {
    // The columns are the setting, the matches played, whether the announcements are due, and the
    // count left afterwards. Reaching 3 with 3 or 5 matches shows them and sets the count to 0,
    // while 2 matches are kept for later. A setting of 0 never shows them, even though 0 matches
    // would reach it.
    for (const auto& [setting, played, shown, left] :
         {std::tuple(3, 2, false, 2), {3, 3, true, 0}, {3, 5, true, 0}, {0, 0, false, 0}}) {
        client->currentSessionMatchCount = played;
        TestFlow flow("CheckShowAnnouncement: { matchPlayedCountToShowAnnouncement: " + std::to_string(setting) +
                          ", isShowAnnouncement: $shown }",
                      "shown: bool");
        EXPECT_EQ(flow.Get<bool>("shown"), shown) << setting << " " << played;
        EXPECT_EQ(client->currentSessionMatchCount, left);
    }
}

TEST_F(InboxActions, ARewardIsReadFromItsMailQuestOrAchievement) {
    player->playerMails = kPresent;
    // A mail without any rewards, to tell a claim that is found but empty from one that is not
    // found.
    player->playerMails["empty"] = JsonUtil::FromJson<model::Mail>("{'_id': 'empty'}");
    player->playerQuestGroups = *JsonUtil::FromJson<QuestController::QuestGroups>(R"({'DAILY': {'questGroupID':
        'DAILY', 'quests': {'win': {'questID': 'win', 'questRewards': [{'currencyType': 'GEMS', 'currencyAmount': 5,
        'currencySource': 'QUEST', 'currencySourceDetail': 'win', 'capped': true}]}}}})");
    LogIn();
    // Makes a new flow for every claim, so no value is carried over. The type starts as
    // "untouched", which shows whether the action wrote to it.
    const auto read = [](const std::string& claim) {
        TestFlow flow("GetClaimRewardInfo: { " + claim +
                          ", capped: $capped, currencyType: $type, currencyAmount: $amount, currencySource: $source, "
                          "currencySourceDetail: $detail, isEmpty: $empty }",
                      "capped: bool, type: { string: untouched }, amount: int, source: string, detail: string, "
                      "empty: bool");
        return flow.Text("empty") + " " + flow.Text("capped") + " " + flow.Text("type") + " " + flow.Text("amount") +
               " " + flow.Text("source") + " " + flow.Text("detail");
    };
    EXPECT_EQ(read("claimId: win, claimType: QUEST, claimGroupId: DAILY"), "False True GEMS 5 QUEST win");
    // The mail is found and has no rewards, so isEmpty is set and the other variables are left
    // alone.
    EXPECT_EQ(read("claimId: empty, claimType: MAIL"), "True False untouched 0  ");
    // A quest cannot be found without its group. Nothing is written then, not even isEmpty, which
    // stays False.
    EXPECT_EQ(read("claimId: win, claimType: QUEST"), "False False untouched 0  ");
    // The claim type is compared with its case, so "quest" finds nothing.
    EXPECT_EQ(read("claimId: win, claimType: quest, claimGroupId: DAILY"), "False False untouched 0  ");
}

TEST_F(InboxActions, ClaimsThatWaitForTheirOwnReplyAndTellARefusal) {
    TestFlow early(R"(
- RequestClaimSingleQuest: { groupId: DAILY, questId: win, onSuccess: OK, onFail: NO, error: $error }
- RequestClaimSingleMail: { mailId: m, onSuccess: OK, onFail: NO, reasonFailed: $reason })",
                   "error: string, reason: string");
    // Before a login there is no player and so no controller. Both actions fail as the state is
    // entered, and no reply has to be awaited.
    EXPECT_EQ(early.Events(), "NO NO");
    EXPECT_EQ(early.Text("error") + "/" + early.Text("reason"),
              "Quest Controller is not available/Mail Controller is not available");

    LogIn();
    // If the action took the first claim reply that came in, it would raise OK here instead of the
    // refusal.
    server.On<model::RequestClaimMail>([this](const model::RequestClaimMail&) {
        // A claim made elsewhere is answered first, and is no answer to this one.
        server.Push(WithPlayer<model::ResponseClaimMail>());
        return Refused<model::ResponseClaimMail>("ERR_PROCESSING_ERROR");
    });
    TestFlow all("RequestClaimAllMail: { mailId: ALL, onSuccess: OK, onFail: NO, reasonFailed: $reason }",
                 "reason: string");
    server.Settle();
    EXPECT_EQ(all.Events(), "NO");
    EXPECT_EQ(all.Text("reason"), "ERR_PROCESSING_ERROR");

    // No reply at all: the action must end through the timeout and not leave the flow waiting.
    server.On<model::RequestClaimLoginReward>([](const auto&) { return nullptr; });
    TestFlow card(
        "RequestClaimForLoginReward: { loginRewardGroupId: WEEKLY, onSuccess: OK, onFail: NO, "
        "reasonFailed: $reason }",
        "reason: string");
    RunFor(11, 0.25);
    EXPECT_EQ(card.Events(), "NO");
    EXPECT_EQ(card.Text("reason"), "ERR_TIMEOUT");
    GameSocket::Current->Disconnect();
    // Entered again without a connection, the same action fails at once, so no time has to pass
    // before the check.
    card.Enter();
    EXPECT_EQ(card.Events(), "NO");
    EXPECT_EQ(card.Text("reason"), "Cannot send request to server");
}

TEST_F(InboxActions, TheLoginRewardsRecordIsAppliedBeforeItsSuccess) {
    LogIn();
    // Changed after the login, so the client still has the old amount, and the reply to the claim
    // is what brings the new one.
    player->playerChips = 2000;
    server.Answer<model::RequestClaimLoginReward>(WithPlayer<model::ResponseClaimLoginReward>());
    // The success event moves the flow to Read, which reads the chips once and not in every frame.
    // If the record were applied after the event, the variable would keep the old amount.
    TestFlow flow(R"(
variables: { chips: int }
states:
  Claim:
    - RequestClaimForLoginReward: { loginRewardGroupId: WEEKLY, onSuccess: to Read }
  Read:
    - GetPlayerResources: { chips: $chips }
)");
    server.Settle();
    EXPECT_EQ(flow.State(), "Read");
    EXPECT_EQ(flow.Get<int>("chips"), 2000);
}

}  // namespace
}  // namespace Vantrel::Kestova
