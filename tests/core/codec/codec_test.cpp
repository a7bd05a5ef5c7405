/*
 * Checks the JSON codec, the compression behind packed texts, and the digests. The sample types
 * describe their fields through one method, which serves both reading and writing. Most tests go
 * from text to object or back and compare exact output, so field order, number format and escapes
 * all count. Input that doesn't fit throws, while a bad compressed stream gives an empty result
 * and a log line.
 */
#include "core/codec/json_util.h"
#include "support/comma_decimals.h"
#include "support/engine_test.h"

namespace Vantrel {
namespace {

using Codec = EngineTest;

// Suit has no Unknown, so an unrecognised name reads as absent. Mood has one, and falls back to
// it.
NAMED_ENUM(Suit, HEART, SPADE);
NAMED_ENUM(Mood, Happy, Unknown);

// Not a model, so its initialiser survives reading: an empty object gives level 5.
struct Plain {
    int level = 5;
    void Describe(WireFields& f) { f("level", level); }
};

// As a model it loses its initialisers when read: a missing count becomes 0, not 3. They do apply
// to an object built in code.
struct Sample : model::Model {
    int count = 3;
    double rate = 1;
    WireString name;
    std::optional<Suit> suit;
    Mood mood = Mood::Happy;
    std::optional<DateTime> when;
    WireMap<int, WireList<std::shared_ptr<Plain>>> rows;

