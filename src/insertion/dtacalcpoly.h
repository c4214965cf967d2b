// DTACALCPOLY: the program's main data window, a child of the shell made once
// at start-up. It holds the three file slots (NTv2 input, shapefile, NTv2
// output), shows what it read of each in the three panes, runs the
// insertion, keeps the protocol file and saves the result text.
//
// Every file action and the run follow one protocol: while g_busy is set
// they return at once, otherwise they set it for their whole length
// (BusyFlag). Long ones have a busy phase (BusyPhase): the controls and the
// shell's menu are off, the icon button blinks, and pending events are
// processed, so a click on a control that stays on (help, web pages, about,
// the panes) is served meanwhile; a second action, a close or a menu command
// is refused. Under g_refresh (a language switch repeating the actions) they
// ask nothing, take the paths from the path fields and show no message.
//
// The window owns itself through its window (gui::makeOwnedByWindow), so its
// own exit button may end the program from inside its click.
#pragma once

#include "frame/language_texts.h"
#include "frame/main_window.h"
#include "insertion/dtacalcpoly_qd.h"
#include "insertion/marked_values.h"
#include "insertion/output_placeholder.h"

#include <optional>
#include <string>
#include <string_view>

namespace insertion {

struct FileChoice;
struct SlotParts;

class DTACALCPOLY : public DTACALCPOLY_QD, public frame::MainWindow {
public:
    // The blink timer of the busy phase.
    static constexpr win::UINT_PTR kBlinkTimer = 1;
    static constexpr win::UINT kBlinkMilliseconds = 333;
    // The registry name under which the window's drawing context opens the
    // shapefile it lists.
    static constexpr const char* kShapeName = "TESSARIC";

    // The three file slots.
    enum class Slot { Ntv2, Shape, Output };
    // How the output slot was filled, which decides how a language switch
    // refreshes it: only chosen, written by a run, or read as a finished file.
    enum class OutputOrigin { None, Chosen, Written, Read };

    // The window in the owner's canvas (the shell; without one a framed
    // top-level window, as in tests). It becomes g_mainWin, applies colours,
    // size, tooltips and language, and deletes the protocol file of an
    // earlier program run.
    explicit DTACALCPOLY(gui::WINDOW* owner);
    ~DTACALCPOLY() override;

    std::string_view CLASSNAME() const override { return "DTACALCPOLY"; }

    // The hint in the shell's status bar and the icon's blinking.
    win::LRESULT DISPATCH(gui::EVENT& event) override;
    // The background: the window colour with its spot gradient.
    void PAINT() override;
    // A click on a radio button sets g_polyTypGen.
    void BUTTONCLICK(gui::CONTROL& button) override;
    void DESTROY() override;

    // frame::MainWindow
    gui::WINDOW& window() override { return *this; }
    void SPRACHE() override;
    void TOOLTIPNEU() override;
    void FARBENNEU() override;
    void GROESSENEU() override;
    void BUTDRUCKERG() override;
    void BUTSAVEERG() override;
    void BUTEDITPROTODATEI() override;
    const std::string& _CDATEINTV2() const override { return m_ntv2; }
    const std::string& _CDATEISHAPE() const override { return m_shape; }
    const std::string& _CDATEIPOLY() const override { return m_output; }
    void CONTROLSAUSSCHALTEN() override;
    void CONTROLSEINSCHALTEN() override;
    gui::WINDOW& iconButton() override { return OCCBUTICON; }
    void BUTLESENPOLY(bool openViews) override;
    gui::MULTILINEEDIT* pane(int number) override;

    // The file actions and the run.
    void BUTLESENNTV2();
    void BUTLESENSHAPE();
    void BUTERZEUGENPOLY();
    // The run, which ends by opening or raising both result views.
    void BUTBERECHNEN();
    // The run up to its views: false when it was refused or failed.
    bool runWithoutViews();

    // The window's small commands.
    void BUTHILFE();
    void BUTSTANDARD();
    void BUTBEENDEN();
    void BUTINFO();
    void BUTONLINEINFO();
    void BUTICON();
    void BUTDOWNLOAD();
    void BUTFLAECHEN();
    void BUTPOLYGUELT();

    // Appends one entry (the text and CR LF) to the protocol file.
    void SCHREIBEPROTO(std::string_view text);

    // Text n of the window's language texts.
    const std::string& text(int number) const { return m_texts.text(number); }
    OutputOrigin outputOrigin() const { return m_outputOrigin; }
    // Whether the icon button is shown: it blinks during a busy phase.
    int blinkState() const { return m_blinkState; }

private:
    void registerCommands();
    // The values the radio buttons choose, and choosing them.
    MarkedValues chosenValues() const;
    void showValues(MarkedValues values);
    // The parts of a slot: its path, field, pane, folder setting and button.
    SlotParts parts(Slot slot);
    // Empties the slot, its field, pane and extents.
    void emptySlot(Slot slot);
    // Sets the slot, its field and pane, and the folder setting.
    void fillSlot(Slot slot, const std::string& path, const std::string& paneText);
    // Asks before replacing a loaded file and lets the user choose one; under
    // g_refresh the slot's field. None when the user cancelled.
    std::optional<std::string> chooseFile(const FileChoice& choice);
    // Whether the path names the file of a slot other than `own` (null: any
    // slot) or the protocol file.
    bool takenElsewhere(const std::string& path, const std::string* own) const;
    // Whether the path is taken elsewhere; then text 5 is shown and the slot
    // emptied.
    bool rejectedAsTaken(Slot slot, const std::string& path);
    // Shows an error, unless a language switch is refreshing the panes.
    void reportError(const std::string& message) const;
    // Whether the NTv2 or the shapefile pane holds a result to save or print;
    // if neither does, says so.
    bool resultToHandOn() const;

    // The reading of an NTv2 input or output file, after its choice.
    bool readNtv2Slot(Slot slot, const std::string& path);
    // The choice of the output, after the dialog.
    void chooseOutput(const std::string& path);
    // The listing of the shapefile, after its choice.
    bool readShapeSlot(const std::string& path);
    // Tells that the loaded shapefile's box is no box in degrees, and names
    // the projected system of its .prj file when it names one.
    void noticeNotGeographic(const std::string& path) const;
    // The run's steps once the checks have passed (or under g_refresh).
    bool runInsertion();
    // The output's header texts into the run text; false after an error.
    bool readBackOutput(std::string& runText);

    frame::NumberedTexts m_texts;
    std::string m_ntv2;
    std::string m_shape;
    std::string m_output;
    OutputOrigin m_outputOrigin = OutputOrigin::None;
    // The empty file the output's choice made. It goes when the output slot
    // lets go of it, when a run is refused or fails, and with the window.
    OutputPlaceholder m_placeholder;
    // The control id of the last tooltip notice, so that a control's hint
    // goes to the status bar once until another control's comes.
    win::WPARAM m_lastHint = 0;
    // 0 at first, then 2 while the icon is hidden and 1 while it shows.
    int m_blinkState = 0;
};

} // namespace insertion
