#pragma once
// A file descriptor closed with its owner; a move hands it over.

#include <unistd.h>

#include <utility>

namespace rt {

class OwnedFd {
public:
    OwnedFd() = default;
    explicit OwnedFd(int fd) : fd_(fd) {}
    OwnedFd(OwnedFd&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
    OwnedFd& operator=(OwnedFd&& o) noexcept {
        if (this != &o) Reset(std::exchange(o.fd_, -1));
        return *this;
    }
    ~OwnedFd() { Reset(); }
    int Get() const { return fd_; }
    // Closes the descriptor held and takes `fd` (-1: none).
    void Reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    // Gives the descriptor up without closing it (for a close whose result
    // counts).
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_ = -1;
};

}  // namespace rt
