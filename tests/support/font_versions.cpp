#include "font_versions.h"

#include <QFile>
#include <QFont>
#include <QLockFile>
#include <QProcess>
#include <QRawFont>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <map>

namespace testsupport {

namespace {

constexpr const char* kUnknown = "unknown";
constexpr const char* kFontFamily = "Liberation Sans";

// The installed version of a Debian package, as dpkg knows it.
std::string packageVersion(const QString& package)
{
    QProcess dpkg;
    dpkg.start("dpkg-query", {"-W", "-f=${Version}", package});
    if (!dpkg.waitForFinished(30000) || dpkg.exitStatus() != QProcess::NormalExit || dpkg.exitCode() != 0)
        return kUnknown;
    const QByteArray version = dpkg.readAllStandardOutput().trimmed();
    return version.isEmpty() ? kUnknown : version.toStdString();
}

// The version of the FreeType library this process runs with (the one Qt
// rasterises glyphs with: both load the same shared library).
std::string freetypeVersion()
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return kUnknown;
    FT_Int major = 0, minor = 0, patch = 0;
    FT_Library_Version(library, &major, &minor, &patch);
    FT_Done_FreeType(library);
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
}

// Record `id` of a TrueType 'name' table (5 is the version string), from a
// Unicode or Windows record (UTF-16, big-endian) or a Macintosh one (Roman).
std::string nameRecord(const QByteArray& table, int id)
{
    auto u16 = [&](qsizetype at) {
        return at >= 0 && at + 1 < table.size() ? (uint8_t(table[at]) << 8) | uint8_t(table[at + 1]) : -1;
    };
    const int count = u16(2);
    const int storage = u16(4);
    for (int i = 0; i < count; ++i) {
        const qsizetype record = 6 + 12 * qsizetype(i);
        const int platform = u16(record);
        const int length = u16(record + 8);
        const int offset = u16(record + 10);
        if (u16(record + 6) != id || storage < 0 || length < 0 || offset < 0
            || qsizetype(storage) + offset + length > table.size())
            continue;
        const QByteArray bytes = table.mid(storage + offset, length);
        if (platform == 1)
            return QString::fromLatin1(bytes).toStdString();
        QString text;
        for (qsizetype k = 0; k + 1 < bytes.size(); k += 2)
            text += QChar(char16_t((uint8_t(bytes[k]) << 8) | uint8_t(bytes[k + 1])));
        return text.toStdString();
    }
    return {};
}

// The version string of the font file that a request for the family gets,
// or what was used in its place.
std::string fontVersion(const QString& family)
{
    QFont font(family);
    font.setPixelSize(14);
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid())
        return kUnknown;
    if (raw.familyName() != family)
        return "absent, " + raw.familyName().toStdString() + " used";
    const std::string version = nameRecord(raw.fontTable("name"), 5);
    return version.empty() ? kUnknown : version;
}

std::string trimmed(const std::string& text)
{
    return QString::fromStdString(text).trimmed().toStdString();
}

// The record file's lines "picture: versions"; comments start with '#'.
std::map<std::string, std::string> readRecord(const std::filesystem::path& record)
{
    std::map<std::string, std::string> lines;
    QFile file(QString::fromStdString(record.string()));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    while (!file.atEnd()) {
        const std::string line = trimmed(file.readLine().toStdString());
        const size_t colon = line.find(':');
        if (line.empty() || line[0] == '#' || colon == std::string::npos)
            continue;
        lines[trimmed(line.substr(0, colon))] = trimmed(line.substr(colon + 1));
    }
    return lines;
}

std::string joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return text;
}

} // namespace

FontVersions runningFontVersions()
{
    return {
        {"fonts-liberation2", packageVersion("fonts-liberation2")},
        {"FreeType", freetypeVersion()},
        {kFontFamily, fontVersion(kFontFamily)},
    };
}

std::string formatFontVersions(const FontVersions& versions)
{
    std::string text;
    for (const auto& [component, version] : versions)
        text += (text.empty() ? "" : "; ") + component + "=" + version;
    return text;
}

FontVersions parseFontVersions(const std::string& text)
{
    FontVersions versions;
    for (const QString& part : QString::fromStdString(text).split(';')) {
        const qsizetype equals = part.indexOf('=');
        if (equals > 0)
            versions.emplace_back(
                part.left(equals).trimmed().toStdString(), part.mid(equals + 1).trimmed().toStdString());
    }
    return versions;
}

std::string fontVersionDrift(const FontVersions& made, const FontVersions& running)
{
    auto versionIn = [](const FontVersions& versions, const std::string& component) -> std::string {
        for (const auto& [name, version] : versions) {
            if (name == component)
                return version;
        }
        return "none";
    };
    std::vector<std::string> components;
    for (const FontVersions* side : {&made, &running}) {
        for (const auto& entry : *side) {
            const std::string& component = entry.first;
            if (versionIn(made, component) != versionIn(running, component)
                && std::find(components.begin(), components.end(), component) == components.end())
                components.push_back(component);
        }
    }
    if (components.empty())
        return {};
    std::vector<std::string> before, now;
    for (const std::string& component : components) {
        before.push_back(component + " " + versionIn(made, component));
        now.push_back(component + " " + versionIn(running, component));
    }
    return "made with " + joined(before) + ", running " + joined(now);
}

std::optional<FontVersions> recordedFontVersions(const std::filesystem::path& record, const std::string& name)
{
    const auto lines = readRecord(record);
    const auto found = lines.find(name);
    if (found == lines.end())
        return std::nullopt;
    return parseFontVersions(found->second);
}

bool recordFontVersions(
    const std::filesystem::path& record, const std::string& name, const FontVersions& versions)
{
    QLockFile lock(QString::fromStdString(record.string() + ".lock"));
    if (!lock.lock())
        return false;
    auto lines = readRecord(record);
    lines[name] = formatFontVersions(versions);
    QSaveFile file(QString::fromStdString(record.string()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    file.write("# The versions each reference picture with text was made with: the\n"
               "# fonts-liberation2 package, FreeType, and the font file's own version.\n"
               "# Written with the pictures when TSQ_UPDATE_REFERENCES=1.\n");
    for (const auto& [picture, text] : lines)
        file.write((picture + ": " + text + "\n").c_str());
    return file.commit();
}

} // namespace testsupport
