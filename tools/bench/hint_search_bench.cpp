// The hint search runs on the main thread after every turn, so even its worst hand has to fit into a frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "allocations.h"
#include "match/rules/card_notation.h"
#include "match/rules/playable_option_search.h"
#include "match/rules/shoe.h"
#include "platform/base/random.h"

namespace Vantrel::Kestova::Match {
namespace {

constexpr size_t kHandSize = 20;

struct Position {
    CardCollection hand;
    MeldList table;
};

/// Up to `count` melds of three, chosen at random from what the cards allow.
MeldList LayMelds(std::span<const CardController> cards, size_t count, Random& random) {
    auto rest = CardCollection::Create(cards);
    MeldList table;
    for (int attempt = 0; attempt < 100'000 && table.size() < count; ++attempt) {
        CardCollection three;
        while (three.Count() < kMinMeldSize) {
            const auto card = rest[random.Range(0, rest.Count())];
            if (!three.Contains(card)) three.Add(card);
        }
        if (!MeldController::TryCheckValid(three, true)) continue;
        for (const auto& card : three) rest.Remove(card);
        table.push_back(MeldController::Create(static_cast<int>(table.size()), three, {}));
    }
    return table;
}

void Measure(benchmark::State& state, const std::vector<Position>& positions) {
    PlayableOptionSearch search;
    const auto run = [&](const Position& position) {
        const auto start = std::chrono::steady_clock::now();
        search.CalculatePlayableOptions(position.hand, true, position.table);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    std::vector<double> times;
    for (const auto& position : positions) times.push_back(run(position));
    state.counters["cold_ms"] = std::ranges::max(times);

    // A second round, in which the pool also makes room for what it gets back.
    for (const auto& position : positions) run(position);

    size_t next = 0;
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = Bench::AllocationCount();
        times[next] = run(positions[next]);
        allocations += Bench::AllocationCount() - before;
        next = (next + 1) % positions.size();
    }
    std::ranges::sort(times);
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["slowest_ms"] = times.back();
    state.counters["allocations"] = static_cast<double>(allocations);
}

void HintSearchDealtHands(benchmark::State& state) {
    std::vector<Position> positions;
    for (int seed = 0; seed < 500; ++seed) {
        Random random(seed);
        auto shoe = MakeShoe(2, 4, 6);
        random.Shuffle(shoe);
        const std::span<const CardController> cards = shoe;
        positions.push_back(
            {CardCollection::Create(cards.first(kHandSize)), LayMelds(cards.subspan(kHandSize), 15, random)});
    }
    Measure(state, positions);
}
BENCHMARK(HintSearchDealtHands)->Unit(benchmark::kMillisecond);

/// One suit and jokers: every place of every run can be filled in two ways. The argument is the number of jokers.
/// The table is worse than any real one, since all of its 28 melds take that suit.
void HintSearchWorstHand(benchmark::State& state) {
    Position position;
    const CardCollection hearts = ParseCards("7H 8H 6H 9H 5H TH 4H JH 3H QH 2H KH AH 7H 8H 6H 9H 5H");
    for (int i = 0; i < static_cast<int>(kHandSize); ++i) {
        position.hand.Add(i < state.range() ? CardController::CreateJoker() : hearts[i - state.range()]);
    }
    const char* const melds[] = {"2H 3H 4H", "JH QH KH", "5H 6H 7H", "8H 9H TH"};
    for (const char* meld : melds) position.table.push_back(MeldController::Create(0, ParseCards(meld), {}));
    while (position.table.size() < 28) position.table.push_back(MeldController::Create(0, ParseCards("7C 7D 7S"), {}));
    Measure(state, {position});
}
BENCHMARK(HintSearchWorstHand)->DenseRange(2, 7)->Arg(9)->Arg(12)->Arg(18)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vantrel::Kestova::Match
