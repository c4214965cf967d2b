// Enhanced metafiles in memory: the handles that CloseEnhMetaFile and
// GetEnhMetaFileA give and DeleteEnhMetaFile releases, each a file's bytes.
// The bytes never change once a handle holds them; PlayEnhMetaFile reads
// them and checks every record against them as it goes.
#pragma once

#include "win/core/basic_types.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace win {

enum class HENHMETAFILE__ : uintptr_t {};
using HENHMETAFILE = HENHMETAFILE__*;

// The metafile of a file: NULL when it is missing, cannot be read, is
// larger than kEnhMetaFileSizeLimit or does not start with an enhanced
// metafile's header (ERROR_INVALID_DATA).
HENHMETAFILE GetEnhMetaFileA(LPCSTR path);
// Releases the handle; the file, if any, stays.
BOOL DeleteEnhMetaFile(HENHMETAFILE metafile);

// The largest metafile read or written: 512 MiB.
inline constexpr uint64_t kEnhMetaFileSizeLimit = 512ULL * 1024 * 1024;

namespace detail {

using EnhMetaFileBytes = std::shared_ptr<const std::vector<uint8_t>>;

class EnhMetaFileTable {
public:
    HENHMETAFILE add(EnhMetaFileBytes bytes);
    // Null for a stale or unknown handle.
    EnhMetaFileBytes bytes(HENHMETAFILE metafile) const;
    bool remove(HENHMETAFILE metafile);

private:
    std::unordered_map<uintptr_t, EnhMetaFileBytes> m_files;
    uintptr_t m_nextId = 1;
};

// The application's metafiles, part of the layer's state (layer_state.h).
EnhMetaFileTable& enhMetaFileTable();

// The whole of a metafile's file, read in one go; nothing, with the last
// error set, when it is missing (ERROR_FILE_NOT_FOUND), larger than
// kEnhMetaFileSizeLimit (ERROR_INVALID_DATA) or cannot be read
// (ERROR_READ_FAULT).
EnhMetaFileBytes readMetafileFile(LPCSTR path);

// Whether the bytes start with a header record an enhanced metafile has:
// its type, signature and sizes agree with the bytes.
bool looksLikeEnhMetaFile(const std::vector<uint8_t>& bytes);

} // namespace detail

} // namespace win
