#pragma once
// The runs of one case: a demo variant's project copied into a folder of
// its own, one value edited in its options file or project text, then the
// printing program's six tabs printed to report files (and the text tabs
// whose chapters draw graphs in that variant printed once more to the
// graphic page file) and the viewer's design run of start mode 15 (slabs
// and beams, columns and walls, foundations), each a real process. After
// every run the report it wrote and the project's result files are
// compared, byte for byte, with the same run on the unchanged project; the
// first difference ends the case.

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"
#include "tools/reach/reach_process.h"
#include "tools/reach/reach_values.h"

namespace reach {

namespace fs = std::filesystem;

// One demo variant: zovdemo's arguments. The base variants are tried for
// every value; the others only for the values that name them. `graphicTabs`:
// text tabs whose chapters also draw graphs in this variant, printed once
// more to the graphic page file.
struct Variant {
    std::string name;
    std::vector<std::string> args;
    bool base = true;
    std::vector<int> graphicTabs = {};
};

// One run of a case: a tab of the printing program, or the viewer's design run.
struct Step {
    enum Kind { Print, Design } kind;
    int tab = 0;
    bool graphic = false;  // a text tab printed to the graphic page file
    std::string Name() const {
        return kind == Print ? "printed tab " + std::to_string(tab) + (graphic ? " (graphic)" : "") : "design run 15";
    }
    // The combined chapters and the building views draw: they print to the
    // graphic page file; the other tabs to the text file.
    std::string ReportExtension() const { return graphic || tab == 2 || tab == 5 ? ".GPR" : ".PRN"; }
};

// The steps of a case of variant `v`: the six tabs, its graphic prints of
// text tabs, then the design run.
inline std::vector<Step> CaseSteps(const Variant& v) {
    std::vector<Step> s;
    for (int tab = 0; tab <= 5; ++tab) s.push_back({Step::Print, tab});
    for (int tab : v.graphicTabs) s.push_back({Step::Print, tab, true});
    s.push_back({Step::Design, 0});
    return s;
}

// The files a run leaves: its report file and the project's files (the
// edited inputs and the viewer's lock left out), by name.
using Outputs = std::map<std::string, std::string>;

// What the unchanged project's runs left, step by step.
struct Baseline {
    std::vector<Outputs> steps;
    std::vector<ProcessResult> results;
    std::vector<std::set<std::string>> unstable;  // files that two runs of the same project do not write alike
    std::string firstScreen;                     // the viewer's first screen after the design run (PNG)
};

struct CaseResult {
    bool reached = false;
    std::string evidence;        // the run and the file that changed
    std::vector<std::string> faults;  // a run that crashed, timed out or ended otherwise than on the unchanged project
    bool firstScreenChanged = false;
    double seconds = 0;
};

// An edit of one value: the file, the value's place in it, the new text.
struct Edit {
    InputFile file;
    std::size_t begin, end;
    std::string text;
};

class Workspace {
public:
    explicit Workspace(std::string bin) : bin_(std::move(bin)) {}

    const std::string& Root() const { return dir_.Path(); }

    // Writes the variant's demo into its own folder; false with the message.
    bool WriteVariant(const Variant& v, std::string& message) {
        const std::string base = dir_.File("variants/" + v.name);
        fs::create_directories(base);
        std::vector<std::string> args = {"--program", base + "/program", "--data", base + "/data"};
        args.insert(args.end(), v.args.begin(), v.args.end());
        const ProcessResult r = RunProcess(bin_ + "/zovdemo", args, ChildEnvironment({}, {}), base + "/zovdemo.log", 120);
        if (r.exitCode != 0) {
            message = "zovdemo " + v.name + ": " + r.Describe() + "\n" + testing_support::ReadFile(base + "/zovdemo.log");
            return false;
        }
        return true;
    }

    std::string VariantFile(const Variant& v, const std::string& name) const {
        return dir_.File("variants/" + v.name + "/data/" + name);
    }

