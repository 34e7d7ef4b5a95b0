#pragma once
// File numbers: the table of open files, addressed by number 1..511, with the
// classic open modes.
//
//  - Input: the file is read whole when it is opened; a missing file raises 53.
//  - Output (created or emptied) and Append (created when missing): text
//    written through Print/Write, buffered and flushed when the file is
//    closed, its length is asked for, or the buffer is large.
//  - Random: whole records of the record length, numbered from 1, read with
//    pread and written with pwrite (no allocation per record); a record beyond
//    the end reads as zeros; a record number below 1 raises 63; a missing file
//    is created empty.
//  - Binary: bytes at positions numbered from 1, otherwise as Random.
//
// Errors: a number outside 1..511 or not open raises 52; a number in use, or
// opening for Output/Append a file that is open on any number, raises 55; a mode
// that does not allow the operation raises 54; an access failure raises 75;
// a missing folder raises 76; a value larger than the record length raises 59.
//
// Paths are code-page text; a "\" is taken as "/" and each part is resolved
// without regard to case against what exists (see paths.h).
//
// `rt::Files` is the one table of the program; the free functions below work
// on it. Tests call `rt::Files.CloseAll()` (or assign `rt::FileTable{}`).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/rt/errors.h"
#include "platform/rt/record.h"
#include "platform/rt/textstream.h"

namespace rt {

enum class OpenMode { Input, Output, Append, Random, Binary };

class FileTable {
public:
    static constexpr int MaxFileNumber = 511;
    // Record length of a Random file opened without one.
    static constexpr int DefaultRecordLength = 128;

    FileTable();
    ~FileTable();
    FileTable(const FileTable&) = delete;
    FileTable& operator=(const FileTable&) = delete;
    FileTable(FileTable&&) noexcept;
    FileTable& operator=(FileTable&&) noexcept;   // closes this table's files first

    void Open(int number, const std::string& path, OpenMode mode, int recordLength = 0);
    void Close(int number);   // closing a number that is not open does nothing
    void CloseAll();
    // The lowest number that is not open (1 when none is open); 67 when all are.
    int FreeFile() const;
    bool IsOpen(int number) const;
    OpenMode Mode(int number) const;
    const std::string& Path(int number) const;   // the resolved path
    int RecordLength(int number) const;

    // Length in bytes (buffered output included).
    long long LOF(int number);
    // Input: no byte left. Random/Binary: the last Get read past the end.
    // Output/Append: always true.
    bool Eof(int number);
    // Next record (Random) or byte (Binary, Input) position, from 1.
    long long Seek(int number);
    void Seek(int number, long long position);   // below 1 raises 63

    // Text files.
    TextReader& Reader(int number);   // Input mode, else 54
    TextWriter& Writer(int number);   // Output/Append mode, else 54
    void Flush(int number);

    // Random and Binary files. `position` is a record number (Random) or a
    // byte position (Binary), from 1; the overloads without it use the
    // current position. After the call the current position is the next
    // record (or the byte after the data).
    void Get(int number, long long position, std::span<std::uint8_t> out);
    void Get(int number, std::span<std::uint8_t> out);
    void Put(int number, long long position, std::span<const std::uint8_t> data);
    void Put(int number, std::span<const std::uint8_t> data);
    // Consecutive records of a Random file from record `first` in one read
    // (the held copy when the file is held), as many as fill `out`; bytes
    // beyond the end of the file read as zeros. The current position is the
    // record after them.
    void GetRecords(int number, long long first, std::span<std::uint8_t> out);
    // Asks for the lines of record `position` of Random file `number` ahead
    // of its Get, where rt::Files holds the file's copy in memory; reads,
    // writes and raises nothing.
    void PrefetchRecord(int number, long long position) const noexcept;

private:
    // Finds an open file's held copy where the file keeps it (rt/held_reads.h).
    friend std::span<const std::uint8_t> HeldBytes(int number);
    struct OpenFile;
    OpenFile& At(int number) const;
    OpenFile& Bin(int number) const;   // Random or Binary, else 54
    void IoGet(OpenFile& f, long long position, std::span<std::uint8_t> out, bool records = false);
    void IoPut(OpenFile& f, long long position, std::span<const std::uint8_t> data);
    std::unique_ptr<std::unique_ptr<OpenFile>[]> slots_;
};

// The program's table of open files.
extern FileTable Files;

// ---- The statements, on rt::Files ------------------------------------------

inline void Open(int number, const std::string& path, OpenMode mode, int recordLength = 0) {
    Files.Open(number, path, mode, recordLength);
}
inline void Close(int number) { Files.Close(number); }
inline void CloseAll() { Files.CloseAll(); }
inline int FreeFile() { return Files.FreeFile(); }
inline long long LOF(int number) { return Files.LOF(number); }
// (EOF is a macro of the C library, hence the spelling.)
inline bool Eof(int number) { return Files.Eof(number); }
inline long long Seek(int number) { return Files.Seek(number); }
inline void Seek(int number, long long position) { Files.Seek(number, position); }

// `Input #n, a, b, c`
template <typename... T>
void Input(int number, T&... values) {
    TextReader& r = Files.Reader(number);
    (r.Input(values), ...);
}
// `Line Input #n, line`
inline void LineInput(int number, std::string& line) { Files.Reader(number).LineInput(line); }
inline std::string LineInput(int number) { return Files.Reader(number).LineInput(); }

// `Print #n, a; b, c` (ends the line): Print(n, a, b, rt::Zone, c)
template <typename... A>
void Print(int number, const A&... items) {
    Files.Writer(number).PrintLine(items...);
}
// `Print #n, a; b;` (the line stays open)
template <typename... A>
void PrintPart(int number, const A&... items) {
    Files.Writer(number).PrintPart(items...);
}
// `Write #n, a, b, c`
template <typename... A>
void Write(int number, const A&... values) {
    Files.Writer(number).WriteLine(values...);
}

// `Get #n, position, value` / `Put #n, position, value` for records and
// plain values (little-endian, packed).
template <std::size_t N>
void Get(int number, long long position, Record<N>& r) { Files.Get(number, position, r.bytes()); }
template <std::size_t N>
void Get(int number, Record<N>& r) { Files.Get(number, r.bytes()); }
template <std::size_t N>
void Put(int number, long long position, const Record<N>& r) { Files.Put(number, position, r.bytes()); }
template <std::size_t N>
void Put(int number, const Record<N>& r) { Files.Put(number, r.bytes()); }

template <typename T>
    requires std::is_arithmetic_v<T>
void Get(int number, long long position, T& v) {
    Files.Get(number, position, std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(&v), sizeof v));
}
template <typename T>
    requires std::is_arithmetic_v<T>
void Get(int number, T& v) {
    Files.Get(number, std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(&v), sizeof v));
}
template <typename T>
    requires std::is_arithmetic_v<T>
void Put(int number, long long position, T v) {
    Files.Put(number, position, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(&v), sizeof v));
}
template <typename T>
    requires std::is_arithmetic_v<T>
void Put(int number, T v) {
    Files.Put(number, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(&v), sizeof v));
}

// The path of the file the program used last: opened (or tried to), read or
// written on its number, copied, renamed or deleted; "" when none. Messages
// about a failure name the file with it.
std::string LastFileUsed();
void NoteFileUse(std::string_view path);

// `description` followed by ": " and the file used last, unless it names that
// file already (or no file was used).
std::string WithLastFileUsed(const std::string& description);

// `count` bytes read as text at the current position (Binary files).
std::string GetText(int number, std::size_t count);

}  // namespace rt
