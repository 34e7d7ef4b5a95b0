/*
 * Holds the joint tables that the capacity run and report share.
 */
#include "virmon/capacity/joint_moment_tables.h"

namespace virmon {

JointMomentTableState JointMoments;

}  // namespace virmon
