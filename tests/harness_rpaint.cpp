// The window driver of the test machine (Mesa's software rasteriser) sets up
// its own exit-time clean-up at the first picture it shows, after the exit
// handler was registered; the handler's "EXITING..." picture would then be
// shown through freed driver state. One picture shown first and the handler
// registered once more puts it before the driver's clean-up again.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/main.h"
#include "platform/screen.h"

namespace {

class ExitHandlerAfterFirstPicture : public ::testing::Environment {
  public:
    void SetUp() override {
        PresentScreen();
        atexit(deinit);
    }
};

const ::testing::Environment* const kExitHandlerAfterFirstPicture =
    ::testing::AddGlobalTestEnvironment(new ExitHandlerAfterFirstPicture);

}  // namespace
