/*
 * Finds programs by name without regard to case and runs them as child processes. StartProgram and
 * RunAndWaitProgram share the lookup and the spawn, and differ in who collects the exit status: a
 * detached thread for the first, the caller's own polling loop for the second. Only children of
 * StartProgram enter the mutex-guarded set of running pids, which ProgramRunning and EndProgram
 * consult.
 */
#include "platform/rt/process.h"

#include <dirent.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "platform/rt/paths.h"

extern char** environ;

namespace rt {

namespace {

bool IsExecutableFile(const std::string& osPath) {
    struct stat st;
    // stat follows symbolic links, so a link to a program qualifies. The regular-file test is
    // needed because folders usually carry execute permission too.
    return ::stat(osPath.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(osPath.c_str(), X_OK) == 0;
}

std::string_view WithoutExe(std::string_view name) {
    // The length test keeps a name that is nothing but ".exe" from becoming empty; "Tool.Exe"
    // gives "Tool".
    if (name.size() > 4 && SameName(name.substr(name.size() - 4), ".EXE")) name.remove_suffix(4);
    return name;
}

// Spawns `path` with `args`; the child's pid or an errno (negative).
int Spawn(const std::string& path, const std::vector<std::string>& args, pid_t& pid) {
    std::vector<std::string> osArgs;
    osArgs.reserve(args.size() + 1);
    osArgs.push_back(ToOsPath(path));
    for (const std::string& a : args) osArgs.push_back(ToOsPath(a));
    std::vector<char*> argv;
    argv.reserve(osArgs.size() + 1);
    // argv holds pointers into the strings of osArgs, so osArgs must be complete before this loop
    // and stay untouched until the spawn. Its first element, the program path, becomes argv[0].
    for (std::string& a : osArgs) argv.push_back(a.data());
    argv.push_back(nullptr);

    // The child starts with default signal handling and no blocked signals,
    // whatever the caller's threads have set up.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    // Handlers fall back to the default on exec by themselves, but an ignored signal would stay
    // ignored in the child unless it is listed here.
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGCHLD);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    // Without these flags posix_spawn would disregard the mask and the default set stored above.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // posix_spawn returns the error number directly: rc is 0 with pid set, or a positive errno
    // value that callers compare with ENOENT.
    const int rc = ::posix_spawn(&pid, osArgs.front().c_str(), nullptr, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    return rc;
}

int ExitCodeOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // A child ended by a signal is reported the way shells do it: SIGTERM, number 15, gives 143.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 0;
}

}  // namespace

std::string FindProgram(std::string_view name, std::string_view folder) {
    if (name.empty()) return {};
    // A name with a separator is a path of its own, so folder is not used for it. It is tried as
    // written first, then without ".exe".
    if (name.find_first_of("/\\") != std::string_view::npos) {
        const std::string resolved = ResolvePath(name);
        if (IsExecutableFile(ToOsPath(resolved))) return resolved;
        const std::string_view stem = WithoutExe(name);
        if (stem.size() != name.size()) {
            const std::string r2 = ResolvePath(stem);
            if (IsExecutableFile(ToOsPath(r2))) return r2;
        }
        return {};
    }
    const std::string dir = folder.empty() ? ExeFolder() : ResolvePath(folder);
    const std::string osDir = ToOsPath(dir);
    const std::string_view stem = WithoutExe(name);
    DIR* d = ::opendir(osDir.empty() ? "." : osDir.c_str());
    if (!d) return {};
    std::string exact, byStem;
    while (dirent* e = ::readdir(d)) {
        const std::string entry = FromOsName(e->d_name);
        const bool full = SameName(entry, name);
        // The full name and the name without ".exe" are collected in one pass. For "Tool.exe" an
        // entry "tool.EXE" is preferred to "tool", whichever readdir returns first.
        if (!full && !SameName(entry, stem)) continue;
        // Tested before a slot is filled, so a file that cannot be run does not hide one that can.
        if (!IsExecutableFile(osDir + "/" + e->d_name)) continue;
        std::string& slot = full ? exact : byStem;
        if (slot.empty() || entry < slot) slot = entry;
    }
    ::closedir(d);
    const std::string& pick = exact.empty() ? byStem : exact;
    return pick.empty() ? std::string() : JoinPath(dir, pick);
}

std::string FindSystemProgram(std::string_view name) {
    const char* searchPath = std::getenv("PATH");
    if (searchPath == nullptr) return {};
    std::string_view rest(searchPath);
    while (true) {
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        // Empty entries must be skipped, because FindProgram takes an empty folder to mean the
        // folder of the running executable.
        if (!folder.empty()) {
            std::string found = FindProgram(name, FromOsName(folder));
            if (!found.empty()) return found;
        }
        if (colon == std::string_view::npos) return {};
        rest.remove_prefix(colon + 1);
    }
}

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
    std::vector<std::string> words;
    std::string word;
    // inWord is kept apart from the word's text so that "" yields an empty argument. Quotes only
    // switch the mode and may stand inside a word: a "b c"d gives the two words a and b cd. An
    // unclosed quote runs to the end of the line.
    bool inWord = false, quoted = false;
    for (char c : commandLine) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord) words.push_back(std::move(word));
            // A moved-from string has unspecified content, so it is cleared before the next word.
            word.clear();
            inWord = false;
        } else {
            word.push_back(c);
            inWord = true;
        }
    }
    if (inWord) words.push_back(std::move(word));
    return words;
}

