#pragma once
// The two rigid-basement levels of the project (SeismicLoadLevel for X,
// Setting7_6 for Y), m.

namespace model {

// The smaller of the two levels (the lower base level).
float MaxBasementLevel();
// The larger of the two levels (the upper base level).
float MinBasementLevel();

}  // namespace model
