/*
 * Takes a picture of the 3D view, stores it or hands it on, and runs the small dialog that starts
 * this. A capture hides the other windows, resizes and recolours the view, copies the drawing into
 * a work picture by the first of three ways that succeeds, writes it and then restores the view,
 * also when nothing was written. The dialog's choices and the trace of the last capture are shared
 * through PictureOutput, while the ImageFoto setting carries the state of the automatic picture
 * from one session to the next.
 */
#include "virmon/view3d/picture_output.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include <QImage>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/picture/bitmap_colours.h"
#include "common/picture/picture_text.h"
#include "common/picture/viewport_image.h"
#include "common/ui/form_captions.h"
#include "model/project/working_folder.h"
#include "model/settings/viewer_settings.h"
#include "platform/gl/host_view.h"
#include "platform/gui/application.h"
#include "platform/gui/desktop.h"
#include "platform/gui/picture.h"
#include "platform/gui/screen_grab.h"
#include "platform/gui/wallpaper.h"
#include "platform/office/open_document.h"
#include "platform/rt/filesys.h"
#include "platform/rt/paths.h"
#include "platform/rt/settings.h"
#include "virmon/fea/fea_window.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/report/report_window.h"
#include "virmon/view3d/dxf_export.h"
#include "virmon/view3d/view_driver.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view3d_window.h"
#include "virmon/view3d/view_colours.h"

using namespace model;

