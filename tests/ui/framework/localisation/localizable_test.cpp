/*
 * Checks how a key becomes a text, first with small localizers made inside the tests and then with
 * the tables found in the catalog. Localizers are adopted into the catalog as data assets and from
 * there answer Localizable by language and priority. Language, localizers and listeners are shared
 * static state, so the order of calls within a test matters. The last two tests read the tables
 * themselves and compare them across languages and across keys.
 */
#include <cctype>
#include <fstream>
#include <map>

#include "platform/content/catalog.h"
#include "support/engine_test.h"
#include "ui/framework/localisation/localizers.h"
#include "ui/framework/localisation/register.h"

namespace Vantrel::Localizables {
namespace {

class LocalizableTest : public EngineTest {
protected:
    // Only the types are registered here. No table is loaded, so a test sees just the localizers
    // it adds or asks for.
    LocalizableTest() { RegisterLocalisation(Registry::Current()); }

    static Ref<Asset> Add(const std::string& yaml) {
        return Catalog::Adopt(Catalog::ReadDataAsset(Data::Parse("{" + yaml + "}", "test")));
    }
};

// Priority picks one localizer for a key, and an empty text there still counts as its answer. For
// b the table with priority 10 holds '', so the caller's default is returned and 'low' from
// priority 5 is not tried.
TEST_F(LocalizableTest, TheHighestPriorityOfTheLanguageAnswersEvenWithAnEmptyText) {
    Add("type: ScriptLocalizer, language: loc_en, priority: 5, Items: [{Key: a, Value: low}, {Key: b, Value: low}]");
    const auto high = Add(
        "type: ScriptLocalizer, language: loc_en, priority: 10, Items: [{Key: a, Value: high}, {Key: b, Value: ''}]");
    Add("type: MultilineTextLocalizer, language: loc_th, priority: 99, localizeKey: a, localizeContent: 'thai {n}'");
    // No language has been chosen yet, so even a key with English entries gives the default.
    EXPECT_EQ(Localizable::Localize("a", {}, "default"), "default");

    EXPECT_FALSE(Localizable::SetLanguage("loc_zz"));
    EXPECT_EQ(Localizable::Language(), kEnglish) << "an unknown code, as from a damaged preference, gives English";
    Localizable::SetLanguage(kThai);
    // English replaces an unknown code only while no language is chosen. Once Thai is set, a
    // refused code leaves it in force.
    for (const char* refused : {"", "loc_zz", "th"}) {
        EXPECT_FALSE(Localizable::SetLanguage(refused));
        EXPECT_EQ(Localizable::Language(), kThai);
    }
    Localizable::SetLanguage(kEnglish);
    EXPECT_EQ(Localizable::Localize("a"), "high");
    // The default comes back as it is, with {n} still in it, although a value for n was passed. A
    // text that was found is filled, as the Thai one below shows.
    EXPECT_EQ(Localizable::Localize("b", {{"n", "1"}}, "default {n}"), "default {n}");
    EXPECT_EQ(Localizable::Localize(kThai, "a", {{"n", "1"}}, ""), "thai 1");

    // A localizer that is already registered is refused. Destroying its asset also takes it out of
    // the lookup, so the one with priority 5 answers next.
    EXPECT_FALSE(Localizable::AddLocalizer(high));
    Catalog::Destroy(high);
    EXPECT_EQ(Localizable::Localize("a"), "low");
}

// Each parameter is applied to the whole text in turn, so a value can bring in a placeholder for a
// later parameter but not for an earlier one. A value that contains its own placeholder is not
// scanned again, otherwise the last case would never end.
TEST_F(LocalizableTest, ParametersFillInOrder) {
    EXPECT_EQ(Localizable::ReplaceParameters("Hi {name}", {{"name", "{count}"}, {"count", "3"}}), "Hi 3");
    EXPECT_EQ(Localizable::ReplaceParameters("Hi {name}", {{"count", "3"}, {"name", "{count}"}}), "Hi {count}");
    EXPECT_EQ(Localizable::ReplaceParameters("{a}{a}", {{"a", "{a}!"}}), "{a}!{a}!");
}

TEST_F(LocalizableTest, LoadingReportsOnceAndThenAMissingKeyIsAFlaw) {
    int loaded = 0, failed = 0;
    Localizable::OnAllLocalizablesLoaded().Add(&scope, [&] { ++loaded; });
    Localizable::OnLocalizablesError().Add(&scope, [&] { ++failed; });
    Localizable::RegisterAllLocalizables();
    Localizable::RegisterAllLocalizables("no such label");
    Step(3);
    EXPECT_EQ(std::pair(loaded, failed), std::pair(1, 1));

    Localizable::SetLanguage(kIndonesian);
    EXPECT_EQ(Localizable::Localize("common.yes"), "Ya");
    // With strict checking on, a missing key is logged as an error, yet the caller still gets its
    // default.
    ContentCheck::SetStrict(true);
    ExpectError("no text 'absent.key'");
    EXPECT_EQ(Localizable::Localize("absent.key", {}, "default"), "default");
    EXPECT_EQ(Localizable::LocalizeOptional("optional.key"), "");
}

TEST_F(LocalizableTest, ABrokenTableIsLoggedAndNotRegistered) {
    ExpectError("cannot read");
    // The process id keeps test runs that share a temporary directory from writing to the same
    // file.
    const std::string path = testing::TempDir() + "broken-table-" + std::to_string(getpid());
    // In turn: an empty file, an array where an object is needed, an object without _lang, and
    // JSON that breaks off. Each must log exactly one error.
    for (const char* text : {"", "[1]", "{\"a\": \"b\"}", "{\"_lang\": "}) {
        std::ofstream(path) << text;
        Add("type: JsonLocalizer, jsonTextFile: " + path);
    }
    std::remove(path.c_str());
    EXPECT_EQ(Logged("cannot read"), 4);
    EXPECT_TRUE(Localizable::GetAllLocalizers().empty());
}

// Being a set, the result ignores order and repetition: '{n} of {max}, {n}' gives {max} and {n}. A
// translation may therefore move or repeat a placeholder, but not drop or rename one.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    for (size_t at = 0; (at = text.find('{', at)) != std::string::npos; ++at) {
        found.insert(text.substr(at, text.find('}', at) - at + 1));
    }
    return found;
}

