/*
 * Turns the YAML files of content/server into the typed configuration and house rules, and refuses
 * files that do not fit. A file's text becomes a `Data` tree, `TreeOf` makes a wire value of it,
 * and `Read` fills a record from that and writes the record back to see that nothing was dropped.
 * The constructor then derives what the files leave out: ids, keys, reward sources and weights.
 * `TurnCalendarTo` runs on the finished configuration and changes its seasons and punch cards in
 * place for the given time.
 */
#include "localserver/server_content.h"

#include <algorithm>
#include <cmath>

#include "core/codec/json_util.h"
#include "core/model/leaderboard.h"
#include "platform/base/strings.h"
#include "platform/content/content_file.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using namespace model;

/// Besides numbers and truth values, the files may spell a date ("2025-01-06T00:00:00Z") and an amount ("500 CHIPS",
/// "1 BORDER gold") as one text.
WireValue ScalarOf(const std::string& text) {
    // The first reading that fits decides the kind of the value: "500" becomes a whole number
    // before it could be a real one, and a text that fits none of them stays a text.
    if (const auto truth = Strings::ParseBool(text)) return *truth;
    if (const auto whole = Strings::ParseLong(text)) return *whole;
    if (const auto real = Strings::ParseDouble(text)) return *real;
    if (const auto date = DateTime::Parse(text)) return ToWire(*date);

    // "500 CHIPS" gives the amount 500 and the type CHIPS; "1 BORDER gold" adds the detail "gold".
    // A sentence such as "Hello there" also has two words, but its second is no currency type, so
    // it is returned unchanged.
    const auto words = Strings::Split(text, " ");
    const auto type = words.size() >= 2 ? ParseEnum<GameCurrency::CurrencyType>(words[1]) : std::nullopt;
    const auto amount = Strings::ParseLong(words[0]);
    if (!type || !amount) return text;
    GameCurrency currency(*type, std::nullopt, *amount);
    if (words.size() > 2) currency.currencyTypeDetail = words[2];
    return ToWire(currency);
}

// Declared ahead because `AddMembers` and `TreeOf` call each other for nested maps.
WireValue TreeOf(const Data& data);

/// "<<" brings in the members of another map that this one does not give itself.
void AddMembers(WireValue& object, const Data& map) {
    for (const auto& [name, value] : map.Entries()) {
        // The first value added under a name stays, which is what lets a map override the one that
        // it builds on.
        if (name == "<<" || object.Find(name)) continue;
        // `displayJson` travels as JSON text inside a string, so its map is written out here;
        // `CheckAllRead` does not look into it for that reason.
        object.Append(name, name == "displayJson" ? WireValue(TreeOf(value).ToJson()) : TreeOf(value));
    }
    // Must come after the map's own members, or the base would win over them. The call follows a
    // base that has a "<<" itself.
    if (const Data* base = map.Find("<<")) AddMembers(object, *base);
}

WireValue TreeOf(const Data& data) {
    if (data.IsNull()) return {};
    if (data.IsScalar()) return ScalarOf(data.Text());
    WireValue tree(data.IsList() ? WireValue::Kind::Array : WireValue::Kind::Object);
    if (data.IsMap()) {
        AddMembers(tree, data);
    } else {
        for (const Data& item : data.Items()) tree.Append(TreeOf(item));
    }
    return tree;
}

/// The wire's reader skips what it does not know, which would hide a slip in the files.
void CheckAllRead(const Data& data, const WireValue& read) {
    // Walks the source beside the record as it was written back. What the record did not take up
    // is absent from `read`, so a misspelt name shows as one that cannot be found.
    if (data.IsList()) {
        for (size_t i = 0; i < data.Items().size(); ++i) CheckAllRead(data.Items()[i], read.Items().at(i));
    } else if (data.IsMap() && !read.IsString()) {
        for (const auto& [name, value] : data.Entries()) {
            // The merge key is no member, so the record has no field of that name to look for.
            if (name == "<<") continue;
            // `Fail` must not return, for the next line dereferences the pointer that was null
            // here.
            if (!read.Find(name)) value.Fail("unknown name " + name);
            CheckAllRead(value, *read.Find(name));
        }
    } else if (data.IsScalar() && read.IsNull()) {
        data.Fail("unknown value " + data.Text());
    }
}

