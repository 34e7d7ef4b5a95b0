#pragma once
// The overstrength factor D of the basement storeys (Dbot) from the base
// shear shares of the basement section: per direction the share ratio r
// and t = (1 - r)·R / 1.5 weight 0.6·D and 1.5; the larger direction, at
// least 1.5.

namespace engineering {

// s1..s4: the X pair and the Y pair of the basement section. Without an X
// or a Y share (s1 or s3 of 0) the result is 1.5. A direction whose weights
// sum to 0 gives no value and the other one decides (1.5 when neither).
float BasementOverstrength(float s1, float s2, float s3, float s4, float rx, float ry, float d);

}  // namespace engineering
