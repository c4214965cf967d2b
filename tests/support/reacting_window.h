// A window of the GUI library that runs an action when it gets WM_USER: a
// handler of the program that a waiting event reaches, for tests of code
// that pumps events. Only tests that link the GUI library include it.
#pragma once

#include "gui/windows/app_window.h"
#include "win/core/message_numbers.h"

#include <functional>

namespace testsupport {

class ReactingWindow : public gui::TOPAPPWINDOW {
public:
    win::LRESULT DISPATCH(gui::EVENT& event) override
    {
        if (event.MESSAGE() == win::WM_USER && action)
            action();
        return TOPAPPWINDOW::DISPATCH(event);
    }
    std::function<void()> action;
};

} // namespace testsupport
