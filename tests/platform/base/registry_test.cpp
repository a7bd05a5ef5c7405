/*
 * Checks how a registry ties names to classes: adding the same class again changes nothing, a
 * second class can't take over a name, and every family keeps its own set of names.
 */
#include "platform/base/registry.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Vantrel {
namespace {

// Family decides which set of names a class belongs to, and Kind tells which class Create has
// made.
struct Piece : Described {
    using Family = Piece;
    virtual int Kind() const { return 0; }
};
struct Round final : Piece {
    int Kind() const override { return 1; }
};
struct Square final : Piece {
    int Kind() const override { return 2; }
};
struct Other : Described {
    using Family = Other;
};

TEST(Registry, ANameTakenByAnotherClassIsRefusedAndTheSameClassAgainIsHarmless) {
    Registry registry;
    registry.Add<Round>().Add<Round>().Add<Round>("Shape");
    EXPECT_EQ(registry.Create<Piece>("Round")->Kind(), 1);

    // Both ways of adding are covered, with and without a factory, against a class name and
    // against an extra name.
    EXPECT_THROW(registry.Add<Square>("Round"), std::logic_error);
    EXPECT_THROW(registry.Add<Square>("Shape", &Registry::Make<Square>), std::logic_error);
    // The first stays, and another family has names of its own.
    EXPECT_EQ(registry.Create<Piece>("Round")->Kind(), 1);
    registry.Add<Other>("Round");
    EXPECT_TRUE(registry.Create<Other>("Round"));
    // Create gives null for a name it doesn't know; the refused additions have left nothing behind
    // under Square.
    EXPECT_FALSE(registry.Create<Piece>("Square"));
}

}  // namespace
}  // namespace Vantrel
