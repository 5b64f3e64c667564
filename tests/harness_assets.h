// Runs the real program from a copy of its folder, so a test can take a file
// away without touching the folder the other tests load from.
#pragma once
#include <string>

struct SProgramRun {
    int exitCode = -1;
    int signal = 0;  // the signal that ended it, if one did
    bool stopped = false;  // ended by the test after the line it waited for
    std::string out, err;
};

// The folder of the program and its assets in the build.
std::string HarnessGameFolder();
// Copies the program and its asset folders into a new folder of the test run
// and returns it.
std::string HarnessCopyGameFolder(const std::string& name);
// Runs the program of `folder` headless with its own data folder. When
// `stopAfter` is not empty, the program is asked to quit (as by the window
// system) once a line of its standard output contains it.
SProgramRun HarnessRunProgram(const std::string& folder, const std::string& stopAfter);
