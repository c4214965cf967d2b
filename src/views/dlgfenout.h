// DLGFENOUT: the window-output dialog. It lists the shell and every visible
// registered window as check boxes (the shell's row marked when it is the
// only one); "Ausgeben" prints the marked windows on g_printer (mode
// kPrint) or saves their pictures as GIF or BMP files into a folder the
// user chooses (mode kSave, GIF pressed at start). The dialog hides while
// it works; each window is brought to the top and repainted before it is
// printed or captured, and there is a pause of 250 ms after each row.
//
// Each marked window prints as a job of its own. On the PDF printer the
// first job writes the file chosen in the printer set-up and every later
// one a numbered file beside it ("windows-2.pdf", "windows-3.pdf"), so that
// no window's job overwrites another's.
//
// Printing ends with the shell's success text when every printout it
// started printed, and with the shell's error text when one failed or
// nothing could be printed. A picture that cannot be written is named in
// an error. A window that has closed or hidden meanwhile is left out.
#pragma once

#include "frame/language_texts.h"
#include "gui/windows/control.h"
#include "gui/windows/window_guard.h"
#include "views/dlgfenout_qd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace views {

class DLGFENOUT : public DLGFENOUT_QD {
public:
    enum Mode : uint16_t { kPrint = 0, kSave = 1 };
    // How a row prints: as a picture of the window, or as a vector drawing
    // through the window's own painting (PrintableView).
    static constexpr int kPrintPicture = 1;
    static constexpr int kPrintDrawing = 2;
    static constexpr int kFirstRowId = 171;
    static constexpr int kGifId = 190;
    static constexpr int kBmpId = 191;
    static constexpr int kFormatGroupId = 192;

    struct Row {
        std::string caption;
        gui::WindowGuard<gui::WINDOW> window;
        std::string fileStem;
        int outputType = 0;
    };

    // The dialog over `owner`, filled and centred; SHOW() runs it.
    DLGFENOUT(gui::WINDOW& owner, Mode mode);

    std::string_view CLASSNAME() const override { return "DLGFENOUT"; }

    // The caption and the buttons' texts of the current language.
    void SPRACHE();
    // Builds the rows and their check boxes, in mode kSave the format
    // buttons, and makes room for them above the buttons.
    void FORMATFENOUT();

    // The buttons.
    void SELECTWEITER();
    void SELECTHILFE();
    void SELECTABBRECHEN();
    void CLOSE(gui::EVENT& event) override;

    // Lets the user choose the pictures' folder, starting in g_dirBmp: the
    // folder with a trailing "/", which becomes g_dirBmp, or "" after a
    // cancel.
    std::string GETFOLDER();

    Mode mode() const { return m_mode; }
    const std::vector<Row>& rows() const { return m_rows; }
    // The check box of row `index` (from 0).
    gui::CHECKBOX& checkBox(size_t index) const { return *m_checkBoxes.at(index); }
    // The format buttons; null in mode kPrint.
    gui::RADIOBUTTON* gifButton() const
    {
        return m_formatButtons.empty() ? nullptr : m_formatButtons[0].get();
    }
    gui::RADIOBUTTON* bmpButton() const
    {
        return m_formatButtons.empty() ? nullptr : m_formatButtons[1].get();
    }

private:
    void addRows();
    void makeRoom(int32_t extra);
    // Hides the dialog and lets the windows repaint; false when the dialog
    // has gone meanwhile.
    bool hideForOutput();
    // Brings the row's window to the top and lets it repaint: the window,
    // or null when it closed or hid meanwhile, or when the dialog went.
    gui::WINDOW* raiseRowWindow(size_t row);
    void printMarkedRows();
    void saveMarkedRows(const std::string& folder, bool gif);
    bool anyMarked() const;

    frame::NumberedTexts m_texts;
    Mode m_mode;
    std::vector<Row> m_rows;
    std::vector<std::unique_ptr<gui::CHECKBOX>> m_checkBoxes;
    std::vector<std::unique_ptr<gui::RADIOBUTTON>> m_formatButtons;
    std::unique_ptr<gui::RADIOBUTTONGROUP> m_formatGroup;
};

} // namespace views
