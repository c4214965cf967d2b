/*
 * Enhanced metafile handles are keys of a table, counting up from one, each mapping to a file's
 * bytes shared and never altered. GetEnhMetaFileA reads a file whole, checks that it starts with a
 * header record, and only then adds it to the table; DeleteEnhMetaFile erases the key.
 */
#include "win/metafile/enhanced_metafiles.h"

#include "win/core/gui_thread.h"
#include "win/core/last_error.h"
#include "win/metafile/emf_records.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace win {

namespace detail {

namespace {

// Little-endian: byte 3 is shifted in first, so byte 0 lands lowest; bytes 01 00 00 00 give 1. The
// caller must leave four bytes at the offset.
uint32_t readU32(const std::vector<uint8_t>& bytes, size_t offset)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | bytes[offset + static_cast<size_t>(i)];
    return value;
}

} // namespace

HENHMETAFILE EnhMetaFileTable::add(EnhMetaFileBytes bytes)
{
    // Ids only grow, so a deleted handle stays unknown instead of naming a later file, and the
    // first is 1, never NULL.
    const uintptr_t id = m_nextId++;
    m_files.emplace(id, std::move(bytes));
    return reinterpret_cast<HENHMETAFILE>(id);
}

EnhMetaFileBytes EnhMetaFileTable::bytes(HENHMETAFILE metafile) const
{
    const auto found = m_files.find(reinterpret_cast<uintptr_t>(metafile));
    // The returned pointer shares the bytes, so they outlive a remove made while a caller still
    // holds them.
    return found == m_files.end() ? nullptr : found->second;
}

bool EnhMetaFileTable::remove(HENHMETAFILE metafile)
{
    return m_files.erase(reinterpret_cast<uintptr_t>(metafile)) > 0;
}

EnhMetaFileBytes readMetafileFile(LPCSTR path)
{
    std::error_code error;
    const std::filesystem::path file(path);
    // A directory, or a path whose status cannot be read, counts as missing.
    if (!std::filesystem::is_regular_file(file, error)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    const uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > kEnhMetaFileSizeLimit) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    auto bytes = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(size));
    if (!in || !in.read(reinterpret_cast<char*>(bytes->data()), static_cast<std::streamsize>(size))) {
        SetLastError(ERROR_READ_FAULT);
        return nullptr;
    }
    return bytes;
}

bool looksLikeEnhMetaFile(const std::vector<uint8_t>& bytes)
{
    if (bytes.size() < emf::header::kBaseSize)
        return false;
    // The header record's own size, at offset 4, must be word-aligned, cover the base header and
    // fit inside the file.
    const uint32_t size = readU32(bytes, 4);
    return readU32(bytes, 0) == emf::EMR_HEADER && readU32(bytes, emf::header::kSignature) == emf::kSignature
        && size >= emf::header::kBaseSize && size % 4 == 0 && size <= bytes.size();
}

} // namespace detail

HENHMETAFILE GetEnhMetaFileA(LPCSTR path)
{
    if (!detail::checkGuiThread())
        return nullptr;
    if (!path || !*path) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    detail::EnhMetaFileBytes bytes = detail::readMetafileFile(path);
    if (!bytes)
        return nullptr;
    if (!detail::looksLikeEnhMetaFile(*bytes)) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    return detail::enhMetaFileTable().add(std::move(bytes));
}

BOOL DeleteEnhMetaFile(HENHMETAFILE metafile)
{
    if (!detail::checkGuiThread())
        return FALSE;
    if (!detail::enhMetaFileTable().remove(metafile)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

} // namespace win
