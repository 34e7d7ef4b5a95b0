// Camera pictures of the finite-element window: the view saved as a
// numbered bitmap beside the project, cropped to the drawing, with the
// colour legend and a caption line under it; the list of the saved
// pictures, their preview, opening one with the desktop's program for
// pictures, and deleting them.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <QImage>
#include <QPainter>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/picture/viewport_image.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "platform/gui/application.h"
#include "platform/gui/desktop.h"
#include "platform/gui/dialogs.h"
#include "platform/office/open_document.h"
#include "platform/rt/convert.h"
#include "platform/rt/filesys.h"
#include "platform/rt/paths.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/fea_window.h"
#include "virmon/view3d/fea_view_services.h"
#include "virmon/view3d/gl_calls.h"

namespace virmon {

namespace {

// Highest picture number; taking, listing and deleting all count from 1 to it.
constexpr int kMaxPictures = 100;
constexpr QRgb kBack = qRgb(0xCC, 0xF2, 0xFF);  // the window's back colour &HFFF2CC

int Rounded(double v) { return static_cast<int>(rt::RoundEven(v)); }

// Cuts the name at its first dot. The list entries are built on this stem, so the data folder plus
// the stem must lead to the same files as ProjectBasePath.
std::string StemOfProject() {
    const std::string& name = model::Paths.ProjectName;
    const std::size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

std::string CameraPicturePath(int n) { return model::Paths.ProjectBasePath + "_CAM" + std::to_string(n) + ".BMP"; }

std::string CameraShutterPath() { return model::Paths.ProgramFolder + "/LIB/CAMERA.WAV"; }

std::string ShutterSoundBytes() {
    // The program's own shutter: a short click of decaying noise, 8-bit mono
    // PCM at 11025 Hz, 0.12 s (1323 samples), in a RIFF WAVE file.
    constexpr std::uint32_t rate = 11025, samples = 1323;
    std::string b;
    // Writes the lowest byte first whatever the machine's own order, as the WAVE format requires:
    // 11025 is 0x2B11 and goes out as 11 2B 00 00.
    auto u32 = [&b](std::uint32_t v) {
        for (int k = 0; k < 4; ++k) b.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
    };
    auto u16 = [&b](std::uint16_t v) {
        b.push_back(static_cast<char>(v & 0xFF));
        b.push_back(static_cast<char>(v >> 8));
    };
    b += "RIFF";
    // Counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the data
    // header and then the samples, 1359 in all.
    u32(36 + samples);
    b += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate);  // bytes per second
    u16(1);     // block align
    u16(8);     // bits per sample
    b += "data";
    u32(samples);
    // A fixed start value makes the noise, and so the file, the same on every run.
    std::uint32_t noise = 12345;
    for (std::uint32_t i = 0; i < samples; ++i) {
        noise = noise * 1103515245u + 12345u;
        // Takes 15 bits of the generator, 0 to 32767, and maps them to -1 to 1.
        const double n = static_cast<double>((noise >> 16) & 0x7FFF) / 16383.5 - 1.0;
        const double v = 127.0 * n * std::exp(-static_cast<double>(i) / 180.0);
        // 8-bit samples are unsigned with silence at 128. The loudness falls to about a third
        // every 180 samples, roughly 16 ms.
        b.push_back(static_cast<char>(static_cast<std::uint8_t>(std::clamp(128.0 + v, 0.0, 255.0))));
    }
    return b;
}

// True means that a sound file is in place. One that already exists is left as it is.
bool EnsureShutterSound() {
    const std::string path = CameraShutterPath();
    if (rt::FileExists(path)) return true;
    // Missing: written from the program's own copy. A program folder that
    // cannot be written leaves the picture silent.
    std::error_code ec;
    const std::filesystem::path file(rt::ResolvePath(path));
    // A failure here is not reported by itself; it shows when the file cannot be opened.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const std::string bytes = ShutterSoundBytes();
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the test, because an error may only appear when the buffered bytes are written
    // out.
    out.close();
    if (!out) {
        // A half-written file must go, or the next call would find it and take it for the finished
        // sound.
        std::filesystem::remove(file, ec);
        return false;
    }
    return true;
}

// Writes into the strip at the foot of the image, which the caller must have left free. Component
// 0 gets neither legend nor caption; from 8 up there is a caption without colour boxes, set 20
// pixels lower.
void FeaGerPrint(QImage& image, const std::string& caseText, const std::string& componentText) {
    const FeaDisplayState& d = FeaDisplay;
    if (d.FeaComponent == 0) return;
    QPainter p(&image);
    const int a = image.width() - 40, b = image.height();
    int c = b - 20;
    if (d.FeaComponent < 8) {
        for (int i = 1; i <= 10; ++i) {
            // Ten boxes share the width less 40, with gaps of 5. At a width of 440 the first runs
            // from 25 to 60, the second starts at 65 and the tenth ends at 420.
            const int xi = Rounded(a * (i - 1) / 10.0 + 25), xe = Rounded(a / 10.0 + xi - 5);
            const std::int32_t rgb = d.FeaBandRgb[i];
            // The stored colour has red in its lowest byte and blue in the third.
            const QColor fill(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
            p.fillRect(QRect(QPoint(xi, c), QPoint(xe, b - 2)), fill);
            p.setPen(QColor(0x80, 0x80, 0x80));
            p.drawRect(QRect(QPoint(xi, c), QPoint(xe, b - 2)));
            p.setPen(Qt::black);
            p.drawText(xi + a / 20 - 15, b - 17 + 12, QString::fromStdString(common::FormatNum(d.FeaLevels[i], "####0.0##")));
        }
    } else {
        c = b;
    }
    std::string line = caseText + common::LangText(" kombinasyonu, ", " combination, ");
    if (d.TopBarPage == 1) {
        line += componentText;
    } else if (d.TopBarPage == 3) {
        // \xB2 and \xBD are the Latin-1 bytes of the raised two and the half sign. They are not
        // valid UTF-8, which is why the line is converted with fromLatin1 when it is drawn.
        const char* modes[3] = {"-(N\xB2+V\xB2)\xBD", "-N", "-V"};
        line += std::to_string(model::Model.CurrentStorey) +
                common::LangText(". kat Diyafram duzensizligi", ". story Diaphragm irregularity") +
                modes[std::clamp(d.DiaphragmForceMode, 0, 2)] + "    Gmin=" + common::FormatNum(d.FeaGmin, "#####0.000") +
                "  Gmax=" + common::FormatNum(d.FeaGmax, "#####0.000");
    }
    p.setPen(Qt::black);
    p.drawText(25, c - 20 + 12, QString::fromLatin1(line.c_str()));
}

// Redraws the view without the axes sign, saves it, then reads the file back to crop it and add
// the legend. Busy keeps a second picture from starting meanwhile. A missing sound does not stop
// the picture.
void Fea3D::TakeCameraPicture() {
    if (Busy == 1 || !OglX) return;
    Busy = 1;
    if (EnsureShutterSound()) gui::PlayWave(CameraShutterPath());
    // The first free number is taken, so gaps left by deleted pictures are filled again. With 1 to
    // 99 in use the number is 100 even if that file exists, and the new picture replaces it.
    int n = 1;
    while (n < kMaxPictures && rt::FileExists(CameraPicturePath(n))) ++n;
    const std::string path = CameraPicturePath(n);
    {
        View3DPause pause;
        FeaDisplay.FeaToolViewState = 1;
        OglX->MakeCurrent();
        OglX->DrawUCS = false;
        OglX->UsingOglOrtho2D = false;
        // An empty recording clears whatever list 1 held, so no overlay gets into the picture.
        Gl().NewList(1, 0x1301);
        Gl().EndList();
        // The same counter passes through both drawing calls, so the details follow on from where
        // the contours stopped.
        std::int32_t counter = 1;
        DrawFeaStressContours(counter);
        FeaDisplay.FeaToolViewState = 0;
        DrawAllDetail(counter);
        SCR.Refresh();
    }
    OglX->MakeCurrent();
    const int w = static_cast<int>(SCR.ScaleWidth()) - 1, h = static_cast<int>(SCR.ScaleHeight()) - 1;
    const bool saved = common::SaveViewportImage(path, w, h) == 1;
    // Left empty when saving failed, so it never names a file from an earlier picture.
    LastCameraPicture = saved ? path : std::string();
    if (saved) {
        gui::Picture& surface = SCR.Surface();
        // Printed on the window after the file is written, so the message is not part of the
        // picture.
        surface.Line(15, 20, 450, 35, gui::Color(0x00FFF2CC), gui::BoxMode::Filled);
        surface.SetCurrentX(20);
        surface.SetCurrentY(20);
        surface.Print(common::LangText("Saklanan dosya: ", "Save File: ") + path);
        Command1[2]->SetEnabled(true);
        QImage raw(QString::fromStdString(path));
        if (!raw.isNull()) {
            raw = raw.convertToFormat(QImage::Format_RGB32);
            // Forces the corner to the back colour, so that reading it back gives the value to
            // compare with, in the image's own pixel format, whatever was drawn there.
            raw.setPixel(0, 0, kBack);
            const QRgb first = raw.pixel(0, 0);
            // The limits start inside out. If every pixel is background, right stays at -1 and the
            // test below fails.
            int left = raw.width(), top = raw.height(), right = -1, bottom = -1;
            for (int y = 0; y < raw.height(); ++y) {
                QRgb* row = reinterpret_cast<QRgb*>(raw.scanLine(y));
                for (int x = 0; x < raw.width(); ++x) {
                    if (row[x] == first) {
                        row[x] = qRgb(255, 255, 255);
                    } else {
                        left = std::min(left, x), right = std::max(right, x);
                        top = std::min(top, y), bottom = std::max(bottom, y);
                    }
                }
            }
            // A drawing less than 10 pixels wide or high is not cropped, and the file stays as
            // first saved: top 100 and bottom 105 fail, since 95 is less than 100.
            if (!(bottom - 10 < top || right - 10 < left)) {
                // Adds a margin of 10 pixels on each side that has room for it: left 50 becomes
                // 40, left 8 stays 8.
                if (left > 10) left -= 10;
                if (top > 10) top -= 10;
                if (right + 10 < raw.width()) right += 10;
                if (bottom + 10 < raw.height()) bottom += 10;
                const int legend = FeaDisplay.FeaComponent > 0 ? 35 : 0;
                QImage out(right - left, bottom - top + legend, QImage::Format_RGB32);
                out.fill(Qt::white);
                {
                    // The painter ends with this block, because FeaGerPrint opens its own on the
                    // same image and Qt allows one at a time.
                    QPainter p(&out);
                    p.drawImage(0, 0, raw, left, top, right - left, bottom - top);
                }
                FeaGerPrint(out, Combo2.Text(), Combo1.Text());
                out.save(QString::fromStdString(path), "BMP");
            }
        }
    }
    // Reached after a failed save as well, so the axes sign and the flat overlay return in either
    // case.
    OglX->DrawUCS = true;
    OglX->UsingOglOrtho2D = true;
    OglX->Display(0);
    Busy = 0;
}

// Tries every number instead of stopping at the first gap, so pictures beyond a deleted one are
// still listed.
void Fea3D::FillCameraList() {
    List2.Clear();
    for (int n = 1; n <= kMaxPictures; ++n)
        if (rt::FileExists(CameraPicturePath(n))) List2.AddItem(StemOfProject() + "_CAM" + std::to_string(n) + ".BMP");
}

// Empty when no entry is chosen; the callers test for that before they use the path.
std::string Fea3D::CameraEntryPath() const {
    const std::string entry = List2.Text();
    return entry.empty() ? std::string() : model::Paths.DataFolder + "/" + entry;
}

void Fea3D::ShowCameraFiles() {
    if (Busy == 1) return;
    FillCameraList();
    if (List2.ListCount() == 0) {
        // The pictures went outside the program: nothing to show.
        Command1[2]->SetEnabled(false);
        return;
    }
    List2.SetListIndex(0);
    CameraFrm1.SetVisible(true);
    CameraShown = 1;
}

void Fea3D::PreviewCameraPicture() {
    const std::string path = CameraEntryPath();
    Image1.SetPicture(path.empty() ? QImage() : QImage(QString::fromStdString(path)));
}

void Fea3D::OpenCameraPicture() {
    const std::string path = CameraEntryPath();
    if (path.empty() || !rt::FileExists(path)) return;
    // Noted before the environment test, so the path is recorded even when no program is started.
    LastOpenedPicture = path;
    if (!std::getenv("ZOV_TEST")) office::OpenDocument(path);
}

// Nothing is deleted unless the question is answered with OK. Afterwards the list is read again
// from the disk, and once it is empty the frame closes and its button is switched off.
void Fea3D::DeleteCameraPictures(bool all) {
    const std::string title = common::LangText("KAMERA DOSYASI SILME", "ERASE CAMERA FILES");
    const std::string question =
        all ? common::LangText("TUM DOSYALARIN SILINMESINI ONAYLAYIN", "ALL FILES CONFIRM FOR ERASE")
            : List2.Text() + common::LangText(" DOSYASI SILINMESINI ONAYLAYIN", " FILE CONFIRM FOR ERASE");
    if (gui::MsgBox(question, gui::vbOKCancel, title) != gui::vbOK) return;
    if (all) {
        for (int n = 1; n <= kMaxPictures; ++n)
            if (rt::FileExists(CameraPicturePath(n))) rt::Kill(CameraPicturePath(n));
    } else {
        const std::string path = CameraEntryPath();
        if (!path.empty() && rt::FileExists(path)) rt::Kill(path);
    }
    FillCameraList();
    if (List2.ListCount() == 0) {
        CameraFrm1.SetVisible(false);
        CameraShown = 0;
        Command1[2]->SetEnabled(false);
    } else {
        // The earlier choice may be gone, so the first remaining entry is chosen.
        List2.SetListIndex(0);
    }
}

void Fea3D::CameraFrameTick(bool pointerOverFrame, double now) {
    if (CameraShown != 1 || pointerOverFrame) return;
    // 0 means that no absence is being timed; the first tick with the pointer outside stores its
    // time. Stored at 50, the frame closes at the first such tick after 52.
    if (CameraLeftAt == 0) CameraLeftAt = now;
    if (now - CameraLeftAt > 2) {
        CameraFrm1.SetVisible(false);
        CameraLeftAt = 0;
        CameraShown = 0;
    }
}

}  // namespace virmon
