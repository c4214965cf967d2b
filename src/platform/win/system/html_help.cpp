// HtmlHelpA and its recorder.
#include "win/system/html_help.h"

#include "win/core/gui_thread.h"

namespace win {

namespace {

std::string topicOf(UINT command, DWORD_PTR data)
{
    if (!data)
        return {};
    switch (command) {
    case HH_DISPLAY_TOPIC:
    case HH_DISPLAY_TOC:
    case HH_DISPLAY_INDEX:
        return reinterpret_cast<LPCSTR>(data);
    case HH_KEYWORD_LOOKUP:
    case HH_ALINK_LOOKUP: {
        const auto* link = reinterpret_cast<const HH_AKLINK*>(data);
        return link->pszKeywords ? link->pszKeywords : "";
    }
    default:
        return {};
    }
}

} // namespace

HWND HtmlHelpA(HWND caller, LPCSTR file, UINT command, DWORD_PTR data)
{
    if (!detail::checkGuiThread())
        return nullptr;
    detail::HelpSinks& sinks = detail::helpSinks();
    if (test::HelpRecorder* recorder = sinks.innermost) {
        recorder->record({caller, file ? file : "", command, topicOf(command, data)});
        return nullptr;
    }
    return sinks.service ? sinks.service->call(caller, file, command, data) : nullptr;
}

namespace test {

HelpRecorder::HelpRecorder()
    : m_previous(detail::helpSinks().innermost)
{
    detail::helpSinks().innermost = this;
}

HelpRecorder::~HelpRecorder()
{
    detail::helpSinks().innermost = m_previous;
}

} // namespace test

} // namespace win
