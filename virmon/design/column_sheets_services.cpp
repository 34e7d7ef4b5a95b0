#include "virmon/design/column_sheets_services.h"

#include "virmon/columns/tie_layout.h"
#include "virmon/design/member_bars.h"

namespace virmon {

void ColumnCheck(std::int32_t member, std::int32_t number, std::int32_t) {
    TieLayout layout;
    ColumnTieLayout(member, number, layout, MemberBars.Column, MemberBars.Rebar);
}

}  // namespace virmon