namespace virmon {

PictureOutputState PictureOutput;

namespace {

// Made once and kept for the run: a window must not outlive the application
// object, as a static one would at exit.
VIEWprn* Dialog = nullptr;

unsigned BackColourRgb() {
    const GlColour& c = Scene.GlColourTable[GlBackGround];
    // Clamping keeps a channel outside 0 to 1 from spilling into its neighbour's byte. The colour
    // 0.2, 0.4, 1.0 gives 51, 102, 255 and so 0x3366FF.
    auto byte = [](float v) { return static_cast<unsigned>(std::clamp(std::nearbyint(v * 255.0f), 0.0f, 255.0f)); };
    return byte(c.Red) << 16 | byte(c.Green) << 8 | byte(c.Blue);
}

// A control's font with the name, size and weight the dialog gives it.
gui::FontSpec BoldFont(gui::FontSpec f, const char* name, double size) {
    f.name = name;
    f.size = size;
    f.bold = true;
    return f;
}

// True when any point at least 10 pixels inside the edges differs from the
// top-left pixel.
bool HasContent(const QImage& image) {
    const QRgb first = image.pixel(0, 0);
    // An image less than 20 pixels wide or high has no point to test and counts as empty; at
    // exactly 20 by 20 only the point (10, 10) is tested.
    for (int x = 10; x <= image.width() - 10; ++x)
        for (int y = 10; y <= image.height() - 10; ++y)
            if (image.pixel(x, y) != first) return true;
    return false;
}

// The work picture of a view `width` x `height` pixels: 8 pixels narrower
// and lower, white, with `copy` at its top-left.
void CopyIntoWorkPicture(const QImage& copy, int width, int height, gui::Picture& work) {
    // A view of 1000 x 700 gives 992 x 692, so the outermost columns and rows at the right and
    // bottom of the copy are lost. At least one pixel is kept for very small views.
    work.Resize(std::max(1, width - 8), std::max(1, height - 8));
    work.SetScaleMode(gui::vbPixels);
    work.SetBackColor(gui::Color(0xFFFFFF));
    work.BitBlt(0, 0, copy.width(), copy.height(), copy, 0, 0, gui::SRCCOPY);
}

}  // namespace

bool CopyFrameToWorkPicture(const QImage& frame, gui::Picture& work) {
    if (frame.isNull() || frame.width() <= 20 || frame.height() <= 20) return false;
    CopyIntoWorkPicture(frame, frame.width(), frame.height(), work);
    // The work picture is tested, not the frame, so a drawing that lies only in the strip cut off
    // does not count. In RGB32 the alpha byte is the same for all pixels, and the comparison rests
    // on colour alone.
    return HasContent(work.Image().convertToFormat(QImage::Format_RGB32));
}

CaptureHostSize HostSizeForCapture(double innerWidth, double innerHeight, double outerWidthTwips,
                                   double outerHeightTwips, double twipsPerPixel) {
    // The factor is 1 at 15 twips a pixel and 1.25 at 12. There an inner size of 1000.6 x 800
    // gives top 73.75, width 1000 and height 800 - 73.75 = 726.25.
    const double s = 15.0 / twipsPerPixel;
    CaptureHostSize size;
    size.Top = 59 * s;
    size.Width = std::floor(innerWidth);
    if (size.Width < 10) size.Width = outerWidthTwips / twipsPerPixel;
    size.Height = innerHeight - 59 * s;
    if (size.Height < 10) size.Height = outerHeightTwips / twipsPerPixel * s;
    return size;
}

std::string PaintHandOffFolder(const std::string& dataFolder) {
    // The cut is at a "\": a drive path is cut to its first folder; a path
    // of this system's own separators is taken whole (cut at its first "/" it
    // would name a folder such as /home that the engineer cannot write).
    if (dataFolder.size() <= 20) return dataFolder;
    // Searching from index 4 passes over the backslash after the drive letter:
    // "C:\Programs\Structures\Data" has 27 characters, the next backslash is at 11, and the result
    // is "C:\Programs".
    const std::size_t cut = dataFolder.find('\\', 4);
    return cut == std::string::npos ? dataFolder : dataFolder.substr(0, cut);
}

// A standard exception during the capture ends in false, and the restoring part after the catch
// still runs. What is changed inside the try and must come back is therefore saved before it, in
// locals or in View3D.
bool Capture3DView(std::int32_t kind) {
    VIEW3D* w = View3DWindow();
    if (kind == 10) {
        // The value -1 is stored before an automatic capture and replaced by 1 only once its
        // picture is written. If the program ends in between, or no picture comes out, -1 stays
        // and the next automatic capture stops here instead of repeating the attempt. The value 0
        // does not stop it, so a caller has to heed the switch itself.
        if (common::ValDot(rt::GetSetting(SettingsApp, "VIRMON", "ImageFoto", "0")) == -1) return false;
        rt::SaveSetting(SettingsApp, "VIRMON", "ImageFoto", "-1");
    }
    if (!w || !w->glxCtl1) return false;
    gl::HostView& host = *w->glxCtl1;
    // Taken from the colour table before the host's background is set to white; it is needed for
    // the line on the desktop picture and to restore the host at the end.
    const unsigned b0 = BackColourRgb();
    host.SelectContext();
    // The window's size in twips, read back at the end when a resized window is restored.
    View3D.SizeWidth = static_cast<float>(w->Width());
    View3D.SizeHeight = static_cast<float>(w->Height());
    const double left = std::nearbyint(w->Left()), top = std::nearbyint(w->Top());
    const bool insufficient = View3D.InsufficientMode;
    bool resized = false;
    bool written = false;
    const GlColour grid = Scene.GlColourTable[GlGrid];
    ZovMain* main = MainWindow();
    // The report and finite-element windows stay out of the picture.
    ReportWindow* report = OpenReportWindow();
    const bool reportShown = report && report->Visible();
    Fea3D* fea = FeaWindowIfMade();
    const bool feaShown = fea && fea->Loaded() && fea->Visible();
    PictureOutput.LastHandOffPath.clear();
    PictureOutput.LastDesktopPicture.clear();
    try {
        if (reportShown) {
            report->Hide();
            // Pending events are handled so that the hiding takes effect before the drawing is
            // copied, which may come from the screen itself.
            gui::DoEvents();
        }
        if (feaShown) {
            fea->Hide();
            gui::DoEvents();
        }
        const double twips = gui::TwipsPerPixelX();
        const double screenW = gui::Application::ScreenWidthTwips() / twips;
        const double screenH = gui::Application::ScreenHeightTwips() / twips;
        w->SuppressResize = true;
        if (kind == 2 || PictureOutput.ScreenSizePicture == 1) {
            // One side below nine tenths of the screen is enough to enlarge the window. On a
            // screen of 1920 x 1080 the limits are 1728 and 972: a window of 1800 x 1000 stays,
            // one of 1800 x 900 is enlarged.
            if (w->Width() / twips < 0.9 * screenW || w->Height() / twips < 0.9 * screenH) {
                w->Move(0, 0, screenW * twips, screenH * twips);
                resized = true;
            }
        } else if (kind == 10) {
            double width = w->Width() / twips, height = w->Height() / twips;
            bool changed = false;
            // The automatic picture wants 800 x 800 pixels, with the height held 40 below the
            // screen's: at a screen height of 768, a window 600 high becomes 728 high.
            if (width < 800) width = 800, changed = true;
            if (height < 800) height = std::min(800.0, screenH - 40), changed = true;
            if (changed) {
                w->Move((screenW - 800) * twips, 0, width * twips, height * twips);
                resized = true;
            }
        }
        if (resized) {
            // The sizes are read again after the move, as the view's drawing has to fit the
            // window's new inner size.
            const CaptureHostSize size = HostSizeForCapture(w->ScaleWidth(), w->ScaleHeight(), w->Width(), w->Height(), twips);
            host.Move(0, static_cast<int>(size.Top), static_cast<int>(size.Width), static_cast<int>(size.Height));
            w->Refresh();
        }
        w->SuppressResize = false;
        // The changes of grid and mode come before the restart and the redraw, so that the drawing
        // copied below already has them.
        Scene.GlColourTable[GlGrid] = GlColour{0, 0, 0};
        if (kind == 10) View3D.InsufficientMode = false;
        w->Restart();
        gui::DoEvents();
        // The desktop picture keeps the view's own background. The other kinds get the white of
        // the work picture.
        if (kind != 2) host.SetHostBackColor(0xFFFFFF);
        host.RequestRedraw();
        // Lets the requested redraw take place before the frame buffer is read.
        gui::DoEvents();
        // The shutter sound ships in the program folder's library (there is
        // no copy inside the program to write it from).
        gui::PlayWave(Paths.ProgramFolder + "/LIB/CAMERA.WAV");

        // The view's drawing into the work picture, 8 pixels narrower and
        // lower than the view. First the view's own frame buffer, taken
        // only when it shows something.
        gui::Picture work;
        const int hostW = host.HostPixelWidth(), hostH = host.HostPixelHeight();
        // The assignment also drops the list of the previous capture; the later ways add
        // themselves only when they are reached.
        PictureOutput.CopyWaysTried = {1};
        PictureOutput.CopyWay = 0;
        const QImage image = host.HostImage().convertToFormat(QImage::Format_RGB32);
        // A blank frame leaves CopyWay at 0 although it has already been copied. The later ways
        // size and fill the work picture anew, so nothing of it remains.
        if (PictureOutput.FailingCopyWays < 1 && CopyFrameToWorkPicture(image, work)) PictureOutput.CopyWay = 1;
        if (PictureOutput.CopyWay == 0) {
            // Then the viewport's pixels through a bitmap beside the
            // project, which is removed once read.
            PictureOutput.CopyWaysTried.push_back(2);
            const std::string bitmap = Paths.ProjectBasePath + ".BMP";
            if (PictureOutput.FailingCopyWays < 2) {
                // Reading the viewport's pixels needs this view's context to be current, and the
                // events handled above may have selected another.
                host.SelectContext();
                if (common::SaveViewportImage(bitmap, hostW - 1, hostH - 1) == 1) {
                    const QImage loaded = gui::Picture::LoadPicture(bitmap);
                    // The file goes before the loaded image is checked, so a bitmap that cannot be
                    // read is not left beside the project either.
                    if (rt::FileExists(bitmap)) rt::Kill(bitmap);
                    if (!loaded.isNull()) {
                        CopyIntoWorkPicture(loaded.convertToFormat(QImage::Format_RGB32), hostW, hostH, work);
                        PictureOutput.CopyWay = 2;
                    }
                }
            }
        }
        if (PictureOutput.CopyWay == 0) {
            // Last, the screen itself: the block of the window's inner size
            // whose bottom-right is the window's, moved by the view's place
            // in the window.
            PictureOutput.CopyWaysTried.push_back(3);
            if (PictureOutput.FailingCopyWays < 3) {
                const int cw = static_cast<int>(w->ScaleWidth()), ch = static_cast<int>(w->ScaleHeight());
                // The window's right edge less its inner width gives the left of the inner block:
                // left 1500 and width 15000 twips at 15 a pixel put the edge at 1100, and an inner
                // width of 990 gives 110, to which the view's own place is added.
                const double x = host.x() + (w->Width() + w->Left()) / twips - cw;
                const double y = host.y() + (w->Height() + w->Top()) / gui::TwipsPerPixelY() - ch;
                const QImage block =
                    gui::GrabScreenBlock(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), cw, ch);
                if (!block.isNull()) {
                    CopyIntoWorkPicture(block, hostW, hostH, work);
                    PictureOutput.CopyWay = 3;
                }
            }
        }
        if (PictureOutput.CopyWay != 0) {
            const int ww = work.PixelWidth(), wh = work.PixelHeight();
            if (kind == 2) {
                // The desktop picture, whole: a line in the view's background
                // along the top edge and the program's name at the right.
                const gui::Color back = gui::RGB(static_cast<int>(b0 >> 16), static_cast<int>((b0 >> 8) & 0xFF),
                                                 static_cast<int>(b0 & 0xFF));
                work.Line(0, 0, screenW, 0, back);
                work.SetFontBold(true);
                work.SetForeColor(gui::QBColor(12));
                work.SetCurrentX(ww - 100);
                work.SetCurrentY(10);
                work.Print("Melvora");
                const std::string path = Paths.ProgramFolder + "/desktop.bmp";
                written = work.SavePicture(path);
                if (written) {
                    PictureOutput.LastDesktopPicture = path;
                    // The desktop shows it and keeps it for later sessions;
                    // a desktop that does not take it ends the capture
                    // without output, as any other failure (no message).
                    written = gui::SetDesktopPicture(path);
                }
            } else {
                work.SetPixel(0, 0, gui::Color(0xFFFFFF));
                std::int32_t l = 0, t = 0, r = 0, b = 0;
                common::FindDrawingExtent(l, t, r, b, work);
                // A drawing less than 10 pixels wide or high is not written, and the capture
                // returns false.
                if (!(r - 10 < l || b - 10 < t)) {
                    // Each side gets its margin of 10 only where there is room. In a picture 992
                    // wide, a left of 25 becomes 15 but 5 stays; a right of 900 becomes 910 but
                    // 985 stays.
                    if (l > 10) l -= 10;
                    if (t > 10) t -= 10;
                    if (r + 10 < ww) r += 10;
                    if (b + 10 < wh) b += 10;
                    const QImage cropped = work.Image().copy(l, t, r - l, b - t);
                    // The main window's output picture keeps it.
                    gui::Picture local(cropped.width(), cropped.height());
                    gui::Picture* output = &local;
                    // Without a main window the local picture takes the output's place, so the
                    // writing below works the same way; it lives only to the end of this block.
                    if (main) {
                        main->SCRimg.SetPicture(QImage());
                        main->SCRimg.Move(main->SCRimg.Left(), main->SCRimg.Top(), cropped.width(), cropped.height());
                        output = &main->SCRimg.Surface();
                        output->Cls();
                    }
                    output->BitBlt(0, 0, cropped.width(), cropped.height(), cropped, 0, 0, gui::SRCCOPY);
                    if (kind == 0 || kind == 10) {
                        const std::string text = common::PictureCoding.PictureToText(1, *output);
                        // Binary mode keeps the "\r\n" as written on every system, and truncating
                        // replaces the project's earlier picture.
                        std::ofstream out(rt::ToOsPath(Paths.ProjectBasePath + ".SGL"),
                                          std::ios::binary | std::ios::trunc);
                        out << text << "\r\n";
                        written = static_cast<bool>(out);
                    } else if (kind == 1) {
                        // Handed to the desktop's picture program (started with
                        // an argument list, never through a command line).
                        const std::string path = PaintHandOffFolder(Paths.DataFolder) + "/ZOV4TMP.BMP";
                        // With ZOV_TEST set the bitmap is written even when no desktop opener
                        // exists, but it is not opened. With neither, nothing is written and the
                        // result is false.
                        if (!office::DesktopOpener().empty() || std::getenv("ZOV_TEST")) {
                            written = output->SavePicture(path);
                            PictureOutput.LastHandOffPath = path;
                            if (written && !std::getenv("ZOV_TEST")) office::OpenDocument(path);
                        }
                    }
                    if (kind == 10 && written) rt::SaveSetting(SettingsApp, "VIRMON", "ImageFoto", "1");
                }
            }
        }
    } catch (const std::exception&) {
        written = false;
    }
    // Restore.
    gui::DoEvents();
    host.SetHostBackColor(b0);
    Scene.GlColourTable[GlGrid] = grid;
    const std::string g = "Grid_";
    // The grid's final colour comes from the settings, with .05 for a channel that has no stored
    // value.
    auto gridValue = [&](const char* c) {
        return static_cast<float>(common::ValDot(rt::GetSetting(SettingsApp, "Color", g + c, ".05")));
    };
    Scene.GlColourTable[GlGrid] = GlColour{gridValue("R"), gridValue("G"), gridValue("B")};
    View3D.InsufficientMode = insufficient;
    if (resized) {
        w->Move(left, top, View3D.SizeWidth, View3D.SizeHeight + 90);
        // A window put back to its old size also has its drawing fitted again; one that was not
        // resized needs only a redraw.
        if (CXXX* d = w->Driver()) d->OpenGlZoomAll();
    } else {
        host.RequestRedraw();
    }
    gui::DoEvents();
    if (main) {
        gui::PictureBox& scratch = main->EKR[4];
        scratch.SetBackColor(gui::Color(0));
        scratch.Cls();
        scratch.Move(scratch.Left(), scratch.Top(), main->EKR[0].Width(), main->EKR[0].Height());
        scratch.SetAutoRedraw(false);
        scratch.SetPicture(QImage());
    }
    // The events handled in between may have closed either window, so a kept pointer is used only
    // if it is still the window the program reports.
    if (reportShown && OpenReportWindow() == report) report->Show();
    if (feaShown && FeaWindowIfMade() == fea && fea->Loaded()) fea->Show();
    // Counts the runs that get this far, with or without a picture; the early returns above are
    // not counted.
    ++View3D.StoreyPictureRuns;
    return written;
}

