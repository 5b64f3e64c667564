#include <gtest/gtest.h>

#include <cstring>

#include "platform/main.h"
#include "tests/harness.h"

int main(int argc, char** argv) {
    bool listing = false;
    for (int i = 1; i < argc; i++) listing = listing || strcmp(argv[i], "--gtest_list_tests") == 0;
    ::testing::InitGoogleTest(&argc, argv);
    if (!listing) HarnessStartPlatform();
    int result = RUN_ALL_TESTS();
    // Ends the way the game does, so the exit screen is drawn before the
    // libraries' own exit-time clean-up.
    if (!listing) PlimboExit(result);
    return result;
}
