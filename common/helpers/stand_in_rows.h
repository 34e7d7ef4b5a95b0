#pragma once
// The one list of stand-ins: the routines of subsystems that are not built
// yet, each with its subsystem number, the program it belongs to (V the
// viewer, P the printing program, C a printed chapter) and the feature the
// user would see, in Turkish and in English. A routine that is built leaves this list;
// its callers' waiting branches then work.
//
//   X(Name, subsystem, program, "Turkish feature", "English feature")

// clang-format off
#define ZOV_STAND_INS(X)                                                                                          \
    /* Subsystem 10: 3D slab, foundation and wall geometry */                                                    \
    /* Subsystem 29: slab results */                                                                             \
    /* Subsystem 30: column and shear-wall shear checks */                                                       \
    /* Subsystem 31: strong-column and joint checks */                                                           \
    /* Subsystem 32: shear-wall results and seismic design */                                                    \
    /* Subsystem 33: shear-wall checks and diaphragm transfer */                                                 \
    /* Subsystem 34: foundation results */                                                                       \
    /* Subsystem 35: punching shear */                                                                           \
    /* Subsystem 36: displacements, time history and frame diagrams */                                           \
    /* Subsystem 37: building checks and general reports */                                                      \
    /* Subsystem 38: quantity take-off */                                                                        \
    /* Subsystem 39: finite-element results */                                                                   \
    /* Subsystem 40: infill walls, shells and 3D DXF faces */                                                    \
    /* Subsystem 41: masonry walls */                                                                            \
    /* Subsystem 42: steel 3D model */                                                                           \
    /* Subsystem 43: existing-building capacity */                                                               \
    /* Subsystem 44: risky-building detection */                                                                 \
    /* Subsystem 45: linear performance assessment */                                                            \
    /* Subsystem 46: nonlinear performance */                                                                    \
    /* Subsystem 47: plastic-hinge performance reports */                                                        \
    /* Printing program: the chapters of subsystems 59 to 74 */                                                  \
    /* Printing program: routines the chapters call */

// clang-format on
