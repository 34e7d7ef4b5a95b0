#pragma once
// One program of the package run as its own process, as an engineer starts
// it: an argument list, an environment of its own, standard output and
// error into a log file, and a time limit after which it is stopped.
// Safe to call from many threads at once (posix_spawn, no shell).

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace reach {

struct ProcessResult {
    int exitCode = -1;   // the status the program ended with; -1 when it did not end by itself
    int signal = 0;      // the signal that ended it, 0 when none
    bool timedOut = false;
    bool started = false;
    double seconds = 0;  // wall time

    bool Crashed() const { return signal != 0 || timedOut || !started; }
    std::string Describe() const {
        if (!started) return "could not be started";
        if (timedOut) return "did not end within its time limit";
        if (signal != 0) return std::string("ended by signal ") + std::to_string(signal) + " (" + strsignal(signal) + ")";
        return "exit status " + std::to_string(exitCode);
    }
};

// The environment of this process with `set` put over it and the names in
// `drop` taken out.
inline std::vector<std::string> ChildEnvironment(const std::map<std::string, std::string>& set,
                                                 const std::vector<std::string>& drop) {
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool skip = set.count(name) > 0;
        for (const std::string& d : drop) skip = skip || d == name;
        if (!skip) env.push_back(entry);
    }
    for (const auto& [name, value] : set) env.push_back(name + "=" + value);
    return env;
}

inline ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                                const std::vector<std::string>& env, const std::string& logFile, double limitSeconds) {
    ProcessResult r;
    const auto t0 = std::chrono::steady_clock::now();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // Its own process group, so that a stopped program takes its children along.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attr, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) return r;
    r.started = true;

    const auto deadline = t0 + std::chrono::duration<double>(limitSeconds);
    int status = 0;
    for (auto wait = std::chrono::microseconds(500);; wait = std::min(wait * 2, std::chrono::microseconds(20000))) {
        const pid_t w = waitpid(pid, &status, WNOHANG);
        if (w == pid) break;
        if (w < 0) return r;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(-pid, SIGKILL);
            waitpid(pid, &status, 0);
            r.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(wait);
    }
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (r.timedOut) return r;
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    return r;
}

}  // namespace reach
