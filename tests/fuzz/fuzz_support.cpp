/*
 * Keeps the table of registered targets and gives the process a scratch folder through which
 * inputs reach the readers as real files. The program and data folder names both derive from
 * Scratch(), whose first call creates the folders. ResetReaderStates points the model's paths at
 * them but deletes nothing; that is left to ClearFolders. A target resets first and then writes
 * its input, because the path it writes to is often built from model::Paths.
 */
#include "fuzz/fuzz_support.h"

#include <stdlib.h>  // mkdtemp, setenv

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/rt/filetable.h"
#include "model/project/startup_log.h"
#include "model/project/working_folder.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {

// A local static, so the list exists whenever a target registers from a static initialiser,
// whatever order the source files are initialised in.
std::vector<Target>& Registry() {
    static std::vector<Target> targets;
    return targets;
}

struct ScratchFolder {
    std::string path;
    ScratchFolder() {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string name = (base / "zovfuzz-XXXXXX").string();
        // mkdtemp replaces the six X characters in the string's own buffer, so name holds the real
        // folder afterwards.
        if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("no scratch folder: " + name);
        path = name;
        fs::create_directories(path + "/prog");
        fs::create_directories(path + "/data");
        fs::create_directories(path + "/settings");
        ::setenv("ZOV_SETTINGS_DIR", (path + "/settings").c_str(), 1);
    }
    ~ScratchFolder() {
        // With an error_code a failed removal is not thrown, which would end the program from
        // inside a destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

}  // namespace

bool RegisterTarget(const char* name, TargetFunction run) {
    std::vector<Target>& t = Registry();
    t.push_back({name, run});
    // Sorted at each insertion, since the order of registration across source files is not fixed.
    std::sort(t.begin(), t.end(), [](const Target& a, const Target& b) { return a.name < b.name; });
    return true;
}

const std::vector<Target>& Targets() { return Registry(); }

const std::string& Scratch() {
    static const ScratchFolder folder;
    return folder.path;
}

std::string ProgramFolder() { return Scratch() + "/prog"; }
std::string DataFolder() { return Scratch() + "/data"; }

void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ClearFolders() {
    // The settings folder is not in this list and keeps its contents between runs.
    for (const std::string& folder : {ProgramFolder(), DataFolder()}) {
        std::error_code ec;
        for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) fs::remove_all(e.path(), ec);
    }
}

void ResetReaderStates() {
    using namespace model;
    rt::Files.CloseAll();
    ClearStartupLog();
    Paths = ProjectPaths{};
    Paths.ProgramFolder = ProgramFolder();
    Paths.DataFolder = DataFolder();
    Paths.ProjectName = "P.ZO4";
    Paths.ProjectPath = DataFolder() + "/P.ZO4";
    Paths.ProjectBasePath = DataFolder() + "/P";
}

// With parts 2 and separator ';', "a;b;c" gives "a" and "b;c", and "a" gives "a" and an empty
// piece. The pieces are views, valid only while the input's bytes are.
std::vector<std::string_view> Split(std::string_view input, char separator, std::size_t parts) {
    std::vector<std::string_view> out;
    while (out.size() + 1 < parts) {
        const std::size_t k = input.find(separator);
        if (k == std::string_view::npos) break;
        out.push_back(input.substr(0, k));
        input.remove_prefix(k + 1);
    }
    out.push_back(input);
    out.resize(parts);
    return out;
}

}  // namespace fuzz
