/*
 * Checks that ParseOptions takes a value after "=" or as the next argument, and throws UsageError
 * for arguments it cannot use.
 */
#include "app/options.h"

#include <gtest/gtest.h>

namespace Vantrel::Kestova {
namespace {

using Arguments = std::vector<const char*>;

TEST(Options, TakesValuesJoinedOrApart) {
    // The server's value has an "=" of its own, so only the first one may split the argument.
    const Options options =
        ParseOptions(Arguments{"--profile", "a b", "--server=ws://host/?a=b", "--verbose", "kestova://room/ABCDE"});
    EXPECT_EQ(options.profile, "a b");
    EXPECT_EQ(options.server, "ws://host/?a=b");
    EXPECT_EQ(options.link, "kestova://room/ABCDE");
    EXPECT_TRUE(options.verbose);
}

TEST(Options, RefusesWhatItDoesNotUnderstand) {
    for (const Arguments& bad :
         {Arguments{"--nope"}, {"--profile"}, {"--profile="}, {"--server", "host"}, {"stray"}, {"--verbose=no"}}) {
        EXPECT_THROW((void)ParseOptions(bad), UsageError) << bad.front();
    }
}

}  // namespace
}  // namespace Vantrel::Kestova
