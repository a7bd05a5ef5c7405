/*
 * Pins down edge cases of the pool, map, list, enum and bag helpers by calling them on small
 * literals. The map tests share one constant whose entries stand out of key order, so an answer
 * taken by key differs from one taken by position. The other tests build their own data and don't
 * depend on one another.
 */
#include <gtest/gtest.h>

#include "core/pool/collection_util.h"
#include "core/pool/dictionary_extensions.h"
#include "core/pool/random_access_bag.h"
#include "core/pool/simple_object_pool.h"
#include "platform/base/ordered_map.h"

namespace Vantrel {
namespace {

using namespace DictionaryExtensions;
using Letters = OrderedMap<int, char>;
// Insertion order is 9, 1, 5, while key order is 1, 5, 9. Key 0 is absent, so a returned 0 can
// mean that nothing was found.
const Letters kLetters = {{9, 'c'}, {1, 'a'}, {5, 'b'}};

NAMED_ENUM(Colour, Red, Green);

TEST(SimpleObjectPool, HandsOutTheLastReturnedFirstAndResetsNothing) {
    struct Item {
        int value = 0;
    };
    using Pool = ObjectPools::SimpleObjectPool<Item>;
    auto first = Pool::Spawn();
    first->value = 1;
    // The unnamed handle goes back to the pool at the end of this statement, before first does, so
    // first ends up on top.
    Pool::Spawn()->value = 2;
    Pool::Despawn(std::move(first));
    EXPECT_EQ(Pool::Count(), 2);
    const auto top = Pool::Spawn();
    EXPECT_EQ(top->value, 1);
    EXPECT_EQ(Pool::Spawn()->value, 2);
}

TEST(Dictionaries, FindTheNearestKeyWhateverTheOrder) {
    const struct {
        int key, floor, ceiling, lower, higher;
    } cases[] = {{0, 0, 1, 0, 1}, {5, 5, 5, 1, 9}, {6, 5, 9, 5, 9}, {10, 9, 0, 9, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(FloorKey(kLetters, c.key), c.floor);
        EXPECT_EQ(CeilingKey(kLetters, c.key), c.ceiling);
        EXPECT_EQ(LowerKey(kLetters, c.key), c.lower);
        EXPECT_EQ(HigherKey(kLetters, c.key), c.higher);
    }
    EXPECT_TRUE(DictionaryUtil::IsDefault(FloorEntry(kLetters, 0)));
    EXPECT_TRUE(DictionaryUtil::NotDefault(FloorEntry(Letters{{0, 'z'}}, 0)));
    // Last means last inserted, not greatest, which is 9.
    EXPECT_EQ(LastKey(kLetters), 5);
    EXPECT_EQ(LastKey(Letters()), 0);
}

TEST(Dictionaries, CutRanges) {
    EXPECT_EQ(HeadMap(kLetters, 5), (Letters{{1, 'a'}}));
    EXPECT_EQ(TailMap(kLetters, 5, true), (Letters{{9, 'c'}, {5, 'b'}}));
    EXPECT_EQ(SubMap(kLetters, 1, false, 9, false), (Letters{{5, 'b'}}));
    // The cut goes by position: it starts where key 1 stands, so 9, which comes earlier, is left
    // out although it is greater.
    EXPECT_EQ(SortedTailMap(kLetters, 1, true), (Letters{{1, 'a'}, {5, 'b'}}));
    EXPECT_EQ(SubMapByIndex(kLetters, 0, 1), (Letters{{9, 'c'}, {1, 'a'}}));
}

TEST(Dictionaries, WalkNestedMapsAndSkipNulls) {
    const OrderedMap<std::string, Letters> nested = {{"x", kLetters}};
    EXPECT_EQ(DictionaryUtil::ChainGet(nested, "x", 5), 'b');
    EXPECT_EQ(DictionaryUtil::ChainGet(nested, "x", 6), 0);
    EXPECT_EQ(DictionaryUtil::ChainGet(nested, "y", 5), 0);

    OrderedMap<int, std::optional<int>> map;
    DictionaryUtil::AddIfNotNull(map, 1, std::nullopt);
    EXPECT_TRUE(map.empty());
    DictionaryUtil::AddIfNotNull(map, 1, 7);
    EXPECT_THROW(DictionaryUtil::AddIfNotNull(map, 1, 8), std::invalid_argument);
}

TEST(Collections, RotateAndNameMembers) {
    const std::string list = "abcd";
    EXPECT_EQ(ListExtensions::ShiftLeft(list, 1), "bcda");
    EXPECT_EQ(ListExtensions::ShiftRight(list, 1), "dabc");
    // A shift longer than the list gives the list back; it isn't wrapped to 5 % 4 = 1, which would
    // give bcda.
    EXPECT_EQ(ListExtensions::ShiftLeft(list, 5), list);
    EXPECT_TRUE(EnumUtil::EqualsEnum("Green", EnumUtil::ToEnum<Colour>("Green")));
    EXPECT_THROW((void)EnumUtil::ToEnum<Colour>("green"), std::invalid_argument);
}

TEST(RandomAccessBag, ReusesTheLowestSlotAndDoubles) {
    RandomAccessBag<int> bag(2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(bag.Set(std::make_shared<int>(i)), i);
    EXPECT_EQ(bag.Capacity(), 4);
    EXPECT_EQ(bag.Set(std::make_shared<int>(9), 9), 9);
    EXPECT_EQ(bag.Set(std::make_shared<int>(9), 9), -1);
    EXPECT_EQ(*bag.Free(0), 0);
    EXPECT_EQ(bag.ToReadOnlyList().size(), 3);
    // Slots 1, 2 and 9 are still held, so filling skips them: 0 was freed above, and 10 follows 8.
    for (int expected : {0, 3, 4, 5, 6, 7, 8, 10}) EXPECT_EQ(bag.Set(std::make_shared<int>()), expected);
}

}  // namespace
}  // namespace Vantrel
