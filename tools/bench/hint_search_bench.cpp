// The hint search runs on the main thread after every turn, so even its worst hand has to fit into a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <string>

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

double Search(PlayableOptionSearch& search, const Position& position) {
    const auto start = std::chrono::steady_clock::now();
    search.CalculatePlayableOptions(position.hand, true, position.table);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The same, out of line, so that the instructions of the timed searches can be counted apart from the warm-up:
/// `valgrind --tool=callgrind --toggle-collect='*TimedSearch*' kestova-bench --benchmark_min_time=0`.
[[gnu::noinline]] double TimedSearch(PlayableOptionSearch& search, const Position& position) {
    return Search(search, position);
}

void Measure(benchmark::State& state, const std::vector<Position>& positions) {
    PlayableOptionSearch search;
    double cold = 0;
    for (const auto& position : positions) cold = std::max(cold, Search(search, position));
    state.counters["cold_ms"] = cold;

    // A second round, in which the pool also makes room for what it gets back.
    for (const auto& position : positions) Search(search, position);

    std::vector<double> times;
    times.reserve(state.max_iterations);
    size_t next = 0;
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = Bench::AllocationCount();
        const double time = TimedSearch(search, positions[next]);
        allocations += Bench::AllocationCount() - before;
        times.push_back(time);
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
/// No shoe holds this table, whose sets of sevens repeat; `HintSearchWorstDeal` is a worse one that can be dealt.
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

/// Takes the cards from the shoe, so that a position made of them could be dealt. A card that is not left throws.
CardCollection Take(CardCollection& shoe, std::string_view text) {
    CardCollection taken;
    for (const auto& wanted : ParseCards(text)) {
        auto card = wanted.IsJoker() ? shoe.TryGet(CardNum::JOKER, CardSuit::JOKER, true)
                                     : shoe.TryGet(wanted.Rank, wanted.Suit);
        if (!card) throw std::invalid_argument("The shoe has no card left for " + wanted.ToString());
        shoe.Remove(*card);
        if (wanted.IsJokerSubtituted) card->SubtituteJoker(wanted.JokerRank, wanted.JokerSuit);
        taken.Add(*card);
    }
    return taken;
}

/// The worst position found that the 18-joker shoe can deal: four jokers and every heart from four to jack twice in
/// hand, and on the table the other hearts in runs that end at an ace, three low and two high. Each run of the hand
/// can be laid off onto one of them, and nearly every place of it filled in three ways. The other 23 melds are runs of
/// the other suits, which only the jokers reach.
void HintSearchWorstDeal(benchmark::State& state) {
    auto shoe = CardCollection::Create(MakeShoe(2, 4, 18));
    Position position;
    position.hand = Take(shoe, "* * * * 4H 4H 5H 5H 6H 6H 7H 7H 8H 8H 9H 9H TH TH JH JH");
    const char* const hearts[] = {"AH 2H *3H", "AH *2H 3H", "*AH 2H 3H", "QH KH *AH", "QH KH *AH"};
    for (const char* meld : hearts) position.table.push_back(MeldController::Create(0, Take(shoe, meld), {}));
    for (const char suit : {'C', 'D', 'S'}) {
        for (const char* ranks : {"234", "567", "89T", "JQK", "234", "567", "89T", "JQK"}) {
            if (position.table.size() == 28) break;
            const std::string meld = {ranks[0], suit, ' ', ranks[1], suit, ' ', ranks[2], suit};
            position.table.push_back(MeldController::Create(0, Take(shoe, meld), {}));
        }
    }
    Measure(state, {position});
}
BENCHMARK(HintSearchWorstDeal)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vantrel::Kestova::Match
