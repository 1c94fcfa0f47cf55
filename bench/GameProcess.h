#pragma once
// Starts the game as a process of its own and waits for it: what the
// whole-process benchmarks time.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

struct GameProcessResult {
    bool exitedOk = false; // ran and exited with 0
    std::string output;    // its standard output
    double cpuSeconds = 0.0;
};

// The game built with the benchmarks, or SANDPATH_GAME from the environment.
inline std::string GameProgram(const char* built) {
    const char* game = std::getenv("SANDPATH_GAME");
    return game && *game ? game : built;
}

// Runs `args` (the program first); standard error goes to /dev/null.
inline GameProcessResult RunGameProcess(std::vector<std::string> args) {
    GameProcessResult result;
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    char buffer[512];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        result.output.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    if (spawned != 0) return result;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    result.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    result.exitedOk = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

} // namespace bench