template <class Record>
Record Read(const Data& data) {
    // Errors leave through `data.Fail`, so that they are reported by the piece of the file that
    // was being read. Writing the record back with `ToWire` is what gives `CheckAllRead` something
    // to compare with.
    Record record;
    try {
        FromWire(TreeOf(data), record);
    } catch (const WireError& error) {
        data.Fail(error.what());
    }
    CheckAllRead(data, ToWire(record));
    return record;
}

/// The sections are spread over the files of a folder.
Data AllSections() {
    // Just the top level of each file is merged, so a file may hold one section or several, and
    // its name plays no part.
    Data sections(Data::Kind::Map, Data());
    for (const ContentFile& file : ListContent("server/config", ".yaml")) {
        const Data document = Data::ParseFile(file.path);
        for (const auto& [name, section] : document.Entries()) sections.Set(name, section);
    }
    return sections;
}

// Gives each section the full name of its type as id. It has to run before the `FillIn` methods,
// which dereference sections without testing them.
template <class... Sections>
void NameSections(const Sections&... sections) {
    if (!(sections && ...)) throw ContentError("content/server: a section of the configuration is missing");
    ((sections->_id = FullNameOf(typeid(typename Sections::element_type))), ...);
}

/// Each occurrence of a countdown is a season. The last that ended and the next or running one are listed.
SeasonCounter::SeasonNums SeasonsOf(const Countdown& countdown, DateTime now) {
    // Recurrences count from 0 and seasons from 1: with `current` 3, recurrences 2 and 3 become
    // seasons 3 and 4. With `current` 0 there is just season 1, and below 0 the loop does not run
    // and the list is empty.
    SeasonCounter::SeasonNums seasons;
    const int current = countdown.GetRecurrence(now);
    for (int recurrence = std::max(current - 1, 0); recurrence <= current; ++recurrence) {
        const auto range = countdown.GetDateRange(recurrence);
        if (!range) continue;
        // A season that is still to come keeps its number but has a null detail, so readers must
        // test for null.
        seasons[recurrence + 1] =
            range->IsBeforeRange(now)
                ? nullptr
                : std::make_shared<SeasonCounter::SeasonDetail>(SeasonCounter::SeasonDetail{range->start});
    }
    return seasons;
}

// Needs a week with a start date. Days that have begun are entered, later ones are absent: for a
// week of 7 days that began on Monday at 00:00, Wednesday noon gives days 1, 2 and 3.
void AddChampionshipDays(SeasonCounter::SeasonDetail& week, int days, DateTime now) {
    week.subseasons = std::make_shared<SeasonCounter::SeasonNames>();
    auto& counter = (*week.subseasons)[std::string(NameOf(Event::EventType::WEEKDAY_CHAMPION_DAY))];
    for (int day = 1; day <= days; ++day) {
        const DateTime start = week.seasonStartDate->AddDays(day - 1);
        if (start <= now)
            counter[day] = std::make_shared<SeasonCounter::SeasonDetail>(SeasonCounter::SeasonDetail{start});
    }
}

}  // namespace

void HouseRules::Code::Describe(WireFields& f) {
    f("rewards", rewards);
    f("opens", opens);
    f("closes", closes);
    f("uses", uses);
}

