#pragma once
// Geometry value types: 3D and 2D points or directions and planes, all in
// 32-bit floats.

namespace common {

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

struct Vec2 {
    float x = 0;
    float y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

// The points p with n . p + d = 0; n need not have unit length.
struct Plane {
    Vec3 n;
    float d = 0;
};

}  // namespace common
