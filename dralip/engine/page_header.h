#pragma once
// The page header that begins every report page: the frame, the firm, date,
// page number and project texts, the page strip picture in the left margin
// and the page stamp. In text-file output it only puts the line position
// back to the top.

#include <QImage>

namespace dralip {

// The pictures of the header: the page strip (420 x 2850 twips, drawn at its
// own size in the left margin) and the page stamp that the revision check
// of the general chapters draws.
struct HeaderPictures {
    QImage PageStrip;
    QImage Stamp;
};

extern HeaderPictures PagePictures;

// The pictures the general chapters place beside the heading and the
// detailing options (indexes 0..3 and 7); empty until supplied.
struct ReportPictureSet {
    QImage Picops[8];
    QImage BeamLoad[2];  // the beam load sketch of the load analysis: Turkish, English
};

extern ReportPictureSet ReportPictures;

// The built-in page strip picture.
QImage MakePageStrip();

// request 1 always starts a new printer page; any other value only when a
// page was already started in the job. In graphic page output the page in
// work is written first.
void PrintPageHeader(int request);

}  // namespace dralip
