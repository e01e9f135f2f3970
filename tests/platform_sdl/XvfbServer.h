/*
 * Gives a window test its own X server and points SDL at it. The fixture's SetUp starts Xvfb,
 * learns the display number through a pipe and sets DISPLAY, which has to happen before the test
 * body starts SDL video. The server object stops its process when the fixture is destroyed.
 */
#pragma once
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

extern char** environ;

namespace platform::sdl::test {

// A private X server for the test, on the first free display it reports.
class XvfbServer {
public:
    bool Start() {
        int fds[2];
        if (pipe(fds) != 0) return false;
        // Xvfb inherits the write end of the pipe and is told its descriptor number as an
        // argument.
        std::string fd = std::to_string(fds[1]);
        char program[] = "/usr/bin/Xvfb";
        char screenFlag[] = "-screen", screen[] = "0", geometry[] = "1024x1024x24", noTcp[] = "-nolisten",
             tcp[] = "tcp", displayFd[] = "-displayfd";
        char* argv[] = {program, screenFlag, screen, geometry, noTcp, tcp, displayFd, fd.data(), nullptr};
        const bool spawned = posix_spawn(&pid_, program, nullptr, nullptr, argv, environ) == 0;
        // With the parent's copy open, the read loop below would never see the end of the pipe if
        // Xvfb quit without writing.
        close(fds[1]);
        std::string number;
        char c = 0;
        while (spawned && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!spawned || number.empty()) return false;
        // The digits before the newline become the name: "7" gives ":7".
        display_ = ":" + number;
        return true;
    }
    ~XvfbServer() {
        // The check matters because kill with process id 0 would signal the test's whole process
        // group.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            // Waiting reaps the child, so no zombie remains.
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = 0;
    std::string display_;
};

// Tests of a real window: each on its own X server, skipped where there is none to start.
class XvfbWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists("/usr/bin/Xvfb"))
            GTEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs it)";
        if (SDL_WasInit(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "SDL video already runs another driver in this process";
        ASSERT_TRUE(server.Start());
        setenv("DISPLAY", server.display().c_str(), 1);
    }

    // A member, so it outlives the locals of the test body, among them the backend and its window.
    XvfbServer server;
};

}  // namespace platform::sdl::test
