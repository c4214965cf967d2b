// HtmlHelpA: the program's calls of its help. The help viewer is not built
// yet, so a call does nothing but reach a test's recorder when one is
// installed, and answers NULL (no viewer window).
#pragma once

#include "win/core/basic_types.h"

#include <string>
#include <vector>

namespace win {

inline constexpr UINT HH_DISPLAY_TOPIC = 0x0000;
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

// `data`: the topic's path inside the file for HH_DISPLAY_TOPIC (LPCSTR), an
// HH_AKLINK for the look-ups, nothing for HH_CLOSE_ALL.
HWND HtmlHelpA(HWND caller, LPCSTR file, UINT command, DWORD_PTR data);

// One help call as a recorder sees it.
struct HelpCall {
    HWND caller = nullptr;
    std::string file;
    UINT command = 0;
    std::string topic; // the topic's path or the keywords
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

// The innermost test::HelpRecorder; null when none lives.
struct HelpSinks {
    test::HelpRecorder* innermost = nullptr;
};

// Part of the layer's state (see layer_state.h).
HelpSinks& helpSinks();

} // namespace win::detail
