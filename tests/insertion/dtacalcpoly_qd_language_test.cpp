// The form's controls take their texts from the language files as the data
// window applies them: the shipped files replace the German captions and
// give the descriptions, which become tooltips; a control the files give no
// caption keeps its German one, and one without a description has no tooltip.
#include "frame/globals.h"
#include "frame/language_table.h"
#include "frame/language_texts.h"
#include "insertion/dtacalcpoly_qd.h"
#include "language_folder.h"
#include "win/window/qt_bridge.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The form under the class name of the data window built on it, whose
// sections the language files hold.
class DataWindowForm : public insertion::DTACALCPOLY_QD {
public:
    DataWindowForm()
        : DTACALCPOLY_QD(nullptr)
    { }
    std::string_view CLASSNAME() const override { return "DTACALCPOLY"; }

    // What the data window does with its control texts.
    void applyLanguage()
    {
        std::vector<gui::WINDOW*> controls;
        const std::vector<frame::ControlTexts> rows = frame::GETSPRACHFILECONTROL(*this, controls);
        frame::applyControlTexts(controls, rows);
    }
};

std::string tooltipOf(const gui::CONTROL& control)
{
    return win::widgetOf(control.HANDLE())->toolTip().toStdString();
}

struct Expected {
    const char* language;
    const gui::CONTROL& (*control)(const DataWindowForm&);
    const char* caption;
    const char* tooltip;
};

class FormLanguage : public testsupport::LanguageFolderTest { };

TEST_F(FormLanguage, TheShippedFilesGiveTheCaptionsAndTheTooltips)
{
    frame::g_progDataDir = TSQ_LANGUAGE_DIR;
    frame::SPRACHENLADEN();
    const Expected cases[] = {
        {"eng", [](const DataWindowForm& f) -> const gui::CONTROL& { return f.ODCGBOXGRUPPE1; },
            "NTv2 input file without polygonal validity areas",
            "The NTv2 file into which the polygonal validity areas are inserted."},
        {"eng", [](const DataWindowForm& f) -> const gui::CONTROL& { return f.OCCBUTLESENNTV2; },
            "Read NTv2 file", "Choose and read the NTv2 file that has no validity areas yet."},
        {"eng", [](const DataWindowForm& f) -> const gui::CONTROL& { return f.OCCBUTBERECHNEN; },
            "Start inserting the polygonal validity areas",
            "Write the NTv2 output file with the polygonal validity areas of the shapefile."},
        {"eng", [](const DataWindowForm& f) -> const gui::CONTROL& { return f.ODCFTXTDAUER; },
            "Depending on the NTv2 and shape files used, the run can take a long time. Please do not "
            "interrupt "
            "it.",
            "The run can take a long time with large files."},
        // Without a caption in the files: the edit keeps its empty one, the
        // icon button its picture.
        {"eng", [](const DataWindowForm& f) -> const gui::CONTROL& { return f.ODCMLEDATANTV2; }, "",
            "Header texts of the NTv2 input file."},
        {"eng", [](const DataWindowForm& f) -> const gui::CONTROL& { return f.OCCBUTICON; }, "",
            "Open the reference page in the web browser; the icon blinks while the program works."},
        {"ger", [](const DataWindowForm& f) -> const gui::CONTROL& { return f.ODCGBOXGRUPPE1; },
            "NTv2-Eingabedatei ohne polygonale Gültigkeitsbereiche",
            "Die NTv2-Datei, in die die polygonalen Gültigkeitsbereiche eingefügt werden."},
        {"ger", [](const DataWindowForm& f) -> const gui::CONTROL& { return f.ODCFTXTDAUER; },
            "Die Berechnung kann in Abhängigkeit von den verwendeten NTv2- und Shape-Dateien lange dauern. "
            "Bitte brechen Sie sie nicht ab.",
            "Die Berechnung kann bei großen Dateien lange dauern."},
        {"ger", [](const DataWindowForm& f) -> const gui::CONTROL& { return f.OCCRADPOLYTYPSHF; },
            "Einträge in die Verschiebungswerte der Gittermaschen",
            "Die Gültigkeitsbereiche in die Verschiebungswerte der Gittermaschen eintragen."},
    };
    for (const Expected& each : cases) {
        frame::g_language = each.language;
        DataWindowForm form;
        form.applyLanguage();
        const gui::CONTROL& control = each.control(form);
        SCOPED_TRACE(std::string(each.language) + " " + control.NAMESYM());
        EXPECT_EQ(control.CAPTION(), each.caption);
        EXPECT_EQ(control.HYPERLABEL()->DESCRIPTION, each.tooltip);
        EXPECT_EQ(tooltipOf(control), each.tooltip);
    }
}

TEST_F(FormLanguage, AControlTheFilesGiveNoTextsKeepsItsGermanCaptionAndHasNoTooltip)
{
    writeLanguage("tsq_eng.lng", "eng",
        "[DTACALCPOLY_CONTROL]\nBUTHILFE_C=Help\nBUTSTANDARD_D=Remove the three files.\n");
    writeLanguage("tsq_ger.lng", "ger", "[DTACALCPOLY_STRING]\nSTRING_001=eins\n");
    useLanguage("ger");
    DataWindowForm form;
    form.applyLanguage();

    // From the English file, where the German one has nothing.
    EXPECT_EQ(form.OCCBUTHILFE.CAPTION(), "Help");
    EXPECT_EQ(tooltipOf(form.OCCBUTHILFE), "");
    EXPECT_EQ(form.OCCBUTSTANDARD.CAPTION(), "Standardwerte");
    EXPECT_EQ(tooltipOf(form.OCCBUTSTANDARD), "Remove the three files.");
    // In neither file.
    EXPECT_EQ(form.OCCBUTBEENDEN.CAPTION(), "Programm beenden");
    EXPECT_EQ(form.ODCGBOXGRUPPE4.CAPTION(), "Einstellungen und Aktionen");
    EXPECT_EQ(form.OCCBUTBEENDEN.HYPERLABEL()->DESCRIPTION, "");
    EXPECT_EQ(tooltipOf(form.OCCBUTBEENDEN), "");
}

} // namespace
