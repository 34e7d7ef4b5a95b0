#pragma once
// The project values that hold in the printing program where the project
// text does not set them (a header that stops early): given before the
// project text is read.

namespace dralip {

// The beam and column member-number divisors 100, and design method 1
// (limit-state design with the class-table strengths and the row symbols
// "fcd", "As", "As'").
void SetProjectStartValues();

}  // namespace dralip
