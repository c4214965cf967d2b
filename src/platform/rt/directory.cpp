#include "rt/directory.h"

#include "rt/files.h"
#include "rt/paths.h"
#include "rt/utf8.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace rt {

namespace {

struct ListingRules {
    bool directories = false;
    bool hidden = false;
};

ListingRules rulesOf(std::string_view attributes)
{
    ListingRules rules;
    for (char c : attributes) {
        if (c == 'D' || c == 'd')
            rules.directories = true;
        else if (c == 'H' || c == 'h')
            rules.hidden = true;
    }
    return rules;
}

// The row for `name` in `folder` when the rules let it in.
bool makeEntry(
    const std::string& folder, const std::string& name, const ListingRules& rules, DirectoryEntry& entry)
{
    struct stat info { };
    if (::stat((folder + name).c_str(), &info) != 0) {
        setFError(errno);
        return false;
    }
    const bool isDirectory = S_ISDIR(info.st_mode);
    const bool isHidden = name.front() == '.';
    if ((!isDirectory && !S_ISREG(info.st_mode)) || (isDirectory && !rules.directories)
        || (isHidden && !rules.hidden))
        return false;
    entry.name = name;
    entry.size = isDirectory ? 0 : static_cast<int64_t>(info.st_size);
    entry.date = Date::fromTime(info.st_mtime);
    entry.time = TimeText(info.st_mtime);
    entry.attributes.clear();
    if (!(info.st_mode & S_IWUSR))
        entry.attributes += 'R';
    if (isHidden)
        entry.attributes += 'H';
    entry.attributes += isDirectory ? 'D' : 'A';
    return true;
}

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

} // namespace

std::vector<DirectoryEntry> Directory(const std::string& mask, std::string_view attributes)
{
    std::vector<DirectoryEntry> rows;
    const std::size_t slash = mask.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : mask.substr(0, slash + 1);
    const std::string pattern = slash == std::string::npos ? mask : mask.substr(slash + 1);
    const ListingRules rules = rulesOf(attributes);
    setFError(0);
    if (pattern.empty() || pattern == "." || pattern == "..")
        return rows;

    DirectoryEntry entry;
    if (!HasWildcards(pattern)) {
        if (makeEntry(folder, pattern, rules, entry))
            rows.push_back(std::move(entry));
        return rows;
    }

    const std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.empty() ? "." : folder.c_str()));
    if (!dir) {
        setFError(errno);
        return rows;
    }
    while (const dirent* item = ::readdir(dir.get())) {
        const std::string name = item->d_name;
        if (name == "." || name == ".." || !MaskMatches(pattern, name))
            continue;
        if (makeEntry(folder, name, rules, entry))
            rows.push_back(entry);
    }
    std::sort(rows.begin(), rows.end(),
        [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
    return rows;
}

bool File(const std::string& pathOrMask)
{
    return !Directory(pathOrMask, "H").empty();
}

int DirMake(const std::string& path)
{
    const int result = ::mkdir(path.c_str(), 0777) == 0 ? 0 : errno;
    setFError(result);
    return result;
}

bool MaskMatches(std::string_view mask, std::string_view name)
{
    // Windows lets "*.*" match names without a dot too.
    if (mask == "*.*")
        mask = "*";
    std::size_t m = 0, n = 0;
    std::size_t starMask = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (m < mask.size() && mask[m] == '?') {
            ++m;
            n += utf8::sequenceLength(name, n);
        } else if (m < mask.size() && mask[m] == name[n]) {
            ++m;
            ++n;
        } else if (starMask != std::string_view::npos) {
            // Let the last "*" take one more character and try again.
            m = starMask + 1;
            starName += utf8::sequenceLength(name, starName);
            n = starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*')
        ++m;
    return m == mask.size();
}

} // namespace rt
