// The runtime's low-level file functions: handles, reading and writing,
// positioning, and the last file error. Handles are POSIX descriptors; the
// error handle is F_ERROR (-1). Every function here sets the code FError()
// reports: 0 after success, the system's error number (errno) after a
// failure, or FE_SHARING_VIOLATION. That code is the system's EPIPE too, so a
// write into a pipe nobody reads reports EIO instead. The code is kept per
// thread, as errno is.
#pragma once

#include "rt/dates.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

using FileHandle = int;
inline constexpr FileHandle F_ERROR = -1;

// FOpen modes: access in the low bits, sharing in 0x70. The share mode is
// held as an advisory lock (flock) on the open file until FClose, so it
// binds every FOpen, in this process and in others, but not programs that
// open the file without locking it, and not FCreate, which takes no lock.
// - FO_COMPAT and FO_DENYNONE (FO_SHARED) hold a shared lock: any number of
//   such opens may read and write the file together.
// - FO_EXCLUSIVE, FO_DENYWRITE and FO_DENYREAD hold an exclusive lock: no
//   other FOpen is let in while it is held, and it is refused while another
//   FOpen holds the file. A lock has only these two kinds, so deny-write and
//   deny-read also keep out opens they need not (a reader beside a
//   deny-write): stricter than their names, never weaker.
// An open that a held share mode forbids fails with FE_SHARING_VIOLATION;
// an undefined share mode (0x50, 0x60, 0x70) fails with EINVAL.
inline constexpr unsigned FO_READ = 0x00;
inline constexpr unsigned FO_WRITE = 0x01;
inline constexpr unsigned FO_READWRITE = 0x02;
inline constexpr unsigned FO_COMPAT = 0x00;
inline constexpr unsigned FO_EXCLUSIVE = 0x10;
inline constexpr unsigned FO_DENYWRITE = 0x20;
inline constexpr unsigned FO_DENYREAD = 0x30;
inline constexpr unsigned FO_DENYNONE = 0x40;
inline constexpr unsigned FO_SHARED = 0x40;
// FError() after an open that a share mode refused: Windows' code for a
// sharing violation, which callers of the runtime know.
inline constexpr int FE_SHARING_VIOLATION = 32;

// FCreate attributes. Hidden files are dot-files here, so FC_HIDDEN and
// FC_SYSTEM change nothing.
inline constexpr unsigned FC_NORMAL = 0x00;
inline constexpr unsigned FC_READONLY = 0x01;
inline constexpr unsigned FC_HIDDEN = 0x02;
inline constexpr unsigned FC_SYSTEM = 0x04;

// FSeek origins.
inline constexpr int FS_SET = 0;
inline constexpr int FS_RELATIVE = 1;
inline constexpr int FS_END = 2;

// Creates the file, or empties an existing one, open for reading and writing.
FileHandle FCreate(const std::string& path, unsigned attributes = FC_NORMAL);
// Opens an existing file; the default is read access.
FileHandle FOpen(const std::string& path, unsigned mode = FO_READ);
bool FClose(FileHandle handle);
// Opens the file for writing at its end, creating it (0666 less the umask)
// when it is missing, so that a file deleted meanwhile is made anew. Every
// write goes to the end, also after another program wrote. Holds the lock of
// FO_COMPAT: an FOpen that holds the file alone refuses it.
FileHandle FAppend(const std::string& path);

// Whether the file could be written, changing nothing (no open for writing,
// no new entry, no new times). An existing file must be no directory, be
// marked writable for its owner (the listing's "R" means read-only, which
// binds root too) and allow this process to write. A missing file needs an
// existing folder in which this process may make entries, and a name that
// can be made there. FError() tells why not: EISDIR, EACCES, EROFS, ENOENT,
// ENOTDIR, ENAMETOOLONG, or EINVAL for a name that is no file name.
bool FWriteAccess(const std::string& path);
// Creates the file empty when it is missing; an existing file keeps its
// contents and times. TRUE when a file (no directory) exists afterwards.
bool FCreateMissing(const std::string& path);

// Bytes actually read or written; 0 after a failure.
std::size_t FRead(FileHandle handle, void* buffer, std::size_t count);
std::string FReadStr(FileHandle handle, std::size_t count);
std::size_t FWrite(FileHandle handle, std::string_view data);
// The new position from the start of the file; -1 after a failure.
int64_t FSeek(FileHandle handle, int64_t offset, int origin = FS_SET);
bool FRewind(FileHandle handle);
// TRUE at the end of the file, and for a handle that cannot be read.
bool FEof(FileHandle handle);
// Forces the written data to the disk.
bool FCommit(FileHandle handle);
// One line from the current position without its line end (LF or CR LF),
// at most `maxLength` bytes; the rest of a longer line is skipped.
std::string FGetS(FileHandle handle, std::size_t maxLength = 4096);
// Writes the line and CR LF; the number of bytes of `line` written.
std::size_t FPutS(FileHandle handle, std::string_view line);

// The code of the last file operation of this thread: 0 or an errno value.
int FError();
// The system's words for FError(), or for another code.
std::string FErrorText();
std::string FErrorText(int code);
// A failed file operation as the user reads it: the file's path, ": " and
// the system's words for the code (by default FError()), so that a message
// never shows the system's words without saying which file they concern.
std::string FErrorMessage(const std::string& path);
std::string FErrorMessage(const std::string& path, int code);
// Lets the other runtime file functions (directories, copying) report
// through FError() too.
void setFError(int code);

bool FErase(const std::string& path);
// Makes `data` the file's whole contents: it is written to a temporary file
// beside the file, which then takes the file's name, so that a failure at
// any step leaves the file as it was and nothing half-written behind. A file
// that exists keeps its permission bits (a link: the file it leads to is
// replaced); a new one gets 0666 less the umask.
bool FReplace(const std::string& path, std::string_view data);
bool FRename(const std::string& from, const std::string& to);
// Copies `from` over `to` (replacing it), keeping the source's modification
// time and permissions, as the system's file copy does. The copy is written
// to a temporary file in the target's folder and renamed at the end, so a
// failure leaves `to` as it was and no half-written file behind.
bool FCopy(const std::string& from, const std::string& to);

// The local date and time of day ("HH:MM:SS") of the file's last change;
// the empty date and "" when the file cannot be examined.
Date FileDate(const std::string& path);
std::string FileTime(const std::string& path);

} // namespace rt
