/*
 * Fills a score sheet from the table kept for a room: a row for each round, a column for each
 * seat, then the totals and places. Redraw runs Populate, which clears the old rows and reads the
 * table afresh, so the totals are summed again on each draw and not stored. Seats count from 0 in
 * the data and from 1 in the node names.
 */
#include "ui/social/rooms/room_result_popup.h"

#include <algorithm>

#include "platform/base/format.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/place_colours.h"
#include "ui/social/rooms/rooms_controller.h"

namespace Vantrel::Kestova::UI {

void PrivateroomResultEntryViewController::Index(int index) {
    // index_ starts at 0 while Populate numbers rounds from 1, so the first call for a new row
    // gets past this test and draws it.
    if (index == index_) return;
    index_ = index;
    UpdateIndex();
}

void PrivateroomResultEntryViewController::UpdateIndex() {
    SetText(Item("[Round Number]"), std::to_string(index_));
    SetColor(GetNode(), index_ % 2 == 1 ? Color::Bytes(244, 242, 211) : Color::Bytes(202, 199, 181));
}

void PrivateroomResultEntryViewController::PlayerCount(int count) {
    if (count == playerCount_) return;
    playerCount_ = count;
    SetActive(Item("[Player 4 Score Container]"), count > 3);
}

void PrivateroomResultEntryViewController::PopulateColumn(int seat,
                                                          const model::Table::PrivateRoomPlayerResult& result) {
    // A burnt seat shows the word for being out in place of its winnings, and Populate leaves
    // those winnings out of the total as well.
    SetText(
        Item(fmt::format("[Player {} Score]", seat + 1)),
        result.burnt ? Localizable::Localize("results.player.overlay.out.label") : FormatNumber(result.winnings, "N0"));
    SetActive(Item(fmt::format("[Winner {}]", seat + 1)), result.scoreRank == 1);
}

// A place is one more than the count of larger totals, because find stops at the first equal value
// in the descending list. Totals of 500, 300, 500 and 100 sort to 500, 500, 300, 100: seats 0 and
// 2 are both first, seat 1 is third and seat 3 fourth, with no second place.
std::map<int, int> PrivateRoomResultPopupScreenController::Ranks(const std::map<int, int64_t>& totals) {
    std::vector<int64_t> sorted;
    for (const auto& [seat, total] : totals) sorted.push_back(total);
    std::ranges::sort(sorted, std::greater<>());
    std::map<int, int> ranks;
    for (const auto& [seat, total] : totals)
        ranks[seat] = static_cast<int>(std::ranges::find(sorted, total) - sorted.begin()) + 1;
    return ranks;
}

void PrivateRoomResultPopupScreenController::Bind() {
    if (Item("[Close Btn]")) BindClick("[Close Btn]", [this] { Close(); });
}

void PrivateRoomResultPopupScreenController::Populate() {
    // An open popup drawn again shows one set of rounds, not two.
    Clear(Item("[MatchList]"));
    const auto table = CachedTable(option_.tableId, "PrivateRoomResultPopupScreenController");
    // The old rows are gone by now, so a table that is missing or still open leaves an empty list.
    if (!table || table->tableOpen) return;
    const bool four = table->tablePlayerSeats.size() > 3;
    SetActive(Item("[Player 4 Name]"), four);
    SetActive(Item("[Player 4 Total Container]"), four);
    // The dividers are for layouts that have them.
    for (const char* divider : {"[Content 4 Player Divider]", "[Total 4 Player Divider]"}) {
        if (const Ref<Node> node = Item(divider)) node->SetActive(four);
    }
    std::map<int, int64_t> totals;
    for (const auto& [seat, seated] : table->tablePlayers) {
        SetText(Item(fmt::format("[Player {} Name]", seat + 1)),
                seated && seated->player ? seated->player->playerName : "");
        // Starting each seat at 0 gives a total and a place even to one without any result.
        totals[seat] = 0;
    }
    if (!table->privateRoomMatchResults.IsNull()) {
        // The lobby's number of rounds sets the rows, not the number of results: with 5 rounds and
        // 2 results, rows 3 to 5 get their number and column layout but no scores.
        const int rounds = table->tableLobby ? table->tableLobby->privateRoomRounds : 0;
        for (int i = 0; i < rounds; ++i) {
            const Ref<Node> node = CreateFromTemplate("[Match Item]", "[MatchList]");
            if (!node) continue;
            const auto row = node->GetOrAddComponent<PrivateroomResultEntryViewController>();
            row->Index(i + 1);
            row->PlayerCount(static_cast<int>(table->tablePlayerSeats.size()));
            if (i >= std::ssize(table->privateRoomMatchResults)) continue;
            const auto& round = table->privateRoomMatchResults[i];
            if (!round) continue;
            for (const auto& [seat, result] : round->playerResults) {
                if (!result) continue;
                row->PopulateColumn(seat, *result);
                if (!result->burnt) totals[seat] += result->winnings;
            }
        }
    }
    const std::map<int, int> ranks = Ranks(totals);
    for (const auto& [seat, seated] : table->tablePlayers) {
        const int rank = ranks.contains(seat) ? ranks.at(seat) : static_cast<int>(ranks.size());
        const PlaceColours colours = ColoursForPlace(rank);
        SetText(Item(fmt::format("[Player {} Total Score]", seat + 1)), FormatNumber(totals[seat], "N0"));
        SetColor(Item(fmt::format("[Player {} Rank]", seat + 1)), colours.image);
        SetText(SetColor(Item(fmt::format("[Player {} Rank Label]", seat + 1)), colours.text), std::to_string(rank));
    }
}

}  // namespace Vantrel::Kestova::UI
