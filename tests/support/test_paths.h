#pragma once
// Where the test programs find the source tree (golden files, fixtures, the
// tools' scripts) and the build tree (the programs, snapshots). Every test
// source gets this header first from the compiler. The paths themselves are
// compiled once per build into test_paths.cpp, so the test sources compile
// alike in every checkout and their objects are shared through the compiler
// cache.

namespace testing_support {
const char* SourceDir();
const char* BinaryDir();
}  // namespace testing_support

#define ZOV_SOURCE_DIR (::testing_support::SourceDir())
#define ZOV_BINARY_DIR (::testing_support::BinaryDir())