    // Runs the steps on the variant's project with `edits` applied, in the
    // folders of `slot`. With `baseline` the case ends at the first run whose
    // files differ from it (unless `allSteps`); without, every step runs and
    // its outputs are kept in `record`.
    CaseResult RunCase(int slot, const Variant& v, const std::vector<Edit>& edits, const Baseline* baseline,
                       Baseline* record, bool allSteps = false) {
        const auto t0 = std::chrono::steady_clock::now();
        CaseResult c;
        const std::string base = PrepareSlot(slot, v);
        const std::string data = base + "/data";
        ResetData(v, data);
        ApplyEdits(data, edits);
        const std::vector<Step> steps = CaseSteps(v);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Step& s = steps[i];
            const std::string report = base + "/out/TAB" + std::to_string(s.tab) + s.ReportExtension();
            const std::string screen = base + "/out/first.png";
            fs::remove(report);
            fs::remove(screen);
            ProcessResult r;
            const std::string log = base + "/out/run.log";
            if (s.kind == Step::Print) {
                r = RunProcess(base + "/program/dralip", {},
                               ChildEnvironment({{"ZOV_SETTINGS_DIR", base + "/settings"},
                                                 {"QT_QPA_PLATFORM", "offscreen"},
                                                 {"ZOV_PRINT", report},
                                                 {"ZOV_PRINT_TAB", std::to_string(s.tab)}},
                                                DroppedNames()),
                               log, 120);
            } else {
                r = RunProcess(base + "/program/virmon", {"15"},
                               ChildEnvironment({{"ZOV_SETTINGS_DIR", base + "/settings"},
                                                 {"QT_QPA_PLATFORM", "xcb"},
                                                 {"LP_NUM_THREADS", "0"},
                                                 {"ZOV_SNAPSHOT", screen}},
                                                DroppedNames()),
                               log, 120);
            }
            Outputs out = DataFiles(data);
            if (s.kind == Step::Print) out["(report)"] = fs::exists(report) ? testing_support::ReadFile(report) : "(none)";
            if (record) {
                record->steps.push_back(std::move(out));
                record->results.push_back(r);
                if (s.kind == Step::Design) record->firstScreen = testing_support::ReadFile(screen);
                continue;
            }
            const ProcessResult& was = baseline->results[i];
            // A run that crashes, or fails where the unchanged project's did not
            // (a tab that prints nothing ends with status 1 on both).
            if (r.Crashed() || (r.exitCode != 0 && was.exitCode == 0))
                c.faults.push_back(s.Name() + ": " + r.Describe() + " (unchanged project: " + was.Describe() + ")\n" +
                                   LastLines(testing_support::ReadFile(log), 6));
            if (!c.reached) {
                const std::string changed = FirstDifference(baseline->steps[i], out, baseline->unstable[i]);
                if (!changed.empty()) {
                    c.reached = true;
                    c.evidence = s.Name() + ": " + changed;
                }
            }
            if (s.kind == Step::Design) c.firstScreenChanged = testing_support::ReadFile(screen) != baseline->firstScreen;
            if (c.reached && !allSteps) break;
        }
        c.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        return c;
    }

    // A viewer run for a window: start argument 64 (no design run, no report
    // summary), `commands` run after the start-up, every window then written
    // as one PNG. Its output: that picture and the files the commands wrote.
    struct WindowOutput {
        std::string picture;
        Outputs files;
        std::string failure;  // a run that did not end with status 0
    };
    WindowOutput WindowRun(int slot, const Variant& v, const std::vector<Edit>& edits, const std::string& commands) {
        WindowOutput w;
        const std::string base = PrepareSlot(slot, v);
        const std::string data = base + "/data";
        ResetData(v, data);
        ApplyEdits(data, edits);
        const std::string screen = base + "/out/window.png";
        fs::remove(screen);
        const ProcessResult r = RunProcess(base + "/program/virmon", {"64"},
                                           ChildEnvironment({{"ZOV_SETTINGS_DIR", base + "/settings"},
                                                             {"QT_QPA_PLATFORM", "xcb"},
                                                             {"LP_NUM_THREADS", "0"},
                                                             {"ZOV_COMMANDS", commands},
                                                             {"ZOV_SNAPSHOT", screen}},
                                                            DroppedNames()),
                                           base + "/out/window.log", 120);
        if (r.Crashed() || r.exitCode != 0)
            w.failure = r.Describe() + "\n" + LastLines(testing_support::ReadFile(base + "/out/window.log"), 6);
        w.picture = testing_support::ReadFile(screen);
        w.files = DataFiles(data);
        return w;
    }

    // What differs between two window runs: "picture", a file's name, or "".
    static std::string WindowDifference(const WindowOutput& was, const WindowOutput& now) {
        if (was.picture != now.picture) return "its picture";
        const std::string f = FirstDifference(was.files, now.files, {});
        return f.empty() ? "" : "the file " + f;
    }

private:
    static std::vector<std::string> DroppedNames() {
        // ZOV_TEST makes a message box a test failure; a headless run answers it.
        return {"ZOV_TEST", "ZOV_SNAPSHOT", "ZOV_COMMANDS", "ZOV_PRINT", "ZOV_PRINT_TAB", "ZOV_UPDATE_GOLDEN"};
    }

