/* Faults of the file system for a program started by a test, without root
 * and without a change to the program: loaded with LD_PRELOAD, it stands in
 * front of the C library's calls that change files. The environment of the
 * started program says which faults it meets:
 *
 *   ZOV_FAULT_READONLY=<absolute folder>  opening a file below it for writing,
 *       creating, renaming into or out of, or removing there fails with
 *       EROFS (a read-only folder; root ignores file modes, so chmod cannot
 *       make one for a test that runs as root);
 *   ZOV_FAULT_DISK_BYTES=<n>  regular files may grow by n bytes in all; a
 *       write that does not fit writes what fits and the next one fails
 *       with ENOSPC, as on a full disk (overwriting present bytes needs no
 *       room);
 *   ZOV_FAULT_RENAME=1  every rename fails with EIO.
 *
 * Without these variables every call is the plain call. The program's own
 * code (platform/rt) and Qt's file code reach the file system through these
 * calls; the runtime's in-process seam (platform/rt/file_faults.h) serves the
 * tests that run the code in their own process. */

#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

static pthread_once_t once = PTHREAD_ONCE_INIT;
static pthread_mutex_t budget_lock = PTHREAD_MUTEX_INITIALIZER;
static char readonly_folder[PATH_MAX];
static long long bytes_left = -1;
static int rename_fails = 0;

static void read_plan(void) {
    const char* ro = getenv("ZOV_FAULT_READONLY");
    if (ro && *ro) {
        strncpy(readonly_folder, ro, sizeof readonly_folder - 1);
        size_t n = strlen(readonly_folder);
        while (n > 1 && readonly_folder[n - 1] == '/') readonly_folder[--n] = '\0';
    }
    const char* bytes = getenv("ZOV_FAULT_DISK_BYTES");
    if (bytes && *bytes) bytes_left = atoll(bytes);
    const char* rn = getenv("ZOV_FAULT_RENAME");
    rename_fails = rn && *rn == '1';
}

static void* next(const char* name) { return dlsym(RTLD_NEXT, name); }

/* Whether `path` (relative to `dirfd` or the working folder) lies in the
 * read-only folder. */
static int read_only_at(int dirfd, const char* path) {
    pthread_once(&once, read_plan);
    if (!readonly_folder[0] || !path) return 0;
    char full[PATH_MAX * 2];
    if (path[0] == '/') {
        snprintf(full, sizeof full, "%s", path);
    } else {
        char base[PATH_MAX];
        if (dirfd == AT_FDCWD) {
            if (!getcwd(base, sizeof base)) return 0;
        } else {
            char link[64];
            snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
            const ssize_t n = readlink(link, base, sizeof base - 1);
            if (n <= 0) return 0;
            base[n] = '\0';
        }
        snprintf(full, sizeof full, "%s/%s", base, path);
    }
    const size_t n = strlen(readonly_folder);
    return strncmp(full, readonly_folder, n) == 0 && (full[n] == '\0' || full[n] == '/');
}

static int writing(int flags) { return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND)) != 0; }

static int refuse(int error) {
    errno = error;
    return -1;
}

/* The bytes of a write of `size` at `offset` that the disk takes, with the
 * budget locked; -1 with ENOSPC when none. */
