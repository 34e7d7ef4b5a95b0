// The modelling notes of the program heading.

#include "dralip/chapters/general/modelling_notes.h"

#include <string>

#include "dralip/chapters/general/report_lines.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "platform/print/printer.h"

namespace dralip {

namespace {

// Prints two illustrated notes, one after the other, in the report language. Each section prints
// its heading, copies its text pairs into Engine.ReportTextLines from slot 71, places its pictures
// and then prints those slots. The slots are shared, so a section must print its lines before the
// next one loads its own. Engine.LineY carries the position from step to step, and only the first
// section starts a page.
struct Pair {
    const char* turkish;
    const char* english;
};

// An English text padded with blanks to the length of its Turkish partner.
std::string Padded(const Pair& p) {
    std::string text = Text(p.turkish, p.english);
    const std::string turkish = p.turkish;
    // An empty English partner becomes a line of blanks; an English text that is already longer
    // stays whole.
    if (text.size() < turkish.size()) text.append(turkish.size() - text.size(), ' ');
    return text;
}

void Heading(const char* turkish, const char* english) {
    // Prints at the current y without moving it, so the callers add the space below.
    PrintLine(PrintableText(Text(turkish, english)), Engine.LineX, Engine.LineY, 10, 1);
}

void Lines(const Pair* lines, int count) {
    for (int i = 0; i < count; ++i) Engine.ReportTextLines[71 + i] = Padded(lines[i]);
}

void PrintBufferLines(int count) {
    // The count has to match the preceding Lines call, since slots beyond it may still hold text
    // of an earlier section.
    for (int k = 71; k < 71 + count; ++k) {
        Engine.LineY += 3;
        PrintLine(PrintableText(Engine.ReportTextLines[k]), Engine.LineX, Engine.LineY, 8, 0);
    }
}

// A picture of the report at (x, y) mm: painted on the printer, placed by
// number in a graphic page file, left out of a text file.
void Picture(int picops, int number, double x, double y) {
    if (Engine.OutputMode == OutputPrinter) {
        const QImage& picture = ReportPictures.Picops[picops];
        // The page offsets are added for the printer only; the graphic file gets plain x and y. A
        // picture that is not loaded is skipped, yet the callers still leave its space.
        if (!picture.isNull()) print::ProgramPrinter().PaintPicture(picture, Engine.PageOffsetX + x, Engine.PageOffsetY + y);
    } else if (Engine.OutputMode == OutputGraphicFile) {
        PrintLineSegment(x, y, 0, 0, 0, -3, 0, number);
    }
}

// The pairs match by position, not sentence by sentence. The empty English entry keeps the line
// count, and so the height, equal in both languages.
const Pair EccentricityLines[6] = {
    {"Melvora Perde ve kolonlarda eksenel yük kaçıklıklarını opsiyonel olarak dikkate alır.",
     "Melvora takes into account axial load eccentricities on columns and walls optionally."},
    {"Geometrik akslar, elemanların bilgi tanımi içindir. Statik hesaplarda, elemanların",
     "Axes data are only for member locations. Members are relocated according          "},
    {"ağırlık merkezlerini dikkate alarak gerçek eksenlerle çalışır.",
     "to the centers of gravity and analysis is carried out according to the corrected axes."},
    {"Perdelere zayıf yönünde saplanan kirişlerin, düşey plak gibi davranan perdedeki lokal",
     "Behavior of the joints where beams are connected perpendicularly to the weak axis of "},
    {"eğilme deformasyonunu sonlu elemanlara eşdeğer yöntemle elastik ankastrelik değerlerine",
     "walls is taken into account by the analogy to finite element analysis optionally.      "},
    {"göre opsiyonel çözüm yapabilir.", ""},
};

// The English text ends after four entries; the other four print as blank lines, which keeps the
// position after the section the same in both languages.
const Pair RigidRegionLines[8] = {
    {"Melvora Perde ve kolonlarda kayma deformasyonlarını rijitlik matrislerinde dikkate",
     "In Melvora shear deformations on walls, columns and beam-rigid wall joints are    "},
    {"alır. Aynı şekilde rijit perdelere bağlı kirişlerin kayma deformasyonlarınıda",
     "included to the stiffness matrix. Beam-column joint properties are included to"},
    {"perdelerin genişlikleri oranında dikkate alarak rijitlik matrislerini oluşturur.",
     "the stiffness matrix by using moment area theorem and numerical integrations.   "},
    {"Kirişlerin kolon kısmındaki bölgeleri, gerekse kolonların kiriş kısmındaki bölgeleri",
     "Fixed end moments are calculated considering the rigid regions.                     "},
    {"sonsuz rijit kabul edilerek moment alan teorisi ile sayısal integrasyon yapılarak gerçek", ""},
    {"rijit matrisi kurularak çözüm yapılır.", ""},
    {"Ayni şekilde kirişlerin yük matrisinde kolon kısmındaki bölgede sonsuz rijit davranışı", ""},
    {"dikkate alarak, ankastrelik tesirlerini bulur.", ""},
};

void PrintEccentricitySection() {
    PrintPageHeader(1);
    Heading("PERDE ve KOLONLARDA    EKSANTRISITE", "ECCENTRICITY ON COLUMNS AND WALLS  ");
    Lines(EccentricityLines, 6);
    Engine.LineY += 5;
    // A text file gets neither the picture nor the 65 mm reserved for it.
    if (Engine.OutputMode != OutputTextFile) {
        Picture(4, 16, 50, Engine.LineY);
        Engine.LineY += 65;
    }
    PrintBufferLines(6);
    Engine.LineY += 10;
    WriteTextLine("");
}

void PrintRigidRegionSection() {
    Heading("KAYMA DEFORMASYONU ve RIJITLIK BOLGELERI", "SHEAR DEFORMATIONS and OFF-SET REGIONS  ");
    Lines(RigidRegionLines, 8);
    Engine.LineY += 5;
    if (Engine.OutputMode != OutputTextFile) {
        Picture(5, 17, 40, Engine.LineY);
        Engine.LineY += 55;
        // This picture and its caption are placed relative to LineY without advancing it. The
        // eight text lines printed afterwards take 8 x 3 = 24 mm and so end above the picture,
        // which starts 30 mm down; more than ten lines would run into it.
        Picture(6, 29, 60, Engine.LineY + 30);
        double x = 70;
        double y = Engine.LineY + 90;
        PrintLine(PrintableText(Text("DEGISKEN RIJIT BOLGE", "VARYING RIGID REGION")), x, y, 8, 0);
    }
    PrintBufferLines(8);
}

}  // namespace

void PrintModellingNotes() {
    // This section has to come first, because it prints the page header and the next one continues
    // from the position it leaves.
    PrintEccentricitySection();
    PrintRigidRegionSection();
}

}  // namespace dralip
