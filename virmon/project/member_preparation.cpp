/*
 * Defines shared member and building class state; preparing element records changes nothing.
 */
#include "virmon/project/member_preparation.h"

namespace virmon {

PreparedMemberState PreparedMembers;
BuildingClassState BuildingClass;

void PrepareElementRecords() {}

}  // namespace virmon