// Reading and writing back both go by this list, so a field that is missing here would have its
// name in the file refused as unknown.
void HouseRules::Describe(WireFields& f) {
    f("status", status);
    f("startingAvatars", startingAvatars);
    f("startingPrivateRoomKeys", startingPrivateRoomKeys);
    f("welcomeMails", welcomeMails);
    f("welcomeMailHours", welcomeMailHours);
    f("levelUpRewards", levelUpRewards);
    f("ratingByPlace", ratingByPlace);
    f("bankruptBelow", bankruptBelow);
    f("popupPriorities", popupPriorities);
    f("popupMinutes", popupMinutes);
    f("redemptionCodes", redemptionCodes);
    f("referralRewards", referralRewards);
    f("botNames", botNames);
    f("randomRewardWeights", randomRewardWeights);
}

ServerContent::ServerContent()
    : config(Read<GameConfig>(AllSections())),
      rules(Read<HouseRules>(Data::ParseFile(FindContent("server/house.yaml")))) {
    // Starts out empty; `TurnCalendarTo` dereferences it and fills in the seasons.
    config.seasonCounter = std::make_shared<SeasonCounter>();
    NameSections(config.configMain, config.configLobby, config.configCurrency, config.configLevel, config.configRank,
                 config.configEvent, config.configLeaderboard, config.configSmallMary, config.configQuest,
                 config.configAchievement, config.configMail, config.configLoginReward, config.configTournament,
                 config.configFriends, config.configAdvertisement, config.configBoss, config.configAvatar,
                 rules.status);
    FillInLobbies();
    FillInKeys();
    FillInBosses();
    FillInWeights();
}

void ServerContent::FillInLobbies() {
    ConfigLobby& section = *config.configLobby;
    for (const auto& [type, lobbies] : section.configLobbyMap) {
        for (const auto& [number, lobby] : lobbies) {
            lobby->lobbyType = ParseEnum<Lobby::LobbyType>(type);
            if (!lobby->lobbyType) throw ContentError("content/server: unknown lobby type " + type);
            lobby->lobbyNum = number;
            // Lobby 2 of the type NORMAL_4P gets the id "NORMAL_4P_2", and the next line keeps the
            // way back from that id to type and number.
            lobby->lobbyID = fmt::format("{}_{}", type, number);
            section.configLobbyByID[lobby->lobbyID] = std::make_shared<Pair<std::string, int>>(type, number);
            // Needs chip requirements on each NORMAL_4P lobby. If two of them share a minimum, the
            // one visited last holds the entry.
            if (lobby->lobbyType == Lobby::LobbyType::NORMAL_4P)
                section.configLobbyNumByMinChips[lobby->lobbyChipRequirements->min] = number;
        }
    }
}

/// Records that repeat the key under which they are kept need not spell it twice in the files.
void ServerContent::FillInKeys() {
    // The key wins over whatever the record itself may have spelled.
    for (const auto& [id, offer] : config.configCurrency->configCurrencyExchanges) offer->exchangeID = id;
    for (const auto& [level, row] : config.configLevel->configLevelProperties) row->level = level;
    for (const auto& [rank, row] : config.configRank->configRankProperties) row->rank = rank;
    for (const auto& [type, event] : config.configEvent->configEvents) event->eventType = type;
    for (const auto& [id, card] : config.configLoginReward->configLoginRewardGroups) card->loginRewardGroupID = id;
    for (const auto& [type, row] : config.configAchievement->configAchievements) {
        row->achievementType = ParseEnum<Achievement::AchievementType>(type);
    }
}

