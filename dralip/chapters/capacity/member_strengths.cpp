/*
 * Holds the one shared strengths object, all zero until a routine writes it.
 */
#include "dralip/chapters/capacity/member_strengths.h"

namespace dralip::capacity {

MemberStrengthValues MemberStrengths;

}  // namespace dralip::capacity
