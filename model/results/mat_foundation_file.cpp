/*
 * Finds a mat foundation file, reads its values into memory and writes such values back, through
 * fixed-size random-access records. Record 1 has a double role: it carries the record count and
 * the four head values beside its own sixteen values. Reading and writing take their positions
 * from the same two field lists, so a value returns to the place it came from. File errors don't
 * leave the read and write functions; they become a message and a result.
 */
#include "model/results/mat_foundation_file.h"

#include <cmath>

#include "model/results/records.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"

namespace model {

namespace {

using S = MatFoundationRecord;

// The sixteen values of a record, in the order the backup keeps them.
std::array<rt::Field<float>, 16> RecordFields() {
    // Slots 0 to 7 take Value(0, 1) to Value(0, 8), slots 8 to 15 take Value(2, 0) to Value(9, 0);
    // slot 11, for instance, is Value(5, 0). Changing the order would misplace values already kept
    // in a backup.
    std::array<rt::Field<float>, 16> f{};
    for (int k = 0; k < 8; ++k) f[static_cast<std::size_t>(k)] = S::Value(0, k + 1);
    for (int k = 0; k < 8; ++k) f[static_cast<std::size_t>(8 + k)] = S::Value(2 + k, 0);
    return f;
}

std::array<rt::Field<float>, 4> HeadFields() { return {S::Value(0, 17), S::Value(0, 18), S::Value(0, 19), S::Value(0, 20)}; }

// Whole records of the file.
long long WholeRecords(const std::string& path) { return rt::FileLen(path) / static_cast<long long>(S::Size); }

// Holds an open file number for one scope, so the file is closed on early returns and when a read
// or write throws. Copying is barred because two owners would close the same number.
class OwnFile {
public:
    explicit OwnFile(const std::string& path) : number_(rt::FreeFile()) {
        rt::Open(number_, path, rt::OpenMode::Random, static_cast<int>(S::Size));
    }
    ~OwnFile() { rt::Close(number_); }
    OwnFile(const OwnFile&) = delete;
    OwnFile& operator=(const OwnFile&) = delete;
    int Number() const { return number_; }

private:
    int number_;
};

}  // namespace

// The plain name wins when both files exist; an empty string means neither does.
std::string FindMatFoundationFile(const std::string& basePath) {
    for (const char* ext : {".SO1", "#.SO1"}) {
        const std::string path = basePath + ext;
        if (rt::FileExists(path)) return path;
    }
    return {};
}

// Values are filled only on the result Values; Empty and Damaged leave them blank, and Empty comes
// without a message.
MatFoundationRead ReadMatFoundationValues(const std::string& path, MatFoundationValues& values, std::string& message) {
    values = MatFoundationValues{};
    message.clear();
    try {
        const long long records = WholeRecords(path);
        if (records < 1) {
            message = path + ": no whole record";
            return MatFoundationRead::Damaged;
        }
        OwnFile file(path);
        S r;
        rt::Get(file.Number(), 1, r);
        const double count = r.Get(S::Value(1, 0));
        // The count is stored as a float, so it may be off by up to 0.001: 3.0004 is read as 3,
        // while 3.01 is refused. The extra 0.5 lets a count a hair above the limit reach that
        // closer test.
        if (!std::isfinite(count) || count < 0 || count > MatFoundationRecordLimit + 0.5 ||
            std::fabs(count - std::round(count)) > 1e-3) {
            message = path + ": the record count is no whole number from 0 to 20";
            return MatFoundationRead::Damaged;
        }
        const int n = static_cast<int>(std::lround(count));
        if (n == 0) return MatFoundationRead::Empty;
        if (records < n) {
            message = path + ": the file holds fewer records than its count says";
            return MatFoundationRead::Damaged;
        }
        const auto head = HeadFields();
        for (std::size_t k = 0; k < head.size(); ++k) values.Head[k] = r.Get(head[k]);
        const auto fields = RecordFields();
        for (int j = 1; j <= n; ++j) {
            // Record 1 is still in r from reading the count.
            if (j > 1) rt::Get(file.Number(), j, r);
            std::array<float, 16> v{};
            for (std::size_t k = 0; k < fields.size(); ++k) v[k] = r.Get(fields[k]);
            values.Records.push_back(v);
        }
        return MatFoundationRead::Values;
    } catch (const rt::VbError& e) {
        // Drops the records gathered before the failure, so the caller never gets half a set.
        values = MatFoundationValues{};
        message = path + ": " + e.description;
        return MatFoundationRead::Damaged;
    }
}

// writeFailed turns true only for a file error. The refusals for a bad record number or a short
// file leave it false, and nothing has been written then. After a file error, earlier records may
// already hold the new values.
bool WriteMatFoundationValues(const std::string& path, const MatFoundationValues& values, std::string& message,
                              bool* writeFailed) {
    message.clear();
    if (writeFailed != nullptr) *writeFailed = false;
    const long long n = static_cast<long long>(values.Records.size());
    if (n < 1 || n > MatFoundationRecordLimit) {
        message = path + ": no records to write";
        return false;
    }
    try {
        if (WholeRecords(path) < n) {
            message = path + ": the file holds fewer records than the backup";
            return false;
        }
        OwnFile file(path);
        const auto fields = RecordFields();
        const auto head = HeadFields();
        S r;
        for (long long j = 1; j <= n; ++j) {
            // Each record is read before it is changed, so the fields outside the lists keep their
            // content.
            rt::Get(file.Number(), j, r);
            if (j == 1) {
                // Records beyond n stay in the file but fall outside the count: with 5 on file and
                // 3 in the backup, the count becomes 3 and records 4 and 5 are untouched.
                r.Set(S::Value(1, 0), static_cast<float>(n));
                for (std::size_t k = 0; k < head.size(); ++k) r.Set(head[k], values.Head[k]);
            }
            const auto& v = values.Records[static_cast<std::size_t>(j - 1)];
            for (std::size_t k = 0; k < fields.size(); ++k) r.Set(fields[k], v[k]);
            rt::Put(file.Number(), j, r);
        }
        return true;
    } catch (const rt::VbError& e) {
        message = path + ": " + e.description;
        if (writeFailed != nullptr) *writeFailed = true;
        return false;
    }
}

}  // namespace model
