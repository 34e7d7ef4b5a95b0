#pragma once
// A fresh folder of its own for one test, under the system's temporary folder,
// removed with everything in it at the end. Tests run one per process, many at
// a time, so every folder gets a unique name from mkdtemp. Standard library
// only: the Qt-free runtime tests use it too.

#include <stdlib.h>  // mkdtemp

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

namespace testing_support {

// The whole content of the file at `path` ("" when it cannot be read).
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes `bytes` as the whole file at `path`.
inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class TempFolder {
public:
    TempFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "zovtest-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), "mkdtemp " + name);
        path_ = name;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    // `name` (which may hold sub-folders, "Sub/a.txt") inside the folder.
    std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

    // Makes the sub-folder `name` (and its parents); returns its path.
    std::string SubFolder(std::string_view name) const {
        const std::string p = File(name);
        std::filesystem::create_directories(p);
        return p;
    }
    // Writes `bytes` as the whole file `name`; returns its path.
    std::string Write(std::string_view name, std::string_view bytes) const {
        const std::string p = File(name);
        WriteFile(p, bytes);
        return p;
    }
    std::string Read(std::string_view name) const { return ReadFile(File(name)); }
    bool Exists(std::string_view name) const { return std::filesystem::exists(File(name)); }

private:
    std::string path_;
};

}  // namespace testing_support
