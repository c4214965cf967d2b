// The data window's file slots: their parts, emptying and filling them, the
// choice of a file and the check that it is no other slot's file.
#include "dialogs/dlgmsg.h"
#include "dialogs/opensavedialog.h"
#include "frame/globals.h"
#include "gui/dialogs/boxes.h"
#include "insertion/busy_phase.h"
#include "insertion/dtacalcpoly.h"
#include "insertion/file_slots.h"
#include "insertion/protocol_file.h"
#include "insertion/window_texts.h"
#include "rt/paths.h"
#include "win/dialogs/file_dialogs.h"

namespace insertion {

SlotParts DTACALCPOLY::parts(Slot slot)
{
    switch (slot) {
    case Slot::Ntv2:
        return {m_ntv2, ODCSLEDATEINTV2, ODCMLEDATANTV2, frame::g_dirNTv2};
    case Slot::Shape:
        return {m_shape, ODCSLEDATEISHAPE, ODCMLEDATASHAPE, frame::g_dirShape};
    case Slot::Output:
        break;
    }
    return {m_output, ODCSLEDATEIPOLY, ODCMLEDATAPOLY, frame::g_dirPoly};
}

void DTACALCPOLY::emptySlot(Slot slot)
{
    const SlotParts slotParts = parts(slot);
    slotParts.path.clear();
    slotParts.field.setTextValue("");
    slotParts.pane.setTextValue("");
    switch (slot) {
    case Slot::Ntv2:
        frame::g_boxNTv2.clear();
        break;
    case Slot::Shape:
        frame::g_boxShape.clear();
        break;
    case Slot::Output:
        frame::g_boxOut.clear();
        m_outputOrigin = OutputOrigin::None;
        m_placeholder.remove();
        break;
    }
}

void DTACALCPOLY::fillSlot(Slot slot, const std::string& path, const std::string& paneText)
{
    // Another output than the one the placeholder reserves lets it go.
    if (slot == Slot::Output && !m_placeholder.holds(path))
        m_placeholder.remove();
    const SlotParts slotParts = parts(slot);
    slotParts.path = path;
    slotParts.folder = rt::SplitPath(path).folder;
    slotParts.field.setTextValue(path);
    slotParts.pane.setTextValue(paneText);
}

std::optional<std::string> DTACALCPOLY::chooseFile(const FileChoice& choice)
{
    const SlotParts slotParts = parts(choice.slot);
    if (frame::g_refresh)
        return slotParts.field.TEXTVALUE();

    const StillOpen open(*this);
    if (!slotParts.field.TEXTVALUE().empty()) {
        gui::TEXTBOX question(
            HANDLE(), frame::g_title, text(choice.question), gui::BUTTONYESNO | gui::BOXICONQUESTIONMARK);
        if (question.Show() != gui::BOXREPLYYES || !open)
            return std::nullopt;
    }
    dialogs::OPENSAVEDIALOG dialog(this, choice.initialFile, !choice.save);
    dialog.SETSTYLE(win::OFN_HIDEREADONLY, true);
    if (choice.save) {
        dialog.SETSTYLE(win::OFN_SHOWHELP, false);
        dialog.SETSTYLE(win::OFN_OVERWRITEPROMPT, true);
    }
    dialog.CAPTION(dialogCaption(text(choice.caption)));
    dialog.SETFILTER({choice.pattern, "*.*"}, {text(choice.patternName), text(kAllFilesName)}, 1);
    dialog.INITIALDIRECTORY(choice.folder);
    dialog.SHOW();
    const std::string chosen = dialog.FILENAME();
    if (!open || chosen.empty())
        return std::nullopt;
    return rt::FullPath(chosen);
}

bool DTACALCPOLY::takenElsewhere(const std::string& path, const std::string* own) const
{
    for (const std::string* other : {&m_ntv2, &m_shape, &m_output}) {
        if (other != own && !other->empty() && rt::SamePath(*other, path))
            return true;
    }
    return rt::SamePath(protocolPath(), path);
}

bool DTACALCPOLY::rejectedAsTaken(Slot slot, const std::string& path)
{
    if (!takenElsewhere(path, &parts(slot).path))
        return false;
    reportError(text(kTakenElsewhere));
    emptySlot(slot);
    return true;
}

void DTACALCPOLY::reportError(const std::string& message) const
{
    if (!frame::g_refresh && dialogs::g_msg)
        dialogs::g_msg->MELDUNGFEHLER(message);
}

void DTACALCPOLY::SCHREIBEPROTO(std::string_view entry)
{
    appendProtocolEntry(entry);
}

} // namespace insertion
