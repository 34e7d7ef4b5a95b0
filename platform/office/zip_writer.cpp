/*
 * Streams a zip package to disk: member text passes from Compress through Deflate to Put, which
 * also counts the file's length. The file has to be seekable, because a member's header goes out
 * first without sizes and is written again in End. Compressing happens in the caller's thread
 * (Write) or in one worker (Hand). The worker uses the file, the stream and the last member
 * without a lock, so Begin, Write, End and Close wait for it first. The first error sticks and
 * stops later output, so the result of Close covers the whole run.
 */
#include "platform/office/zip_writer.h"

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <limits>

namespace office {

namespace {

constexpr std::uint64_t kMaxOffset = std::numeric_limits<std::uint32_t>::max();
constexpr std::size_t kMaxMembers = 65535;
constexpr std::size_t kOutBuffer = 1 << 18;
// Every member is dated 1 January 1980 0:00, the format's first day, so a
// file's bytes do not depend on the hour it was written.
constexpr std::uint16_t kDosTime = 0, kDosDate = (0 << 9) | (1 << 5) | 1;
constexpr std::uint16_t kVersion = 20;   // 2.0: deflate
constexpr std::uint16_t kDeflated = 8;

// Zip numbers are little-endian whatever the machine: 0x1234 goes out as 34 12. Higher bits are
// dropped.
void Le16(unsigned char* p, std::uint32_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

void Le32(unsigned char* p, std::uint64_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

}  // namespace

// The worker is joined before the stream and the file it may still be using are released. A file
// still open here is closed without a directory; only Close writes one.
ZipWriter::~ZipWriter() {
    if (compressor_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        compressor_.join();
    }
    if (streamReady_) deflateEnd(&stream_);
    if (file_) std::fclose(file_);
}

bool ZipWriter::Open(const std::string& osPath) {
    file_ = std::fopen(osPath.c_str(), "wb");
    if (file_ == nullptr) {
        error_ = std::strerror(errno);
        return false;
    }
    out_.resize(kOutBuffer);
    // Negative window bits ask for a raw deflate stream, without zlib's own header and check sum,
    // as a zip member needs.
    if (deflateInit2(&stream_, ZipDeflateLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        Fail("the compressor could not start");
        return false;
    }
    streamReady_ = true;
    return true;
}

// Keeps the first message, since later failures mostly follow from it.
void ZipWriter::Fail(const std::string& message) {
    if (error_.empty()) error_ = message;
}

void ZipWriter::Put(const void* data, std::size_t size) {
    if (!error_.empty() || size == 0) return;
    if (std::fwrite(data, 1, size, file_) != size) {
        Fail(std::strerror(errno));
        return;
    }
    written_ += size;
    if (written_ > kMaxOffset) Fail("the file would be larger than 4 GiB");
}

// Written twice for each finished member, at the same offset and length. The flags at offset 6
// stay zero, which tells readers to take the sizes and check sum from this header, so End has to
// fill them in.
void ZipWriter::LocalHeader(const Member& m) {
    unsigned char h[30] = {};
    Le32(h, 0x04034b50);
    Le16(h + 4, kVersion);
    Le16(h + 8, kDeflated);
    Le16(h + 10, kDosTime);
    Le16(h + 12, kDosDate);
    Le32(h + 14, m.crc);
    Le32(h + 18, m.packed);
    Le32(h + 22, m.size);
    Le16(h + 26, static_cast<std::uint32_t>(m.name.size()));
    Put(h, sizeof h);
    Put(m.name.data(), m.name.size());
}

void ZipWriter::Begin(std::string_view name) {
    // The worker must be idle before the member list grows, because it holds a reference to the
    // last element.
    WaitForCompressor();
    if (inMember_) End();
    if (members_.size() >= kMaxMembers) Fail("too many members");
    Member m;
    m.name = std::string(name);
    m.offset = written_;
    members_.push_back(m);
    // Sizes and check sum are put in when the member ends.
    LocalHeader(members_.back());
    deflateReset(&stream_);
    inMember_ = true;
}

void ZipWriter::Deflate(const unsigned char* data, std::size_t size, int flush) {
    Member& m = members_.back();
    stream_.next_in = const_cast<unsigned char*>(data);
    stream_.avail_in = static_cast<uInt>(size);
    do {
        stream_.next_out = out_.data();
        stream_.avail_out = static_cast<uInt>(out_.size());
        const int status = deflate(&stream_, flush);
        // Only a stream error counts as a failure. When the output ended exactly at the buffer's
        // end, the loop calls once more and may get Z_BUF_ERROR with nothing produced, which is
        // harmless.
        if (status == Z_STREAM_ERROR) {
            Fail("the compressor failed");
            return;
        }
        const std::size_t produced = out_.size() - stream_.avail_out;
        Put(out_.data(), produced);
        m.packed += produced;
    } while (stream_.avail_out == 0);
}

void ZipWriter::Write(std::string_view data) {
    WaitForCompressor();
    Compress(data);
}

// The thread starts with the first chunk. One chunk can wait while another is being compressed, so
// a third call blocks until the worker takes the waiting one. The swaps pass the same few buffers
// round instead of copying text.
void ZipWriter::Hand(std::string& chunk) {
    if (!compressor_.joinable()) compressor_ = std::thread([this] { Compressor(); });
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !hasWaiting_; });
        waiting_.swap(chunk);
        hasWaiting_ = true;
    }
    changed_.notify_all();
    chunk.clear();
}

void ZipWriter::Compressor() {
    std::string work;
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return hasWaiting_ || stop_; });
        // A waiting chunk is taken even after stop_ is set; the thread ends only when nothing is
        // left.
        if (!hasWaiting_) return;
        work.swap(waiting_);
        hasWaiting_ = false;
        // Set under the same lock that clears hasWaiting_, so WaitForCompressor cannot see both
        // flags false while a chunk is still in hand.
        compressing_ = true;
        lock.unlock();
        changed_.notify_all();
        Compress(work);
        work.clear();
        lock.lock();
        compressing_ = false;
        changed_.notify_all();
    }
}

