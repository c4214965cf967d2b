// Drive types, file and folder tests, folder creation, listings with
// several masks, path splitting, the user's name and the memory status.
// None of them shows a message: failures are results (FALSE, "", 0, an
// empty listing).
//
// Paths are POSIX paths. What the Windows forms become here:
// - folder texts end with "/" instead of "\"; a trailing "/" is removed
//   where a trailing "\" was;
// - there are no drive letters: the drive part of a path is always "";
// - a UNC path on a share becomes a path on a network file system, and the
//   drive type of a path is that of the file system holding it.
#pragma once

#include "rt/dates.h"

#include <cstdint>
#include <string>
#include <vector>

namespace frame {

// The drive type (win::DRIVE_*) of the file system that holds the path
// (relative paths are taken from the current folder). A path that does not
// exist yet answers for its nearest existing folder, as a Windows path
// answers for its drive; an empty path gives 1 (no root directory).
int GETDRIVETYPDATEI(const std::string& path);

// TRUE when the file exists; with "*" or "?" in the name, when at least one
// ordinary (not hidden) file matches.
bool FFILE(const std::string& path);
// TRUE when the path, with or without one trailing "/", is a directory
// (links to directories count; "/" is one).
bool ISDIR(const std::string& path);
// Makes one folder level when it is missing; TRUE when it exists afterwards.
bool DIRMAKEEX(const std::string& dir);
// Makes the folder and its missing parents; TRUE when it exists afterwards.
bool DIRMAKEPATH(const std::string& dir);

// The login name (at most 99 characters), or "" when it cannot be had.
std::string GETNETUSERNAME();

// One listed file: the runtime's listing row and the folder of the mask
// that found it (ending with "/", "" for a mask without a folder).
struct DirectoryRowA {
    std::string name;
    int64_t size = 0;
    rt::Date date;
    std::string time;
    std::string attributes;
    std::string directory;
};
// The ordinary files (no folders, no hidden files) that match each mask, the
// rows of the masks one after the other; a file matched by two masks is
// listed twice.
std::vector<DirectoryRowA> DIRECTORYA(const std::vector<std::string>& masks);

// The folder part of a path, ending with "/" ("" when it has none).
std::string GETPATHALONE(const std::string& file);
// Splits a path and returns the name with its extension. Each output that
// is given receives: path = drive + dir, drive = "" (no drive letters here),
// dir = the folder with its trailing "/", name, ext = the extension with
// its dot (a name that begins with its only dot has none).
std::string GETPATHCOMPONENTS(const std::string& file, std::string* path = nullptr,
    std::string* drive = nullptr, std::string* dir = nullptr, std::string* name = nullptr,
    std::string* ext = nullptr);

// Compiled help opens from any folder here: there are no zone restrictions
// to lift, so this does nothing.
void SETREGCHMHELP();

// 0: physical memory in bytes; 1: available physical memory in bytes; 100:
// memory load in percent. 0 for other codes or when the system does not say.
double MEMORYEX(int code);

} // namespace frame
