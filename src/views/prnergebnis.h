// PRNERGEBNIS: the result listing, the three text panes of the main data
// window (NTv2 input, shapefile, NTv2 output) printed one after the other as
// one listing over as many pages as they need. Page 1 starts with the
// product's name; every page ends with "Seite n" and the shell's caption.
// A continuation page that reaches the shapefile or output pane leaves an
// empty line before it, as the first page does. Lines are printed whole, as
// the panes hold them; a pane that is not there is left out.
//
// The panes are read when page 1 is printed, so a job prints one state of
// them.
#pragma once

#include "gui/printing/printer.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace views {

class PRNERGEBNIS : public gui::PRINTER {
public:
    // A job named after the product on g_printer, or on the default printer
    // while g_printer is empty.
    PRNERGEBNIS();
    ~PRNERGEBNIS() override;

    bool PRINTEREXPOSE(const gui::PRINTEREXPOSEEVENT& event) override;

private:
    using Lines = std::vector<std::string>;

    // Prints the current pane's next lines at y while they fit; true when
    // the pane has run out.
    bool printLines(const Lines& lines, int32_t& y, int32_t left, int32_t lowest, int32_t lineHeight);
    // Goes on with the next pane from its first line.
    void nextPane();

    // The panes' lines; nothing for a pane that is not there.
    std::array<std::optional<Lines>, 3> m_panes;
    // The pane being printed (0 to 2) and the number of its lines printed.
    size_t m_pane = 0;
    size_t m_line = 0;
};

// Prints the data window's panes on g_printer, which it makes for the
// default printer when it is empty: true only when the job printed.
bool printResultPanes();

} // namespace views
