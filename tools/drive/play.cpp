// The `play` step: plays the human's turns by tapping, as a player would, until the match announces its end.
#include "driver.h"
#include "platform/render/display.h"
#include "sight.h"
#include "ui/match/table/card.h"
#include "ui/match/table/card_row.h"

namespace Vantrel::Drive {
namespace {

constexpr std::string_view kPlay = "Match Overlay Screen/[Btn Play]";
constexpr std::string_view kHint = "Match Overlay Screen/[Btn Hint]";

bool Shown(std::string_view path) { return !FindVisible(path).empty(); }

/// A row that the move was offered to, one with the pointing hand: the `index`th that a tap reaches, from 1.
bool TapOfferedRow(Driver& driver, int index = 1) {
    for (const Ref<Node>& hand : FindVisible("Hand Indicator")) {
        if (const Ref<Node> row = hand->Parent()) {
            const Aim aim = AimAt(*row);
            if (aim.obstacle.empty() && --index == 0) {
                driver.TapAt(aim.point);
                return true;
            }
        }
    }
    return false;
}

/// `row [N]`: taps the Nth of the rows that the pointing hand offers the move to, waiting for it.
void TapRow(Driver& driver, const Step& step) {
    const int index = static_cast<int>(step.NumberOr(0, 1));
    for (double waited = 0; waited < 20; waited += 0.1) {
        if (TapOfferedRow(driver, index)) return;
        driver.Sleep(0.1);
    }
    throw StepFailure(fmt::format("no offered row {} to tap", index));
}

/// `card CODE`: taps the first card of the hand with that code ("S12", "J15") that is not chosen yet, waiting for it.
void TapCard(Driver& driver, const Step& step) {
    const std::string& code = step.Text(0);
    for (double waited = 0; waited < 20; waited += 0.1) {
        for (const Ref<Node>& hand : FindVisible("[PlayerHand]")) {
            const auto row = hand->GetComponent<Kestova::Match::UI::CardRow>();
            for (const auto& card : row ? row->Cards : std::vector<Ref<Kestova::Match::UI::Card>>{}) {
                if (!card || card->SuitRank != code || card->SelectedToggle() || !IsVisible(*card->GetNode())) continue;
                const Aim aim = AimAt(*card->GetNode());
                if (!aim.obstacle.empty()) continue;
                driver.TapAt(aim.point);
                return;
            }
        }
        driver.Sleep(0.1);
    }
    throw StepFailure(fmt::format("no card {} of the hand to tap", code));
}

void Play(Driver& driver, const Step& step) {
    const double limit = step.NumberOr(0, 600);
    int moves = 0;
    for (double played = 0; played < limit && !TableEnded(); played += 0.5) {
        const TableTurn turn = TakeTableTurn(driver);
        if (turn == TableTurn::Moved) ++moves;
        if (turn == TableTurn::None) driver.Sleep(0.5);
    }
    if (!TableEnded()) throw StepFailure(fmt::format("the match has not ended after {} s and {} moves", limit, moves));
}

}  // namespace

bool TableEnded() { return Shown("Game End Screen") || Shown("Dead End Screen") || Shown("Main Menu Screen"); }

TableTurn TakeTableTurn(Driver& driver) {
    constexpr std::string_view kJokers = "Joker Substitute Prompt Screen/[Card Group]";
    if (driver.TryTap(kJokers) || driver.TryTap("Autoplay Screen/[Cancel Autoplay Btn]") ||
        driver.TryTap("Player Out Screen/[Spectate Btn]"))
        return TableTurn::Tapped;
    if (!Shown(kPlay) || !driver.TryTap(kHint)) return TableTurn::None;
    // The first hint is a move that the rules allow; without one the turn runs out.
    driver.Sleep(0.3);
    if (!driver.TryTap(kPlay)) return TableTurn::Tapped;
    driver.Sleep(0.5);
    if (TapOfferedRow(driver)) driver.Sleep(0.5);
    driver.TryTap(kJokers);
    driver.Sleep(1.5);
    return TableTurn::Moved;
}

void AddPlayStep(StepTable& steps) {
    steps["play"] = Play;
    steps["row"] = TapRow;
    steps["card"] = TapCard;
}

}  // namespace Vantrel::Drive
