/*
 * Checks the collection types and helper functions of the base library with small inputs whose
 * results can be traced by hand. Each test builds its own containers: tables are searched by key
 * and language, random picks are counted, and lists, dictionaries and caches are edited step by
 * step and then compared. The order of the steps matters, since a lookup may move an entry to the
 * end and an array that one list gives up may turn up in another.
 */
#include "base/collections/better_list.hpp"
#include "base/collections/lru_cache.hpp"
#include "base/extensions/collection_extensions.hpp"
#include "base/tables/table_collection.hpp"
#include "support/engine_test.hpp"

namespace ORVIK {
namespace {

using namespace MyCollections;
using testing::ElementsAre;
using CollectionsTest = support::EngineTest;

struct Entry final : IKey {
    explicit Entry(std::string key) : key(std::move(key)) {}
    const std::string& GetKey() const override { return key; }

    std::string key;
};

// Enter shares one row between the map by key and the list of its language, so both views of the
// table agree. The language is french, so english rows are reached as a fallback.
struct Table final : TableCollection<Entry> {
    Row Enter(const std::string& language, const std::string& key) {
        return MsData()[language][key] = RawData()[language].emplace_back(std::make_shared<Entry>(key));
    }
    std::string_view GetLanguage() override { return "french"; }
};

template <class Range>
auto Collect(Range&& range) {
    std::vector<std::remove_cvref_t<decltype(*range.begin())>> items;
    for (const auto& item : range) items.push_back(item);
    return items;
}

TEST_F(CollectionsTest, ATableFindsRowsByWholeKeyPartsAndFallsBackToEnglish) {
    Table table;
    // A table with no rows at all throws, while a key missing from a filled one gives null.
    EXPECT_THROW(table.Tem(3), std::out_of_range);
    const auto thirty = table.Enter("english", "30"), pair = table.Enter("english", "3:1"),
               three = table.Enter("english", "3");
    EXPECT_EQ(table.Tem(3, "1"), pair);
    EXPECT_FALSE(table.Tem("4"));
    EXPECT_THAT(table.Lis(), ElementsAre(thirty, pair, three));
    // Rows are matched by the whole first part of the key, so "3:1" and "3" belong to 3 but "30"
    // doesn't.
    EXPECT_THAT(table.Arr(3), ElementsAre(pair, three));

    const auto french = table.Enter("french", "3"), custom = table.Enter("event", "3");
    EXPECT_EQ(table.Tem(3), french);
    ConfigConstants::customKey = "event";
    EXPECT_EQ(table.Tem(3), custom);
    // Tem tries the custom key's rows, then french, then english, and 30 is in english alone. Lis
    // doesn't merge them and gives just the french rows.
    EXPECT_EQ(table.Tem(30), thirty);
    EXPECT_THAT(table.Lis(), ElementsAre(french));
}

TEST_F(CollectionsTest, WeightedPicksFollowTheirWeights) {
    std::array<int, 4> counts{};
    // Negative weights count as zero, so the sum is 1 + 3 = 4 and index 1 is due about 4000 / 4 =
    // 1000 picks. The bounds lie more than three standard deviations (about 27 picks) away.
    for (int i = 0; i < 4000; ++i) ++counts.at(GetWeightedRandomIndex(std::array{0, 1, -5, 3}, std::identity()));
    EXPECT_THAT(counts, ElementsAre(0, testing::AllOf(testing::Gt(900), testing::Lt(1100)), 0, testing::_));

    // Weights that are missing, sum to zero or have no finite sum leave nothing to draw from.
    for (const std::vector<double>& weights : {std::vector<double>(), {0, 0}, {1, NAN}, {1, INFINITY}}) {
        EXPECT_THROW(GetWeightedRandom(weights, std::identity()), std::out_of_range);
    }
    EXPECT_THROW(GetRandom(std::vector<int>()), std::out_of_range);
}

TEST_F(CollectionsTest, ShufflesAndSamplesReachEveryOutcome) {
    std::set<std::vector<int>> orders, samples;
    for (int i = 0; i < 200; ++i) {
        std::vector items = {1, 2, 3};
        // The sample is taken before the shuffle, and its pairs show that a sample keeps the order
        // of its source: {2, 1} doesn't occur.
        samples.insert(ExclusiveSample(items, 2));
        orders.insert(Shuffle(items));
    }
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_EQ(samples, (decltype(samples){{1, 2}, {1, 3}, {2, 3}}));
    EXPECT_THROW(ExclusiveSample(std::array{1}, 2), std::out_of_range);
}

TEST_F(CollectionsTest, SearchesAndEditsKeepTheirRules) {
    std::vector items = {11, 23, 33, 41};
    const auto lastDigit = [](int item) { return item % 10; };
    // The last digits are 1, 3, 3, 1, and a tie goes to the later item: 33 over 23, and 41 over
    // 11.
    EXPECT_EQ(std::pair(MaxBy(items, lastDigit), MinBy(items, lastDigit)), std::pair(33, 41));
    EXPECT_EQ(LastIndex(items, [](int item) { return item < 30; }), 1);
    EXPECT_EQ(NextIndexInCircle(items, -1), 3);
    // InsertAt puts a default 0 at the end and RemoveAt drops 11 from that result, while items
    // keeps its four values. An index past the end removes nothing.
    EXPECT_THAT(RemoveAt(InsertAt(items, 4), 0), ElementsAre(23, 33, 41, 0));
    EXPECT_EQ(RemoveAt(items, 4), items);
    EXPECT_THAT(Extensions::SubArray(items, 1, 2), ElementsAre(23, 33));
    auto distinct = Extensions::DistinctBy(items, lastDigit);
    for (int walk = 0; walk < 2; ++walk) EXPECT_THAT(Collect(distinct), ElementsAre(11, 23));
    EXPECT_THAT(FillBy(items, std::negate()), ElementsAre(0, -1, -2, -3));

    std::map<int, int> map = {{1, 5}};
    // Key 1 keeps its 5 and the 9 is ignored. Key 2 is absent, so its value is made from the key
    // and the argument, 2 * 10 = 20.
    EXPECT_EQ(GetOrAdd(map, 1, 9) + GetOrAdd(map, 2, std::multiplies(), 10), 25);
    EXPECT_TRUE(ContentsMatchValues(map, std::array{20, 5}));
    EXPECT_FALSE(ContentsMatchKeys(map, SingleToEnumerable(1)));
}

TEST_F(CollectionsTest, AnOrderedDictionaryMayChangeDuringAWalk) {
    for (const bool accessOrder : {false, true}) {
        OrderedDictionary<char, int> dictionary(accessOrder);
        // Adding b again moves it behind c in both modes, giving a, c, b. At('a') then moves a to
        // the end in access order alone, giving c, b, a.
        for (const char key : {'a', 'b', 'c', 'b'}) dictionary.Add(key, 0);
        dictionary.At('a');
        std::string walked;
        for (const auto& [key, value] : dictionary) {
            if (walked.empty()) dictionary.Add('z', 0);
            walked += key;
            dictionary.Remove(key);
        }
        EXPECT_EQ(walked, accessOrder ? "cbaz" : "acbz");
        EXPECT_THROW(dictionary.Eldest(), std::logic_error);
    }

    // The pair that the walk stands on goes, and then the one after it.
    OrderedDictionary<char, int> dictionary;
    for (const char key : {'a', 'b', 'c', 'd'}) dictionary.Add(key, 0);
    std::string walked;
    for (const auto& [key, value] : dictionary) {
        walked += key;
        if (key == 'a') dictionary.Remove('a'), dictionary.Remove('b');
    }
    EXPECT_EQ(walked, "acd");

    // A walk by hand starts before its pair, and a reset one starts again where its first pair stood.
    OrderedDictionary<char, int> letters;
    for (const char key : {'x', 'y'}) letters.Add(key, 0);
    auto walk = letters.GetEnumerator();
    EXPECT_THROW(walk.Current(), std::logic_error);
    std::string seen;
    while (walk.MoveNext()) seen += walk.Current().first;
    walk.Reset();
    letters.Remove('x');
    while (walk.MoveNext()) seen += walk.Current().first;
    // The first walk gives xy; after the reset x is gone, so the second one starts at y.
    EXPECT_EQ(seen, "xyy");
}

TEST_F(CollectionsTest, OnlyAFoundValueIsAnAccess) {
    OrderedDictionary<char, int> dictionary(true);
    for (const char key : {'a', 'b', 'c'}) dictionary.Add(key, key - 'a' + 1);
    int value = -1;
    EXPECT_FALSE(dictionary.TryGetValue('x', value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(dictionary.ContainsKey('a') && dictionary.ContainsKey('c') && !dictionary.ContainsKey('x'));
    // ContainsKey and Eldest leave the order alone. The TryGetValue that finds a moves it behind
    // c, so b becomes the eldest.
    EXPECT_EQ(dictionary.Eldest().first, 'a');
    EXPECT_TRUE(dictionary.TryGetValue('a', value));
    EXPECT_EQ(value, 1);
    EXPECT_EQ(dictionary.Eldest().first, 'b');
}

TEST_F(CollectionsTest, AnOrderedDictionaryRefusesANullKeyEverywhere) {
    OrderedDictionary<std::shared_ptr<int>, int> dictionary;
    const std::shared_ptr<int> none;
    EXPECT_THROW(dictionary.Add(none, 1), std::invalid_argument);
    EXPECT_THROW(dictionary.Set(none, 1), std::invalid_argument);
    EXPECT_THROW(dictionary.At(none), std::invalid_argument);
    int value = 0;
    EXPECT_THROW(dictionary.TryGetValue(none, value), std::invalid_argument);
    EXPECT_THROW(dictionary.Remove(none), std::invalid_argument);
    // ContainsKey answers a null key with false where the other calls throw, and the count shows
    // that nothing was stored on the way.
    EXPECT_FALSE(dictionary.ContainsKey(none));
    EXPECT_EQ(dictionary.Count(), 0u);
}

TEST_F(CollectionsTest, ACacheEvictsTheLeastRecentlyUsedBySize) {
    using Text = std::shared_ptr<std::string>;
    // Create is asked on a miss and can make just the value for n, so other misses give null.
    // EntryEvicted notes the keys that are pushed out, in order.
    struct Cache final : LRUCache<char, Text> {
        using LRUCache::LRUCache;
        Text Create(const char& key) override { return key == 'n' ? std::make_shared<std::string>("made") : nullptr; }
        int SizeOf(const char&, const Text& text) override { return static_cast<int>(text->size()); }
        void EntryEvicted(const char& key, const Text&) override { evicted += key; }

        std::string evicted;
    } cache(6);
    for (const char key : {'a', 'b', 'c', 'c'}) cache.Put(key, std::make_shared<std::string>("12"));
    // Three texts of 2 fill the 6. This hit makes a the newest, so making n, of size 4, pushes out
    // b and c: 6 + 4 - 2 - 2 = 6.
    cache.Get('a');
    EXPECT_FALSE(cache.Get('x'));
    EXPECT_EQ(*cache.Get('n'), "made");
    EXPECT_EQ(cache.evicted, "bc");
    EXPECT_EQ(*cache.Put('a', nullptr), "12");
    EXPECT_EQ(cache.Size(), 4);
    EXPECT_EQ(cache.ToString(), "LruCache[maxSize=6,hits=1,misses=2,hitRate=33]");
    // Straight to the entries: neither the size nor a counter moves.
    cache.Set('z', std::make_shared<std::string>("far too long"));
    EXPECT_EQ(*cache.At('z'), "far too long");
    EXPECT_EQ(cache.Size(), 4);
    EXPECT_EQ(cache.ToString(), "LruCache[maxSize=6,hits=1,misses=2,hitRate=33]");
    cache.EvictAll();
    EXPECT_TRUE(cache.Snapshot().empty());
}

TEST_F(CollectionsTest, PooledListsPassTheirArraysOnUntilTheyAreStale) {
    OVFramework::BetterList<int> first, second, third;
    first.Add(0);
    const int* small = &first[0];
    for (int i = 1; i < 33; ++i) first.Add(i);
    second.Reserve(1);
    third.Reserve(100);
    // Growing to 33 elements moved first to a larger array, and the small one went to the pool,
    // where second picked it up.
    EXPECT_EQ(&second[0], small);
    EXPECT_EQ(std::pair(first.Capacity(), third.Capacity()), std::pair(64, 192));

    third.Release();
    third.Reserve(65);
    // The returned array of 192 serves a request for 65. Once it has gone stale, the same request
    // gets an array of 128 instead.
    EXPECT_EQ(third.Capacity(), 192);
    third.Release();
    for (int frame = 0; frame < 12010; ++frame) {
        engine::Time::BeginFrame(0);
        second.Release();
        second.Reserve(1);
    }
    third.Reserve(65);
    EXPECT_EQ(third.Capacity(), 128);
}

TEST_F(CollectionsTest, ThePoolsIndexGrowsByDoublingAndInsertsInPlace) {
    OVFramework::BufferPoolNodeList<std::string> list;
    for (const char* word : {"b", "d", "e", "f", "g"}) list.Add(word);
    EXPECT_EQ(list.Capacity(), 8);
    list.Insert(0, "a");
    list.Insert(2, "c");
    // An index below zero or past the end appends, and nine entries outgrow the capacity of 8.
    list.Insert(-1, "h");
    list.Insert(list.Count() + 3, "i");
    EXPECT_EQ(list.Count(), 9);
    EXPECT_THAT(std::vector(list.begin(), list.end()), ElementsAre("a", "b", "c", "d", "e", "f", "g", "h", "i"));
}

TEST_F(CollectionsTest, APooledListEditsInPlace) {
    OVFramework::BetterList<int> list;
    list.AddRange(std::array{31, 12, 99}, 2);
    list.Insert(-1, 21);
    list.Insert(0, 5);
    // Inserts 2 items at index 1, taken from offset 1 of the source: 13 and 7.
    list.InsertRange(1, 1, std::array{0, 13, 7}, 2);
    EXPECT_TRUE(list.Remove(5));
    EXPECT_THAT(Collect(list), ElementsAre(13, 7, 31, 12, 21));
    // Compares the tens alone, so 13 and 12 tie and keep their order, which the check below relies
    // on.
    list.Sort([](int a, int b) { return a / 10 - b / 10; });
    EXPECT_EQ(list.Pop(), 31);
    EXPECT_THAT(Collect(list.ToArray()), ElementsAre(7, 13, 12, 21));
    EXPECT_THROW(list[4], std::out_of_range);

    // Growing moves the elements away from the array that the range lies in.
    OVFramework::BetterList<std::string> words;
    for (const char* word : {"one", "two", "three"}) words.Add(word);
    words.AddRange(words.ToArray(), 3);
    EXPECT_THAT(Collect(words), ElementsAre("one", "two", "three", "one", "two", "three"));
}

}  // namespace
}  // namespace ORVIK