TEST_F(LocalizableTest, EveryKeyIsInOneAreaAndInFiveLanguagesWithTheSamePlaceholders) {
    std::map<std::string, std::map<std::string, std::string>> textsByKey;
    for (const std::string& name : Catalog::Keys("texts/")) {
        const auto table = Catalog::Get<JsonLocalizer>(name);
        EXPECT_TRUE(name.ends_with("/" + table->Language())) << name;
        for (const auto& [key, text] : table->Dictionary()) {
            if (key == "_lang") continue;
            // The emplace fails if another table has already given this key in the same language,
            // which is how a key present in two areas is found.
            EXPECT_TRUE(textsByKey[key].emplace(table->Language(), text).second) << key << " is again in " << name;
        }
    }
    // Without this, an empty catalog would pass, since the loops below would have nothing to
    // check.
    ASSERT_FALSE(textsByKey.empty());
    for (auto& [key, texts] : textsByKey) {
        for (const std::string_view language : kLanguages) {
            // A language that lacks the key gets an empty entry here and fails the next check.
            // Inserting into a map leaves references valid, so text survives the lookup of the
            // English one.
            const std::string& text = texts[std::string(language)];
            EXPECT_FALSE(text.empty()) << key << " in " << language;
            EXPECT_EQ(Placeholders(text), Placeholders(texts[std::string(kEnglish)])) << key << " in " << language;
        }
    }
}

// A seat going out is called by one word everywhere: its stamp, its banner, the human's own banner and the result.
TEST_F(LocalizableTest, TheGameWordIsTheSameOnEveryPartOfTheTable) {
    std::map<std::string, std::map<std::string, std::string>> texts;
    for (const std::string& name : Catalog::Keys("texts/")) {
        const auto table = Catalog::Get<JsonLocalizer>(name);
        for (const auto& [key, text] : table->Dictionary()) texts[table->Language()][key] = text;
    }
    const auto lower = [](std::string text) {
        // The cast matters because tolower is undefined for negative values, which the bytes of
        // UTF-8 letters are where char is signed.
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    for (const std::string_view language : kLanguages) {
        auto& in = texts[std::string(language)];
        const std::string word = lower(in["matchoverlay.stamp.game"]);
        // A missing key reads as an empty text, and every string ends with an empty one, so the
        // checks on the human's own banners would pass without a word to look for.
        ASSERT_FALSE(word.empty()) << language;
        EXPECT_EQ(lower(in["gameend.otherplayergame.label"]), word) << language;
        EXPECT_EQ(lower(in["results.stamp.game"]), word) << language;
        for (const char* own : {"gameend.yougame.label", "matchdialog.game.you"})
            EXPECT_TRUE(lower(in[own]).ends_with(word)) << own << " in " << language << ": " << in[own];
    }
}

}  // namespace
}  // namespace Vantrel::Localizables
