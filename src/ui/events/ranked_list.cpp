/*
 * Fills ranked boards and reward rows. A leaderboard reply enters through UpdateData, which writes
 * the player's own panel and hands the top list to the pooled rows, and both paths share
 * WriteRankedPlayer for the texts. Reward rows work separately: they keep their list of rewards
 * and redraw all cells from it. Child nodes are found by bracketed names, so the template decides
 * which of the values appear.
 */
#include "ui/events/ranked_list.h"

#include <fmt/format.h>

#include "client/game_client.h"
#include "client/player_rank_name.h"
#include "core/model/game_config.h"
#include "core/model/leaderboard.h"
#include "core/model/responses.h"
#include "platform/base/enum_names.h"
#include "platform/base/format.h"
#include "ui/events/entry_avatar.h"
#include "ui/events/event_texts.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/rovavivu.h"
#include "ui/shop/currency_sprite.h"
#include "ui/shop/item_display.h"
#include "ui/social/avatar/player_avatar_frame_view_controller.h"

namespace Vantrel::Kestova::UI {
namespace {

// RefreshRewards hides these cells before it shows those that are needed. The names must equal the
// currency type's enum name in brackets, since the cell for a reward is looked up that way.
constexpr std::string_view kCells[] = {"[CHIP_BOOST_TOKEN]", "[CHIPS]", "[GEMS]", "[BORDER]"};

std::string RankNameOf(const model::LeaderboardPlayer& entry) {
    if (const WireValue* rank = entry.playerData.Find("playerRank"); rank && rank->IsNumber()) {
        return LocalizePlayerRanks::GetLocalizedFullPlayerRank(static_cast<int>(rank->Integer()));
    }
    // The EloScore wrapper selects the overload for ratings; the call above passes an int, which
    // is read as a rank number.
    return LocalizePlayerRanks::GetLocalizedFullPlayerRank(EloScore{entry.leaderboardScore});
}

/// "41st" in English; each other language writes a place its own way, whatever English's suffix.
std::string PlaceText(int rank) {
    // The last two letters of the ordinal pick the text key: 41 gives "41st" and so
    // "leaderboard.place.st", with the bare 41 passed as "place". If the lookup yields no text,
    // the English ordinal is shown.
    const std::string ordinal = Rovavivu::OrdinalNumber(rank);
    const std::string text = Localizable::Localize("leaderboard.place." + ordinal.substr(ordinal.size() - 2),
                                                   {{"place", std::to_string(rank)}});
    return text.empty() ? ordinal : text;
}

}  // namespace

void WriteRankedPlayer(const UIToolKit::ViewController& view, const model::LeaderboardPlayer& entry) {
    // Takes the text as a function so that it is built only when the child exists; a template
    // without "[Rank Category]" costs no rank lookup.
    const auto write = [&view](std::string_view name, const auto& text) {
        if (const Ref<Node> node = view.Item(name)) SetText(node, text());
    };
    write("[Player Name]", [&] { return std::string(entry.playerName); });
    write("[Rank Category]", [&] { return RankNameOf(entry); });
    // One score feeds three readings, and the template picks one by the child it has: 5230 is
    // "5230" as a rating, "$5,230" as a wallet and "52.3%" as a win rate.
    write("[ELO Score]", [&] { return std::to_string(entry.leaderboardScore); });
    write("[Wallet Amount]", [&] { return "$" + FormatNumber(entry.leaderboardScore, "N0"); });
    write("[Win Rate Percent]",
          [&] { return FormatNumber(static_cast<double>(entry.leaderboardScore) / 100.0, "F1") + "%"; });
}

// The result points into the configuration and is not a copy, so a caller that needs it later,
// such as in a reply callback, should copy the rewards. It is null when the client, its
// configuration or the leaderboard section is absent, as well as for an unknown board.
const RankRewards* ConfiguredRankRewards(const std::string& board) {
    const Ref<GameClient> client = GameClient::Current;
    if (!client || !client->GameConfig || !client->GameConfig->configLeaderboard) return nullptr;
    return client->GameConfig->configLeaderboard->configLeaderboardRankRewards.Find(board);
}

void LeaderboardPlayerEntryViewController::SetupEntry(const model::LeaderboardPlayer& entry) {
    if (const Ref<PlayerAvatarFrameViewController> avatar =
            Item<PlayerAvatarFrameViewController>("[Player Frame Avatar]")) {
        ShowEntryOnAvatar(*avatar, entry);
    }
    WriteRankedPlayer(*this, entry);
    SetText(Item("[Place Label]"), std::to_string(entry.leaderboardRank));
}

void LeaderboardCategoryViewController::UpdateData(const model::ResponseLeaderboard& reply,
                                                   const RowTemplateOf& templateOf) {
    const std::shared_ptr<model::LeaderboardPlayer>& own = reply.responseLeaderboardPlayer;
    // A place of 0 counts as unranked, so the panel is hidden and none of its texts are written.
    const bool ranked = own && own->leaderboardRank > 0;
    SetActive(Item("[Your Panel]"), ranked);
    if (ranked) {
        // Looked up once and kept for later replies; a failed lookup is tried again on the next
        // one.
        if (!playerAvatar_) playerAvatar_ = Item<PlayerAvatarFrameViewController>("[Player Frame Avatar]");
        if (playerAvatar_) ShowEntryOnAvatar(*playerAvatar_, *own, false);
        WriteRankedPlayer(*this, *own);
        SetText(Item("[Place Label]"), PlaceText(own->leaderboardRank));
    }
    // An empty templateOf must not be called, as an empty std::function throws. A given one has to
    // return a view whose characters outlive the call, such as a literal.
    const auto templateName = [&templateOf](const model::LeaderboardPlayer& entry) {
        return templateOf ? templateOf(entry) : std::string_view("[Item Template]");
    };
    rows_.Show(*this, templateName, "[Content]", reply.responseLeaderboard,
               [](LeaderboardPlayerEntryViewController& row, const model::LeaderboardPlayer& entry) {
                   row.SetupEntry(entry);
               });
}

void TournamentRewardItemViewController::SetRewards(model::CurrencyList rewards) {
    _rewards = std::move(rewards);
    RefreshRewards();
}

void TournamentRewardItemViewController::SetPlacing(int lower, int upper) {
    SetText(Item("[Place]"), PlacingText(lower, upper));
}

void TournamentRewardItemViewController::SetHighlighted(bool highlighted) {
    SetActive(Item("[Highlight]"), highlighted);
}

void TournamentRewardItemViewController::RefreshRewards() {
    for (const std::string_view name : kCells) {
        if (const Ref<Node> cell = Item(name)) SetActive(cell, false);
    }
    // Cleared together with hiding the cells, so that both are rebuilt from the current rewards
    // and a shorter list leaves no cell of the former one.
    shown_.clear();
    bool frameShown = false;
    for (const auto& pointer : _rewards) {
        if (!pointer || !pointer->currencyType) continue;
        const model::GameCurrency& reward = *pointer;
        const bool frame = *reward.currencyType == model::GameCurrency::CurrencyType::BORDER;
        // The first frame that finds a cell wins. The flag is set only after the cell lookup, so a
        // reward that is skipped does not use up the turn.
        if (frame && frameShown) continue;
        const std::string name = fmt::format("[{}]", NameOf(*reward.currencyType));
        const Ref<Node> cell = Item(name);
        if (!cell) continue;  // no cell of that kind in this row
        frameShown = frameShown || frame;
        SetActive(cell, true);
        shown_.push_back(name);
        const Ref<ItemDisplayViewController> item = cell->GetComponent<ItemDisplayViewController>();
        if (!item) continue;
        const auto sprite = CurrencyTypeToCurrencySprite::GetSpriteName(reward.currencyType, reward.currencyTypeDetail);
        if (sprite) item->SetImage(CurrencyTypeToCurrencySprite::GetLibraryName(reward.currencyType), *sprite);
        item->amount(reward.currencyAmount);
    }
}

void TournamentRewardItemViewController::SetReward(int index, const std::string& libraryName,
                                                   const std::string& spriteName, int64_t amount) {
    if (!libraryName.empty() && !spriteName.empty()) {
        SetImageFromSpriteLibrary(Item(fmt::format("[RewardImage{}]", index)), libraryName, spriteName);
    }
    if (amount >= 1) SetText(Item(fmt::format("[RewardAmount{}]", index)), FormatNumber(amount, "N0"));
}

}  // namespace Vantrel::Kestova::UI
