#include "messages.h"

#include <array>

namespace sondrik {

namespace {

struct Texts {
    MessageId id;
    const char* german;
    const char* english;
};

// One row per message, in the order of MessageId.
constexpr std::array kTexts{
    Texts{MessageId::NotInitialised, "Die Bibliothek wurde nicht mit setdllinit initialisiert.",
        "The library was not initialised with setdllinit."},
    Texts{MessageId::MissingPath, "Es wurde kein Dateiname angegeben.", "No file name was given."},
    Texts{MessageId::MissingBuffer, "Es wurde kein Puffer für das Ergebnis angegeben.",
        "No buffer was given for the result."},
    Texts{MessageId::ReservedNotZero, "Das reservierte Argument %1 muss 0 sein, ist aber %2.",
        "The reserved argument %1 must be 0 but is %2."},
    Texts{MessageId::CannotOpen, "Die Datei '%1' kann nicht geöffnet werden: %2.",
        "The file '%1' cannot be opened: %2."},
    Texts{MessageId::CannotRead, "Die Datei '%1' kann nicht gelesen werden: %2.",
        "The file '%1' cannot be read: %2."},
    Texts{MessageId::OutOfMemory, "Nicht genügend Arbeitsspeicher.", "Out of memory."},
    Texts{MessageId::InternalError, "Interner Fehler der Bibliothek: %1.",
        "Internal error of the library: %1."},

    Texts{MessageId::NotNtv2,
        "Die Datei '%1' ist keine NTv2-Datei: NUM_OREC ist in keiner Byte-Reihenfolge 11.",
        "The file '%1' is not an NTv2 file: NUM_OREC is not 11 in either byte order."},
    Texts{MessageId::OverviewTruncated,
        "NTv2-Datei '%1': die Datei ist mit %2 Bytes zu kurz für den Übersichtskopf (176 Bytes).",
        "NTv2 file '%1': at %2 bytes the file is too short for the overview header (176 bytes)."},
    Texts{MessageId::BadNumSrec, "NTv2-Datei '%1': NUM_SREC ist %2, erwartet wird 11.",
        "NTv2 file '%1': NUM_SREC is %2, expected 11."},
    Texts{MessageId::BadNumFile, "NTv2-Datei '%1': NUM_FILE ist %2, erlaubt sind 1 bis 32767.",
        "NTv2 file '%1': NUM_FILE is %2, allowed are 1 to 32767."},
    Texts{MessageId::BadGsType, "NTv2-Datei '%1': GS_TYPE ist '%2'; unterstützt wird nur SECONDS.",
        "NTv2 file '%1': GS_TYPE is '%2'; only SECONDS is supported."},
    Texts{MessageId::SubGridHeaderTruncated,
        "NTv2-Datei '%1': NUM_FILE nennt %2 Teilgitter, aber die Datei endet vor dem Kopf von "
        "Teilgitter %3.",
        "NTv2 file '%1': NUM_FILE names %2 sub-grids, but the file ends before the header of "
        "sub-grid %3."},
    Texts{MessageId::SubGridNotFinite, "NTv2-Datei '%1', Teilgitter %2 (%3): %4 ist keine endliche Zahl.",
        "NTv2 file '%1', sub-grid %2 (%3): %4 is not a finite number."},
    Texts{MessageId::SubGridLatRange,
        "NTv2-Datei '%1', Teilgitter %2 (%3): S_LAT %4 liegt nicht südlich von N_LAT %5.",
        "NTv2 file '%1', sub-grid %2 (%3): S_LAT %4 is not south of N_LAT %5."},
    Texts{MessageId::SubGridLonRange,
        "NTv2-Datei '%1', Teilgitter %2 (%3): E_LONG %4 ist nicht kleiner als W_LONG %5 "
        "(Längen sind nach Westen positiv).",
        "NTv2 file '%1', sub-grid %2 (%3): E_LONG %4 is not less than W_LONG %5 "
        "(longitudes are positive west)."},
    Texts{MessageId::SubGridIncrement,
        "NTv2-Datei '%1', Teilgitter %2 (%3): die Schrittweiten LAT_INC %4 und LONG_INC %5 "
        "müssen positiv sein.",
        "NTv2 file '%1', sub-grid %2 (%3): the increments LAT_INC %4 and LONG_INC %5 must be "
        "positive."},
    Texts{MessageId::SubGridTooFewNodes,
        "NTv2-Datei '%1', Teilgitter %2 (%3): %4 Spalten und %5 Zeilen; nötig sind mindestens je 2.",
        "NTv2 file '%1', sub-grid %2 (%3): %4 columns and %5 rows; at least 2 of each are needed."},
    Texts{MessageId::SubGridTooLarge,
        "NTv2-Datei '%1', Teilgitter %2 (%3): die Ausdehnung ergibt zu viele Knoten.",
        "NTv2 file '%1', sub-grid %2 (%3): its extent gives too many nodes."},
    Texts{MessageId::GsCountMismatch,
        "NTv2-Datei '%1', Teilgitter %2 (%3): GS_COUNT ist %4, erwartet wird %5 (%6 Spalten × "
        "%7 Zeilen).",
        "NTv2 file '%1', sub-grid %2 (%3): GS_COUNT is %4, expected %5 (%6 columns × %7 rows)."},
    Texts{MessageId::NodesTruncated,
        "NTv2-Datei '%1', Teilgitter %2 (%3): die Datei endet vor dem letzten der %4 Knoten.",
        "NTv2 file '%1', sub-grid %2 (%3): the file ends before the last of its %4 nodes."},
    Texts{MessageId::NoSuchSubGrid, "NTv2-Datei '%1' hat %2 Teilgitter; Teilgitter %3 gibt es nicht.",
        "NTv2 file '%1' has %2 sub-grids; there is no sub-grid %3."},

    Texts{MessageId::ShpTruncatedHeader,
        "Shapedatei '%1': die Datei ist mit %2 Bytes zu kurz für den Dateikopf (100 Bytes).",
        "Shapefile '%1': at %2 bytes the file is too short for the file header (100 bytes)."},
    Texts{MessageId::ShpFileCut,
        "Shapedatei '%1': der Dateikopf nennt eine Dateilänge von %2 Bytes, die Datei enthält aber nur %3 "
        "Bytes; sie wurde abgeschnitten.",
        "Shapefile '%1': its header gives a file length of %2 bytes, but the file holds only %3 bytes; the "
        "file was cut off."},
    Texts{MessageId::ShpNotShapefile, "Die Datei '%1' ist keine Shapedatei: der Dateicode ist %2 statt 9994.",
        "The file '%1' is not a shapefile: its file code is %2 instead of 9994."},
    Texts{MessageId::ShpRecordTruncated,
        "Shapedatei '%1', Datensatz %2: der Datensatz (Position %3, %4 Bytes) reicht über das "
        "Dateiende hinaus.",
        "Shapefile '%1', record %2: the record (offset %3, %4 bytes) runs past the end of the file."},
    Texts{MessageId::ShpRecordLength,
        "Shapedatei '%1', Datensatz %2: die Länge %3 Bytes reicht nicht für %4 Teile und %5 Punkte.",
        "Shapefile '%1', record %2: its length of %3 bytes is too short for %4 parts and %5 points."},
    Texts{MessageId::ShpBadCounts, "Shapedatei '%1', Datensatz %2: %3 Teile und %4 Punkte sind ungültig.",
        "Shapefile '%1', record %2: %3 parts and %4 points are not valid."},
    Texts{MessageId::ShpPartIndex,
        "Shapedatei '%1', Datensatz %2: die Teil-Indizes sind nicht aufsteigend oder liegen "
        "außerhalb der %3 Punkte.",
        "Shapefile '%1', record %2: the part indexes are out of order or beyond its %3 points."},
    Texts{MessageId::ShpNotFinite, "Shapedatei '%1', Datensatz %2: eine Koordinate ist keine endliche Zahl.",
        "Shapefile '%1', record %2: a coordinate is not a finite number."},
    Texts{MessageId::ShpNoPolygon,
        "Shapedatei '%1' enthält kein verwendbares Polygon (Shape-Typ 5, 15 oder 25).",
        "Shapefile '%1' contains no usable polygon (shape type 5, 15 or 25)."},

    Texts{MessageId::BadPolyTyp,
        "PolyTyp %1 ist ungültig: 1 trägt die Gültigkeitsbereiche in die Genauigkeiten ein, 2 in "
        "die Verschiebungen.",
        "PolyTyp %1 is not valid: 1 enters the validity areas into the accuracy values, 2 into the "
        "shift values."},
    Texts{MessageId::SameFile, "Eingabe und Ausgabe bezeichnen dieselbe Datei '%1'.",
        "Input and output name the same file '%1'."},
    Texts{MessageId::InputHasNaN,
        "NTv2-Datei '%1' enthält bereits Gültigkeitsbereiche oder Fehlwerte (Teilgitter %2, Knoten "
        "%3).",
        "NTv2 file '%1' already carries validity areas or no-data values (sub-grid %2, node %3)."},
    Texts{MessageId::OutputIsFolder, "Die Ausgabe '%1' ist ein Verzeichnis.", "The output '%1' is a folder."},
    Texts{MessageId::CannotCreateTemp,
        "Ausgabe '%1': im Verzeichnis kann keine temporäre Datei angelegt werden: %2.",
        "Output '%1': no temporary file can be created in its folder: %2."},
    Texts{MessageId::WriteFailed, "Ausgabe '%1': Schreiben fehlgeschlagen: %2.",
        "Output '%1': writing failed: %2."},
    Texts{MessageId::ReplaceFailed, "Ausgabe '%1': die Datei kann nicht ersetzt werden: %2.",
        "Output '%1': the file cannot be replaced: %2."},

    Texts{MessageId::NoFileSelected, "Für die Transformation ist keine NTv2-Datei ausgewählt.",
        "No NTv2 file is selected for the transformation."},
    Texts{MessageId::BadSystems,
        "Die Systeme %1/%2 nach %3/%4 werden nicht unterstützt; möglich sind 6/208 nach 6/209 und "
        "6/209 nach 6/208.",
        "The systems %1/%2 to %3/%4 are not supported; possible are 6/208 to 6/209 and 6/209 to "
        "6/208."},
    Texts{MessageId::HeightNotSupported, "Höhen (Code %1) werden nicht unterstützt; erwartet wird 0.",
        "Heights (code %1) are not supported; expected is 0."},
    Texts{MessageId::PointNotFinite, "Der Punkt %1, %2 ist keine endliche Koordinate.",
        "The point %1, %2 is not a finite coordinate."},
    Texts{MessageId::PointOutsideGrid, "Der Punkt %1, %2 liegt außerhalb aller Teilgitter von '%3'.",
        "The point %1, %2 lies outside every sub-grid of '%3'."},
    Texts{MessageId::PointNoShift, "Der Punkt %1, %2 liegt in einer Zelle von '%3' ohne Verschiebungswerte.",
        "The point %1, %2 lies in a cell of '%3' without shift values."},
    Texts{MessageId::PointNotValid, "Der Punkt %1, %2 liegt außerhalb der Gültigkeitsbereiche von '%3'.",
        "The point %1, %2 lies outside the validity areas of '%3'."},
    Texts{MessageId::InverseNoConvergence,
        "Die inverse Transformation des Punkts %1, %2 mit '%3' konvergiert nicht.",
        "The inverse transformation of the point %1, %2 through '%3' does not converge."},

    Texts{MessageId::HeaderByteOrderLittle, "Byte-Reihenfolge: Little-Endian (Intel)",
        "Byte order: little-endian (Intel)"},
    Texts{MessageId::HeaderByteOrderBig, "Byte-Reihenfolge: Big-Endian (Motorola)",
        "Byte order: big-endian (Motorola)"},
    Texts{MessageId::HeaderValidityNone, "Gültigkeitsbereiche: keine", "Validity areas: none"},
    Texts{MessageId::HeaderValidityAccuracy,
        "Gültigkeitsbereiche: in den Genauigkeiten, %1 von %2 Zellen gültig",
        "Validity areas: in the accuracy values, %1 of %2 cells valid"},
    Texts{MessageId::HeaderValidityShift,
        "Gültigkeitsbereiche: in den Verschiebungen, %1 von %2 Zellen gültig",
        "Validity areas: in the shift values, %1 of %2 cells valid"},
    Texts{MessageId::HeaderValidityBoth,
        "Gültigkeitsbereiche: in den Verschiebungen und den Genauigkeiten, %1 von %2 Zellen gültig",
        "Validity areas: in the shift and the accuracy values, %1 of %2 cells valid"},

    Texts{MessageId::Version, "Sondrik %1, Geodäsie-Bibliothek von Tessaric",
        "Sondrik %1, the geodetic library of Tessaric"},
    Texts{MessageId::Disclaimer,
        "Sondrik %1 liest NTv2-Gitterdateien, trägt polygonale Gültigkeitsbereiche ein und "
        "transformiert Koordinaten.\r\nDie Ergebnisse werden ohne jede Gewähr geliefert; prüfen "
        "Sie sie vor dem Einsatz in der Vermessung.\r\nDie Eingabedateien werden nie verändert.",
        "Sondrik %1 reads NTv2 grid files, enters polygonal validity areas and transforms "
        "coordinates.\r\nResults come without any warranty; check them before you use them in "
        "surveying.\r\nInput files are never changed."},
};

constexpr bool rowsFollowIds()
{
    for (size_t i = 0; i < kTexts.size(); ++i) {
        if (static_cast<size_t>(kTexts[i].id) != i)
            return false;
    }
    return true;
}
static_assert(rowsFollowIds(), "message rows must follow the order of MessageId");
static_assert(kTexts.size() == static_cast<size_t>(MessageId::Disclaimer) + 1, "a message has no text");

} // namespace

std::string formatMessage(Language language, MessageId id, const std::vector<std::string>& args)
{
    const Texts& row = kTexts[static_cast<size_t>(id)];
    const std::string_view pattern = language == Language::German ? row.german : row.english;
    std::string text;
    text.reserve(pattern.size() + 64);
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const size_t arg = static_cast<size_t>(pattern[i + 1] - '1');
            if (arg < args.size())
                text += args[arg];
            ++i;
            continue;
        }
        text += c;
    }
    return text;
}

} // namespace sondrik
