#include "virmon/columns/circle_section.h"

#include <algorithm>
#include <vector>

#include "engineering/design/member_section_state.h"
#include "engineering/nonlinear/circle_section.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace virmon {

void CircleSectionPoints(std::int32_t column, const model::VerticalRebarRecord& rebar) {
    using VR = model::VerticalRebarRecord;
    const double D = column >= 1 && column <= 15001 ? model::Model.ColumnTable[column].SizeX : 0;
    // The outline into the work polygon and the bars on the circle inside
    // the column cover (options 12.1), as the printer places them.
    const std::int32_t count = std::min<std::int32_t>(rebar.Get(VR::MainBarCount), engineering::MaxSectionBars - 1);
    const std::vector<engineering::CircleBar> bars =
        engineering::CircleOutlineAndBars(D, model::Options.Value[12][1], count, rebar.Get(VR::MainBarDiameter));
    auto& s = engineering::MemberSection;
    const std::int32_t n = static_cast<std::int32_t>(bars.size());
    for (std::int32_t k = 0; k < n; ++k) {
        engineering::SectionBar& b = s.SectionBars[k + 1];
        const engineering::CircleBar& c = bars[static_cast<std::size_t>(k)];
        b.X = static_cast<float>(c.X);
        b.Y = static_cast<float>(c.Y);
        b.Diameter = static_cast<float>(c.Diameter);
    }
    // Entry n + 1 repeats the first bar, closing the ring for the drawings.
    engineering::SectionBar& repeat = s.SectionBars[n + 1];
    repeat.X = s.SectionBars[1].X;
    repeat.Y = s.SectionBars[1].Y;
    repeat.Diameter = s.SectionBars[1].Diameter;
    s.SectionBarCount = n;
}

}  // namespace virmon
