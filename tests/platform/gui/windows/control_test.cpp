// The library's controls: binding to a template's controls with their
// hyperlabels, buttons running their owner's methods and showing icons,
// conditional controls, edits and the form's fields, radio groups, colours,
// fonts and pointers.
#include "gui/drawing/bitmap.h"
#include "gui/drawing/font.h"
#include "gui/drawing/icon.h"
#include "gui/drawing/pointer.h"
#include "gui/windows/app_window.h"
#include "gui/windows/control.h"
#include "gui/windows/form_window.h"
#include "win/controls/standard_controls.h"
#include "win/gdi/objects/bitmaps.h"
#include "win/gdi/state/device_contexts.h"
#include "win/paint/window_dcs.h"
#include "win/resources/bitmap_loading.h"
#include "win/resources/cursors.h"
#include "win/system/system_colors.h"
#include "win/window.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_cursor.h"
#include "win/window/window_geometry.h"

#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <variant>

namespace {

using gui::DialogItem;

const gui::DialogTemplate& testForm()
{
    static const gui::DialogTemplate form{"dlgControls_qd", "Controls", 0, 200, 120, "MS Shell Dlg", 8,
        {
            DialogItem{"BUTTON", "Close", 101, 10, 90, 50, 14, win::BS_PUSHBUTTON | win::WS_TABSTOP, 0,
                "oCCButBeenden", "Closes the window"},
            DialogItem{"BUTTON", "One", 102, 10, 10, 60, 12, win::BS_AUTORADIOBUTTON | win::WS_GROUP, 0},
            DialogItem{"BUTTON", "Two", 103, 10, 24, 60, 12, win::BS_AUTORADIOBUTTON, 0},
            DialogItem{"STATIC", "Label", 104, 100, 10, 60, 10, win::SS_LEFT, 0, "oDCFixedText1"},
            DialogItem{"EDIT", "", 105, 100, 30, 90, 40,
                win::ES_MULTILINE | win::ES_READONLY | win::WS_VSCROLL | win::WS_HSCROLL, 0, "oDCMLEData"},
            DialogItem{"EDIT", "", 106, 100, 80, 90, 12, win::ES_AUTOHSCROLL, 0, "oDCSLEPath"},
        }};
    return form;
}

class Form : public gui::DATAWINDOW {
public:
    Form()
        : DATAWINDOW(nullptr, gui::RESOURCEID(testForm()))
    {
        registerMethod("BUTBEENDEN", [this] { ++closeCalls; });
        close = std::make_unique<gui::PUSHBUTTON>(*this, gui::RESOURCEID(101));
        one = std::make_unique<gui::RADIOBUTTON>(*this, gui::RESOURCEID(102));
        two = std::make_unique<gui::RADIOBUTTON>(*this, gui::RESOURCEID(103));
        label = std::make_unique<gui::FIXEDTEXT>(*this, gui::RESOURCEID(104));
        pane = std::make_unique<gui::MULTILINEEDIT>(*this, gui::RESOURCEID(105));
        path = std::make_unique<gui::SINGLELINEEDIT>(*this, gui::RESOURCEID(106));
        VIEWFORM();
    }

