/*
 * Spawns the executable with its output going to one file and collects its exit status through
 * waitpid. pid_ stays at or below 0 when the spawn failed, and status_ stays -1 until the child is
 * reaped. The methods test both first, so a child is reaped once and a reaped pid, which the
 * system may reuse, is never signalled.
 */
#include "GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {
// An exit code of 3 stays 3; a child ended by SIGKILL (9) gives 137.
int CodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }
} // namespace

std::filesystem::path GameProcess::Executable() { return SANDPATH_EXE; }

GameProcess::GameProcess(const std::vector<std::string>& args, const std::filesystem::path& output) {
    std::vector<std::string> all = {Executable().string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers reach into the strings of `all`, which must not change until the spawn is
    // done.
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

GameProcess::~GameProcess() {
    if (Running()) Kill();
}

bool GameProcess::Running() {
    if (pid_ <= 0 || status_ >= 0) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = status;
        return false;
    }
    return true;
}

int GameProcess::Wait() {
    if (pid_ <= 0) return -1;
    if (status_ < 0) waitpid(pid_, &status_, 0);
    return CodeOf(status_);
}

void GameProcess::Kill() {
    if (pid_ > 0 && status_ < 0) kill(pid_, SIGKILL);
    Wait();
}

int GameProcess::Run(const std::vector<std::string>& args, const std::filesystem::path& output) {
    GameProcess process(args, output);
    return process.Wait();
}
