// The demo data window: a form from a template with a gradient background, a
// transparent group box with two radio buttons, a fixed text, a circle button
// and a rounded start button. The headless reference test and the screenshot
// under a real X server show the same window.
#pragma once

#include "graphics/context/graphics.h"
#include "graphics/windows/gdatawindow.h"
#include "graphics/windows/gformpushbutton.h"
#include "graphics/windows/gtransgroupbox.h"
#include "gui/windows/control.h"
#include "win/controls/standard_controls.h"
#include "win/window.h"

#include <memory>

namespace kitdemo {

inline const gui::DialogTemplate& demoTemplate()
{
    using gui::DialogItem;
    static const gui::DialogTemplate form{"dlgDemo_qd", "Tessaric demo", 0, 200, 120, "MS Shell Dlg", 8,
        {
            DialogItem{"BUTTON", "Insert into", 100, 8, 8, 120, 56, win::BS_GROUPBOX, 0},
            DialogItem{"BUTTON", "Accuracies", 101, 18, 22, 90, 12,
                win::BS_AUTORADIOBUTTON | win::WS_GROUP | win::WS_TABSTOP, 0},
            DialogItem{"BUTTON", "Shifts", 102, 18, 40, 90, 12, win::BS_AUTORADIOBUTTON, 0},
            DialogItem{"STATIC", "Validity areas from polygons", 103, 8, 76, 180, 10, win::SS_LEFT, 0},
            DialogItem{"BUTTON", "i", 104, 150, 16, 30, 24, win::BS_PUSHBUTTON | win::WS_TABSTOP, 0},
            DialogItem{"BUTTON", "Start", 105, 136, 94, 56, 18, win::BS_PUSHBUTTON | win::WS_TABSTOP, 0},
        }};
    return form;
}

class DemoForm : public graphics::GDATAWINDOW {
public:
    DemoForm()
        : GDATAWINDOW(nullptr, gui::RESOURCEID(demoTemplate()))
    {
        m_group = std::make_unique<graphics::GTRANSGROUPBOX>(*this, gui::RESOURCEID(100));
        m_accuracies = std::make_unique<gui::RADIOBUTTON>(*this, gui::RESOURCEID(101));
        m_shifts = std::make_unique<gui::RADIOBUTTON>(*this, gui::RESOURCEID(102));
        m_text = std::make_unique<gui::FIXEDTEXT>(*this, gui::RESOURCEID(103));
        m_info = std::make_unique<graphics::GFORMPUSHBUTTON>(*this, gui::RESOURCEID(104));
        m_start = std::make_unique<graphics::GFORMPUSHBUTTON>(*this, gui::RESOURCEID(105));
        // As the program's forms do: a hyperlabel with the caption and the
        // form's font for each button.
        m_info->setHyperLabel({"BUTINFO", "i", "About the insertion", ""});
        m_start->setHyperLabel({"BUTSTART", "Start", "Insert the validity areas", ""});
        m_info->setFont(formFont());
        m_start->setFont(formFont());
        m_info->SETFORM(2);
        m_accuracies->setChecked(true);
        POSTINIT();
        SETTRANSPARENT(true, false);
        VIEWFORM();
    }

    void PAINT() override { _OGRAPHICS->PAINTGRADIENTCANVAS(10, 0); }

    // The keyboard focus on the first radio button, where activating the
    // window puts it on a real display too.
    void focusFirstControl() { m_accuracies->SETFOCUS(); }

    // What a click on "Shifts" does to the pair.
    void selectShifts()
    {
        m_accuracies->setChecked(false);
        m_shifts->setChecked(true);
    }
    graphics::GFORMPUSHBUTTON& info() { return *m_info; }
    const graphics::GTRANSGROUPBOX& group() const { return *m_group; }

private:
    std::unique_ptr<graphics::GTRANSGROUPBOX> m_group;
    std::unique_ptr<gui::RADIOBUTTON> m_accuracies;
    std::unique_ptr<gui::RADIOBUTTON> m_shifts;
    std::unique_ptr<gui::FIXEDTEXT> m_text;
    std::unique_ptr<graphics::GFORMPUSHBUTTON> m_info;
    std::unique_ptr<graphics::GFORMPUSHBUTTON> m_start;
};

} // namespace kitdemo
