// The main data window's form made headless at its template size: every
// control with its id, class, name and German caption, the places in pixels
// that the dialog units give, the fonts, colours and styles, the icon button's
// picture, and the six fields read and written through the form.
#include "form_fixture.h"
#include "frame/icoapp_qd.h"
#include "gui/windows/app_window.h"
#include "picture_facts.h"
#include "win/controls/standard_controls.h"
#include "win/gdi.h"
#include "win/gdi/objects/qt_images.h"
#include "win/resources/bitmap_loading.h"
#include "win/resources/icons.h"
#include "win/system/system_colors.h"
#include "win/window/window_styles.h"

#include <QPlainTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <typeinfo>

namespace {

using insertion::DTACALCPOLY_QD;
using insertiontest::controlOf;
using insertiontest::controlRect;

// The field that holds a control.
using Field = std::function<gui::CONTROL&(DTACALCPOLY_QD&)>;

enum class Kind { GroupBox, PushButton, ShapedButton, Pane, Path, Radio, Text };

struct ControlRow {
    int id;
    Field field;
    Kind kind;
    const char* windowClass;
    const char* name;
    const char* caption;
};

bool isKind(gui::CONTROL& control, Kind kind)
{
    switch (kind) {
    case Kind::GroupBox:
        return dynamic_cast<graphics::GTRANSGROUPBOX*>(&control);
    case Kind::PushButton:
        return typeid(control) == typeid(gui::PUSHBUTTON);
    case Kind::ShapedButton:
        return dynamic_cast<graphics::GFORMPUSHBUTTON*>(&control);
    case Kind::Pane:
        return dynamic_cast<gui::MULTILINEEDIT*>(&control);
    case Kind::Path:
        return dynamic_cast<gui::SINGLELINEEDIT*>(&control);
    case Kind::Radio:
        return dynamic_cast<gui::RADIOBUTTON*>(&control);
    case Kind::Text:
        return dynamic_cast<gui::FIXEDTEXT*>(&control);
    }
    return false;
}

// The controls in the order they are made.
const std::vector<ControlRow>& controlTable()
{
    static const std::vector<ControlRow> rows{
        {100, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.ODCGBOXGRUPPE1; }, Kind::GroupBox, "Button",
            "GBOXGRUPPE1", "NTv2-Eingabedatei ohne Polygonale Gültigkeitsbereiche"},
        {101, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.OCCBUTLESENNTV2; }, Kind::PushButton,
            "Button", "BUTLESENNTV2", "NTv2-Datei einlesen"},
        {102, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.ODCGBOXGRUPPE2; }, Kind::GroupBox, "Button",
            "GBOXGRUPPE2", "Shape-Eingabedatei mit Umriss-Polygonen"},
        {103, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.OCCBUTLESENSHAPE; }, Kind::PushButton,
            "Button", "BUTLESENSHAPE", "Shape-Datei einlesen"},
        {104, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.OCCBUTINFO; }, Kind::ShapedButton, "Button",
            "BUTINFO", "i"},
        {105, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.OCCBUTBERECHNEN; }, Kind::ShapedButton,
            "Button", "BUTBERECHNEN", "Einfügen der Polygonalen Gültigkeitsbereiche starten"},
        {106, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.OCCBUTEDITPROTODATEI; }, Kind::PushButton,
            "Button", "BUTEDITPROTODATEI", "Protokolldatei ansehen"},
        {107, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.OCCBUTSAVEERG; }, Kind::PushButton, "Button",
            "BUTSAVEERG", "Ergebnis speichern"},
        {108, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.OCCBUTDRUCKERG; }, Kind::PushButton, "Button",
            "BUTDRUCKERG", "Ergebnis drucken"},
        {109, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.OCCBUTSTANDARD; }, Kind::PushButton, "Button",
            "BUTSTANDARD", "Standardwerte"},
        {110, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.OCCBUTHILFE; }, Kind::PushButton, "Button",
            "BUTHILFE", "Hilfe"},
        {111, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.OCCBUTONLINEINFO; }, Kind::PushButton,
            "Button", "BUTONLINEINFO", "Online-Info"},
        {112, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.OCCBUTBEENDEN; }, Kind::PushButton, "Button",
            "BUTBEENDEN", "Programm beenden"},
        {113, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.ODCMLEDATANTV2; }, Kind::Pane, "Edit",
            "MLEDATANTV2", ""},
        {114, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.ODCSLEDATEINTV2; }, Kind::Path, "Edit",
            "SLEDATEINTV2", ""},
        {115, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.ODCSLEDATEISHAPE; }, Kind::Path, "Edit",
            "SLEDATEISHAPE", ""},
        {116, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.ODCMLEDATASHAPE; }, Kind::Pane, "Edit",
            "MLEDATASHAPE", ""},
        {117, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.ODCGBOXGRUPPE3; }, Kind::GroupBox, "Button",
            "GBOXGRUPPE3", "NTv2-Ausgabedatei mit Polygonalen Gültigkeitsbereichen"},
        {118, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.OCCBUTERZEUGENPOLY; }, Kind::PushButton,
            "Button", "BUTERZEUGENPOLY", "NTv2-Datei generieren"},
        {119, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.ODCSLEDATEIPOLY; }, Kind::Path, "Edit",
            "SLEDATEIPOLY", ""},
        {120, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.ODCMLEDATAPOLY; }, Kind::Pane, "Edit",
            "MLEDATAPOLY", ""},
        {121, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.ODCGBOXGRUPPE4; }, Kind::GroupBox, "Button",
            "GBOXGRUPPE4", "Einstellungen und Aktionen"},
        {122, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.OCCRADPOLYTYPGEN; }, Kind::Radio, "Button",
            "RADPOLYTYPGEN", "Einträge in die Genauigkeitswerte der Gittermaschen"},
        {123, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.OCCRADPOLYTYPSHF; }, Kind::Radio, "Button",
            "RADPOLYTYPSHF", "Einträge in die Verschiebungswerte der Gittermaschen"},
        {124, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.OCCBUTICON; }, Kind::PushButton, "Button",
            "BUTICON", ""},
        {125, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.ODCFTXTDAUER; }, Kind::Text, "Static",
            "FTXTDAUER",
            "Die Berechnung kann in Abhängigkeit von den verwendeten NTv2- und Shape--Dateien lange dauern. "
            "Bitte brechen ..."},
        {126, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.OCCBUTFLAECHEN; }, Kind::PushButton, "Button",
            "BUTFLAECHEN", "Flächenverteilung ansehen"},
        {127, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.OCCBUTPOLYGUELT; }, Kind::PushButton,
            "Button", "BUTPOLYGUELT", "Gültigkeitsbereiche ansehen"},
        {128, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.OCCBUTDOWNLOAD; }, Kind::PushButton, "Button",
            "BUTDOWNLOAD", "Download NTv2-Dateien"},
        {129, [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.OCCBUTLESENPOLY; }, Kind::PushButton,
            "Button", "BUTLESENPOLY", "NTv2-Datei testen"},
    };
    return rows;
}

