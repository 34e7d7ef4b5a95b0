/*
 * Runs the finite-element part of the report, printing the model summary and the saved pictures
 * itself and leaving the tables to their own printers. FeaReportChapters counts what is ticked,
 * opens a page and then calls the parts in a fixed order. They share the cursor Engine.LineY: a
 * part prints at it and moves it down, so where the next one starts depends on what ran before.
 * Engine.OutputMode decides whether a picture is painted on the printer, kept in a page slot or
 * left out.
 */
#include "dralip/chapters/fea/fea_chapters.h"

#include <cmath>
#include <stdexcept>

#include <QPainter>

#include "common/helpers/lang_text.h"
#include "dralip/chapters/fea/fea_model_loader.h"
#include "dralip/chapters/general/analysis_options.h"
#include "dralip/chapters/fea/fea_table_layout.h"
#include "dralip/chapters/fea/fea_tables.h"
#include "dralip/chapters/fea/stairs_chapter.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/picture_page_printer.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "platform/print/printer.h"
#include "platform/rt/paths.h"
#include "platform/rt/convert.h"
#include "platform/rt/filesys.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::fea {

namespace {

// Screen pixels per millimetre (96 pixels per inch).
constexpr double ScreenPixelsPerMm = 96.0 / 25.4;
// At 96 pixels per inch this is about 680 pixels; a wider picture is scaled down to it, a narrower
// one keeps its natural size.
constexpr double PictureWidthLimit = 180;  // mm

// A picture placed on the page: painted on the printer, or a picture item of
// the graphic page with the picture in its slot.
void PlacePicture(const QImage& picture, double x, double width, double height) {
    // x, width and height are in millimetres. The page offsets are added for the printer only, and
    // the graphic page gets the position without the size. In text output neither branch runs.
    if (Engine.OutputMode == OutputPrinter) {
        Pages.GifPicture[0] = picture;
        print::ProgramPrinter().PaintPicture(picture, Engine.PageOffsetX + x, Engine.PageOffsetY + Engine.LineY, width, height);
    } else if (Engine.OutputMode == OutputGraphicFile) {
        // The counter moves first, since its new value gives the slot, the item number and the
        // array entry: from 0, the first picture takes slot 1 and item number 102. Entry 0 is the
        // one the printer branch uses.
        Pages.PicturesLoaded += 1;
        LoadPictureSlot(Pages.PicturesLoaded);
        PrintLineSegment(x, Engine.LineY, 0, 0, 0, -3, 0, Pages.PicturesLoaded + 101);
        Pages.GifPicture[static_cast<std::size_t>(Pages.PicturesLoaded)] = picture;
    }
}

void PrintSavedPicture(int n) {
    // Leaving before the file is looked for means that a missing picture cannot stop a text
    // report.
    if (Engine.OutputMode == OutputTextFile) return;
    const std::string path = SavedPicturePath(n);
    QImage picture;
    if (!rt::FileExists(path) || !picture.load(QString::fromLocal8Bit(rt::ResolvePath(path).c_str())) || picture.width() <= 0) {
        // The report ends at this picture: the chapter's one message names
        // it, and the print command closes the output as usual.
        throw std::runtime_error(common::LangText("Resim okunamadı: ", "The picture could not be read: ") + rt::Mid(path, rt::InStrRev(path, "/") + 1));
    }
    const double w = picture.width(), h = picture.height();
    // The space kept is the height the picture would have at the page width less 25 mm, not the
    // height drawn. For 800 x 600 pixels on a 210 mm page, 185 * 600 / 800 = 138.75 gives 139 mm;
    // the natural width is 211.7 mm, so s = 0.85 and the picture is drawn 180 x 135 mm. LineY then
    // moves by 139 + 15 = 154 mm.
    const double reserved = static_cast<double>(rt::RoundEven((Engine.PageWidthMm - 25) * h / w));
    if (reserved + Engine.LineY > Engine.UsablePageHeight - 30) PrintPageHeader(0);
    const double natural = w / ScreenPixelsPerMm;
    const double s = natural > PictureWidthLimit ? PictureWidthLimit / natural : 1;
    PlacePicture(picture, 17, s * w / ScreenPixelsPerMm, s * h / ScreenPixelsPerMm);
    Engine.LineY += reserved + 15;
    StoreChapterPage(60);
}

}  // namespace

QImage PlateElementPicture() {
    QImage image(247, 210, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the fill has to come before the painting.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF i1(25, 140), i2(125, 95), i3(225, 140), i4(125, 185), centre(125, 140);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(230, 230, 230));
    p.drawPolygon(QPolygonF({i1, i2, i3, i4}));
    p.setBrush(Qt::black);
    for (const QPointF& q : {i1, i2, i3, i4}) p.drawEllipse(q, 3, 3);
    QFont f("DejaVu Sans", 9);
    p.setFont(f);
    p.drawText(QPointF(4, 138), "I1");
    p.drawText(QPointF(131, 90), "I2");
    p.drawText(QPointF(229, 138), "I3");
    p.drawText(QPointF(131, 204), "I4");
    p.setPen(QPen(QColor(200, 0, 0), 2));
    const auto arrow = [&](QPointF to, const char* label) {
        p.drawLine(centre, to);
        const QPointF d = to - centre;
        const double len = std::hypot(d.x(), d.y());
        // u points along the axis and n across it; the head is two strokes going 8 pixels back
        // from the tip and 4 to either side. For Axis 3 the tip is (125, 20), u = (0, -1) and n =
        // (1, 0), so they end at (129, 28) and (121, 28). The tip must differ from the centre, or
        // len is 0.
        const QPointF u = d / len, n(-u.y(), u.x());
        p.drawLine(to, to - 8 * u + 4 * n);
        p.drawLine(to, to - 8 * u - 4 * n);
        p.drawText(to + QPointF(4, -4), label);
    };
    arrow(QPointF(185, 105), "Axis 1");
    arrow(QPointF(65, 105), "Axis 2");
    arrow(QPointF(125, 20), "Axis 3");
    return image;
}

