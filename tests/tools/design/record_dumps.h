#pragma once
// Field dumps of the records the design runs write, one line a record, for
// the golden files of tests/fixtures/design: the slabs (".DMX") and beams
// (".KMX") of design_run_test.cpp, the columns (".SMX") of
// column_run_test.cpp, the foundations (".TMX") and rafts (".RMX") of
// foundation_run_test.cpp.

#include <string>

namespace virmon::test {

std::string DumpSlabs();
std::string DumpBeams();
// Columns 1 up to `last` (and the records and columns there are).
std::string DumpColumns(long long last = 15000);
std::string DumpFoundations();
std::string DumpRafts();

}  // namespace virmon::test
