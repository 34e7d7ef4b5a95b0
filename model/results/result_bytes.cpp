/*
 * Loads a whole file into memory in binary mode, so no byte is translated, and empties the
 * caller's buffer first so that failure leaves nothing stale.
 */
#include "model/results/result_bytes.h"

#include <fstream>
#include <iterator>

#include "platform/rt/filesys.h"
#include "platform/rt/paths.h"

namespace model {

bool ReadResultBytes(const std::string& path, std::string& bytes) {
    bytes.clear();
    if (!rt::FileExists(path)) return false;
    std::ifstream in(rt::ToOsPath(rt::ResolvePath(path)), std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace model
