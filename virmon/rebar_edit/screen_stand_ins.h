#pragma once
// Routines of the edit screens that tool2 calls and that are not built yet.
// Each is a stand-in of the registry (common/helpers/stand_ins.h): it notes
// its call (name and argument) in StandInCalls and tells that its feature is
// not available yet. When a screen is built, its names leave these
// lists (one name per line) and its own header declares them.
//
//   Modify routines and mesh list clicks: void Name(std::int32_t)
//   Assign and click routines:            void Name()
//   Save and apply routines:              std::int32_t Name(), 1 when the
//                                         edit was refused (nothing written)

#include <cstdint>

namespace virmon {

#define ZOV_SCREEN_MEMBER_STAND_INS(X)

#define ZOV_SCREEN_ROUTINE_STAND_INS(X)

#define ZOV_SCREEN_SAVE_STAND_INS(X)

#define ZOV_DECLARE_SCREEN_MEMBER(Name) void Name(std::int32_t argument);
#define ZOV_DECLARE_SCREEN_ROUTINE(Name) void Name();
#define ZOV_DECLARE_SCREEN_SAVE(Name) std::int32_t Name();
ZOV_SCREEN_MEMBER_STAND_INS(ZOV_DECLARE_SCREEN_MEMBER)
ZOV_SCREEN_ROUTINE_STAND_INS(ZOV_DECLARE_SCREEN_ROUTINE)
ZOV_SCREEN_SAVE_STAND_INS(ZOV_DECLARE_SCREEN_SAVE)
#undef ZOV_DECLARE_SCREEN_MEMBER
#undef ZOV_DECLARE_SCREEN_ROUTINE
#undef ZOV_DECLARE_SCREEN_SAVE

}  // namespace virmon
