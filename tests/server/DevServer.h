/*
 * Spawns the server binary as a child process, waits for its announcement line and then loads the
 * settings file from its data folder. A second path runs one-shot control commands on the same
 * folder and captures what they print. Both send the child's standard output into a pipe. The
 * settings hold the server's values only after a successful start, and the destructor ends the
 * process.
 */
#pragma once
// A devserver process on a free loopback port with its own data folder, for the client's tests.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Settings.h"

extern char** environ;

class DevServer {
public:
    explicit DevServer(std::filesystem::path dir) : dir_(std::move(dir)) {}
    ~DevServer() { Stop(); }
    // Two copies would signal and wait for the same process.
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Starts the server and reads the settings file it writes; false when it did not come up.
    bool Start() {
        int out[2];
        if (pipe(out) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string bin = DEVSERVER_BIN, serve = "serve", dataFlag = "--data-dir", data = dir_.string(),
                    portFlag = "--port", port = "0", withParent = "--exit-with-parent";
        // --exit-with-parent: a crashed test leaves no server holding ctest's output pipe.
        char* argv[] = {bin.data(),      serve.data(), dataFlag.data(),   data.data(),
                        portFlag.data(), port.data(),  withParent.data(), nullptr};
        const int rc = posix_spawn(&pid_, bin.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        // The child has its own copy of the write end. If this one stayed open, reading would
        // never see the end of the output when the child exits early.
        close(out[1]);
        if (rc != 0) {
            close(out[0]);
            return false;
        }
        FILE* stream = fdopen(out[0], "r");
        char line[512];
        bool listening = false;
        // Blocks until a line arrives; the null at end of output ends the loop when the child
        // exits without announcing itself.
        while (!listening && std::fgets(line, sizeof line, stream)) {
            listening = std::string(line).starts_with("listening https://");
        }
        // This closes out[0] too, since the stream owns the descriptor.
        std::fclose(stream);
        if (!listening) return false;
        engine::SettingsFlags flags;
        flags.settingsFile = dir_ / "client-settings.json";
        std::string error;
        // The lookup passed here answers none for every name, so it contributes nothing to the
        // settings.
        auto settings = engine::LoadSettings(
            flags, [](const char*) { return std::optional<std::string>(); }, &error);
        if (!settings) return false;
        settings_ = *settings;
        return true;
    }

    // Returns only once the child has ended and been reaped; a repeated call does nothing.
    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }

    const engine::Settings& settings() const { return settings_; }

    // `devserver ctl --data-dir DIR args...`: its standard output, or none when it refused.
    template <class... Args>
    std::optional<std::string> Ctl(const Args&... args) const {
        return RunCtl({std::string(args)...});
    }

private:
    std::optional<std::string> RunCtl(std::vector<std::string> args) const {
        int out[2];
        if (pipe(out) != 0) return std::nullopt;
        args.insert(args.begin(), {DEVSERVER_BIN, "ctl", "--data-dir", dir_.string()});
        // These pointers lead into the strings of args, so the insertion has to come first and
        // args must stay unchanged until the spawn.
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        pid_t pid = -1;
        const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        std::string text;
        char chunk[4096];
        // Drains the pipe before waitpid: a child with more output than the pipe holds would block
        // in its write and never exit.
        for (;;) {
            const ssize_t n = read(out[0], chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            text.append(chunk, static_cast<std::size_t>(n));
        }
        close(out[0]);
        // Without a child the loop above met the end of the pipe at once, and there is nothing to
        // wait for.
        if (rc != 0) return std::nullopt;
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
        return text;
    }

    std::filesystem::path dir_;
    // -1 means no child. The check in Stop matters because kill with 0 or -1 addresses a whole
    // group of processes.
    pid_t pid_ = -1;
    engine::Settings settings_;
};
