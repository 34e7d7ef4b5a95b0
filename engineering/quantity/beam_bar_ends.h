#pragma once
// One end of a beam run's bars in the quantity take-off, as both programs'
// take-offs count it: a run that continues laps its second bar line into
// the next run and extends its top bars by the support's outer part; a run
// that ends there takes the depth less three covers and the outer part up
// to 0.7 m, or, at a confined column wider than 1.5 m with its inner part,
// fifty bar diameters from the span's face.

namespace engineering {

struct BeamBarEnd {
    double Lap = 0;        // m, the second bar line
    double Extension = 0;  // m, the top bars
    double WebPart = 0;    // m, the web bars
};

// outer and inner: the support's parts beyond the end crossing and into the
// span (m); lap: the lap into the next run (m); depth (m); cover (cm); d2:
// the second bar line's diameter (mm); confined: the support is a confined
// column.
BeamBarEnd BeamRunBarEnd(bool continues, double outer, double inner, double lap, double depth, double cover, double d2,
                         bool confined);

}  // namespace engineering