std::string classOf(win::HWND hwnd)
{
    char name[32] = {};
    win::GetClassNameA(hwnd, name, sizeof name);
    return name;
}

win::DWORD styleOf(const gui::CONTROL& control)
{
    return static_cast<win::DWORD>(win::GetWindowLongA(control.HANDLE(), win::GWL_STYLE));
}

TEST(Form, MakesEveryControlInIdOrderWithItsClassNameAndGermanCaption)
{
    DTACALCPOLY_QD form(nullptr);
    const std::vector<gui::WINDOW*> children = form.GETALLCHILDREN();
    ASSERT_EQ(children.size(), controlTable().size());
    for (std::size_t i = 0; i < controlTable().size(); ++i) {
        const ControlRow& row = controlTable()[i];
        SCOPED_TRACE(row.name);
        gui::CONTROL& control = row.field(form);
        EXPECT_EQ(children[i], &control);
        EXPECT_EQ(control.controlId(), row.id);
        EXPECT_EQ(controlOf(form, row.id), control.HANDLE());
        EXPECT_TRUE(isKind(control, row.kind));
        EXPECT_EQ(classOf(control.HANDLE()), row.windowClass);
        ASSERT_NE(control.HYPERLABEL(), nullptr);
        EXPECT_EQ(control.NAMESYM(), row.name);
        EXPECT_EQ(control.HYPERLABEL()->CAPTION, row.caption);
        EXPECT_EQ(control.HYPERLABEL()->DESCRIPTION, "");
        EXPECT_EQ(control.CAPTION(), row.caption);
    }
}

TEST(Form, IsNamedAfterItsTemplateAndHasNoCaption)
{
    DTACALCPOLY_QD form(nullptr);
    EXPECT_EQ(form.CLASSNAME(), "DTACALCPOLY_QD");
    EXPECT_EQ(form.HYPERLABEL().NAMESYM, "DTACALCPOLY_QD");
    EXPECT_EQ(form.CAPTION(), "");
    EXPECT_EQ(form.STATUSBAR(), nullptr);
    // 516 x 335 dialog units of 6 x 13 base units.
    EXPECT_EQ(form.CANVASAREA().size, (gui::DIMENSION{774, 544}));
}

