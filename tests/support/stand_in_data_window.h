// A main data window for the tests and benchmarks of what reads it (the
// views, the printouts): its file slots are the public strings, it has no
// panes, and every command does nothing; a test overrides what it watches.
// It needs the frame's base, which the programs that include it link.
#pragma once

#include "frame/main_window.h"

#include <string>

namespace testsupport {

class StandInDataWindow : public frame::MainWindow {
public:
    void SPRACHE() override { }
    void TOOLTIPNEU() override { }
    void FARBENNEU() override { }
    void GROESSENEU() override { }
    void BUTDRUCKERG() override { }
    void BUTSAVEERG() override { }
    void BUTEDITPROTODATEI() override { }
    const std::string& _CDATEINTV2() const override { return ntv2; }
    const std::string& _CDATEISHAPE() const override { return shapefile; }
    const std::string& _CDATEIPOLY() const override { return output; }
    void CONTROLSAUSSCHALTEN() override { }
    void CONTROLSEINSCHALTEN() override { }
    void BUTLESENPOLY(bool) override { }
    gui::MULTILINEEDIT* pane(int) override { return nullptr; }

    std::string ntv2, shapefile, output;
};

} // namespace testsupport
