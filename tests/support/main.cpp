/*
 * Runs the tests on Qt's offscreen platform, and resets the engine locals before main returns.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/base/engine_local.h"

int main(int argumentCount, char** arguments) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleTest(&argumentCount, arguments);
    const int result = RUN_ALL_TESTS();
    Vantrel::ResetEngineLocals();
    return result;
}