TEST(Form, InItsOwnerItLiesWhereTheTemplatePutsItWithABorder)
{
    gui::TOPAPPWINDOW owner;
    DTACALCPOLY_QD form(&owner);
    win::RECT place;
    win::GetWindowRect(form.HANDLE(), &place);
    win::MapWindowPoints(nullptr, owner.HANDLE(), reinterpret_cast<win::POINT*>(&place), 2);
    // (20, 17) dialog units.
    EXPECT_EQ(place.left, 30);
    EXPECT_EQ(place.top, 27);
    EXPECT_NE(form.style() & win::WS_CHILD, 0U);
    EXPECT_NE(form.style() & win::WS_BORDER, 0U);
}

TEST(Form, PlacesItsControlsInPixelsOfTheDialogUnits)
{
    struct Case {
        int id;
        win::RECT pixels; // x * 6 / 4 and y * 13 / 8 of the template's corners
    };
    const Case cases[] = {
        {101, {15, 27, 139, 52}}, // 10, 17, 83 x 15
        {113, {15, 55, 375, 243}}, // 10, 34, 240 x 116
        {105, {399, 378, 759, 422}}, // 266, 233, 240 x 27
        {124, {399, 279, 444, 318}}, // 266, 172, 30 x 24
        {125, {451, 279, 759, 323}}, // 301, 172, 205 x 27
        {129, {399, 471, 516, 495}}, // 266, 290, 78 x 15
    };
    DTACALCPOLY_QD form(nullptr);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.id);
        const win::RECT rect = controlRect(form, each.id);
        EXPECT_EQ(rect.left, each.pixels.left);
        EXPECT_EQ(rect.top, each.pixels.top);
        EXPECT_EQ(rect.right, each.pixels.right);
        EXPECT_EQ(rect.bottom, each.pixels.bottom);
    }

    // A group box keeps the top-left pixel of the rectangle it frames:
    // 5, 4, 251 x 151 dialog units.
    const win::RECT corner = controlRect(form, 100);
    EXPECT_EQ(corner.left, 7);
    EXPECT_EQ(corner.top, 6);
    EXPECT_EQ(form.ODCGBOXGRUPPE1.frameWidth(), 384 - 7);
    EXPECT_EQ(form.ODCGBOXGRUPPE1.frameHeight(), 251 - 6);

    // The "i" (490, 312, 22 x 17: 33 x 27 pixels) is a circle round the
    // middle of its rectangle.
    const win::RECT info = controlRect(form, 104);
    EXPECT_EQ(info.left, 735 + 3);
    EXPECT_EQ(info.top, 507);
    EXPECT_EQ(info.right - info.left, 27);
    EXPECT_EQ(info.bottom - info.top, 27);
    EXPECT_EQ(form.OCCBUTINFO.form(), graphics::kEllipseForm);
    EXPECT_EQ(form.OCCBUTBERECHNEN.form(), graphics::kRoundedForm);
}

TEST(Form, GivesEachControlItsFont)
{
    struct Case {
        int id;
        const char* face;
        int height; // pixels at 96 DPI: -(points * 96 / 72)
        bool bold;
    };
    const Case cases[] = {
        {100, "Arial", -12, true}, // group boxes
        {121, "Arial", -12, true},
        {126, "Arial", -12, true}, // the two view buttons
        {127, "Arial", -12, true},
        {101, "Arial", -11, false}, // ordinary push buttons
        {112, "Arial", -11, false},
        {124, "Arial", -11, false},
        {104, "Courier New", -21, true}, // the "i"
        {105, "Arial", -13, true}, // the run button
        {113, "Arial", -11, true}, // edits, radio buttons, the duration note
        {114, "Arial", -11, true},
        {122, "Arial", -11, true},
        {125, "Arial", -11, true},
    };
    DTACALCPOLY_QD form(nullptr);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.id);
        auto* control = dynamic_cast<gui::CONTROL*>(gui::WINDOW::GetObjectByHandle(controlOf(form, each.id)));
        ASSERT_NE(control, nullptr);
        ASSERT_NE(control->FONT(), nullptr);
        const win::LOGFONTA font = control->FONT()->GETLOGFONTSTRUCT();
        EXPECT_STREQ(font.lfFaceName, each.face);
        EXPECT_EQ(font.lfHeight, each.height);
        EXPECT_EQ(font.lfWeight, each.bold ? 700 : 400);
        // The control's window has it.
        EXPECT_EQ(win::SendMessageA(control->HANDLE(), win::WM_GETFONT, 0, 0),
            reinterpret_cast<win::LRESULT>(control->FONT()->HANDLE()));
    }
    // A group box draws its caption with a font of its own, made from the
    // control's.
    win::LOGFONTA caption;
    ASSERT_TRUE(win::GetObjectA(form.ODCGBOXGRUPPE1.captionFont(), sizeof caption, &caption));
    EXPECT_STREQ(caption.lfFaceName, "Arial");
    EXPECT_EQ(caption.lfWeight, 700);
}

