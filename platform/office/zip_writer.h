#pragma once
// A zip file written member by member, each member deflated as it is
// written, for the document formats that are zip packages (".xlsx").
// Members are streamed: a member of any length is held in memory only a
// buffer at a time, and a long member's buffers can be handed to a
// compressing thread while the next one is filled. Sizes and offsets are those of the classic zip format
// (below 4 GiB, at most 65,535 members); past them the file is not written.

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <zlib.h>

namespace office {

// How hard each member is deflated: the fastest of the library's levels.
// A sheet is long runs of one repeated cell pattern, which the fastest level
// already finds; the library's default level makes the largest building's
// plastic rotation sheet a third smaller (9.0 against 13.1 MB) and its
// save about three times as slow.
inline constexpr int ZipDeflateLevel = Z_BEST_SPEED;

class ZipWriter {
public:
    ZipWriter() = default;
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;
    ~ZipWriter();

    // Creates (or empties) the file at `osPath`. False when it cannot.
    bool Open(const std::string& osPath);

    // Starts a member `name` (ASCII path inside the zip), ending the one before.
    void Begin(std::string_view name);
    void Write(std::string_view data);
    // Writes `chunk` on the compressing thread and hands back an empty
    // buffer (of the same room) to fill with the member's next text; the
    // chunks of a member are written in the order they are handed over.
    void Hand(std::string& chunk);
    void End();

    // Writes the directory and closes the file. False (with `Error()`) when
    // any step failed; the file is then incomplete and the caller removes it.
    bool Close();
    const std::string& Error() const { return error_; }

private:
    struct Member {
        std::string name;
        std::uint32_t crc = 0;
        std::uint64_t packed = 0, size = 0, offset = 0;
    };

    void Fail(const std::string& message);
    void Compress(std::string_view data);
    void Compressor();
    void WaitForCompressor();
    void Deflate(const unsigned char* data, std::size_t size, int flush);
    void Put(const void* data, std::size_t size);
    void LocalHeader(const Member& m);

    std::FILE* file_ = nullptr;
    std::uint64_t written_ = 0;       // bytes of the file so far
    std::vector<Member> members_;
    bool inMember_ = false;
    z_stream stream_{};
    bool streamReady_ = false;
    std::vector<unsigned char> out_;
    std::string error_;

    // The compressing thread and the one chunk waiting for it.
    std::thread compressor_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string waiting_;
    bool hasWaiting_ = false, compressing_ = false, stop_ = false;
};

}  // namespace office