void ZipWriter::WaitForCompressor() {
    if (!compressor_.joinable()) return;
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !hasWaiting_ && !compressing_; });
}

void ZipWriter::Compress(std::string_view data) {
    if (!inMember_ || !error_.empty()) return;
    Member& m = members_.back();
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    // The library takes at most 4 GiB a call.
    constexpr std::size_t kStep = 1u << 30;
    for (std::size_t done = 0; done < data.size(); done += kStep) {
        const std::size_t n = std::min(kStep, data.size() - done);
        // The check sum and size are of the plain text, before deflating. The sum starts from 0
        // and is carried from step to step: 2.5 GiB goes through as 1, 1 and 0.5 GiB.
        m.crc = static_cast<std::uint32_t>(crc32(m.crc, bytes + done, static_cast<uInt>(n)));
        m.size += n;
        Deflate(bytes + done, n, Z_NO_FLUSH);
    }
}

void ZipWriter::End() {
    WaitForCompressor();
    if (!inMember_) return;
    inMember_ = false;
    // Pushes out what the compressor still holds. It has to come before the header is rewritten,
    // as it adds to the packed size.
    Deflate(nullptr, 0, Z_FINISH);
    Member& m = members_.back();
    if (m.size > kMaxOffset) Fail("a member would be larger than 4 GiB");
    if (!error_.empty()) return;
    const long end = std::ftell(file_);
    if (std::fseek(file_, static_cast<long>(m.offset), SEEK_SET) != 0) {
        Fail(std::strerror(errno));
        return;
    }
    // Put counts the rewritten header as new bytes, though it replaces old ones. With 1000 bytes
    // written and a 10-letter name the count would go to 1040, and later members' offsets would be
    // 40 too high, so it is set back.
    const std::uint64_t at = written_;
    LocalHeader(m);
    written_ = at;
    if (std::fseek(file_, end, SEEK_SET) != 0) Fail(std::strerror(errno));
}

// Also returns false when no file is open, as after a failed Open or on a second call.
bool ZipWriter::Close() {
    WaitForCompressor();
    if (file_ == nullptr) return false;
    End();
    const std::uint64_t directory = written_;
    for (const Member& m : members_) {
        unsigned char h[46] = {};
        Le32(h, 0x02014b50);
        Le16(h + 4, kVersion);
        Le16(h + 6, kVersion);
        Le16(h + 10, kDeflated);
        Le16(h + 12, kDosTime);
        Le16(h + 14, kDosDate);
        Le32(h + 16, m.crc);
        Le32(h + 20, m.packed);
        Le32(h + 24, m.size);
        Le16(h + 28, static_cast<std::uint32_t>(m.name.size()));
        Le32(h + 42, m.offset);
        Put(h, sizeof h);
        Put(m.name.data(), m.name.size());
    }
    unsigned char e[22] = {};
    Le32(e, 0x06054b50);
    Le16(e + 8, static_cast<std::uint32_t>(members_.size()));
    Le16(e + 10, static_cast<std::uint32_t>(members_.size()));
    // The directory's length is what was written since it began, so this must be worked out before
    // the end record itself goes out.
    Le32(e + 12, written_ - directory);
    Le32(e + 16, directory);
    Put(e, sizeof e);
    // Closing flushes buffered bytes, so a full disk may show only here.
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!closed) Fail(std::strerror(errno));
    return error_.empty();
}

}  // namespace office