// The mode is passed on as the capture's kind, and the result is dropped.
void CaptureStoreyPictures(int32_t mode) { Capture3DView(mode); }

VIEWprn::VIEWprn() : Command1(this, "Command1"), ButFrm1(*this), Option1(&ButFrm1, "Option1"), Check1(*this) {
    SetName("VIEWprn");
    SetCaption("VIEW3D IMAGE");
    SetBorderStyle(gui::vbFixedToolWindow);
    SetShowInTaskbar(false);
    SetClientSize(1980, 4590);
    // The index is what the click hands on: 0, 1 and 2 are kinds of Capture3DView, 3 is the DXF
    // export. The rows follow the buttons' places from top to bottom, 840 twips apart, which is
    // why 3 comes before 2.
    const struct {
        int index;
        int top;
        const char* caption;
    } buttons[] = {{0, 30, "OUTPUT IMAGE"}, {1, 870, "PAINT BRUSH IMAGE"}, {3, 1710, "3D DXF"}, {2, 2550, "DESKTOP IMAGE"}};
    for (const auto& b : buttons) {
        gui::CommandButton& c = Command1[b.index];
        c.SetFont(BoldFont(c.Font(), "Arial", 6.75));
        c.SetCaption(b.caption);
        c.Move(30, b.top, 1905, 825);
        // The handler runs long after this loop, so it keeps its own copy of the index rather than
        // a reference to the loop's entry.
        const int index = b.index;
        c.OnClick = [this, index] { Command1_Click(index); };
    }
    ButFrm1.SetBorderType(5);
    ButFrm1.SetFont(BoldFont(ButFrm1.Font(), "Tahoma", 6.75));
    // The caption holds the Turkish text and the tag the English one; Form_Load has the captions
    // translated.
    ButFrm1.SetCaption("CIZIM BOYUTU");
    ButFrm1.SetTag("DRAWING SIZE");
    ButFrm1.Move(15, 3390, 1905, 840);
    Option1[0].SetCaption("MEVCUT BOYUT");
    Option1[0].SetTag("EXISTING SIZE");
    Option1[0].Move(75, 225, 1700, 240);
    Option1[1].SetCaption("EKRAN BUYUTU");
    Option1[1].SetTag("SCREEN SIZE ");
    Option1[1].Move(75, 495, 1700, 240);
    for (int i : {0, 1}) {
        Option1[i].SetFont(BoldFont(Option1[i].Font(), "Tahoma", 6.75));
        Option1[i].SetForeColor(gui::QBColor(1));  // dark blue
    }
    Check1.SetCaption("Auto Foto 3D");
    Check1.SetTag("Auto Photo 3D");
    Check1.Move(30, 4260, 1830, 345);
    Check1.SetFont(BoldFont(Check1.Font(), "Arial", 8.25));
    Check1.SetForeColor(gui::QBColor(4));  // dark red
    Check1.OnClick = [this] { Check1_Click(); };
}

