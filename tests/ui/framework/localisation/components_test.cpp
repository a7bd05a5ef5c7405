/*
 * Puts localisation components beside a text on a built node, switches the language and reads back
 * the text, font and outline. The fixture registers the component types first, then asks for all
 * localizables and speaks English, so a label built in a test starts out in English. Speak and
 * Label both end with a frame step, which gives the components their turn before a test looks at
 * the label. The last test reaches the same lookups through flow actions instead of components.
 */
#include "platform/content/catalog.h"
#include "platform/render/register.h"
#include "platform/widgets/register.h"
#include "platform/widgets/text.h"
#include "support/engine_test.h"
#include "support/flow/test_flow.h"
#include "ui/framework/localisation/loc_font.h"
#include "ui/framework/localisation/register.h"

namespace Vantrel::Localizables {
namespace {

class LocComponentsTest : public EngineTest {
protected:
    LocComponentsTest() {
        for (const auto add : {RegisterRender, RegisterWidgets, RegisterLocalisation}) add(Registry::Current());
        Localizable::RegisterAllLocalizables();
        Speak(kEnglish);
    }

    static void Speak(std::string_view language) {
        Localizable::SetLanguage(language);
        Step();
    }
    // The component's YAML is spliced in beside an empty text on one node, so the returned text
    // also leads to the localisation component through GetComponent.
    static Ref<Text> Label(const std::string& component) {
        const auto label = Build("{ text: {}, " + component + " }")->GetComponent<Text>();
        Step();
        return label;
    }
};

TEST_F(LocComponentsTest, ALabelFollowsTheLanguageUnlessItIsNotPersistent) {
    const auto following = Label("loc: common.yes, Loc_Font: font.body");
    const auto once = Label("loc: { LocalizeKey: common.yes, Persistent: false }");
    // A component that is not persistent leaves its node only after a lookup has succeeded. This
    // key has no text, so the component must still be there after the switch.
    const auto retrying = Label("loc: { LocalizeKey: absent, Persistent: false }");
    Speak(kThai);
    EXPECT_EQ(following->GetText(), "ใช่");
    EXPECT_EQ(following->Style().font, Catalog::Get<Font>("Thai")->families);
    EXPECT_EQ(once->GetText(), "Yes");
    EXPECT_FALSE(once->GetComponent<Loc_Text>());
    EXPECT_TRUE(retrying->GetComponent<Loc_Text>());
}

TEST_F(LocComponentsTest, OnlyTheNewestLookupsFontAndMaterialAreApplied) {
    Catalog::Add({"Thai_Outlined", {}, [] {
                      return Catalog::ReadDataAsset(Data::Parse("{ type: FontMaterial, outline: 4 }", "test"));
                  }});
    Catalog::Adopt(Catalog::ReadDataAsset(Data::Parse(
        "{ type: MultilineTextLocalizer, language: loc_en, localizeKey: f, localizeContent: Thai_Outlined }", "test")));
    // In English, f names Thai_Outlined, which brings the Thai font and outline 4. Indonesian has
    // no entry for f, so the default Latin applies with outline 0, and the extra steps let an
    // earlier lookup's late result show itself.
    const auto label = Label("Loc_RichTextFont: { LocalizeKey: f, DefaultValue: Latin, Source: FROM_CATALOG }");
    Speak(kIndonesian);
    Step(3);
    EXPECT_EQ(label->Style().font, "Lato");
    EXPECT_EQ(label->Style().outline, 0);
    Speak(kEnglish);
    Step(3);
    EXPECT_EQ(label->Style().font, Catalog::Get<Font>("Thai")->families);
    EXPECT_EQ(label->Style().outline, 4);
}

TEST_F(LocComponentsTest, ASmartFontFollowsTheScriptOfItsText) {
    const auto label = Label(
        "Loc_SmartRichTextFont: { ChineseLocalizeKey: font.body, EnglishLocalizeKey: font.body, ThaiLocalizeKey: "
        "font.body }");
    // One Chinese character decides over the Thai ones around it, so the mixed text takes the
    // Simplified font.
    for (const auto& [text, font] : {std::pair("น้ำ", "Thai"), {"น้ำ水", "Simplified"}, {"Ann", "Latin"}}) {
        label->SetText(text);
        Step();
        EXPECT_EQ(label->Style().font, Catalog::Get<Font>(font)->families) << text;
    }
}

TEST_F(LocComponentsTest, FlowActions) {
    // For the missing key, LocalizeText returns the default with {n} unfilled. QuickLocalizeText,
    // given only a Thai value while English is spoken, also falls back to the default but fills
    // it: n = 3 gives '3 left'.
    TestFlow flow(R"(
        - SetLanguage: $language
        - LocalizeText: { localizeKey: common.no, result: $plain, onSuccess: NEVER }
        - LocalizeText: { localizeKey: absent, defaultValue: $pattern, keys: [n], values: [3], result: $absent }
        - QuickLocalizeText:
            { locLanguages: [loc_th], locValues: [x], defaultValue: $pattern, keys: [n], values: [3], result: $quick })",
                  "language: string, plain: string, absent: string, quick: string, pattern: { string: '{n} left' }");
    EXPECT_EQ(flow.Text("language"), "loc_en");
    EXPECT_EQ(flow.Text("plain"), "No");
    EXPECT_EQ(flow.Text("absent"), "{n} left");
    EXPECT_EQ(flow.Text("quick"), "3 left");
    EXPECT_EQ(flow.Events().find("NEVER"), std::string::npos);
    EXPECT_TRUE(flow.Finished());
}

}  // namespace
}  // namespace Vantrel::Localizables
