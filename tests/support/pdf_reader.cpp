#include "pdf_reader.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <string_view>

namespace testsupport {

namespace {

const char* const kPdfToText = TSQ_PDFTOTEXT;
const char* const kPdfImages = TSQ_PDFIMAGES;
const char* const kPdfToPpm = TSQ_PDFTOPPM;
const char* const kPdfInfo = TSQ_PDFINFO;

QByteArray run(const char* program, const QStringList& arguments)
{
    QProcess process;
    process.start(QString::fromUtf8(program), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return process.readAllStandardOutput();
}

QString pathOf(const std::filesystem::path& pdf)
{
    return QString::fromStdString(pdf.string());
}

} // namespace

bool pdfToolsPresent()
{
    for (const char* tool : {kPdfToText, kPdfImages, kPdfToPpm, kPdfInfo}) {
        if (std::string_view(tool).empty())
            return false;
    }
    return true;
}

std::string pdfText(const std::filesystem::path& pdf)
{
    return run(kPdfToText, {QStringLiteral("-layout"), pathOf(pdf), QStringLiteral("-")}).toStdString();
}

std::vector<PdfImage> pdfImages(const std::filesystem::path& pdf)
{
    const QString listing = QString::fromUtf8(run(kPdfImages, {QStringLiteral("-list"), pathOf(pdf)}));
    std::vector<PdfImage> images;
    // page num type width height color comp bpc enc interp object ID x-ppi
    // y-ppi ...: the rows after the two heading lines.
    const QStringList lines = listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList fields
            = lines[i].split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (fields.size() < 5)
            continue;
        PdfImage image{fields[0].toInt(), fields[2].toStdString(), fields[3].toInt(), fields[4].toInt()};
        if (fields.size() >= 14) {
            image.xPpi = fields[12].toInt();
            image.yPpi = fields[13].toInt();
        }
        images.push_back(image);
    }
    return images;
}

std::vector<PdfWord> pdfWords(const std::filesystem::path& pdf)
{
    // <word xMin="72.0" yMin="70.1" xMax="96.3" yMax="82.2">Word</word>
    const QString page
        = QString::fromUtf8(run(kPdfToText, {QStringLiteral("-bbox"), pathOf(pdf), QStringLiteral("-")}));
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">(.*?)</word>)re"));
    std::vector<PdfWord> words;
    for (auto it = word.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QString text = match.captured(5);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.push_back({text.toStdString(), match.captured(1).toDouble(), match.captured(2).toDouble(),
            match.captured(3).toDouble(), match.captured(4).toDouble()});
    }
    return words;
}

namespace {

QString infoField(const std::filesystem::path& pdf, int page, const QString& name)
{
    const QString info = QString::fromUtf8(run(kPdfInfo,
        {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
            pathOf(pdf)}));
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed();
    }
    return {};
}

} // namespace

int pdfPageCount(const std::filesystem::path& pdf)
{
    return infoField(pdf, 1, QStringLiteral("Pages:")).toInt();
}

QSizeF pdfPageSize(const std::filesystem::path& pdf, int page)
{
    // "Page    1 size: 595.276 x 841.89 pts (A4)"
    const QString size = infoField(pdf, page, QStringLiteral("Page %1 size:").arg(page, 4));
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("([0-9.]+) x ([0-9.]+)")).match(size);
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

QImage pdfPage(const std::filesystem::path& pdf, int dpi, int page, const QRect& crop)
{
    QStringList arguments{QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
        QString::number(page), QStringLiteral("-l"), QString::number(page), QStringLiteral("-aa"),
        QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no")};
    if (!crop.isEmpty())
        arguments << QStringLiteral("-x") << QString::number(crop.x()) << QStringLiteral("-y")
                  << QString::number(crop.y()) << QStringLiteral("-W") << QString::number(crop.width())
                  << QStringLiteral("-H") << QString::number(crop.height());
    arguments << pathOf(pdf);
    return QImage::fromData(run(kPdfToPpm, arguments), "PPM").convertToFormat(QImage::Format_RGB32);
}

} // namespace testsupport
