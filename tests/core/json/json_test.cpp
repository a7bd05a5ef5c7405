/*
 * Pins down the dialect that the JSON reader accepts and the exact text that the writer gives
 * back. The table-driven tests put each row through one call and compare the text, so a row can
 * expect either output or an error message. The other tests parse a document and look at converted
 * leaves, the indented form or the order of keys after removals.
 */
#include "core/json/json.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/comma_decimals.h"

namespace Vantrel::VantrelJSON {
namespace {

using Cases = std::initializer_list<std::pair<std::string, std::string>>;

// A document without a value parses to a null root, reported as "(none)" to keep it apart from the
// empty text that a bare null serializes to.
std::string Outcome(const std::string& text) {
    try {
        const auto root = JSON::Parse<JSONNode>(text);
        return root ? root->Serialize() : "(none)";
    } catch (const std::exception& error) {
        return error.what();
    }
}

// Reading stops after the root value, so the trailing " rest" is no error. 16777217 is 2^24 + 1,
// the first whole number a float cannot hold, and comes back rounded to seven digits.
TEST(Json, ReadsItsDialect) {
    for (const auto& [text, written] : Cases{
             {" \u00a0\u3000\n", "(none)"},
             {"null", ""},
             {R"({"a":1,"b":[true,null,],} rest)", R"({"a":1,"b":[true,null]})"},
             {"[1.5,1.5e1,1.25e1,2e-1,1e3,007,1.,-,-2.7,0.0001,0.00001]",
              "[1.5,15,12.5,0.2,1000,7,1,0,-2.7,0.0001,1E-05]"},
             {"16777217", "1.677722E+07"},
             {R"("a\"\\\/\tไพ่)", R"("a\"\\/\tไพ่")"},
         }) {
        EXPECT_EQ(Outcome(text), written) << text;
    }
}

// Places are line and column, both from 1. "\r\n" is one line break, and each Thai character is
// one column though it takes three bytes in UTF-8, which puts the 1 in column 7.
TEST(Json, ErrorsNameTheirPlace) {
    for (const auto& [text, message] : Cases{
             {"[1 2]", "At (1, 4): Unexpected symbol type NUMBER"},
             {"{\r\n\"ไพ่\" 1}", "At (2, 7): Expecting symbol type COLON. Instead get NUMBER"},
             {"[1,", "At (1, 4): Unexpected symbol type EOF"},
             {"[,1]", "At (1, 2): Unexpected symbol type COMMA"},
             {"[1e+5]", "At (1,4): Unknown character +"},
             {R"("\u0041")", "At (1,3): Unknown character u"},
             {"\ufeff{}", "At (1,1): Unknown character \ufeff"},
             {"/**/{}", "At (1,1): Unknown character /"},
             {"trux", "At (1,4): Unknown character x"},
             {R"({"a":1,"a":2})", "Exception while trying to add a to JSONClass. "},
             {std::string(100000, '['), "At (1, 258): The document is nested too deeply"},
         }) {
        EXPECT_EQ(Outcome(text), message);
    }
    EXPECT_THROW((void)JSON::Parse<JSONClass>("[1,2]"), std::bad_cast);
    EXPECT_THROW(Tokenizer().ExtractNextSymbol(), TokenizeException);
}

// Values beyond int clamp to its limits. The final 4 shows that the long digits and exponents
// before it were consumed whole.
TEST(Json, HugeNumbersLeaveTheRestOfTheDocumentAlone) {
    const auto root =
        JSON::Parse("[1700000000000, 13.756330900000000123456789012345678901234567890, 0e99999999999, -9e999, 4]");
    EXPECT_EQ(root->Item(0)->AsInt(), INT_MAX);
    EXPECT_FLOAT_EQ(root->Item(1)->AsFloat(), 13.7563309f);
    EXPECT_EQ(root->Item(2)->AsInt(), 0);
    EXPECT_EQ(root->Item(3)->AsInt(), INT_MIN);
    EXPECT_EQ(root->Item(4)->AsInt(), 4);
}

TEST(Json, NumbersUseAPointWhateverTheDevicesFormat) {
    const CommaDecimals device;
    const std::string written = Outcome("[1.5, 1234.5, 0.00001]");
    const float numeric = JSON::Parse(R"(["2.25"])")->Item(0)->AsFloat();
    EXPECT_EQ(written, "[1.5,1234.5,1E-05]");
    EXPECT_EQ(numeric, 2.25f);
}

// A line comment goes together with its line break, which joins b and c. Without a line break
// after it, it stays, as does a block comment that is never closed.
TEST(Json, CommentsGoButNotFromStrings) {
    for (const auto& [text, stripped] : Cases{
             {"a/* x\n*/b// y\r\nc// z", "abc// z"},
             {"\"http://a\\\"//\"//b\n", "\"http://a\\\"//\""},
             {"'/*a*/' @\"\n/*b*/\" /*c", "'/*a*/' @\"\n/*b*/\" /*c"},
         }) {
        EXPECT_EQ(JSON::StripComments(text), stripped);
    }
}

TEST(Json, LeavesConvert) {
    const auto root = JSON::Parse(R"([" +12 ", "1,234.5", " False ", "0", "", -2.7, "12abc"])");
    EXPECT_EQ(JSONExtension::GetIndex(root, 0, 0), 12);
    EXPECT_EQ(JSONExtension::GetIndex(root, 1, 0.f), 1234.5f);
    EXPECT_FALSE(root->Item(2)->AsBool());
    // The text "0" counts as true, while the empty text is false.
    EXPECT_TRUE(root->Item(3)->AsBool());
    EXPECT_FALSE(root->Item(4)->AsBool());
    EXPECT_EQ(root->Item(5)->AsInt(), -2);
    EXPECT_EQ(root->Item(6)->AsInt(), 0);
    EXPECT_EQ(JSONExtension::GetIndex(root, 9, 5), 5);
    EXPECT_THROW((void)JSONExtension::GetJson<JSONArray>(JSON::Parse(R"({"a":{}})"), "a"), std::bad_cast);
}

TEST(Json, TheReadableFormIsIndentedAndCut) {
    EXPECT_EQ(JSON::Parse(R"({"a":1,"b":[true],"c":{}})")->ToString(),
              "{\n    \"a\": 1,\n    \"b\": [\n        true\n    ],\n    \"c\": {}\n}");
    EXPECT_NE(JSON::Parse("[[[[[{}]]]]]")->ToString().find("JSONClass"), std::string::npos);
}

TEST(Json, ANewKeyTakesThePlaceFreedLast) {
    const auto root = JSON::Parse<JSONClass>(R"({"a":1,"b":2,"c":3,"d":4})");
    root->Remove("a");
    root->Remove("c");
    for (const char* key : {"x", "y", "z"}) root->SetItem(key, std::make_shared<JSONNull>());
    // Removing a and then c frees places 0 and 2. x takes place 2, y takes 0, and z finds none
    // free and goes to the end.
    EXPECT_EQ(root->GetKeys(), (std::vector<std::string>{"y", "b", "x", "d", "z"}));
    EXPECT_EQ(root->Item("d")->AsInt(), 4);
    EXPECT_THROW(for (const JSONNodePtr& child : *root) root->Remove(child), std::logic_error);
}

}  // namespace
}  // namespace Vantrel::VantrelJSON
