#include <gtest/gtest.h>

#include <cstring>

#include "tests/harness.h"

int main(int argc, char** argv) {
    bool listing = false;
    for (int i = 1; i < argc; i++) listing = listing || strcmp(argv[i], "--gtest_list_tests") == 0;
    ::testing::InitGoogleTest(&argc, argv);
    if (!listing) HarnessStartPlatform();
    return RUN_ALL_TESTS();
}