    // The order of these calls is the order of the fields in the written text.
    void Describe(WireFields& f) {
        f("count", count);
        f("rate", rate);
        f("name", name);
        f("suit", suit);
        f("mood", mood);
        f("when", when);
        f("rows", rows);
    }
};

Sample Read(std::string_view json) { return *JsonUtil::FromJson<Sample>(json); }

TEST_F(Codec, WritesEveryFieldInOrderAndTellsAbsentFromEmpty) {
    // Dates are written with the local offset, so the zone is fixed to get "-0330" on every
    // machine.
    TimeZone::SetFixed(TimeSpan::FromHours(-3.5));
    EXPECT_EQ(JsonUtil::ToJson(Sample()),
              R"({"count":3,"rate":1.0,"name":null,"suit":null,"mood":"Happy","when":null,"rows":null})");
    // Row 9 stays ahead of row 2, and the empty list of row 2 differs from the null of row 4. Text
    // beyond ASCII is written as it is; only quotes and control characters are escaped.
    const std::string json =
        R"({"count":0,"rate":0.1,"name":"ไพ่\"\n\u0001","suit":"SPADE","mood":"Unknown",)"
        R"("when":{"$date":"2020-03-10T18:33:36.682-0330"},"rows":{"9":[{"level":1}],"2":[],"4":null}})";
    EXPECT_EQ(JsonUtil::ToJson(Read(json)), json);
    // 18:33:36 at three and a half hours behind UTC is 22:03:36 UTC.
    EXPECT_EQ(Read(json).when, DateTime(2020, 3, 10, 22, 3, 36).AddMilliseconds(682));
}

TEST_F(Codec, ReadsLenientlyWhereTheWireAllowsIt) {
    const Sample sample = Read(
        R"({'name': 'it\'s "so"', 'suit': 'spade', 'mood': 'Odd', 'when': 5, 'extra': [1], 'rows': {'1': [{}, null]}})");
    EXPECT_EQ(sample.count, 0) << "a model's initialisers do not apply";
    EXPECT_EQ(sample.name, "it's \"so\"");
    EXPECT_EQ(sample.suit, Suit::SPADE);
    EXPECT_EQ(sample.mood, Mood::Unknown);
    EXPECT_FALSE(sample.when);
    // The null beside the empty object is dropped, so one of two elements remains.
    ASSERT_EQ(sample.rows.at(1).size(), 1);
    EXPECT_EQ(sample.rows.at(1)[0]->level, 5) << "a plain record's do";
    EXPECT_FALSE(Read(R"({"suit": "STAR"})").suit);
    EXPECT_FALSE(Read(R"({"suit": 7})").suit);
    EXPECT_EQ(Read(R"({"name": "it's"})").name, "it's");
}

TEST_F(Codec, RefusesWhatDoesNotFit) {
    // 4294967296 is 2 to the power of 32, too large for a 32-bit int. The last case nests 100,000
    // arrays, which must end in the same error and not exhaust the stack.
    const std::string cases[] = {R"({"count":null})",
                                 R"({"count":"3"})",
                                 R"({"count":1.5})",
                                 R"({"count":4294967296})",
                                 R"({"name":{}})",
                                 R"({"rows":{"x":[]}})",
                                 "[]",
                                 "{} x",
                                 "{'",
                                 "{\"a\":" + std::string(100'000, '[')};
    // Cut to 30 characters, or the deeply nested case would flood the message.
    for (const std::string& json : cases) EXPECT_THROW(Read(json), WireError) << json.substr(0, 30);
}

TEST_F(Codec, NumbersUseAPointWhateverTheDevicesFormat) {
    // Stays in scope over both the write and the read, so each runs under the device's format.
    const CommaDecimals device;
    Sample sample;
    sample.rate = 1234.5;
    const std::string json = JsonUtil::ToJson(sample);
    const Sample read = Read(R"({"rate":1.5})");
    EXPECT_TRUE(json.starts_with(R"({"count":3,"rate":1234.5,)")) << json;
    EXPECT_EQ(read.rate, 1.5);
}

TEST_F(Codec, PackedTextIsAQuotedLiteral) {
    const std::string packed = JsonUtil::CompressJsonAsString(Sample());
    EXPECT_TRUE(packed.starts_with("\"eJ") && packed.ends_with('"'));
    EXPECT_EQ(JsonUtil::DecompressJson<Sample>(packed)->count, 3);
    // The quotes belong to the format: the same text without them is refused, whereas an empty
    // literal gives null and no error.
    EXPECT_THROW((void)JsonUtil::DecompressJson<Sample>(packed.substr(1, packed.size() - 2)), WireError);
    EXPECT_THROW((void)JsonUtil::DecompressJson<Sample>("\"?!\""), WireError);
    EXPECT_FALSE(JsonUtil::DecompressJson<Sample>("\"\""));
}

TEST_F(Codec, ABadOrEndlessStreamGivesNothing) {
    // Empty text comes back as empty text, which is not the same as no result.
    EXPECT_EQ(CodecUtil::Decompress(CodecUtil::Compress("")), "");
    EXPECT_EQ(CodecUtil::Decompress(CodecUtil::Compress("a\xFF")), "a\uFFFD");
    const Bytes whole = CodecUtil::Compress("some text");
    // In turn: no bytes, the first two missing, the last one missing, and a text one byte over the
    // size limit.
    const Bytes cases[] = {{},
                           {whole.begin() + 2, whole.end()},
                           {whole.begin(), whole.end() - 1},
                           CodecUtil::Compress(std::string(CodecUtil::kMostInflatedBytes + 1, 'a'))};
    for (const Bytes& bytes : cases) EXPECT_FALSE(CodecUtil::Decompress(bytes));
    // One line for each of the four failures; the two successful calls above log nothing.
    EXPECT_EQ(Logged("Error decompressing bytes : "), 4);
}

TEST_F(Codec, TextsAreEscapedAndBrokenSequencesReplacedWhereverTheyStand) {
    // A cut-off sequence gives one replacement for each of its bytes, so E2 82 becomes two. The
    // literal is split before "b" because a hex escape would otherwise take that letter as another
    // digit. The last text states its length, as it contains a zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", R"("plain")"},
        {"a\xE2\x82"
         "b\xFF",
         "\"a\uFFFD\uFFFDb\uFFFD\""},
        {"\xE0\xB9\x84\"\\\x7F\t", "\"\u0E44\\\"\\\\\x7F\\t\""},
        {std::string("\0x", 2), R"("\u0000x")"},
    };
    for (const auto& [text, json] : cases) EXPECT_EQ(WireValue(text).ToJson(), json) << json;
}

TEST_F(Codec, APartCompressedOnceJoinsAnyTextAroundIt) {
    const std::string large(100'000, 'r');
    WireValue tree(WireValue::Kind::Object);
    tree.Append("record", 1);
    tree.Append("id", "x");
    // The new value takes the old one's place, so "record" stays ahead of "id". The written text
    // goes in as it is, not as a quoted string.
    ASSERT_TRUE(tree.Replace("record", WireValue::Written(R"({"level":2})")));
    EXPECT_EQ(tree.ToJson(), R"({"record":{"level":2},"id":"x"})");
    // The joining works on plain text and not on JSON values: the empty middle gives {"a":,"b":1},
    // which is no valid JSON but still has to come back exactly.
    for (const std::string& middle : {std::string(), std::string("{\"level\":2}"), large}) {
        const CodecUtil::CompressedPart part = CodecUtil::CompressPart(middle);
        EXPECT_EQ(CodecUtil::Decompress(CodecUtil::CompressAround("{\"a\":", part, ",\"b\":1}")),
                  "{\"a\":" + middle + ",\"b\":1}");
        EXPECT_EQ(CodecUtil::Decompress(CodecUtil::CompressAround("", part, "")), middle);
    }
    EXPECT_EQ(Logged("Error decompressing bytes : "), 0);
}

TEST_F(Codec, DigestsAreThePublishedOnes) {
    EXPECT_EQ(CodecUtil::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(CodecUtil::Sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_TRUE(CodecUtil::Sha256("abc").starts_with("ba7816bf8f01cfea"));
    // U+0161 has the low byte 61, which is "a", so the digest equals that of "abc", here in upper
    // case.
    EXPECT_EQ(HashAlgorithm::Hash("\u0161bc"), "900150983CD24FB0D6963F7D28E17F72") << "only the low byte counts";
}

}  // namespace
}  // namespace Vantrel
