#pragma once
// The periods, angular frequencies and vertical mass participations of the
// vertical modal analysis (".VMod"), in blocks of nine modes.

namespace dralip::seismic {

void VerticalModalPeriods();

}  // namespace dralip::seismic
