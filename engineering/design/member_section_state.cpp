/*
 * Defines the one shared instance, its fields starting at their header defaults.
 */
#include "engineering/design/member_section_state.h"

namespace engineering {

MemberSectionState MemberSection;

}  // namespace engineering
