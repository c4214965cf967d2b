// Reading the picture files back: their bytes, and the pixels and reports of
// the independent tools of giflib and netpbm.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace picturetest {

std::string fileBytes(const std::filesystem::path& path);
// Little-endian numbers of a file's bytes.
uint32_t word(const std::string& bytes, size_t at);
uint32_t dword(const std::string& bytes, size_t at);

struct ToolRun {
    int exitCode = -1; // -1: the tool did not run or end normally
    QByteArray out;
    QByteArray err;
};
// The tool on PATH, or nothing.
std::optional<QString> toolPath(const QString& name);
ToolRun runTool(const QString& program, const QStringList& arguments);

// Files of this process may grow to `bytes` only while it lives: a write
// beyond fails (EFBIG) as on a full disk, after the bytes before it went out.
class FileSizeLimit {
public:
    explicit FileSizeLimit(size_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long long m_previous = 0;
    void (*m_previousHandler)(int) = nullptr;
};

// The picture as the tool decodes it to a portable pixmap (giftopnm,
// bmptopnm); a null image when it fails.
QImage decodedByNetpbm(const QString& tool, const std::filesystem::path& file);

} // namespace picturetest
