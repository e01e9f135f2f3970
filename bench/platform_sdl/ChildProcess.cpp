/*
 * Starts the running binary again through /proc/self/exe, collects its standard output through a
 * pipe and then waits for it to exit.
 */
#include "ChildProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

extern char** environ;

std::string RunChild(const char* mode, double* elapsedMs, const char* extra) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    char self[] = "/proc/self/exe";
    std::string arg = mode;
    std::string extraArg = extra ? extra : "";
    char* argv[] = {self, arg.data(), extra ? extraArg.data() : nullptr, nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end, or read() would never report the end of the output.
    close(fds[1]);
    std::string out;
    char buffer[256];
    // Reading to the end comes before waitpid, because a child that fills the pipe would block and
    // never exit.
    for (ssize_t n; spawned == 0 && (n = read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, n);
    close(fds[0]);
    if (spawned != 0) return {};
    int status = 0;
    waitpid(pid, &status, 0);
    if (elapsedMs != nullptr) {
        *elapsedMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : std::string();
}
