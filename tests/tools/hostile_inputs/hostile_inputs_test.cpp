// Damaged and hostile inputs, as one table over every file the three
// programs read, started as a user starts them (headless) on demo projects:
// the viewer to its first screen, the printing program printing the general
// chapters, the library editor to its window. Each input file of the program
// folder, the data folder and the settings store is in turn missing, empty,
// cut in the middle of a record and flipped at random bytes; and the folders
// meet a read-only folder, a full disk and a rename that fails, through a
// preloaded stand-in for the C library's file calls (tests/support/
// file_faults_preload.c).
//
// Each case ends in time, without a crash or a sanitizer report, either
//  - carried on: status 0, its picture or report written, and no file of the
//    folders changed, made or removed that a sound run leaves alone (a
//    fault run: every file as before or as a sound run leaves it, whole); or
//  - refused: a non-zero status with a message, and both folders byte-equal
//    to before.
// Each test prints the counts it tried.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include "model/results/records.h"
#include "platform/rt/process.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;   // "program/NAME" or "data/NAME" -> bytes

constexpr int Slots = 8;
#if defined(__SANITIZE_ADDRESS__)
constexpr int EndWithinMs = 120000;
#else
constexpr int EndWithinMs = 40000;
#endif

const char* const Executables[] = {"virmon", "dralip", "zur"};

struct Variant {
    const char* name;
    std::vector<std::string> args;
};

const Variant Variants[] = {
    {"demo", {}},
    {"existing building, hinges and libraries", {"--member-hinges"}},
    {"performance results", {"--perform-results", "whole"}},
    {"masonry with storey pictures", {"--masonry-walls", "masonry", "--masonry-storey-pictures"}},
};

enum class Program { Viewer, Printer, Editor };

const char* ProgramName(Program p) {
    switch (p) {
        case Program::Viewer: return "viewer";
        case Program::Printer: return "printing program";
        case Program::Editor: return "library editor";
    }
    return "";
}

enum class Damage { Missing, Empty, CutInARecord, Flipped1, Flipped2, Flipped3 };
const Damage Damages[] = {Damage::Missing, Damage::Empty, Damage::CutInARecord, Damage::Flipped1, Damage::Flipped2,
                          Damage::Flipped3};

const char* DamageName(Damage d) {
    switch (d) {
        case Damage::Missing: return "missing";
        case Damage::Empty: return "empty";
        case Damage::CutInARecord: return "cut in a record";
        case Damage::Flipped1: return "bytes flipped (seed 1)";
        case Damage::Flipped2: return "bytes flipped (seed 2)";
        case Damage::Flipped3: return "bytes flipped (seed 3)";
    }
    return "";
}

enum class Fault { None, ReadOnlyData, ReadOnlyProgram, DiskFull, DiskFullAfterAFewBytes, RenameFails };
const Fault Faults[] = {Fault::ReadOnlyData, Fault::ReadOnlyProgram, Fault::DiskFull, Fault::DiskFullAfterAFewBytes,
                        Fault::RenameFails};

const char* FaultName(Fault f) {
    switch (f) {
        case Fault::None: return "";
        case Fault::ReadOnlyData: return "read-only data folder";
        case Fault::ReadOnlyProgram: return "read-only program folder";
        case Fault::DiskFull: return "full disk";
        case Fault::DiskFullAfterAFewBytes: return "disk full after 3000 bytes";
        case Fault::RenameFails: return "renames fail";
    }
    return "";
}

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// The length of a record of the result file `name` (0: a text or a file
// without fixed records).
int RecordLength(const std::string& name) {
    const std::string ext = Upper(fs::path(name).extension().string());
    static const std::map<std::string, int> lengths = {
        {".FLO", 200}, {".LOA", 32},  {".BEA", model::BeamRecordLength},           {".COL", model::VerticalMemberRecordLength},
        {".BMC", 70},  {".DMX", 250}, {".KMX", 300},  {".SMX", model::VerticalRebarRecordLength},
        {".PMX", 35},  {".THE", model::FoundationRecordLength},  {".TMX", 250}, {".ZEM", 92}, {".RHE", 150},
        {".RMX", 170}, {".SWL", model::VerticalMemberRecordLength}, {".SWX", model::VerticalRebarRecordLength},
        {".SW2", model::VerticalMemberRecordLength}, {".HCR", 16}, {".MED", 18}, {".CAP", 244}, {".PDE", 150},
        {".1MC", 120}, {".GER", 4}};
    const auto it = lengths.find(ext);
    return it == lengths.end() ? 0 : it->second;
}

