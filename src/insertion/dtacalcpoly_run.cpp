// The insertion run: the checks, the conversion by the geodetic library,
// the output read back into the output pane, the protocol and g_boxOut, and
// the result views. Under g_refresh only the output pane is rebuilt from the
// output file.
#include "dialogs/dlgmsg.h"
#include "frame/globals.h"
#include "insertion/busy_phase.h"
#include "insertion/dtacalcpoly.h"
#include "insertion/extent_overlap.h"
#include "insertion/ntv2_library.h"
#include "insertion/window_texts.h"
#include "sondrik.h"

#include <optional>

namespace insertion {

namespace {

constexpr int kFilesMissing = 24;
constexpr int kNoLibraryText = 25;
constexpr int kWritten = 26;
constexpr int kNoOverlap = 47;

constexpr const char* kSuccessSound = "SystemAsterisk";

bool firstRowsOverlap()
{
    return !frame::g_boxNTv2.empty() && !frame::g_boxShape.empty()
        && extentsOverlap(frame::g_boxNTv2.front(), frame::g_boxShape.front());
}

} // namespace

void DTACALCPOLY::BUTBERECHNEN()
{
    const StillOpen open(*this);
    if (runWithoutViews() && open && !frame::g_refresh) {
        BUTFLAECHEN();
        BUTPOLYGUELT();
    }
}

bool DTACALCPOLY::runWithoutViews()
{
    if (frame::g_busy)
        return false;
    const BusyFlag busy;
    return runInsertion();
}

bool DTACALCPOLY::runInsertion()
{
    const bool refreshing = frame::g_refresh;
    // A run that is refused or fails leaves no empty output file of its own.
    const auto refuse = [this](const std::string& message) {
        reportError(message);
        m_placeholder.remove();
        return false;
    };
    if (!refreshing) {
        if (m_ntv2.empty() || m_shape.empty() || m_output.empty())
            return refuse(text(kFilesMissing));
        if (dialogs::DLGMSG* messages = dialogs::g_msg) {
            messages->HIDEERFOLG();
            messages->HIDEHINWEIS();
            messages->HIDEFEHLER();
        }
        if (!firstRowsOverlap())
            return refuse(text(kNoOverlap));
    }

    const StillOpen open(*this);
    // A language switch only reads the output again: no busy phase.
    std::optional<BusyPhase> phase;
    std::string runText;
    if (!refreshing) {
        phase.emplace(*this, true);
        const int16_t polyTyp = polyTypOf(chosenValues());
        const bool converted
            = convntvbin2polyvalid(m_ntv2.c_str(), m_output.c_str(), m_shape.c_str(), polyTyp) != 0;
        const std::string libraryText = converted ? std::string() : libraryError();
        if (!open)
            return false;
        if (!converted)
            return refuse(libraryText.empty() ? text(kNoLibraryText) : "Sondrik: " + libraryText);
        m_outputOrigin = OutputOrigin::Written;
        m_placeholder.release();
        const std::string written = withPath(text(kWritten), m_output);
        if (dialogs::g_msg)
            dialogs::g_msg->MELDUNGERFOLG(written, kSuccessSound);
        runText = written + std::string(kCrLf);
    }
    return readBackOutput(runText);
}

bool DTACALCPOLY::readBackOutput(std::string& runText)
{
    const StillOpen open(*this);
    const auto fail = [this](const std::string& message) {
        reportError(message);
        // A language switch leaves no pane in the old language behind.
        if (frame::g_refresh)
            ODCMLEDATAPOLY.setTextValue("");
        return false;
    };

    const LibraryText overview = overviewHeader(m_output);
    if (!open)
        return false;
    if (!overview.ok)
        return fail(
            text(kHeaderUnreadable) + " " + fileNameOf(m_output) + ":" + std::string(kCrLf) + overview.text);
    if (!frame::g_refresh)
        runText += kCrLf;
    runText += overview.text;

    const LibraryText subGrids = subGridHeaders(m_output);
    if (!open)
        return false;
    if (!subGrids.ok)
        return fail(m_output + ":" + std::string(kCrLf) + subGrids.text);
    runText += kCrLf;
    runText += subGrids.text;
    ODCMLEDATAPOLY.setTextValue(runText + std::string(kCrLf));
    SCHREIBEPROTO(runText);

    if (frame::g_refresh)
        return true;
    GridRecords records;
    std::string libraryText;
    const bool recordsRead = readGridRecords(m_output, records, libraryText);
    if (!open)
        return false;
    if (!recordsRead)
        return fail(m_output + ":" + std::string(kCrLf) + libraryText);
    frame::g_boxOut = outputRows(records);
    return true;
}

} // namespace insertion
