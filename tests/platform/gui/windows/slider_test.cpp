// The library's slider: its range, position, block size and ticks, and what
// its owner's HORIZONTALSLIDE hears of keys and thumb drags, through a data
// window's form surface.
#include "gui/windows/form_window.h"
#include "gui/windows/slider.h"
#include "win/controls/trackbar.h"
#include "win/window.h"
#include "win/window/key_codes.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace slider_test {

using gui::DialogItem;

// A static one-item dialog template, so the reference returned stays valid for the form. Item 116
// is the trackbar: horizontal, with automatic ticks and a tab stop. The test expects the slider on
// it to report NAMESYM "GRADIENTSLIDER".
const gui::DialogTemplate& sliderForm()
{
    static const gui::DialogTemplate form{"dlgSlider_qd", "Slider", 0, 200, 60, "MS Shell Dlg", 8,
        {
            DialogItem{win::TRACKBAR_CLASSA, "", 116, 24, 20, 128, 14,
                win::TBS_HORZ | win::TBS_AUTOTICKS | win::WS_TABSTOP, 0, "oDCGradientSlider"},
        }};
    return form;
}

// What one HORIZONTALSLIDE heard.
struct Heard {
    // The slider pointer lets the test check that each event names the form's own slider.
    const gui::SLIDER* slider = nullptr;
    int type = 0;
    int position = 0;
    bool operator==(const Heard&) const = default;
};

void PrintTo(const Heard& each, std::ostream* out)
{
    *out << "{type " << each.type << ", position " << each.position << "}";
}

class SliderForm : public gui::DATAWINDOW {
public:
    // The slider is attached to item 116 and given the range 0 to 20 before VIEWFORM shows the
    // form.
    SliderForm()
        : DATAWINDOW(nullptr, gui::RESOURCEID(sliderForm()))
    {
        slider = std::make_unique<gui::HORIZONTALSLIDER>(*this, gui::RESOURCEID(116));
        slider->setRange({0, 20});
        VIEWFORM();
    }

    // Only records what it hears and does not call the base.
    void HORIZONTALSLIDE(gui::SLIDEREVENT& event) override
    {
        heard.push_back({&event.SLIDER(), event.TYPE(), event.THUMBPOSITION()});
    }

    std::unique_ptr<gui::HORIZONTALSLIDER> slider;
    std::vector<Heard> heard;
};

win::LPARAM at(int x)
{
    // y is fixed at 5 and only x varies, since the slider is horizontal.
    return win::MAKELPARAM(static_cast<win::WORD>(x), 5);
}

// The thumb's centre at a position, found by moving it there.
int xOf(gui::SLIDER& slider, int position)
{
    // The position is saved and restored so measuring leaves the slider where it was. Positions
    // set by the program raise no HORIZONTALSLIDE, so measuring adds no records. The thumb's
    // centre is (left + right - 1) / 2, the pixel a click must hit to grab it.
    const int was = slider.THUMBPOSITION();
    slider.setThumbPosition(position);
    win::RECT thumb;
    win::SendMessageA(slider.HANDLE(), win::TBM_GETTHUMBRECT, 0, reinterpret_cast<win::LPARAM>(&thumb));
    slider.setThumbPosition(was);
    return (thumb.left + thumb.right - 1) / 2;
}

TEST(Slider, RangePositionBlockSizeAndTicksAreTheTrackbars)
{
    SliderForm form;
    gui::HORIZONTALSLIDER& slider = *form.slider;
    EXPECT_EQ(slider.NAMESYM(), "GRADIENTSLIDER");
    EXPECT_EQ(slider.RANGE(), (gui::RANGE{0, 20}));
    slider.setThumbPosition(15);
    EXPECT_EQ(slider.THUMBPOSITION(), 15);
    slider.setThumbPosition(25);
    // 25 is past the maximum 20, so the thumb clamps to 20.
    EXPECT_EQ(slider.THUMBPOSITION(), 20) << "clamped into the range";
    slider.setRange({-5, 10});
    EXPECT_EQ(slider.RANGE(), (gui::RANGE{-5, 10}));
    // The new range -5 to 10 leaves the old position 20 outside it, so the thumb is pulled to 10.
    EXPECT_EQ(slider.THUMBPOSITION(), 10);
    slider.setBlockSize(1);
    EXPECT_EQ(slider.BLOCKSIZE(), 1);
    slider.CLEARTICKS();
    EXPECT_TRUE(slider.SETTICKPOS(7));
    // 11 lies outside -5 to 10, so the tick is refused.
    EXPECT_FALSE(slider.SETTICKPOS(11)) << "outside the range";
    EXPECT_TRUE(form.heard.empty()) << "what the program sets tells nobody";

    // Made in code: horizontal, with ticks and a tab stop.
    gui::HORIZONTALSLIDER inCode(form, 300, gui::POINT{10, 5}, gui::DIMENSION{150, 24});
    const win::DWORD style = inCode.style();
    EXPECT_EQ(
        style & (win::TBS_VERT | win::TBS_AUTOTICKS | win::WS_TABSTOP), win::TBS_AUTOTICKS | win::WS_TABSTOP);
    EXPECT_EQ(inCode.RANGE(), (gui::RANGE{0, 100}));
}

TEST(Slider, TheOwnerHearsEveryStepAndTheEndOfASlideWithItsPosition)
{
    SliderForm form;
    gui::HORIZONTALSLIDER& slider = *form.slider;
    const win::HWND bar = slider.HANDLE();
    slider.setThumbPosition(15);

    // From 15: the left arrow steps to 14 and its key-up ends the slide. End jumps to the maximum
    // 20. A press on the thumb at 20 reports nothing. The moves track to 12 and then 9, and the
    // release reports the final 9 and the end, giving eight records in all.
    win::SendMessageA(bar, win::WM_KEYDOWN, win::VK_LEFT, 0);
    win::SendMessageA(bar, win::WM_KEYUP, win::VK_LEFT, 0);
    win::SendMessageA(bar, win::WM_KEYDOWN, win::VK_END, 0);
    win::SendMessageA(bar, win::WM_KEYUP, win::VK_END, 0);
    win::SendMessageA(bar, win::WM_LBUTTONDOWN, win::MK_LBUTTON, at(xOf(slider, 20)));
    win::SendMessageA(bar, win::WM_MOUSEMOVE, win::MK_LBUTTON, at(xOf(slider, 12)));
    win::SendMessageA(bar, win::WM_MOUSEMOVE, win::MK_LBUTTON, at(xOf(slider, 9)));
    win::SendMessageA(bar, win::WM_LBUTTONUP, 0, at(xOf(slider, 9)));

    const gui::SLIDER* it = &slider;
    EXPECT_EQ(form.heard,
        (std::vector<Heard>{{it, gui::SLIDELINEUP, 14}, {it, gui::SLIDEEND, 14}, {it, gui::SLIDEBOTTOM, 20},
            {it, gui::SLIDEEND, 20}, {it, gui::SLIDETHUMBTRACK, 12}, {it, gui::SLIDETHUMBTRACK, 9},
            {it, gui::SLIDETHUMBPOSITION, 9}, {it, gui::SLIDEEND, 9}}));
}

} // namespace slider_test