// The bytes of a file damaged as `d` (Missing is handled by the caller).
std::string Spoil(const std::string& name, const std::string& sound, Damage d) {
    std::string bytes = sound;
    switch (d) {
        case Damage::Missing:
        case Damage::Empty: return "";
        case Damage::CutInARecord: {
            const int length = RecordLength(name);
            if (length > 0 && sound.size() >= static_cast<std::size_t>(length)) {
                // Half way through the middle record.
                const std::size_t records = sound.size() / static_cast<std::size_t>(length);
                bytes.resize((records / 2) * static_cast<std::size_t>(length) + static_cast<std::size_t>(length) / 2);
            } else {
                // A text: half way through its middle line.
                std::size_t middle = sound.size() / 2;
                const std::size_t start = middle == 0 ? std::string::npos : sound.rfind('\n', middle - 1);
                const std::size_t end = sound.find('\n', middle);
                if (start != std::string::npos && end != std::string::npos && end > start + 2)
                    middle = start + 1 + (end - start - 1) / 2;
                bytes.resize(middle);
            }
            return bytes;
        }
        case Damage::Flipped1:
        case Damage::Flipped2:
        case Damage::Flipped3: {
            const unsigned seed = d == Damage::Flipped1 ? 1u : d == Damage::Flipped2 ? 2u : 3u;
            std::mt19937 random(seed * 7919u + static_cast<unsigned>(sound.size()));
            const std::size_t flips = std::max<std::size_t>(1, bytes.size() / 50);
            for (std::size_t k = 0; k < flips && !bytes.empty(); ++k) {
                const std::size_t at = random() % bytes.size();
                bytes[at] = static_cast<char>(bytes[at] ^ static_cast<char>(1u << (random() % 8)));
            }
            return bytes;
        }
    }
    return bytes;
}

// The files of a slot's program and data folders (without the programs).
Files ReadFolders(const std::string& root) {
    Files files;
    for (const char* folder : {"program", "data"}) {
        const fs::path base = fs::path(root) / folder;
        if (!fs::exists(base)) continue;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(base)) {
            if (!e.is_regular_file()) continue;
            const std::string name = e.path().filename().string();
            if (std::find(std::begin(Executables), std::end(Executables), name) != std::end(Executables)) continue;
            files[std::string(folder) + "/" + fs::relative(e.path(), base).string()] = testing_support::ReadFile(e.path());
        }
    }
    return files;
}

// What differs between two states of the folders: the files changed, made or removed.
std::set<std::string> Differences(const Files& before, const Files& after) {
    std::set<std::string> out;
    for (const auto& [name, bytes] : before) {
        const auto it = after.find(name);
        if (it == after.end() || it->second != bytes) out.insert(name);
    }
    for (const auto& [name, bytes] : after)
        if (!before.count(name)) out.insert(name);
    return out;
}

void WriteFolders(const std::string& root, const Files& files) {
    for (const char* folder : {"program", "data"}) {
        const fs::path base = fs::path(root) / folder;
        std::error_code ec;
        // The programs (hard links) stay; everything else goes.
        if (fs::exists(base)) {
            for (const fs::directory_entry& e : fs::directory_iterator(base)) {
                const std::string name = e.path().filename().string();
                if (std::find(std::begin(Executables), std::end(Executables), name) == std::end(Executables))
                    fs::remove_all(e.path(), ec);
            }
        }
        fs::create_directories(base);
    }
    for (const auto& [name, bytes] : files) {
        const fs::path p = fs::path(root) / name;
        fs::create_directories(p.parent_path());
        testing_support::WriteFile(p, bytes);
    }
}

