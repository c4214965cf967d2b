// HtmlHelpA: the program's calls of its help. A call goes to a test's
// recorder when one is installed, which opens nothing and answers NULL;
// otherwise to the help viewer (win/help), which answers with its window.
#pragma once

#include "win/core/basic_types.h"

#include <string>
#include <vector>

namespace win {

inline constexpr UINT HH_DISPLAY_TOPIC = 0x0000;
inline constexpr UINT HH_DISPLAY_TOC = 0x0001;
inline constexpr UINT HH_DISPLAY_INDEX = 0x0002;
inline constexpr UINT HH_KEYWORD_LOOKUP = 0x000D;
inline constexpr UINT HH_CLOSE_ALL = 0x0012;
inline constexpr UINT HH_ALINK_LOOKUP = 0x0013;

// The keyword look-ups' data (HH_KEYWORD_LOOKUP, HH_ALINK_LOOKUP).
struct HH_AKLINK {
    int cbStruct = sizeof(HH_AKLINK);
    BOOL fReserved = FALSE;
    LPCSTR pszKeywords = nullptr; // keywords separated by ";"
    LPCSTR pszUrl = nullptr;
    LPCSTR pszMsgText = nullptr;
    LPCSTR pszMsgTitle = nullptr;
    LPCSTR pszWindow = nullptr;
    BOOL fIndexOnFail = FALSE;
};

// `data`: the topic's path inside the file for HH_DISPLAY_TOPIC and
// HH_DISPLAY_TOC (LPCSTR; null for the file's default topic), the keyword for
// the index's search field for HH_DISPLAY_INDEX (LPCSTR or null), an
// HH_AKLINK for the look-ups (only its keywords are read), nothing for
// HH_CLOSE_ALL. Answers the viewer's window, NULL when none shows.
HWND HtmlHelpA(HWND caller, LPCSTR file, UINT command, DWORD_PTR data);

// One help call as a recorder sees it.
struct HelpCall {
    HWND caller = nullptr;
    std::string file;
    UINT command = 0;
    std::string topic; // the topic's path, the index's keyword or the look-up's keywords
    friend bool operator==(const HelpCall&, const HelpCall&) = default;
};

namespace test {

// Records every help call while it lives. Recorders nest; the innermost one
// records.
class HelpRecorder {
public:
    HelpRecorder();
    ~HelpRecorder();
    HelpRecorder(const HelpRecorder&) = delete;
    HelpRecorder& operator=(const HelpRecorder&) = delete;

    const std::vector<HelpCall>& calls() const { return m_calls; }
    void record(HelpCall call) { m_calls.push_back(std::move(call)); }

private:
    std::vector<HelpCall> m_calls;
    HelpRecorder* m_previous;
};

} // namespace test

} // namespace win

namespace win::detail {

// What answers the help calls that no recorder takes: the help viewers
// (help/help_viewers.h), which the composition root installs.
class HelpService {
public:
    virtual ~HelpService() = default;
    virtual HWND call(HWND caller, LPCSTR file, UINT command, DWORD_PTR data) = 0;
};

// The innermost test::HelpRecorder (null when none lives) and the service.
struct HelpSinks {
    test::HelpRecorder* innermost = nullptr;
    HelpService* service = nullptr;
};

// Part of the layer's state (see layer_state.h).
HelpSinks& helpSinks();

} // namespace win::detail
