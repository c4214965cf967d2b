// Opening a web address, a mail address or a file in the desktop's program
// for it. The argument is one URL (or an absolute path), handed to the
// desktop as it is and never read by a shell. Openings go through the
// installed opener: the desktop by default, a recorder in tests
// (test/url_recorder.h).
#pragma once

#include <string>

namespace win {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // TRUE when the address was handed to a program.
    virtual bool open(const std::string& url) = 0;
};

// Installs the opener of the addresses from now on (null: the desktop's) and
// returns the one installed before.
UrlOpener* setUrlOpener(UrlOpener* opener);

// Opens the address: a URL with its scheme ("https:", "mailto:", "file:", ...)
// or an absolute path, which becomes a file URL. FALSE for anything else (a
// relative name, an empty text, a malformed URL) and when the desktop has no
// program for it.
bool OpenUrl(const std::string& url);

} // namespace win

namespace win::detail {

// What is installed for opening addresses, part of the layer's state (see
// layer_state.h).
struct UrlHooks {
    UrlOpener* opener = nullptr;
};

UrlHooks& urlHooks();

} // namespace win::detail