void VIEWprn::Form_Load() {
    // Keeps a click raised by setting the check box from being taken for the user's. Otherwise a
    // stored -1, shown as unchecked, would be saved back as 0.
    loading_ = true;
    common::TranslateFormCaptions(*this);
    Option1[PictureOutput.ScreenSizePicture == 1 ? 1 : 0].SetValue(true);
    Command1[3].SetToolTipText(Paths.ProjectBasePath + ".DXF");
    PictureOutput.AutoPicture3D =
        static_cast<std::int32_t>(common::ValDot(rt::GetSetting(SettingsApp, "VIRMON", "ImageFoto", "1")));
    Check1.SetValue(PictureOutput.AutoPicture3D > 0 ? gui::vbChecked : gui::vbUnchecked);
    loading_ = false;
}

void VIEWprn::Check1_Click() {
    if (loading_) return;
    PictureOutput.AutoPicture3D = Check1.Value() == gui::vbChecked ? 1 : 0;
    // The user's click replaces a stored -1 by 0 or 1, after which Capture3DView no longer refuses
    // the automatic picture.
    rt::SaveSetting(SettingsApp, "VIRMON", "ImageFoto", std::to_string(PictureOutput.AutoPicture3D));
}

void VIEWprn::Command1_Click(int Index) {
    // Kept outside the form, since Form_Load sets the option buttons from this value when the
    // dialog is opened again.
    PictureOutput.ScreenSizePicture = Option1[1].Value() ? 1 : 0;
    // Off the screen's right edge first, so that nothing of it is left in
    // the picture.
    Move(gui::Application::ScreenWidthTwips() + 60, Top());
    Hide();
    Unload();
    // Lets the hiding and unloading take effect before the capture starts.
    gui::DoEvents();
    if (Index == 3)
        ExportDxf3D();
    else
        Capture3DView(Index);
}

void OpenPictureWindow() {
    // The dialog is made at its first opening and used again after that; it is never deleted here.
    if (!Dialog) Dialog = new VIEWprn();
    VIEW3D* view = View3DWindow();
    if (view) {
        double left = view->Left() + 200;
        const double screenW = gui::Application::ScreenWidthTwips();
        // Holds the dialog at the screen's right edge. On a screen 28800 twips wide, a view at
        // 27500 would put a dialog 2100 wide at 27700, so it goes to 26700. Without a view the
        // dialog is not moved.
        if (left + Dialog->Width() > screenW) left = screenW - Dialog->Width();
        Dialog->Move(left, view->Top() + 1000);
    }
    Dialog->Show(gui::vbModeless, view);
}

}  // namespace virmon
