// The hooks a window's messages raise beyond painting: mouse events with
// their y-up position and button, and edits gaining and losing the focus
// (but not while a control of the window is being destroyed).
#include "gui/windows/app_window.h"
#include "gui/windows/control.h"
#include "gui/windows/form_window.h"
#include "pump_until.h"
#include "win/controls/edit_control.h"
#include "win/window.h"
#include "win/window/qt_bridge.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using testsupport::pumpUntil;

// What one mouse hook heard.
struct Mouse {
    const char* hook = "";
    gui::POINT position;
    bool left = false;
    bool operator==(const Mouse& other) const
    {
        return std::string_view(hook) == other.hook && position == other.position && left == other.left;
    }
};

void PrintTo(const Mouse& each, std::ostream* out)
{
    *out << "{" << each.hook << " at " << each.position.x << ", " << each.position.y
         << (each.left ? ", left" : "") << "}";
}

class MouseWindow : public gui::TOPAPPWINDOW {
public:
    MouseWindow()
    {
        setSize({300, 200});
        SHOW();
    }
    void MOUSEBUTTONDOWN(gui::MOUSEEVENT& event) override { heard.push_back(of("down", event)); }
    void MOUSEBUTTONUP(gui::MOUSEEVENT& event) override { heard.push_back(of("up", event)); }
    void MOUSEMOVE(gui::MOUSEEVENT& event) override { heard.push_back(of("move", event)); }

    std::vector<Mouse> heard;

private:
    static Mouse of(const char* hook, const gui::MOUSEEVENT& event)
    {
        return {hook, event.POSITION(), event.ISLEFTBUTTON()};
    }
};

void mouse(
    const gui::WINDOW& window, QEvent::Type type, QPoint where, Qt::MouseButton button, Qt::MouseButtons held)
{
    QWidget* widget = win::widgetOf(window.HANDLE());
    QMouseEvent event(
        type, QPointF(where), widget->mapToGlobal(QPointF(where)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

TEST(WindowEvents, MouseEventsGiveTheYUpPixelAndTheLeftButton)
{
    MouseWindow window;
    const win::LONG height = window.CANVASAREA().size.height;
    ASSERT_GT(height, 0);

    mouse(window, QEvent::MouseButtonPress, {10, 0}, Qt::LeftButton, Qt::LeftButton);
    mouse(window, QEvent::MouseMove, {20, height - 1}, Qt::NoButton, Qt::LeftButton);
    mouse(window, QEvent::MouseButtonRelease, {20, height - 1}, Qt::LeftButton, Qt::NoButton);
    mouse(window, QEvent::MouseButtonPress, {30, 40}, Qt::RightButton, Qt::RightButton);
    mouse(window, QEvent::MouseButtonRelease, {30, 40}, Qt::RightButton, Qt::NoButton);

    EXPECT_EQ(window.heard,
        (std::vector<Mouse>{{"down", {10, height - 1}, true}, {"move", {20, 0}, true}, {"up", {20, 0}, true},
            {"down", {30, height - 41}, false}, {"up", {30, height - 41}, false}}))
        << "the top row is the highest, the lowest row 0";
}

const gui::DialogTemplate& editForm()
{
    using gui::DialogItem;
    static const gui::DialogTemplate form{"dlgEdits_qd", "Edits", 0, 200, 80, "MS Shell Dlg", 8,
        {
            DialogItem{"EDIT", "", 100, 10, 10, 100, 14, win::ES_READONLY | win::WS_BORDER | win::WS_TABSTOP,
                0, "oDCFarbFeld1"},
            DialogItem{"EDIT", "", 101, 10, 30, 100, 14, win::WS_BORDER | win::WS_TABSTOP, 0, "oDCFarbFeld2"},
        }};
    return form;
}

class EditDialog : public gui::DIALOGWINDOW {
public:
    EditDialog()
        : DIALOGWINDOW(nullptr, gui::RESOURCEID(editForm()), false)
    {
        first = std::make_unique<gui::SINGLELINEEDIT>(*this, gui::RESOURCEID(100));
        second = std::make_unique<gui::SINGLELINEEDIT>(*this, gui::RESOURCEID(101));
    }
    void EDITFOCUSCHANGE(gui::EDITFOCUSCHANGEEVENT& event) override
    {
        heard.emplace_back(event.NAMESYM(), event.GOTFOCUS());
        EXPECT_EQ(&event.CONTROL(), event.NAMESYM() == "FARBFELD1" ? first.get() : second.get());
    }

    std::unique_ptr<gui::SINGLELINEEDIT> first;
    std::unique_ptr<gui::SINGLELINEEDIT> second;
    std::vector<std::pair<std::string, bool>> heard;
};

TEST(WindowEvents, AnEditGainingAndLosingTheFocusTellsItsOwner)
{
    EditDialog dialog;
    dialog.SHOW();
    ASSERT_TRUE(pumpUntil([&] { return dialog.ISVISIBLE(); }));
    dialog.heard.clear();

    dialog.first->SETFOCUS();
    ASSERT_TRUE(pumpUntil([&] { return win::GetFocus() == dialog.first->HANDLE(); }));
    dialog.second->SETFOCUS();
    ASSERT_TRUE(pumpUntil([&] { return win::GetFocus() == dialog.second->HANDLE(); }));

    EXPECT_EQ(dialog.heard,
        (std::vector<std::pair<std::string, bool>>{
            {"FARBFELD1", true}, {"FARBFELD1", false}, {"FARBFELD2", true}}));
}

TEST(WindowEvents, AControlGoingMovesTheFocusWithoutRaisingHooks)
{
    EditDialog dialog;
    dialog.SHOW();
    dialog.second->SETFOCUS();
    ASSERT_TRUE(pumpUntil([&] { return win::GetFocus() == dialog.second->HANDLE(); }));
    dialog.heard.clear();

    // Qt hands the focus on to the other edit: no user's doing.
    dialog.second.reset();
    EXPECT_TRUE(dialog.heard.empty());

    // The owner hears its controls again afterwards.
    win::SendMessageA(dialog.HANDLE(), win::WM_COMMAND, win::MAKEWPARAM(100, win::EN_SETFOCUS),
        reinterpret_cast<win::LPARAM>(dialog.first->HANDLE()));
    EXPECT_EQ(dialog.heard, (std::vector<std::pair<std::string, bool>>{{"FARBFELD1", true}}));
}

} // namespace
