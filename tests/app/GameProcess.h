#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

// The sandpath executable run as a process of its own, its output in a file.
class GameProcess {
public:
    static std::filesystem::path Executable();

    GameProcess(const std::vector<std::string>& args, const std::filesystem::path& output);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // Whether it is still running; reaps it when it has ended.
    bool Running();
    // Its exit code, or 128 + the signal that ended it.
    int Wait();
    void Kill();

    // One run to its end: the exit code.
    static int Run(const std::vector<std::string>& args, const std::filesystem::path& output);

private:
    pid_t pid_ = -1;
    int status_ = -1;
};