    int closeCalls = 0;
    std::unique_ptr<gui::PUSHBUTTON> close;
    std::unique_ptr<gui::RADIOBUTTON> one;
    std::unique_ptr<gui::RADIOBUTTON> two;
    std::unique_ptr<gui::FIXEDTEXT> label;
    std::unique_ptr<gui::MULTILINEEDIT> pane;
    std::unique_ptr<gui::SINGLELINEEDIT> path;
};

TEST(Controls, TemplateControlsAreNamedAfterTheirFieldsWithoutPrefix)
{
    EXPECT_EQ(gui::controlNameOf("oCCButBeenden"), "BUTBEENDEN");
    EXPECT_EQ(gui::controlNameOf("oDCFixedText1"), "FIXEDTEXT1");
    EXPECT_EQ(gui::controlNameOf("Other"), "OTHER");

    Form form;
    ASSERT_NE(form.close->HANDLE(), nullptr);
    ASSERT_NE(form.close->HYPERLABEL(), nullptr);
    EXPECT_EQ(form.close->NAMESYM(), "BUTBEENDEN");
    EXPECT_EQ(form.close->HYPERLABEL()->DESCRIPTION, "Closes the window");
    EXPECT_EQ(form.close->CAPTION(), "Close");
    EXPECT_EQ(form.label->NAMESYM(), "FIXEDTEXT1");
    EXPECT_EQ(form.one->HYPERLABEL(), nullptr) << "no field name, no hyperlabel";
    // The controls lie on the form surface, not on the data window itself.
    EXPECT_EQ(win::GetParent(form.close->HANDLE()), form.FORMWINDOW()->HANDLE());
}

TEST(Controls, AClickedButtonRunsItsOwnersMethodOfTheSameName)
{
    Form form;
    win::SendMessageA(form.close->HANDLE(), win::BM_CLICK, 0, 0);
    EXPECT_EQ(form.closeCalls, 1);

    // A button whose name names no method runs nothing.
    gui::PUSHBUTTON other(form, 200, gui::POINT{5, 5}, gui::DIMENSION{40, 20}, "Other");
    other.setHyperLabel({"BUTHILFE", "Help", "", ""});
    win::SendMessageA(other.HANDLE(), win::BM_CLICK, 0, 0);
    EXPECT_EQ(form.closeCalls, 1);
}

TEST(Controls, AControlMadeInCodeLiesAtItsYUpOrigin)
{
    Form form;
    const gui::DIMENSION canvas = form.CANVASAREA().size;
    gui::PUSHBUTTON button(form, 300, gui::POINT{20, 10}, gui::DIMENSION{60, 24}, "Code");
    win::RECT outer;
    win::GetWindowRect(button.HANDLE(), &outer);
    win::POINT topLeft{outer.left, outer.top};
    win::ScreenToClient(form.FORMWINDOW()->HANDLE(), &topLeft);
    EXPECT_EQ(topLeft.x, 20);
    EXPECT_EQ(topLeft.y, canvas.height - 10 - 24);
    EXPECT_EQ(button.ORIGIN(), (gui::POINT{20, 10}));
    EXPECT_EQ(button.controlId(), 300);
}

TEST(Controls, ConditionalControlsAreDisabledAndEnabledTogether)
{
    Form form;
    form.addConditionalControl(*form.close);
    form.addConditionalControl(*form.one);
    form.DISABLECONDITIONALCONTROLS();
    EXPECT_FALSE(form.close->ISENABLED());
    EXPECT_FALSE(form.one->ISENABLED());
    EXPECT_TRUE(form.two->ISENABLED()) << "not conditional";
    form.ENABLECONDITIONALCONTROLS();
    EXPECT_TRUE(form.close->ISENABLED());
    EXPECT_TRUE(form.one->ISENABLED());

    gui::CONTROL* const stayingOn[] = {form.one.get()};
    form.DISABLECONDITIONALCONTROLS(stayingOn);
    EXPECT_FALSE(form.close->ISENABLED());
    EXPECT_TRUE(form.one->ISENABLED());
}

TEST(Controls, AReadOnlyPaneKeepsWindowsLineEnds)
{
    Form form;
    form.pane->setTextValue("first line\r\nsecond line\r\n");
    EXPECT_EQ(form.pane->TEXTVALUE(), "first line\r\nsecond line\r\n");
    const auto style = static_cast<win::DWORD>(win::GetWindowLongA(form.pane->HANDLE(), win::GWL_STYLE));
    EXPECT_NE(style & win::ES_READONLY, 0u);
    EXPECT_NE(style & win::WS_VSCROLL, 0u);
    EXPECT_NE(style & win::WS_HSCROLL, 0u);
}

TEST(Controls, APaneGivesItsLinesFromOne)
{
    Form form;
    form.pane->setTextValue("first line\r\n\r\nthird: \xc3\xa4\xc3\xb6\r\n");
    EXPECT_EQ(form.pane->LINECOUNT(), 4) << "the empty line after the last line break counts";
    EXPECT_EQ(form.pane->GETLINE(1), "first line");
    EXPECT_EQ(form.pane->GETLINE(2), "");
    EXPECT_EQ(form.pane->GETLINE(3), "third: \xc3\xa4\xc3\xb6");
    EXPECT_EQ(form.pane->GETLINE(4), "");
    EXPECT_EQ(form.pane->GETLINE(0), "");
    EXPECT_EQ(form.pane->GETLINE(5), "");

    form.pane->setTextValue("");
    EXPECT_EQ(form.pane->LINECOUNT(), 1);
    EXPECT_EQ(form.pane->GETLINE(1), "");
}

TEST(Controls, AnAlignedControlKeepsItsPlaceAboveTheOwnersLowerEdge)
{
    gui::TOPAPPWINDOW owner;
    owner.setSize({300, 200});
    gui::FIXEDTEXT aligned(owner, 10, gui::POINT{4, 2}, gui::DIMENSION{100, 20}, "aligned");
    gui::FIXEDTEXT plain(owner, 11, gui::POINT{4, 40}, gui::DIMENSION{100, 20}, "plain");
    aligned.setOwnerAlignment(gui::OA_LEFTBOTTOM);
    EXPECT_EQ(aligned.OWNERALIGNMENT(), gui::OA_LEFTBOTTOM);

    for (const win::LONG height : {260, 150}) {
        const win::LONG before = plain.ORIGIN().y;
        const win::LONG canvasBefore = owner.CANVASAREA().size.height;
        owner.setSize({300, height});
        const win::LONG grown = owner.CANVASAREA().size.height - canvasBefore;
        EXPECT_EQ(aligned.ORIGIN(), (gui::POINT{4, 2})) << height;
        EXPECT_EQ(plain.ORIGIN().y, before + grown) << "keeps its distance from the upper edge";
    }
    // A minimised owner moves nothing.
    win::SendMessageA(owner.HANDLE(), win::WM_SIZE, win::SIZE_MINIMIZED, 0);
    EXPECT_EQ(aligned.ORIGIN(), (gui::POINT{4, 2}));
}

TEST(Controls, TheTooltipSwitchKeepsTheDescription)
{
    Form form;
    QWidget* widget = win::widgetOf(form.close->HANDLE());
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(form.close->USEHLFORTOOLTIP());
    EXPECT_EQ(widget->toolTip().toStdString(), "Closes the window");
    form.close->setUseHLForTooltip(false);
    EXPECT_FALSE(form.close->USEHLFORTOOLTIP());
    EXPECT_TRUE(widget->toolTip().isEmpty());
    form.close->setUseHLForTooltip(true);
    EXPECT_EQ(widget->toolTip().toStdString(), "Closes the window");
}

TEST(Controls, AFormsFieldIsTheTextOfItsEditOfThatName)
{
    Form form;
    EXPECT_TRUE(form.FIELDPUT("MLEDATA", "first\r\nsecond"));
    EXPECT_TRUE(form.FIELDPUT("SLEPATH", "/data/grid.gsb"));
    EXPECT_EQ(form.pane->TEXTVALUE(), "first\r\nsecond");
    EXPECT_EQ(form.FIELDGET("MLEDATA"), "first\r\nsecond");
    EXPECT_EQ(form.FIELDGET("slePath"), "/data/grid.gsb");

    // A control that is no edit, and a name no control has, are no fields.
    EXPECT_EQ(form.FIELDGET("FIXEDTEXT1"), std::nullopt);
    EXPECT_FALSE(form.FIELDPUT("FIXEDTEXT1", "x"));
    EXPECT_EQ(form.label->CAPTION(), "Label");
    EXPECT_EQ(form.FIELDGET("NOSUCHFIELD"), std::nullopt);
    EXPECT_FALSE(form.FIELDPUT("NOSUCHFIELD", "x"));
}

TEST(Controls, APushButtonShowsTheIconItKeeps)
{
    Form form;
    gui::PUSHBUTTON button(form, 500, gui::POINT{5, 5}, gui::DIMENSION{40, 40}, "", win::BS_ICON);
    auto application = std::make_shared<gui::ICON>(gui::ICONAPPLICATION);
    auto question = std::make_shared<gui::ICON>(gui::ICONQUESTIONMARK);
    const auto shown
        = [&button] { return win::SendMessageA(button.HANDLE(), win::BM_GETIMAGE, win::IMAGE_ICON, 0); };

    button.setImage(application);
    EXPECT_EQ(shown(), reinterpret_cast<win::LRESULT>(application->handle()));
    EXPECT_EQ(button.imageIcon(), application);
    EXPECT_EQ(button.imageBitmap(), nullptr);

    const std::weak_ptr<gui::ICON> first = application;
    application.reset();
    EXPECT_FALSE(first.expired()) << "kept while shown";
    button.setImage(question);
    EXPECT_EQ(shown(), reinterpret_cast<win::LRESULT>(question->handle()));
    EXPECT_TRUE(first.expired());
    button.setImage({});
    EXPECT_EQ(shown(), 0);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(button.IMAGE()));
}