namespace {

// The processes StartProgram started that have not ended yet.
std::mutex& RunningMutex() {
    static std::mutex m;
    return m;
}
std::set<pid_t>& RunningStarted() {
    static std::set<pid_t> s;
    return s;
}

}  // namespace

bool ProgramRunning(int pid) {
    std::lock_guard<std::mutex> lock(RunningMutex());
    return RunningStarted().count(static_cast<pid_t>(pid)) != 0;
}

bool EndProgram(int pid) {
    std::lock_guard<std::mutex> lock(RunningMutex());
    // Only a process of our own that still runs: a number that was given
    // back to the system may name another program by now.
    if (RunningStarted().count(static_cast<pid_t>(pid)) == 0) return false;
    // SIGTERM is a request that the program may handle or ignore. True means the signal was sent;
    // the pid stays in the set until the collecting thread removes it.
    return ::kill(static_cast<pid_t>(pid), SIGTERM) == 0;
}

StartResult StartProgram(std::string_view program, const std::vector<std::string>& args, WindowStyle style) {
    StartResult r;
    // The style is only recorded in the result and does not reach Spawn.
    r.style = style;
    const std::string path = FindProgram(program);
    if (path.empty()) {
        r.status = StartStatus::NotFound;
        r.error = ENOENT;
        return r;
    }
    pid_t pid = 0;
    const int rc = Spawn(path, args, pid);
    if (rc != 0) {
        r.status = rc == ENOENT ? StartStatus::NotFound : StartStatus::Failed;
        r.error = rc;
        return r;
    }
    // Nobody waits for this process: a small thread collects its exit status
    // so that it does not stay behind as a zombie, and forgets it as running.
    {
        // The pid has to be in the set before the thread starts; otherwise a child that ends at
        // once could be erased first and then inserted for good.
        std::lock_guard<std::mutex> lock(RunningMutex());
        RunningStarted().insert(pid);
    }
    // The thread outlives this call, so it captures the pid by value.
    std::thread([pid] {
        int status = 0;
        // A wait interrupted by a signal is repeated; any other failure ends the loop, and the pid
        // is forgotten all the same.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        std::lock_guard<std::mutex> lock(RunningMutex());
        RunningStarted().erase(pid);
    }).detach();
    r.status = StartStatus::Started;
    r.pid = static_cast<int>(pid);
    return r;
}

RunResult RunAndWaitProgram(std::string_view program, const std::vector<std::string>& args,
                            const std::function<void()>& pump, int pollMs, WindowStyle) {
    RunResult r;
    const std::string path = FindProgram(program);
    if (path.empty()) {
        r.status = StartStatus::NotFound;
        r.error = ENOENT;
        return r;
    }
    pid_t pid = 0;
    const int rc = Spawn(path, args, pid);
    if (rc != 0) {
        r.status = rc == ENOENT ? StartStatus::NotFound : StartStatus::Failed;
        r.error = rc;
        return r;
    }
    r.status = StartStatus::Started;
    for (;;) {
        int status = 0;
        // WNOHANG returns 0 while the child still runs, which leads on to the pump and the pause.
        // This pid is not in the running set, so EndProgram refuses it.
        const pid_t w = ::waitpid(pid, &status, WNOHANG);
        if (w == pid) {
            r.exitCode = ExitCodeOf(status);
            return r;
        }
        if (w < 0 && errno != EINTR) {
            // The process cannot be queried (collected elsewhere): no wait.
            r.exitCode = 0;
            return r;
        }
        // The pump runs on the calling thread between two queries, so a slow pump delays noticing
        // the end, as does the pause of up to pollMs or slightly more. With pollMs at 0 or below
        // there is no pause.
        if (pump) pump();
        if (pollMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pollMs));
    }
}

}  // namespace rt
