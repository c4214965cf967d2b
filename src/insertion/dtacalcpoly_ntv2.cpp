// The data window's NTv2 slots: reading the input, reading a finished output
// back, and choosing the output the run writes.
#include "frame/globals.h"
#include "insertion/busy_phase.h"
#include "insertion/dtacalcpoly.h"
#include "insertion/file_slots.h"
#include "insertion/ntv2_library.h"
#include "insertion/window_texts.h"
#include "rt/files.h"
#include "views/result_views.h"

#include <filesystem>
#include <system_error>

namespace insertion {

namespace {

constexpr int kReplaceNtv2Question = 1;
constexpr int kOpenNtv2Caption = 2;
constexpr int kNtv2FilesName = 3;
constexpr int kOutputCaption = 22;

constexpr const char* kNtv2Pattern = "*.gsb";
constexpr const char* kProposedOutput = "Tessaric.gsb";

FileChoice openNtv2(DTACALCPOLY::Slot slot, const std::string& folder)
{
    return {slot, kReplaceNtv2Question, kOpenNtv2Caption, kNtv2Pattern, kNtv2FilesName, folder + kNtv2Pattern,
        folder};
}

} // namespace

void DTACALCPOLY::BUTLESENNTV2()
{
    if (frame::g_busy)
        return;
    const BusyFlag busy;
    const StillOpen open(*this);
    if (const std::optional<std::string> path = chooseFile(openNtv2(Slot::Ntv2, frame::g_dirNTv2));
        path && open)
        readNtv2Slot(Slot::Ntv2, *path);
    if (open)
        OCCBUTLESENNTV2.SETFOCUS();
}

void DTACALCPOLY::BUTLESENPOLY(bool openViews)
{
    if (frame::g_busy)
        return;
    bool read = false;
    {
        const BusyFlag busy;
        const StillOpen open(*this);
        if (const std::optional<std::string> path = chooseFile(openNtv2(Slot::Output, frame::g_dirPoly));
            path && open)
            read = readNtv2Slot(Slot::Output, *path);
        if (open)
            OCCBUTPOLYGUELT.SETFOCUS();
    }
    if (read && openViews)
        views::showValidityView();
}

bool DTACALCPOLY::readNtv2Slot(Slot slot, const std::string& path)
{
    if (path.empty() || rejectedAsTaken(slot, path)) {
        emptySlot(slot);
        return false;
    }
    const StillOpen open(*this);
    std::string error;
    {
        const BusyPhase phase(*this, true);
        const LibraryText overview = overviewHeader(path);
        if (!open)
            return false;
        LibraryText subGrids;
        if (!overview.ok) {
            error = text(kHeaderUnreadable) + " " + fileNameOf(path) + ": " + overview.text;
        } else if (subGrids = subGridHeaders(path); !open) {
            return false;
        } else if (!subGrids.ok) {
            error = path + ":" + std::string(kCrLf) + subGrids.text;
        } else {
            const std::string paneText = overview.text + std::string(kCrLf) + subGrids.text;
            fillSlot(slot, path, paneText);
            SCHREIBEPROTO(withPath(text(kFileChosen), path) + std::string(kCrLf));
            SCHREIBEPROTO(paneText + std::string(kCrLf));
            // A finished output keeps its records through a language switch.
            if (slot == Slot::Ntv2 || !frame::g_refresh) {
                GridRecords records;
                std::string libraryText;
                const bool recordsRead = readGridRecords(path, records, libraryText);
                if (!open)
                    return false;
                if (!recordsRead)
                    error = path + ":" + std::string(kCrLf) + libraryText;
                else if (slot == Slot::Ntv2)
                    frame::g_boxNTv2 = extentRows(records);
                else
                    frame::g_boxOut = outputRows(records);
            }
        }
    }
    if (!error.empty()) {
        reportError(error);
        emptySlot(slot);
        return false;
    }
    if (slot == Slot::Output)
        m_outputOrigin = OutputOrigin::Read;
    return true;
}

void DTACALCPOLY::BUTERZEUGENPOLY()
{
    if (frame::g_busy)
        return;
    const BusyFlag busy;
    const StillOpen open(*this);
    FileChoice choice{Slot::Output, kReplaceNtv2Question, kOutputCaption, kNtv2Pattern, kNtv2FilesName,
        frame::g_dirPoly + kProposedOutput, frame::g_dirPoly, true};
    if (const std::optional<std::string> path = chooseFile(choice); path && open)
        chooseOutput(*path);
    if (open)
        OCCBUTERZEUGENPOLY.SETFOCUS();
}

void DTACALCPOLY::chooseOutput(const std::string& path)
{
    if (path.empty() || rejectedAsTaken(Slot::Output, path)) {
        emptySlot(Slot::Output);
        return;
    }
    // The file must take the run's output: an existing one is only looked at,
    // a missing one is made empty and reserves the name until the run.
    std::error_code ignored;
    const bool existed = std::filesystem::exists(path, ignored);
    if (!rt::FWriteAccess(path) || !rt::FCreateMissing(path)) {
        reportError(rt::FErrorMessage(path));
        emptySlot(Slot::Output);
        return;
    }
    const std::string chosen = withPath(text(kFileChosen), path);
    fillSlot(Slot::Output, path, chosen + std::string(kCrLf) + std::string(kCrLf));
    if (!existed)
        m_placeholder.made(path);
    SCHREIBEPROTO(chosen + std::string(kCrLf));
    // A new output has no records yet; a language switch keeps what it had.
    if (!frame::g_refresh) {
        frame::g_boxOut.clear();
        m_outputOrigin = OutputOrigin::Chosen;
    }
}

} // namespace insertion