TEST(Controls, APushButtonsPictureSetsTheStyleOfItsKind)
{
    Form form;
    gui::PUSHBUTTON button(form, 500, gui::POINT{5, 5}, gui::DIMENSION{40, 40}, "Go");
    const auto style = [&button] {
        return static_cast<win::DWORD>(win::GetWindowLongA(button.HANDLE(), win::GWL_STYLE))
            & (win::BS_BITMAP | win::BS_ICON);
    };
    const auto shown = [&button](win::WPARAM type) {
        return win::SendMessageA(button.HANDLE(), win::BM_GETIMAGE, type, 0);
    };
    auto bitmap = std::make_shared<gui::BITMAP>(win::CreateBitmap(4, 4, 1, 32, nullptr));
    auto icon = std::make_shared<gui::ICON>(gui::ICONAPPLICATION);
    const std::weak_ptr<gui::BITMAP> bitmapKept = bitmap;

    button.setImage(bitmap);
    EXPECT_EQ(style(), win::BS_BITMAP);
    EXPECT_EQ(shown(win::IMAGE_BITMAP), reinterpret_cast<win::LRESULT>(bitmap->HANDLE()));
    EXPECT_EQ(button.imageBitmap(), bitmap);
    EXPECT_EQ(button.imageIcon(), nullptr);

    bitmap.reset();
    button.setImage(icon);
    EXPECT_EQ(style(), win::BS_ICON);
    EXPECT_EQ(shown(win::IMAGE_ICON), reinterpret_cast<win::LRESULT>(icon->handle()));
    EXPECT_EQ(shown(win::IMAGE_BITMAP), 0);
    EXPECT_TRUE(bitmapKept.expired()) << "given up once no longer shown";

    // A null pointer of either kind is no picture; the style stays.
    button.setImage(std::shared_ptr<gui::BITMAP>());
    EXPECT_TRUE(std::holds_alternative<std::monostate>(button.IMAGE()));
    EXPECT_EQ(style(), win::BS_ICON);
    EXPECT_EQ(shown(win::IMAGE_ICON), 0);
}

