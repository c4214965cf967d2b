#include "insertion/dtacalcpoly_qd_template.h"

#include "win/controls/standard_controls.h"
#include "win/window/window_styles.h"

namespace insertion {

namespace {

using gui::DialogItem;
using win::DWORD;

// Every edit is read-only with a border: the panes scroll both ways with
// both bars and no word wrap, the paths sideways.
constexpr DWORD kPane = win::ES_MULTILINE | win::ES_AUTOVSCROLL | win::ES_AUTOHSCROLL | win::ES_READONLY
    | win::WS_VSCROLL | win::WS_HSCROLL | win::WS_BORDER | win::WS_TABSTOP;
constexpr DWORD kPath = win::ES_AUTOHSCROLL | win::ES_READONLY | win::WS_BORDER | win::WS_TABSTOP;
constexpr DWORD kButton = win::BS_PUSHBUTTON | win::WS_TABSTOP;
constexpr DWORD kRadio = win::BS_AUTORADIOBUTTON | win::WS_TABSTOP;

DialogItem group(int id, const char* field, const char* caption, int x, int y, int cx, int cy)
{
    return {"BUTTON", caption, id, x, y, cx, cy, win::BS_GROUPBOX, 0, field};
}

DialogItem button(
    int id, const char* field, const char* caption, int x, int y, int cx, int cy, DWORD extra = 0)
{
    return {"BUTTON", caption, id, x, y, cx, cy, kButton | extra, 0, field};
}

DialogItem edit(int id, const char* field, DWORD style, int x, int y, int cx, int cy)
{
    return {"EDIT", "", id, x, y, cx, cy, style, 0, field};
}

gui::DialogTemplate made()
{
    gui::DialogTemplate form;
    form.name = kFormName;
    form.style = win::WS_CHILD | win::WS_BORDER;
    form.x = 20;
    form.y = 17;
    form.cx = 516;
    form.cy = 335;
    form.items = {
        group(100, "ODCGBOXGRUPPE1", "NTv2-Eingabedatei ohne Polygonale Gültigkeitsbereiche", 5, 4, 251, 151),
        button(101, "OCCBUTLESENNTV2", "NTv2-Datei einlesen", 10, 17, 83, 15),
        group(102, "ODCGBOXGRUPPE2", "Shape-Eingabedatei mit Umriss-Polygonen", 261, 4, 251, 151),
        button(103, "OCCBUTLESENSHAPE", "Shape-Datei einlesen", 266, 17, 83, 15),
        button(104, "OCCBUTINFO", "i", 490, 312, 22, 17, win::BS_CENTER),
        button(105, "OCCBUTBERECHNEN", "Einfügen der Polygonalen Gültigkeitsbereiche starten", 266, 233, 240,
            27),
        button(106, "OCCBUTEDITPROTODATEI", "Protokolldatei ansehen", 5, 315, 93, 14),
        button(107, "OCCBUTSAVEERG", "Ergebnis speichern", 349, 290, 75, 15),
        button(108, "OCCBUTDRUCKERG", "Ergebnis drucken", 429, 290, 77, 15),
        button(109, "OCCBUTSTANDARD", "Standardwerte", 104, 315, 69, 14),
        button(110, "OCCBUTHILFE", "Hilfe", 296, 315, 40, 14),
        button(111, "OCCBUTONLINEINFO", "Online-Info", 341, 315, 56, 14),
        button(112, "OCCBUTBEENDEN", "Programm beenden", 402, 315, 83, 14),
        edit(113, "ODCMLEDATANTV2", kPane, 10, 34, 240, 116),
        edit(114, "ODCSLEDATEINTV2", kPath, 96, 17, 154, 15),
        edit(115, "ODCSLEDATEISHAPE", kPath, 352, 17, 154, 15),
        edit(116, "ODCMLEDATASHAPE", kPane, 266, 34, 240, 116),
        group(117, "ODCGBOXGRUPPE3", "NTv2-Ausgabedatei mit Polygonalen Gültigkeitsbereichen", 5, 160, 251,
            150),
        button(118, "OCCBUTERZEUGENPOLY", "NTv2-Datei generieren", 10, 172, 83, 15),
        edit(119, "ODCSLEDATEIPOLY", kPath, 96, 172, 154, 15),
        edit(120, "ODCMLEDATAPOLY", kPane, 10, 189, 240, 116),
        group(121, "ODCGBOXGRUPPE4", "Einstellungen und Aktionen", 261, 160, 251, 150),
        {"BUTTON", "Einträge in die Genauigkeitswerte der Gittermaschen", 122, 266, 204, 240, 10,
            kRadio | win::WS_GROUP, 0, "OCCRADPOLYTYPGEN"},
        {"BUTTON", "Einträge in die Verschiebungswerte der Gittermaschen", 123, 266, 214, 240, 10, kRadio, 0,
            "OCCRADPOLYTYPSHF"},
        button(124, "OCCBUTICON", "", 266, 172, 30, 24, win::BS_ICON),
        {"STATIC",
            "Die Berechnung kann in Abhängigkeit von den verwendeten NTv2- und Shape--Dateien lange dauern. "
            "Bitte brechen ...",
            125, 301, 172, 205, 27, win::SS_LEFT, 0, "ODCFTXTDAUER"},
        button(126, "OCCBUTFLAECHEN", "Flächenverteilung ansehen", 266, 270, 118, 18),
        button(127, "OCCBUTPOLYGUELT", "Gültigkeitsbereiche ansehen", 389, 270, 117, 18),
        button(128, "OCCBUTDOWNLOAD", "Download NTv2-Dateien", 178, 315, 112, 14),
        button(129, "OCCBUTLESENPOLY", "NTv2-Datei testen", 266, 290, 78, 15),
    };
    return form;
}

} // namespace

const gui::DialogTemplate& dtacalcpolyTemplate()
{
    static const gui::DialogTemplate form = made();
    return form;
}

} // namespace insertion