// One case: the program, the folders it starts on, the fault it meets.
struct Case {
    std::string title;
    Files start;
    std::string settings;      // the settings store's bytes; empty: none
    bool settingsMissing = false;
    Fault fault = Fault::None;
    std::string damaged;       // the damaged file ("program/NAME", "data/NAME", "settings"), or empty
};

struct Outcome {
    bool hung = false, crashed = false, sanitizer = false;
    int status = 0;
    std::string err;
    Files after;
    bool outputWritten = false;
};

// A slot: its own folders, settings store and temporary folder.
struct Slot {
    std::string root;
    std::unique_ptr<QProcess> process;
    QElapsedTimer clock;
    const Case* running = nullptr;
    std::size_t index = 0;
};

// The folder part of a case: the program folder with the settings store, or the data folder.
enum class Part { ProgramFolder, DataFolder };

class HostileInputs : public ::testing::TestWithParam<std::tuple<int, Program, Part>> {
protected:
    void SetUp() override {
        variant = std::get<0>(GetParam());
        program = std::get<1>(GetParam());
        part = std::get<2>(GetParam());
        const Variant& v = Variants[variant];
        // The pristine folders of the variant, and the files of the plain
        // demo (the other variants damage only the files they add to it).
        const std::string made = dir.SubFolder("made");
        std::vector<std::string> args = {"--program", made + "/program", "--data", made + "/data"};
        args.insert(args.end(), v.args.begin(), v.args.end());
        ASSERT_EQ(rt::RunAndWaitProgram(std::string(ZOV_BINARY_DIR) + "/bin/zovdemo", args).exitCode, 0) << v.name;
        pristine = ReadFolders(made);
        ASSERT_FALSE(pristine.empty());
        if (variant > 0) {
            const std::string plain = dir.SubFolder("plain");
            ASSERT_EQ(rt::RunAndWaitProgram(std::string(ZOV_BINARY_DIR) + "/bin/zovdemo",
                                            {"--program", plain + "/program", "--data", plain + "/data"})
                          .exitCode,
                      0);
            for (const auto& [name, bytes] : ReadFolders(plain)) plainNames.insert(name);
        }
        for (int k = 0; k < Slots; ++k) {
            Slot s;
            s.root = dir.SubFolder("slot" + std::to_string(k));
            for (const char* folder : {"program", "data", "settings", "tmp"}) fs::create_directories(s.root + "/" + folder);
            for (const char* name : Executables) {
                const fs::path from = fs::path(ZOV_BINARY_DIR) / "bin" / name, to = fs::path(s.root) / "program" / name;
                std::error_code ec;
                fs::create_hard_link(from, to, ec);
                if (ec) fs::copy_file(from, to, fs::copy_options::overwrite_existing);
            }
            // The data folder's path in the working-folder file is that of the folders made above.
            runners.push_back(std::move(s));
        }
        // A sound run of the program: what it changes, and the settings store it leaves.
        Case sound;
        sound.title = "sound";
        sound.start = pristine;
        sound.settingsMissing = true;
        const Outcome o = RunOne(runners[0], sound);
        ASSERT_FALSE(o.hung || o.crashed || o.sanitizer) << o.err;
        ASSERT_EQ(o.status, 0) << o.err;
        ASSERT_TRUE(o.outputWritten) << o.err;
        soundAfter = o.after;
        soundChanges = Differences(pristine, o.after);
        soundSettings = testing_support::ReadFile(runners[0].root + "/settings/" + SettingsFileName());
    }

    static std::string SettingsFileName() { return "settings.ini"; }

    // The working-folder file names the data folder made by zovdemo: each
    // slot's copy names its own.
    Files ForSlot(const Slot& s, Files files) const {
        const std::string made = dir.File("made");
        for (auto& [name, bytes] : files) {
            for (std::size_t at = bytes.find(made); at != std::string::npos; at = bytes.find(made, at + s.root.size()))
                bytes.replace(at, made.size(), s.root);
        }
        return files;
    }
    Files FromSlot(const Slot& s, Files files) const {
        const std::string made = dir.File("made");
        for (auto& [name, bytes] : files) {
            for (std::size_t at = bytes.find(s.root); at != std::string::npos; at = bytes.find(s.root, at + made.size()))
                bytes.replace(at, s.root.size(), made);
        }
        return files;
    }