static ssize_t allowance(int fd, off_t offset, size_t size, off_t* size_before) {
    struct stat st;
    *size_before = -1;
    if (bytes_left < 0 || size == 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return (ssize_t)size;
    *size_before = st.st_size;
    const long long end = (long long)offset + (long long)size;
    const long long present = st.st_size > offset ? st.st_size : offset;
    const long long growth = end - present;
    if (growth <= bytes_left) return (ssize_t)size;
    const long long fits = (long long)size - (growth - bytes_left);
    if (fits <= 0) return refuse(ENOSPC);
    return (ssize_t)fits;
}

static void spend(int fd, off_t size_before) {
    struct stat st;
    if (size_before >= 0 && fstat(fd, &st) == 0 && st.st_size > size_before) {
        bytes_left -= st.st_size - size_before;
        if (bytes_left < 0) bytes_left = 0;
    }
}

typedef int (*open_fn)(const char*, int, ...);
typedef int (*openat_fn)(int, const char*, int, ...);

#define OPEN_BODY(dirfd)                                      \
    mode_t mode = 0;                                                     \
    if (flags & (O_CREAT | O_TMPFILE)) {                                 \
        va_list ap;                                                      \
        va_start(ap, flags);                                             \
        mode = (mode_t)va_arg(ap, int);                                  \
        va_end(ap);                                                      \
    }                                                                    \
    if (writing(flags) && read_only_at(dirfd, path)) return refuse(EROFS);

int open(const char* path, int flags, ...) {
    OPEN_BODY(AT_FDCWD)
    return ((open_fn)next("open"))(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    OPEN_BODY(AT_FDCWD)
    return ((open_fn)next("open64"))(path, flags, mode);
}

int openat(int dirfd, const char* path, int flags, ...) {
    OPEN_BODY(dirfd)
    return ((openat_fn)next("openat"))(dirfd, path, flags, mode);
}

int openat64(int dirfd, const char* path, int flags, ...) {
    OPEN_BODY(dirfd)
    return ((openat_fn)next("openat64"))(dirfd, path, flags, mode);
}

int creat(const char* path, mode_t mode) {
    if (read_only_at(AT_FDCWD, path)) return refuse(EROFS);
    return ((int (*)(const char*, mode_t))next("creat"))(path, mode);
}

int creat64(const char* path, mode_t mode) {
    if (read_only_at(AT_FDCWD, path)) return refuse(EROFS);
    return ((int (*)(const char*, mode_t))next("creat64"))(path, mode);
}

static int fopen_writes(const char* mode) { return mode && (strchr(mode, 'w') || strchr(mode, 'a') || strchr(mode, '+')); }

FILE* fopen(const char* path, const char* mode) {
    if (fopen_writes(mode) && read_only_at(AT_FDCWD, path)) {
        errno = EROFS;
        return NULL;
    }
    return ((FILE * (*)(const char*, const char*)) next("fopen"))(path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
    if (fopen_writes(mode) && read_only_at(AT_FDCWD, path)) {
        errno = EROFS;
        return NULL;
    }
    return ((FILE * (*)(const char*, const char*)) next("fopen64"))(path, mode);
}

ssize_t write(int fd, const void* data, size_t size) {
    static ssize_t (*real)(int, const void*, size_t);
    if (!real) real = (ssize_t(*)(int, const void*, size_t))next("write");
    pthread_once(&once, read_plan);
    if (bytes_left < 0) return real(fd, data, size);
    pthread_mutex_lock(&budget_lock);
    const int append = (fcntl(fd, F_GETFL) & O_APPEND) != 0;
    struct stat st;
    const off_t at = append && fstat(fd, &st) == 0 ? st.st_size : lseek(fd, 0, SEEK_CUR);
    off_t before;
    const ssize_t allowed = allowance(fd, at < 0 ? 0 : at, size, &before);
    ssize_t n = -1;
    if (allowed >= 0) {
        n = real(fd, data, (size_t)allowed);
        spend(fd, before);
    }
    pthread_mutex_unlock(&budget_lock);
    return n;
}

static ssize_t pwrite_with(const char* name, int fd, const void* data, size_t size, off_t offset) {
    ssize_t (*real)(int, const void*, size_t, off_t) = (ssize_t(*)(int, const void*, size_t, off_t))next(name);
    pthread_once(&once, read_plan);
    if (bytes_left < 0) return real(fd, data, size, offset);
    pthread_mutex_lock(&budget_lock);
    off_t before;
    const ssize_t allowed = allowance(fd, offset, size, &before);
    ssize_t n = -1;
    if (allowed >= 0) {
        n = real(fd, data, (size_t)allowed, offset);
        spend(fd, before);
    }
    pthread_mutex_unlock(&budget_lock);
    return n;
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) { return pwrite_with("pwrite", fd, data, size, offset); }

ssize_t pwrite64(int fd, const void* data, size_t size, off_t offset) {
    return pwrite_with("pwrite64", fd, data, size, offset);
}

ssize_t writev(int fd, const struct iovec* iov, int count) {
    /* One buffer at a time, so that the budget counts each. */
    ssize_t total = 0;
    for (int i = 0; i < count; ++i) {
        const ssize_t n = write(fd, iov[i].iov_base, iov[i].iov_len);
        if (n < 0) return total > 0 ? total : -1;
        total += n;
        if ((size_t)n < iov[i].iov_len) break;
    }
    return total;
}

static int rename_refused(int fromfd, const char* from, int tofd, const char* to) {
    pthread_once(&once, read_plan);
    if (read_only_at(fromfd, from) || read_only_at(tofd, to)) return refuse(EROFS);
    if (rename_fails) return refuse(EIO);
    return 0;
}

int rename(const char* from, const char* to) {
    if (rename_refused(AT_FDCWD, from, AT_FDCWD, to)) return -1;
    return ((int (*)(const char*, const char*))next("rename"))(from, to);
}

int renameat(int fromfd, const char* from, int tofd, const char* to) {
    if (rename_refused(fromfd, from, tofd, to)) return -1;
    return ((int (*)(int, const char*, int, const char*))next("renameat"))(fromfd, from, tofd, to);
}

int renameat2(int fromfd, const char* from, int tofd, const char* to, unsigned flags) {
    if (rename_refused(fromfd, from, tofd, to)) return -1;
    return ((int (*)(int, const char*, int, const char*, unsigned))next("renameat2"))(fromfd, from, tofd, to, flags);
}

int unlink(const char* path) {
    if (read_only_at(AT_FDCWD, path)) return refuse(EROFS);
    return ((int (*)(const char*))next("unlink"))(path);
}

int unlinkat(int dirfd, const char* path, int flags) {
    if (read_only_at(dirfd, path)) return refuse(EROFS);
    return ((int (*)(int, const char*, int))next("unlinkat"))(dirfd, path, flags);
}

int remove(const char* path) {
    if (read_only_at(AT_FDCWD, path)) return refuse(EROFS);
    return ((int (*)(const char*))next("remove"))(path);
}

int rmdir(const char* path) {
    if (read_only_at(AT_FDCWD, path)) return refuse(EROFS);
    return ((int (*)(const char*))next("rmdir"))(path);
}

int mkdir(const char* path, mode_t mode) {
    if (read_only_at(AT_FDCWD, path)) return refuse(EROFS);
    return ((int (*)(const char*, mode_t))next("mkdir"))(path, mode);
}

int mkdirat(int dirfd, const char* path, mode_t mode) {
    if (read_only_at(dirfd, path)) return refuse(EROFS);
    return ((int (*)(int, const char*, mode_t))next("mkdirat"))(dirfd, path, mode);
}

int link(const char* from, const char* to) {
    if (read_only_at(AT_FDCWD, to)) return refuse(EROFS);
    return ((int (*)(const char*, const char*))next("link"))(from, to);
}