    static std::string LastLines(const std::string& text, int n) {
        std::size_t at = text.size();
        for (int k = 0; k <= n && at != std::string::npos && at > 0; ++k) at = text.rfind('\n', at - 1);
        return at == std::string::npos ? text : text.substr(at + 1);
    }

    // The program folder of a slot for a variant: the variant's program
    // files copied (the programs write some of them), the two programs
    // linked, the data folder its own.
    std::string PrepareSlot(int slot, const Variant& v) {
        const std::string base = dir_.File("slot" + std::to_string(slot) + "/" + v.name);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (prepared_.count(base)) return base;
            prepared_.insert(base);
        }
        const std::string program = base + "/program";
        fs::create_directories(program);
        fs::create_directories(base + "/data");
        fs::create_directories(base + "/out");
        CopyTree(dir_.File("variants/" + v.name + "/program"), program);
        for (const char* name : {"virmon", "dralip"}) {
            std::error_code ec;
            fs::remove(program + "/" + name);
            fs::create_hard_link(bin_ + "/" + name, program + "/" + name, ec);
            if (ec) fs::copy_file(bin_ + "/" + name, program + "/" + name, fs::copy_options::overwrite_existing);
        }
        testing_support::WriteFile(program + "/WORKING.DIR", "\"" + base + "/data\"\r\n");
        return base;
    }

    void ResetData(const Variant& v, const std::string& data) {
        for (const auto& e : fs::directory_iterator(data)) fs::remove_all(e.path());
        fs::remove_all(fs::path(data).parent_path() / "settings");
        fs::create_directories(fs::path(data).parent_path() / "settings");
        CopyTree(dir_.File("variants/" + v.name + "/data"), data);
    }

    // Copies with the files' times: the programs compare the project's file
    // times (a project text newer than its results asks for a new analysis).
    static void CopyTree(const fs::path& from, const fs::path& to) {
        for (const auto& e : fs::recursive_directory_iterator(from)) {
            const fs::path target = to / fs::relative(e.path(), from);
            if (e.is_directory()) {
                fs::create_directories(target);
                continue;
            }
            fs::copy_file(e.path(), target, fs::copy_options::overwrite_existing);
            fs::last_write_time(target, fs::last_write_time(e.path()));
        }
    }

    static std::string InputName(InputFile f) { return f == InputFile::Options ? "DEMO.OPS" : "DEMO.ZO4"; }

    static void ApplyEdits(const std::string& data, std::vector<Edit> edits) {
        // Later places first, so that the earlier ones keep their offsets.
        std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) {
            return a.file != b.file ? a.file < b.file : a.begin > b.begin;
        });
        std::map<InputFile, std::string> texts;
        for (const Edit& e : edits) {
            std::string& t = texts[e.file];
            if (t.empty()) t = testing_support::ReadFile(data + "/" + InputName(e.file));
            t.replace(e.begin, e.end - e.begin, e.text);
        }
        // The edited file keeps its time, as if the value had been written with the rest.
        for (const auto& [file, text] : texts) {
            const std::string path = data + "/" + InputName(file);
            const auto time = fs::last_write_time(path);
            testing_support::WriteFile(path, text);
            fs::last_write_time(path, time);
        }
    }

    // The project's files, the inputs the case edits (and their backup) and
    // the viewer's lock left out.
    static Outputs DataFiles(const std::string& data) {
        Outputs out;
        for (const auto& e : fs::directory_iterator(data)) {
            if (!e.is_regular_file()) continue;
            const std::string name = e.path().filename().string();
            if (name == "DEMO.ZO4" || name == "DEMO.OPS" || name == "DEMO.BAK" || name.ends_with(".lock")) continue;
            out[name] = testing_support::ReadFile(e.path());
        }
        return out;
    }

    static std::string FirstDifference(const Outputs& was, const Outputs& now, const std::set<std::string>& unstable) {
        for (const auto& [name, text] : now) {
            if (unstable.count(name)) continue;
            const auto w = was.find(name);
            if (w == was.end()) return name + " written";
            if (w->second != text) return name;
        }
        for (const auto& [name, text] : was)
            if (!unstable.count(name) && !now.count(name)) return name + " not written";
        return "";
    }

    testing_support::TempFolder dir_;
    std::string bin_;
    std::mutex mutex_;
    std::set<std::string> prepared_;
};

// Runs `work(slot, i)` for i in [0, count) on `jobs` threads; each thread has
// its own slot.
inline void RunPool(int jobs, std::size_t count, const std::function<void(int, std::size_t)>& work) {
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    for (int slot = 0; slot < jobs; ++slot)
        threads.emplace_back([&, slot] {
            for (std::size_t i = next++; i < count; i = next++) work(slot, i);
        });
    for (std::thread& t : threads) t.join();
}

}  // namespace reach