    std::string OutputPath(const Slot& s) const {
        switch (program) {
            case Program::Viewer: return s.root + "/tmp/first-screen.png";
            case Program::Printer: return s.root + "/tmp/report.pdf";
            case Program::Editor: return s.root + "/tmp/editor.png";
        }
        return "";
    }

    void Start(Slot& s, const Case& c) {
        WriteFolders(s.root, ForSlot(s, c.start));
        const std::string settingsFile = s.root + "/settings/" + SettingsFileName();
        std::error_code ec;
        fs::remove(settingsFile, ec);
        if (!c.settingsMissing) testing_support::WriteFile(settingsFile, c.settings);
        fs::remove_all(s.root + "/tmp", ec);
        fs::create_directories(s.root + "/tmp");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"ZOV_TEST", "ZOV_SNAPSHOT", "ZOV_PRINT", "ZOV_PRINT_TAB", "ZOV_COMMANDS"}) env.remove(v);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("ZOV_SETTINGS_DIR", QString::fromStdString(s.root + "/settings"));
        env.insert("TMPDIR", QString::fromStdString(s.root + "/tmp"));
        env.insert(program == Program::Printer ? "ZOV_PRINT" : "ZOV_SNAPSHOT", QString::fromStdString(OutputPath(s)));
        if (c.fault != Fault::None) {
            env.insert("LD_PRELOAD", ZOV_FILE_FAULTS_PRELOAD);
            // The sanitizers' runtime would otherwise refuse to come second.
            env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
            switch (c.fault) {
                case Fault::ReadOnlyData: env.insert("ZOV_FAULT_READONLY", QString::fromStdString(s.root + "/data")); break;
                case Fault::ReadOnlyProgram:
                    env.insert("ZOV_FAULT_READONLY", QString::fromStdString(s.root + "/program"));
                    break;
                case Fault::DiskFull: env.insert("ZOV_FAULT_DISK_BYTES", "0"); break;
                case Fault::DiskFullAfterAFewBytes: env.insert("ZOV_FAULT_DISK_BYTES", "3000"); break;
                case Fault::RenameFails: env.insert("ZOV_FAULT_RENAME", "1"); break;
                case Fault::None: break;
            }
        }
        s.process = std::make_unique<QProcess>();
        s.process->setProcessEnvironment(env);
        s.process->setWorkingDirectory(QString::fromStdString(s.root + "/tmp"));
        s.process->setStandardOutputFile(QString::fromStdString(s.root + "/out.txt"));
        s.process->setStandardErrorFile(QString::fromStdString(s.root + "/err.txt"));
        const char* name = program == Program::Viewer ? "virmon" : program == Program::Printer ? "dralip" : "zur";
        s.process->start(QString::fromStdString(s.root + "/program/" + name), {});
        s.clock.start();
        s.running = &c;
    }

    // The outcome of the slot's run once it has ended or overstayed; false while it runs.
    bool Finished(Slot& s, Outcome& o) {
        s.process->waitForFinished(0);
        if (s.process->state() != QProcess::NotRunning) {
            if (s.clock.elapsed() < EndWithinMs) return false;
            o.hung = true;
            s.process->kill();
            s.process->waitForFinished(5000);
        } else {
            o.crashed = s.process->exitStatus() == QProcess::CrashExit;
            o.status = s.process->exitCode();
        }
        o.err = testing_support::ReadFile(s.root + "/err.txt") + testing_support::ReadFile(s.root + "/out.txt");
        o.sanitizer = o.err.find("Sanitizer") != std::string::npos || o.err.find("runtime error:") != std::string::npos;
        o.after = FromSlot(s, ReadFolders(s.root));
        o.outputWritten = fs::exists(OutputPath(s)) && fs::file_size(OutputPath(s)) > 0;
        s.running = nullptr;
        return true;
    }

    Outcome RunOne(Slot& s, const Case& c) {
        Start(s, c);
        Outcome o;
        while (!Finished(s, o)) QThread::msleep(20);
        return o;
    }

    // What the program said, without the platform layer's own notes.
    static std::string Message(const std::string& err) {
        std::string out;
        std::size_t at = 0;
        while (at < err.size()) {
            std::size_t end = err.find('\n', at);
            if (end == std::string::npos) end = err.size();
            const std::string line = err.substr(at, end - at);
            const bool noise = line.empty() || line.find("QStandardPaths") != std::string::npos ||
                               line.find("does not support raise()") != std::string::npos ||
                               line.find("QOpenGLWidget") != std::string::npos ||
                               line.find("default format") != std::string::npos;
            if (!noise) out += line + "\n";
            at = end + 1;
        }
        return out;
    }

    struct Counts {
        int cases = 0, carriedOn = 0, refused = 0;
    };

    // Runs the cases side by side and checks each outcome.
    Counts RunCases(const std::vector<Case>& cases) {
        Counts counts;
        std::size_t next = 0, open = 0;
        for (;;) {
            for (Slot& s : runners) {
                if (s.running) {
                    Outcome o;
                    if (!Finished(s, o)) continue;
                    --open;
                    Check(cases[s.index], o, counts);
                }
                if (next < cases.size()) {
                    s.index = next;
                    Start(s, cases[next++]);
                    ++open;
                }
            }
            if (open == 0 && next >= cases.size()) break;
            QThread::msleep(20);
        }
        return counts;
    }

    void Check(const Case& c, const Outcome& o, Counts& counts) {
        ++counts.cases;
        SCOPED_TRACE(std::string(ProgramName(program)) + ": " + c.title);
        EXPECT_FALSE(o.hung) << "did not end within " << EndWithinMs / 1000 << " s";
        EXPECT_FALSE(o.crashed) << o.err;
        EXPECT_FALSE(o.sanitizer) << o.err;
        if (o.hung || o.crashed || o.sanitizer) return;
        if (o.status == 0) {
            ++counts.carriedOn;
            EXPECT_TRUE(o.outputWritten) << "status 0, but nothing written\n" << o.err;
        } else {
            ++counts.refused;
            EXPECT_FALSE(Message(o.err).empty()) << "status " << o.status << " without a message";
        }
        // What the run changed that it may not have: on a refusal or a fault,
        // every file is as before or as a sound run leaves it (whole); when
        // it carried on over a damaged file, it changed only what a sound run
        // changes. The damaged file itself may be made anew, and the error
        // log only grows.
        std::string offending;
        const bool refusedOrFault = o.status != 0 || c.fault != Fault::None;
        for (const std::string& name : Differences(c.start, o.after)) {
            const auto before = c.start.find(name);
            const auto now = o.after.find(name);
            const auto sound = soundAfter.find(name);
            const bool asSound = now != o.after.end() && sound != soundAfter.end() && now->second == sound->second;
            const bool goneAsSound = now == o.after.end() && sound == soundAfter.end();
            const bool logGrown = Upper(fs::path(name).extension().string()) == ".ERR" && before != c.start.end() &&
                                  now != o.after.end() && now->second.compare(0, before->second.size(), before->second) == 0;
            const bool allowed = name == c.damaged || logGrown ||
                                 (refusedOrFault ? asSound || goneAsSound : soundChanges.count(name) > 0);
            if (!allowed) offending += " " + name;
        }
        EXPECT_TRUE(offending.empty()) << (o.status != 0 ? "refused" : "carried on") << " and left changed:" << offending
                                       << "\n"
                                       << Message(o.err);
    }

    std::vector<Case> DamageCases() const {
        std::vector<Case> cases;
        std::vector<std::string> inputs;
        // The library editor reads nothing of the data folder.
        if (program == Program::Editor && part == Part::DataFolder) return cases;
        for (const auto& [name, bytes] : pristine) {
            if (plainNames.count(name)) continue;
            if ((name.rfind("program/", 0) == 0) == (part == Part::ProgramFolder)) inputs.push_back(name);
        }
        if (part == Part::ProgramFolder && variant == 0) inputs.push_back("settings");
        for (const std::string& input : inputs) {
            for (const Damage d : Damages) {
                Case c;
                c.title = input + " " + DamageName(d);
                c.start = pristine;
                c.settings = soundSettings;
                c.damaged = input;
                if (input == "settings") {
                    if (d == Damage::Missing) c.settingsMissing = true;
                    else c.settings = Spoil(input, soundSettings, d);
                } else if (d == Damage::Missing) {
                    c.start.erase(input);
                } else {
                    c.start[input] = Spoil(input, pristine.at(input), d);
                }
                cases.push_back(std::move(c));
            }
        }
        return cases;
    }

    std::vector<Case> FaultCases() const {
        std::vector<Case> cases;
        // On the plain demo, once per program.
        if (variant != 0 || part != Part::ProgramFolder) return cases;
        for (const Fault f : Faults) {
            Case c;
            c.title = FaultName(f);
            c.start = pristine;
            c.settings = soundSettings;
            c.fault = f;
            cases.push_back(std::move(c));
        }
        return cases;
    }

    testing_support::TempFolder dir;
    int variant = 0;
    Program program = Program::Viewer;
    Part part = Part::ProgramFolder;
    std::set<std::string> plainNames;
    Files pristine, soundAfter;
    std::set<std::string> soundChanges;
    std::string soundSettings;
    std::vector<Slot> runners;
};

