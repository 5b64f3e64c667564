#include "tests/harness_assets.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/screen.h"
#include "tests/harness.h"

namespace fs = std::filesystem;

std::string HarnessGameFolder() { return GetBasePath(); }

std::string HarnessCopyGameFolder(const std::string& name) {
    fs::path to = fs::path(HarnessDataFolder()) / name;
    fs::remove_all(to);
    fs::create_directories(to);
    fs::path from = HarnessGameFolder();
    fs::copy_file(from / "PlimboJX", to / "PlimboJX");
    for (const char* dir : {"res", "BGM", "SE", "text"})
        fs::copy(from / dir, to / dir, fs::copy_options::recursive);
    return to.string() + "/";
}

SProgramRun HarnessRunProgram(const std::string& folder, const std::string& stopAfter) {
    SProgramRun run;
    std::string errFile = folder + "stderr.txt";
    std::string home = folder + "home";
    fs::create_directories(home);
    int outPipe[2];
    if (pipe(outPipe) != 0) return run;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(outPipe[1], 1);
        close(outPipe[0]);
        FILE* e = freopen(errFile.c_str(), "w", stderr);
        (void)e;
        setenv("SDL_VIDEO_DRIVER", "offscreen", 1);
        setenv("SDL_AUDIO_DRIVER", "dummy", 1);
        // The run of ctest asks for the software renderer; the program is left
        // to its own choice, as a player's would be.
        unsetenv("SDL_RENDER_DRIVER");
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        setenv("HOME", home.c_str(), 1);
        std::string exe = folder + "PlimboJX";
        // Line-buffered, so each load line reaches the test as it is printed.
        execlp("stdbuf", "stdbuf", "-oL", exe.c_str(), (char*)nullptr);
        _exit(127);
    }
    close(outPipe[1]);
    std::string pending;
    char buf[4096];
    // A bound for a program that hangs; a healthy run ends long before it.
    for (int waited = 0; waited < 600;) {
        pollfd p{outPipe[0], POLLIN, 0};
        int r = poll(&p, 1, 100);
        if (r == 0) {
            waited++;
            continue;
        }
        ssize_t n = read(outPipe[0], buf, sizeof buf);
        if (n <= 0) break;
        run.out.append(buf, size_t(n));
        if (!run.stopped && !stopAfter.empty() && run.out.find(stopAfter) != std::string::npos) {
            run.stopped = true;
            kill(pid, SIGTERM);
        }
    }
    close(outPipe[0]);
    int status = 0;
    // The pipe closes as the program ends; only a program still running
    // past the bound is ended by force.
    if (waitpid(pid, &status, WNOHANG) == 0) {
        for (int i = 0; i < 100 && waitpid(pid, &status, WNOHANG) == 0; i++) usleep(20000);
        if (waitpid(pid, &status, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
    }
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    std::ifstream in(errFile);
    std::stringstream ss;
    ss << in.rdbuf();
    run.err = ss.str();
    return run;
}
