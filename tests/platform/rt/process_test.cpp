/*
 * Checks finding, starting and waiting for other programs, with small shell scripts in temporary
 * folders as the programs. FindProgram and FindSystemProgram turn a name into a path, StartProgram
 * returns while the child still runs, and RunAndWaitProgram gives back its exit code. Some tests
 * change environment variables, which the whole process shares and its children inherit, so they
 * set them before the start and put them back or clear them afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "platform/rt/process.h"
#include "support/temp_folder.h"
#include "support/environment.h"

namespace {

// A small executable file (a script run by /bin/sh through its first line).
std::string MakeProgram(const testing_support::TempFolder& dir, const std::string& name, const std::string& body) {
    const std::string p = dir.Write(name, "#!/bin/sh\n" + body + "\n");
    ::chmod(p.c_str(), 0755);
    return p;
}

// The state letter of a process in /proc, or 0 when it is gone.
char ProcessState(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all;
    if (!std::getline(in, all)) return 0;
    // The line reads like "42 (name) S 1 ...", and the name may itself contain blanks and
    // parentheses. The last ')' is therefore the one that closes it, and the state letter stands
    // two characters further on.
    const std::size_t k = all.rfind(')');
    return k != std::string::npos && k + 2 < all.size() ? all[k + 2] : 0;
}

}  // namespace

TEST(Process, FindProgramIgnoresCaseAndExe) {
    testing_support::TempFolder dir;
    MakeProgram(dir, "dralip", "exit 0");
    MakeProgram(dir, "virmon", "exit 0");
    dir.Write("zur", "not executable");
    struct Case {
        const char* name;
        std::string want;
    };
    // Case and an .EXE ending in the request do not matter, but the file must be executable: "zur"
    // exists without that permission and gives an empty result, just like a name that is not
    // there.
    const Case cases[] = {
        {"DRALIP.EXE", dir.File("dralip")}, {"dralip", dir.File("dralip")}, {"Dralip.exe", dir.File("dralip")},
        {"virmon", dir.File("virmon")},     {"VIRMON", dir.File("virmon")}, {"ZUR.EXE", ""},
        {"VESKA4.EXE", ""},             {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::FindProgram(c.name, dir.Path()), c.want) << c.name;
    EXPECT_EQ(rt::FindProgram(dir.Path() + "\\DRALIP.EXE"), dir.File("dralip"));
}

TEST(Process, FindSystemProgramSearchesThePathInOrder) {
    testing_support::TempFolder first, second;
    MakeProgram(second, "zovplayer", "exit 0");
    const std::string inSecond = second.File("zovplayer");
    const char* old = std::getenv("PATH");
    const std::string saved = old ? old : "";
    // The empty entry between the two colons must not end the search, since the program is at
    // first found in the folder after it. Once the first folder has one too, that one wins.
    testing_support::SetEnvironment("PATH", (first.Path() + "::" + second.Path()).c_str());
    EXPECT_EQ(rt::FindSystemProgram("zovplayer"), inSecond);
    MakeProgram(first, "zovplayer", "exit 0");
    EXPECT_EQ(rt::FindSystemProgram("zovplayer"), first.File("zovplayer"));
    EXPECT_EQ(rt::FindSystemProgram("nosuchzovprogram"), "");
    testing_support::ClearEnvironment("PATH");
    EXPECT_EQ(rt::FindSystemProgram("zovplayer"), "");
    testing_support::SetEnvironment("PATH", saved.c_str());
}

TEST(Process, SplitCommandLine) {
    using W = std::vector<std::string>;
    EXPECT_EQ(rt::SplitCommandLine("DRALIP.EXE 1"), (W{"DRALIP.EXE", "1"}));
    EXPECT_EQ(rt::SplitCommandLine("  VESKA4  100 "), (W{"VESKA4", "100"}));
    // Quotes keep blanks together and are themselves removed, and an empty pair still counts as an
    // argument.
    EXPECT_EQ(rt::SplitCommandLine("\"C:\\Program Files\\x.exe\" \"a b\" \"\""),
              (W{"C:\\Program Files\\x.exe", "a b", ""}));
    EXPECT_EQ(rt::SplitCommandLine(""), W{});
}

TEST(Process, MissingProgramIsReportedAsMissing) {
    testing_support::TempFolder dir;
    const rt::StartResult s = rt::StartProgram(dir.File("NOSUCH.EXE"), {"1"}, rt::WindowStyle::Hidden);
    EXPECT_EQ(s.status, rt::StartStatus::NotFound);
    EXPECT_FALSE(s.Started());
    const rt::StartResult bare = rt::StartProgram("NOSUCHPROGRAM.EXE", {});
    EXPECT_EQ(bare.status, rt::StartStatus::NotFound);
    const rt::RunResult r = rt::RunAndWaitProgram(dir.File("NOSUCH.EXE"), {});
    EXPECT_EQ(r.status, rt::StartStatus::NotFound);
}

TEST(Process, RunAndWaitReturnsTheExitCodeAndPumps) {
    int pumps = 0;
    const rt::RunResult r = rt::RunAndWaitProgram("/bin/sh", {"-c", "sleep 0.3; exit 3"}, [&] { ++pumps; }, 100);
    EXPECT_EQ(r.status, rt::StartStatus::Started);
    EXPECT_EQ(r.exitCode, 3);
    // The child sleeps 0.3 seconds, so the callback must come more than once during the wait. The
    // upper bound catches a loop that calls it without pausing, and both leave room for a slow
    // machine.
    EXPECT_GE(pumps, 2);
    EXPECT_LE(pumps, 6);
    EXPECT_EQ(rt::RunAndWaitProgram("/bin/false", {}).exitCode, 1);
    // An empty callback is allowed, so it must not be called blindly.
    EXPECT_EQ(rt::RunAndWaitProgram("/bin/true", {}, {}, 10).exitCode, 0);
}

TEST(Process, ArgumentsAreNotInterpretedByAShell) {
    testing_support::TempFolder dir;
    const std::string out = dir.File("args.txt");
    // The brackets make the borders of the arguments visible. A shell in between would split "a
    // b", replace $HOME and expand the star. The output path travels in OUT so that it does not
    // mix with the arguments under test.
    const std::string prog = MakeProgram(dir, "echoargs", "for a in \"$@\"; do printf '[%s]' \"$a\"; done > \"$OUT\"");
    testing_support::SetEnvironment("OUT", out.c_str());
    const rt::RunResult r = rt::RunAndWaitProgram("ECHOARGS.EXE", {"a b", "$HOME", ";", "*"}, {}, 10);
    // A bare name is looked up in this program's folder, where it is not.
    EXPECT_EQ(r.status, rt::StartStatus::NotFound);
    const rt::RunResult r2 = rt::RunAndWaitProgram(prog, {"a b", "$HOME", ";", "*"}, {}, 10);
    testing_support::ClearEnvironment("OUT");
    EXPECT_EQ(r2.exitCode, 0);
    EXPECT_EQ(testing_support::ReadFile(out), "[a b][$HOME][;][*]");
}

TEST(Process, StartedProgramRunsWithoutWaitAndLeavesNoZombie) {
    testing_support::TempFolder dir;
    const std::string flag = dir.File("done");
    // The worker runs far longer than a start takes, even on a busy machine.
    const std::string prog = MakeProgram(dir, "worker", "sleep 1; : > \"" + flag + "\"");
    const auto t0 = std::chrono::steady_clock::now();
    const rt::StartResult s = rt::StartProgram(prog, {}, rt::WindowStyle::Hidden);
    // The worker sleeps for 1 second, so a start that waited for it could not stay under 700 ms.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(700));
    ASSERT_TRUE(s.Started());
    EXPECT_EQ(s.style, rt::WindowStyle::Hidden);
    EXPECT_GT(s.pid, 0);
    // Wait for the process to end and be collected.
    char state = 'R';
    // Polls for up to 5 seconds (250 times 20 ms). An ended child that nobody has collected keeps
    // its /proc entry with state Z, so reaching 0 proves that it was collected as well as ended.
    for (int i = 0; i < 250 && (state = ProcessState(s.pid)) != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(state, 0) << "process " << s.pid << " left in state " << state;
    // The script creates this file after its sleep, so the child ran to its end and was not cut
    // short.
    EXPECT_EQ(::access(flag.c_str(), F_OK), 0);
}

TEST(Process, NonExecutableFileFailsToStart) {
    testing_support::TempFolder dir;
    const std::string p = dir.Write("plain", "data");
    ::chmod(p.c_str(), 0755);   // marked executable, but no program
    // The system refuses to execute such a file. It exists, so the status must be Failed and not
    // NotFound, with an error code to tell why, and its text must not be handed to a shell
    // instead.
    const rt::StartResult s = rt::StartProgram(p, {});
    EXPECT_EQ(s.status, rt::StartStatus::Failed);
    EXPECT_NE(s.error, 0);
}
