/*
 * Holds a file of fixed-size records in memory for changes in place; the file itself changes only
 * when Write is called.
 */
#pragma once
// A result file read as records, changed and written back.

#include <cstring>
#include <string>
#include <vector>

#include "tools/demo/demo_files.h"

namespace demo {

template <typename R>
class RecordPatch {
public:
    explicit RecordPatch(std::string path) : path_(std::move(path)) {
        const std::string bytes = ReadBytes(path_);
        // Bytes after the last whole record are left out, so Write drops them from the file.
        records_.resize(bytes.size() / R::Size);
        for (std::size_t n = 0; n < records_.size(); ++n) std::memcpy(records_[n].data(), bytes.data() + n * R::Size, R::Size);
    }
    // For 0 the subtraction wraps, so at() throws as it does above Count(). Append may move the
    // records and invalidate references taken here.
    R& operator[](std::size_t n) { return records_.at(n - 1); }  // numbered from 1
    std::size_t Count() const { return records_.size(); }
    void Append(const R& r) { records_.push_back(r); }
    void Write() const {
        std::string bytes;
        bytes.reserve(records_.size() * R::Size);
        for (const R& r : records_) bytes.append(reinterpret_cast<const char*>(r.data()), R::Size);
        WriteBytes(path_, bytes);
    }

private:
    std::string path_;
    std::vector<R> records_;
};

}  // namespace demo