TEST_P(HostileInputs, EveryDamagedInputAndFaultEndsWithTheRunWholeOrRefusedWithAMessage) {
    const std::vector<Case> damages = DamageCases();
    const std::vector<Case> faultCases = FaultCases();
    ASSERT_FALSE(damages.empty() && faultCases.empty()) << "no input of this program in this part";
    const Counts d = RunCases(damages);
    const std::vector<Case>& faults = faultCases;
    const Counts f = RunCases(faults);
    std::printf("%s on the %s project, %s: %zu input files x %zu damages = %d cases (%d carried on, %d refused); "
                "%d faults (%d carried on, %d refused)\n",
                ProgramName(program), Variants[variant].name, part == Part::ProgramFolder ? "program folder and settings" : "data folder",
                damages.size() / std::size(Damages),
                std::size(Damages),
                d.cases, d.carriedOn, d.refused, f.cases, f.carriedOn, f.refused);
    EXPECT_EQ(d.cases, static_cast<int>(damages.size()));
    EXPECT_EQ(f.cases, static_cast<int>(faults.size()));
}

std::string CaseName(const ::testing::TestParamInfo<HostileInputs::ParamType>& info) {
    const char* variants[] = {"Demo", "ExistingHinges", "Performance", "MasonryPictures"};
    const char* programs[] = {"Viewer", "Printer", "Editor"};
    return std::string(variants[std::get<0>(info.param)]) + "_" + programs[static_cast<int>(std::get<1>(info.param))] +
           (std::get<2>(info.param) == Part::ProgramFolder ? "_ProgramFolder" : "_DataFolder");
}

// The parts that hold input of each program: the library editor reads only
// its program folder; the variants after the plain demo add files to some
// parts only.
const HostileInputs::ParamType Parts[] = {
    {0, Program::Viewer, Part::ProgramFolder},  {0, Program::Viewer, Part::DataFolder},
    {0, Program::Printer, Part::ProgramFolder}, {0, Program::Printer, Part::DataFolder},
    {0, Program::Editor, Part::ProgramFolder},  {1, Program::Viewer, Part::ProgramFolder},
    {1, Program::Viewer, Part::DataFolder},     {1, Program::Printer, Part::ProgramFolder},
    {1, Program::Printer, Part::DataFolder},    {1, Program::Editor, Part::ProgramFolder},
    {2, Program::Viewer, Part::DataFolder},     {2, Program::Printer, Part::DataFolder},
    {3, Program::Viewer, Part::DataFolder},     {3, Program::Printer, Part::DataFolder},
};

INSTANTIATE_TEST_SUITE_P(Table, HostileInputs, ::testing::ValuesIn(Parts), CaseName);

}  // namespace