TEST(Form, ColoursTheGroupCaptionsAndTheDurationNote)
{
    DTACALCPOLY_QD form(nullptr);
    for (gui::CONTROL* group : std::initializer_list<gui::CONTROL*>{
             &form.ODCGBOXGRUPPE1, &form.ODCGBOXGRUPPE2, &form.ODCGBOXGRUPPE3, &form.ODCGBOXGRUPPE4})
        EXPECT_EQ(group->TEXTCOLOR(), gui::COLOR(1, 0, 0));
    EXPECT_EQ(form.ODCFTXTDAUER.TEXTCOLOR(), gui::COLOR(255, 0, 0));
    EXPECT_EQ(form.OCCBUTLESENNTV2.TEXTCOLOR(), std::nullopt);
}

TEST(Form, ItsEditsAreReadOnlyPanesAndPathsThatScroll)
{
    DTACALCPOLY_QD form(nullptr);
    for (gui::EDIT* pane : {static_cast<gui::EDIT*>(&form.ODCMLEDATANTV2),
             static_cast<gui::EDIT*>(&form.ODCMLEDATASHAPE), static_cast<gui::EDIT*>(&form.ODCMLEDATAPOLY)}) {
        SCOPED_TRACE(pane->NAMESYM());
        const win::DWORD style = styleOf(*pane);
        constexpr win::DWORD kPane = win::ES_MULTILINE | win::ES_READONLY | win::WS_BORDER | win::WS_VSCROLL
            | win::WS_HSCROLL | win::ES_AUTOVSCROLL | win::ES_AUTOHSCROLL;
        EXPECT_EQ(style & kPane, kPane);
        const auto* widget = qobject_cast<QPlainTextEdit*>(win::widgetOf(pane->HANDLE()));
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->isReadOnly());
        EXPECT_EQ(widget->lineWrapMode(), QPlainTextEdit::NoWrap);
        EXPECT_EQ(widget->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(widget->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
    for (gui::EDIT* path :
        {static_cast<gui::EDIT*>(&form.ODCSLEDATEINTV2), static_cast<gui::EDIT*>(&form.ODCSLEDATEISHAPE),
            static_cast<gui::EDIT*>(&form.ODCSLEDATEIPOLY)}) {
        SCOPED_TRACE(path->NAMESYM());
        const win::DWORD style = styleOf(*path);
        constexpr win::DWORD kPath = win::ES_READONLY | win::WS_BORDER | win::ES_AUTOHSCROLL;
        EXPECT_EQ(style & kPath, kPath);
        EXPECT_EQ(style & win::ES_MULTILINE, 0U);
    }
}

TEST(Form, TheFirstRadioButtonBeginsTheGroupAndTheIconButtonShowsAnIcon)
{
    DTACALCPOLY_QD form(nullptr);
    EXPECT_NE(styleOf(form.OCCRADPOLYTYPGEN) & win::WS_GROUP, 0U);
    EXPECT_EQ(styleOf(form.OCCRADPOLYTYPSHF) & win::WS_GROUP, 0U);
    // A click on the second one releases the first.
    form.OCCRADPOLYTYPGEN.setChecked(true);
    win::SendMessageA(form.OCCRADPOLYTYPSHF.HANDLE(), win::BM_CLICK, 0, 0);
    EXPECT_FALSE(form.OCCRADPOLYTYPGEN.PRESSED());
    EXPECT_TRUE(form.OCCRADPOLYTYPSHF.PRESSED());

    EXPECT_NE(styleOf(form.OCCBUTICON) & win::BS_ICON, 0U);
    ASSERT_NE(form.OCCBUTICON.imageIcon(), nullptr);
    EXPECT_NE(dynamic_cast<frame::ICOAPP_QD*>(form.OCCBUTICON.imageIcon().get()), nullptr);
    EXPECT_EQ(win::SendMessageA(form.OCCBUTICON.HANDLE(), win::BM_GETIMAGE, win::IMAGE_ICON, 0),
        reinterpret_cast<win::LRESULT>(form.OCCBUTICON.imageIcon()->handle()));
    EXPECT_EQ((styleOf(form.OCCBUTINFO) & win::BS_CENTER), win::BS_CENTER);
}

TEST(Form, TheIconButtonShowsTheApplicationIconInTheMiddleOfItsFace)
{
    insertiontest::GradientForm form;
    ASSERT_TRUE(insertiontest::showAndSettle(form));
    const QImage picture = insertiontest::formPicture(form);
    // The icon's own pixels: its colour where the mask is clear.
    win::ICONINFO info;
    ASSERT_TRUE(win::GetIconInfo(form.OCCBUTICON.imageIcon()->handle(), &info));
    const QImage mask = win::imageFromBitmap(info.hbmMask);
    const QImage colour = win::imageFromBitmap(info.hbmColor);
    win::DeleteObject(info.hbmMask);
    win::DeleteObject(info.hbmColor);
    ASSERT_EQ(colour.size(), QSize(32, 32));

    // A 45 x 39 button with a face 41 x 35 from (2, 2): the icon starts
    // (41 - 32) / 2 and (35 - 32) / 2 pixels into it.
    const win::RECT button = controlRect(form, 124);
    const int left = button.left + 2 + 4;
    const int top = button.top + 2 + 1;
    const QRgb face = testsupport::rgbOf(win::GetSysColor(win::COLOR_BTNFACE));
    int iconPixels = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const bool transparent = qRed(mask.pixel(x, y)) != 0;
            const QRgb expected = transparent ? face : testsupport::opaqueAt(colour, x, y);
            ASSERT_EQ(testsupport::opaqueAt(picture, left + x, top + y), expected) << x << "," << y;
            iconPixels += !transparent;
        }
    }
    EXPECT_GT(iconPixels, 500);
    // Around it the face.
    for (int y = top; y < top + 32; ++y) {
        EXPECT_EQ(testsupport::opaqueAt(picture, left - 1, y), face);
        EXPECT_EQ(testsupport::opaqueAt(picture, left + 32, y), face);
    }
}