void PrintFeaModelSummary() {
    StoreChapterPage(59);
    Engine.LineY += 3;
    double x = 10;
    PrintLine(Converted(common::LangText(" YAPININ 3D SONLU ELEMANLARLA ANALİZİ", " BUILDING 3D FINITE ELEMENT ANALYSIS")), x, Engine.LineY, 12, 1);
    Engine.LineY += 5;
    // The plate element beside the counts, at its natural size.
    const QImage element = PlateElementPicture();
    // Neither branch moves LineY, so the rows below start level with the top of the picture, on
    // its left.
    if (Engine.OutputMode == OutputPrinter) {
        Pages.GifPicture[0] = element;
        print::ProgramPrinter().PaintPicture(element, 120, Engine.LineY, element.width() / ScreenPixelsPerMm, element.height() / ScreenPixelsPerMm);
    } else if (Engine.OutputMode == OutputGraphicFile) {
        Pages.PicturesLoaded += 1;
        LoadPictureSlot(Pages.PicturesLoaded);
        PrintLineSegment(120, Engine.LineY, 0, 0, 0, -3, 0, Pages.PicturesLoaded + 101);
        Pages.GifPicture[static_cast<std::size_t>(Pages.PicturesLoaded)] = element;
    }
    const model::FeaModelTables& t = model::FeaModel;
    struct Row {
        const char* Turkish;
        const char* English;
        double Value;
        int Decimals;
    };
    // Six displacements per joint and load case: 15 cases and 10,000 joints give 900,000. The
    // product is taken unsigned, where a too large value wraps instead of being undefined.
    const std::int32_t equations = static_cast<std::int32_t>(static_cast<std::uint32_t>(t.FeaCaseCount) * 6u * static_cast<std::uint32_t>(t.FeaJointCount));
    const Row rows[10] = {
        {" Yapı nokta sayısı                     :", " Building joints number               :", double(t.FeaJointCount), 0},
        {" Yapı constraint sayısı                :", " Building constraint number           :", double(FeaLoad.ConstraintJointCount), 0},
        {" Yapı mesh sayısı                      :", " Building mesh number                 :", double(t.FeaMeshCount), 0},
        {" Yapı çubuk sonlu eleman sayısı        :", " Building beam finite element number  :", double(t.FeaBeamCount), 0},
        {" Yapı link eleman sayısı               :", " Building link number                 :", double(t.FeaLinkCount), 0},
        {" Yapı yük kombinasyon sayısı           :", " Building load case number            :", double(t.FeaCaseCount), 0},
        {" Yapı denklem sayısı                   :", " Building displacements number        :", double(equations), 0},
        {" Yapı mod sayısı                       :", " Building mode number                 :", double(t.FeaModeCount), 0},
        {" Beton malzeme poisson oranı           :", " Concrete material poisson ratio      :", 0.3, 1},
        {" Plak Birim Mesh Genisligi           m :", " Slab unit mesh width               m :", AnalysisInputs.UnitMeshWidth, 2},
    };
    for (const Row& r : rows) TableLine(Converted(common::LangText(r.Turkish, r.English) + FieldNum(r.Value, 9, r.Decimals)));
    Engine.LineY += 3;
    // The picture is 210 pixels, about 55.6 mm, high; this floor keeps what follows below it if it
    // began no lower than about 44 mm.
    if (Engine.LineY < 100) Engine.LineY = 100;
}

std::string SavedPicturePath(int n) { return ProjectBasePath() + "_CAM" + rt::LTrim(rt::Str(n)) + ".BMP"; }

void FeaReportChapters() {
    if (Engine.OutputMode == OutputPrinter) SetUpPicturePagePrinter();
    // Ticked boxes and pictures are added up, so two pictures and one box give 3. With 0 the
    // function returns before the page header, and no empty page is made.
    int chosen = static_cast<int>(Choices.FeaPictures.size());
    for (int i = 0; i <= 7; ++i) chosen += Choices.Check6[i] == 1 ? 1 : 0;
    if (chosen == 0) return;
    PrintPageHeader(0);
    if (Choices.Check6[0] == 1) PrintFeaModelSummary();
    for (const int n : Choices.FeaPictures) PrintSavedPicture(n);
    if (Choices.Check6[1] == 1) PrintFeaJointCoordinates();
    if (Choices.Check6[2] == 1) PrintFeaMeshProperties();
    if (Choices.Check6[3] == 1) PrintModeVectors();
    if (Choices.Check6[4] == 1) PrintJointStaticResults();
    if (Choices.Check6[5] == 1) PrintFeaBeamStaticResults();
    if (Choices.Check6[6] == 1) PrintFeaColumnStaticResults();
    if (Choices.Check6[7] == 1) PrintJointDisplacements();
}

void RegisterFeaChapters() {
    RegisterChapter("FeaReportChapters", [](double) { FeaReportChapters(); });
    RegisterChapter("PrintStairsFea", [](double) { PrintStairsChapter(); });
}

}  // namespace dralip::fea
