// Runs the real executable for tests that check it from the outside: to the end with its output,
// or in the background so that a test can kill it.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace vg::test {

struct AppResult {
    int status = -1;  // the exit code; -1 when killed by a signal
    std::string output;
};

// args as the shell takes them; stderr goes with stdout.
inline AppResult RunApp(const std::string& args, const std::string& prefix = "") {
    std::string command = prefix + "'" + std::string(VG_APP_BINARY) + "' " + args + " 2>&1";
    AppResult r;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return r;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        r.output.append(buffer, n);
    int status = ::pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Starts the executable with these arguments (no shell), its output thrown away; the pid, or -1.
inline pid_t SpawnApp(const std::vector<std::string>& args) {
    std::vector<std::string> all{VG_APP_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

}  // namespace vg::test