TEST(Form, ItsSixFieldsAreTheTextsOfThePanesAndPaths)
{
    struct Case {
        const char* name;
        std::function<std::string(const DTACALCPOLY_QD&)> get;
        std::function<void(DTACALCPOLY_QD&, std::string_view)> put;
        Field control;
        const char* text;
    };
    const Case cases[] = {
        {"MLEDATANTV2", &DTACALCPOLY_QD::MLEDATANTV2, &DTACALCPOLY_QD::setMLEDATANTV2,
            [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.ODCMLEDATANTV2; },
            "NTv2 header\r\nsecond line"},
        {"SLEDATEINTV2", &DTACALCPOLY_QD::SLEDATEINTV2, &DTACALCPOLY_QD::setSLEDATEINTV2,
            [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.ODCSLEDATEINTV2; }, "/data/ntf_r93.gsb"},
        {"SLEDATEISHAPE", &DTACALCPOLY_QD::SLEDATEISHAPE, &DTACALCPOLY_QD::setSLEDATEISHAPE,
            [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.ODCSLEDATEISHAPE; }, "/data/areas.shp"},
        {"MLEDATASHAPE", &DTACALCPOLY_QD::MLEDATASHAPE, &DTACALCPOLY_QD::setMLEDATASHAPE,
            [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.ODCMLEDATASHAPE; }, "figure 1\r\nfigure 2"},
        {"SLEDATEIPOLY", &DTACALCPOLY_QD::SLEDATEIPOLY, &DTACALCPOLY_QD::setSLEDATEIPOLY,
            [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.ODCSLEDATEIPOLY; }, "/data/out.gsb"},
        {"MLEDATAPOLY", &DTACALCPOLY_QD::MLEDATAPOLY, &DTACALCPOLY_QD::setMLEDATAPOLY,
            [](DTACALCPOLY_QD& f) -> gui::CONTROL& { return f.ODCMLEDATAPOLY; }, "result\r\n"},
    };
    DTACALCPOLY_QD form(nullptr);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(each.get(form), "");
        each.put(form, each.text);
        EXPECT_EQ(each.get(form), each.text);
        EXPECT_EQ(each.control(form).CAPTION(), each.text);
    }
    // Each field is its own.
    EXPECT_EQ(form.MLEDATANTV2(), "NTv2 header\r\nsecond line");
    EXPECT_EQ(form.SLEDATEIPOLY(), "/data/out.gsb");
}

} // namespace