void ServerContent::FillInBosses() {
    // Fills in a source just where the file gave none, so a source that is spelled out stays.
    const auto stamp = [](const CurrencyList& rewards, GameCurrency::CurrencySource source) {
        for (const auto& reward : rewards) {
            if (reward->currencySource.empty()) reward->currencySource = NameOf(source);
        }
    };
    const auto check = [&stamp](const auto& levels, std::string_view table) {
        int expected = 1;
        for (const auto& [level, row] : levels) {
            // `expected` goes up with each row: levels 1, 2, 4 fail at 4, where 3 was due. A table
            // that starts at 0 or 2 fails at its first row.
            if (level != expected++)
                throw ContentError(fmt::format("content/server: {} must be numbered 1, 2 … in order", table));
            stamp(row->bossRewards, GameCurrency::CurrencySource::BOSS_REWARD);
        }
    };
    const ConfigBoss& bosses = *config.configBoss;
    check(bosses.configBossProperties, "configBossProperties");
    check(bosses.configBossChallengeProperties, "configBossChallengeProperties");
    for (const auto board : {RummyLeaderboard::LeaderboardType::LEADERBOARD_BOSS,
                             RummyLeaderboard::LeaderboardType::LEADERBOARD_BOSS_CHALLENGE}) {
        const auto* ranks = config.configLeaderboard->configLeaderboardRankRewards.Find(std::string(NameOf(board)));
        // A boss leaderboard may do without rank rewards.
        if (!ranks) continue;
        for (const auto& [rank, rewards] : *ranks) stamp(rewards, GameCurrency::CurrencySource::LEADERBOARD_REWARD);
    }
}

void ServerContent::FillInWeights() {
    auto& groups = config.configAvatar->configRandomRewardGroups;
    // Every reward gets 1 first, so that a group which the rules do not mention keeps equal
    // weights.
    for (const auto& [name, properties] : groups) {
        for (const auto& entry : properties->randomRewards) entry->weight = 1;
    }
    for (const auto& [name, weights] : rules.randomRewardWeights) {
        const auto* group = groups.Find(name);
        if (!group || !*group)
            throw ContentError("content/server: weights for the unknown random reward group " + name);
        auto& rewards = (*group)->randomRewards;
        // The counts must agree before the loop below, which uses one index for both lists.
        if (weights.size() != rewards.size())
            throw ContentError(
                fmt::format("content/server: {} has {} rewards and {} weights", name, rewards.size(), weights.size()));
        // A single 0 is allowed: 0, 3, 1 passes, while 0, 0 is refused. An empty list is refused
        // too, as it has no weight above 0.
        if (std::ranges::any_of(weights, [](int weight) { return weight < 0; }) ||
            std::ranges::none_of(weights, [](int weight) { return weight > 0; }))
            throw ContentError("content/server: the weights of " + name + " must be 0 or more, and not all 0");
        for (size_t i = 0; i < rewards.size(); ++i) rewards[i]->weight = weights[i];
    }
}

// May be called again as time goes on: each event's seasons are replaced as a whole, and a card
// whose start is already right keeps it.
void ServerContent::TurnCalendarTo(DateTime now) {
    SeasonCounter::SeasonNames& seasons = config.seasonCounter->seasons;
    for (const auto& [type, event] : config.configEvent->configEvents) {
        // The championship day gets no seasons of its own here; its days are entered as subseasons
        // of the other events.
        if (type == NameOf(Event::EventType::WEEKDAY_CHAMPION_DAY)) continue;
        seasons[type] = SeasonsOf(*event->eventDates->countdowns.at(0), now);
        // Seasons that have not started are null and have no start to count days from.
        for (const auto& [number, season] : seasons[type]) {
            if (season && event->eventSubseasons > 0) AddChampionshipDays(*season, event->eventSubseasons, now);
        }
    }
    // A punch card must have an end to have rewards, so a new one begins when the last is over.
    for (const auto& [id, card] : config.configLoginReward->configLoginRewardGroups) {
        const DateRange dates = card->GetFullDateRange();
        const double length = static_cast<double>(dates.GetRangeMillis());
        const double elapsed = (now - *dates.start).TotalMilliseconds();
        // Moves the start by whole lengths until `now` falls within the card. With a start on
        // January 6, a length of 7 days and `now` on January 22, 16 days have passed, floor(16 /
        // 7) is 2, and the new start is January 20. Before the start the quotient is negative and
        // `floor` rounds it down, so the card moves back instead.
        card->loginRewardCountdown->countdownStartDate =
            dates.start->AddMilliseconds(std::floor(elapsed / length) * length);
    }
}

}  // namespace Vantrel::Kestova::LocalServer