TEST(Controls, ARadioGroupsValueIsItsPressedButton)
{
    Form form;
    gui::RADIOBUTTONGROUP group(form, 400, gui::POINT{0, 0}, gui::DIMENSION{100, 60}, "Group");
    group.addButton(*form.one);
    group.addButton(*form.two);
    EXPECT_EQ(group.VALUE(), -1);
    group.setValue(1);
    EXPECT_EQ(group.VALUE(), 1);
    EXPECT_FALSE(form.one->PRESSED());
    group.setValue(0);
    EXPECT_TRUE(form.one->PRESSED());
    EXPECT_FALSE(form.two->PRESSED());
}

TEST(Controls, TheOwnerAnswersAControlsColourRequestWithItsColours)
{
    Form form;
    const win::HDC hdc = win::GetDC(form.label->HANDLE());
    // Without colours of its own the class's answer stands.
    const auto classAnswer = win::SendMessageA(form.FORMWINDOW()->HANDLE(), win::WM_CTLCOLORSTATIC,
        reinterpret_cast<win::WPARAM>(hdc), reinterpret_cast<win::LPARAM>(form.label->HANDLE()));
    EXPECT_EQ(classAnswer, reinterpret_cast<win::LRESULT>(win::GetSysColorBrush(win::COLOR_BTNFACE)));

    form.label->setTextColor(gui::COLOR(200, 0, 0));
    auto brush = std::make_shared<gui::BRUSH>(gui::COLOR(0, 0, 255));
    form.label->setBackground(brush);
    const auto answer = win::SendMessageA(form.FORMWINDOW()->HANDLE(), win::WM_CTLCOLORSTATIC,
        reinterpret_cast<win::WPARAM>(hdc), reinterpret_cast<win::LPARAM>(form.label->HANDLE()));
    EXPECT_EQ(answer, reinterpret_cast<win::LRESULT>(brush->HANDLE()));
    EXPECT_EQ(win::GetTextColor(hdc), win::RGB(200, 0, 0));
    EXPECT_EQ(win::GetBkColor(hdc), win::RGB(0, 0, 255));
    win::ReleaseDC(form.label->HANDLE(), hdc);
}

TEST(Controls, AFontDescribesItselfAndIsSentToItsControl)
{
    auto font
        = std::make_shared<gui::FONT>(gui::FONTSWISS, 8, "A face name that is much longer than thirty-one");
    const win::LOGFONTA description = font->GETLOGFONTSTRUCT();
    EXPECT_EQ(description.lfHeight, -11);
    EXPECT_EQ(std::string(description.lfFaceName), "A face name that is much longer");
    EXPECT_EQ(description.lfPitchAndFamily, 0x20);

    Form form;
    form.label->setFont(font);
    EXPECT_EQ(win::SendMessageA(form.label->HANDLE(), win::WM_GETFONT, 0, 0),
        reinterpret_cast<win::LRESULT>(font->HANDLE()));
}

TEST(Controls, AWindowsPointerIsShownOverItsClientArea)
{
    Form form;
    auto wait = std::make_shared<gui::POINTER>(win::IDC_WAIT);
    form.FORMWINDOW()->setPointer(wait);
    const win::HWND surface = form.FORMWINDOW()->HANDLE();
    win::SetCursor(win::LoadCursorA(nullptr, win::IDC_ARROW));
    EXPECT_EQ(win::SendMessageA(surface, win::WM_SETCURSOR, reinterpret_cast<win::WPARAM>(surface),
                  win::MAKELPARAM(static_cast<win::WORD>(win::HTCLIENT), win::WM_MOUSEMOVE)),
        win::TRUE);
    EXPECT_EQ(win::GetCursor(), wait->HANDLE());
}

} // namespace
