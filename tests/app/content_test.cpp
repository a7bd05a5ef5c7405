/*
 * Loads each key of the catalogue as an asset, with strict content checks on, and names the keys
 * that fail.
 */
#include "app/registration.h"
#include "platform/content/catalog.h"
#include "support/engine_test.h"

namespace Vantrel::Kestova {
namespace {

using ShippedContent = EngineTest;

TEST_F(ShippedContent, EveryFileLoads) {
    RegisterEverything(Registry::Current());
    ContentCheck::SetStrict(true);
    const std::vector<std::string> keys = Catalog::Keys();
    // An empty catalogue would otherwise pass, since the loop would have nothing to check.
    EXPECT_FALSE(keys.empty());
    for (const std::string& key : keys) {
        try {
            EXPECT_TRUE(Catalog::Get<Asset>(key)) << key;
        } catch (const ContentError& error) {
            ADD_FAILURE() << key << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace Vantrel::Kestova
