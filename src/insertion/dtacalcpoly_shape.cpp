// The data window's shapefile slot: the file chosen, listed into the shape
// pane and the protocol, and its boxes kept for the overlap test and the
// grid-areas view.
#include "dialogs/dlgmsg.h"
#include "frame/globals.h"
#include "insertion/busy_phase.h"
#include "insertion/dtacalcpoly.h"
#include "insertion/file_slots.h"
#include "insertion/shape_coordinates.h"
#include "insertion/shape_listing.h"
#include "insertion/window_texts.h"
#include "win/message/message_loop.h"

namespace insertion {

namespace {

constexpr int kReplaceShapeQuestion = 6;
constexpr int kOpenShapeCaption = 7;
constexpr int kShapefilesName = 8;
constexpr int kUnreadable = 15;
constexpr int kNotGeographic = 48;
constexpr int kProjectedSystem = 49;

constexpr const char* kShapePattern = "*.shp";

} // namespace

void DTACALCPOLY::BUTLESENSHAPE()
{
    if (frame::g_busy)
        return;
    const BusyFlag busy;
    const StillOpen open(*this);
    const FileChoice choice{Slot::Shape, kReplaceShapeQuestion, kOpenShapeCaption, kShapePattern,
        kShapefilesName, frame::g_dirShape + kShapePattern, frame::g_dirShape};
    if (const std::optional<std::string> path = chooseFile(choice); path && open)
        readShapeSlot(*path);
    if (open)
        OCCBUTLESENSHAPE.SETFOCUS();
}

bool DTACALCPOLY::readShapeSlot(const std::string& path)
{
    if (path.empty() || rejectedAsTaken(Slot::Shape, path)) {
        emptySlot(Slot::Shape);
        return false;
    }
    const StillOpen open(*this);
    std::optional<ShapeListing> listing;
    {
        const BusyPhase phase(*this, false);
        // Pending events once per figure: the icon blinks and the controls
        // left on answer while a long file is listed.
        listing = listShapefile(*_OGRAPHICS, kShapeName, path, fileNameOf(path), m_texts, [&open] {
            win::ProcessPendingEvents();
            return static_cast<bool>(open);
        });
    }
    if (!open)
        return false;
    if (!listing) {
        reportError(text(kUnreadable));
        emptySlot(Slot::Shape);
        return false;
    }
    fillSlot(Slot::Shape, path, listing->text);
    frame::g_boxShape = std::move(listing->boxes);
    SCHREIBEPROTO(withPath(text(kFileChosen), path) + std::string(kCrLf));
    SCHREIBEPROTO(listing->text + std::string(kCrLf));
    if (!frame::g_refresh && !inGeographicRange(frame::g_boxShape.front()))
        noticeNotGeographic(path);
    return true;
}

void DTACALCPOLY::noticeNotGeographic(const std::string& path) const
{
    if (!dialogs::g_msg)
        return;
    std::string notice = withPath(text(kNotGeographic), path);
    if (const std::optional<std::string> system = projectedSystemOf(path))
        notice += std::string(kCrLf) + text(kProjectedSystem) + " " + *system;
    dialogs::g_msg->MELDUNGHINWEIS(notice);
}

} // namespace insertion
