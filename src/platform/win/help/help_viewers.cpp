#include "win/help/help_viewers.h"

#include "win/dialogs/message_box.h"
#include "win/help/help_file.h"
#include "win/help/help_texts.h"
#include "win/help/help_viewer.h"
#include "win/system/user_language.h"
#include "win/window/create_window.h"
#include "win/window/default_window_proc.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_class.h"
#include "win/window/window_geometry.h"
#include "win/window/window_state.h"
#include "win/window/window_tree.h"

#include <filesystem>
#include <memory>

namespace win::detail {

namespace {

constexpr const char* kViewerClass = "TessaricHelpViewer";
constexpr int kViewerWidth = 800;
constexpr int kViewerHeight = 600;

// The viewers' window class, registered with the first viewer. The help
// file reaches the widget through CreateWindowExA's parameter.
void registerViewerClass()
{
    WNDCLASSA probe;
    if (GetClassInfoA(nullptr, kViewerClass, &probe))
        return;
    WNDCLASSA viewerClass;
    viewerClass.lpfnWndProc = &DefWindowProcA;
    viewerClass.lpszClassName = kViewerClass;
    registerWidgetClass(viewerClass, [](const CREATESTRUCTA& create) -> std::unique_ptr<QWidget> {
        auto* file = static_cast<std::unique_ptr<HelpFile>*>(create.lpCreateParams);
        if (!file || !*file)
            return nullptr;
        return std::make_unique<HelpViewer>(std::move(*file));
    });
}

std::string canonical(const std::string& file)
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::weakly_canonical(file, error);
    return error ? file : path.string();
}

std::string keywordsOf(DWORD_PTR data)
{
    const auto* link = reinterpret_cast<const HH_AKLINK*>(data);
    return link && link->pszKeywords ? link->pszKeywords : "";
}

std::string textOf(DWORD_PTR data)
{
    return data ? reinterpret_cast<LPCSTR>(data) : "";
}

bool isViewerCommand(UINT command)
{
    switch (command) {
    case HH_DISPLAY_TOPIC:
    case HH_DISPLAY_TOC:
    case HH_DISPLAY_INDEX:
    case HH_KEYWORD_LOOKUP:
    case HH_ALINK_LOOKUP:
        return true;
    default:
        return false;
    }
}

} // namespace

HWND HelpViewers::call(HWND caller, LPCSTR file, UINT command, DWORD_PTR data)
{
    if (command == HH_CLOSE_ALL) {
        closeAll();
        return nullptr;
    }
    if (!file || !isViewerCommand(command))
        return nullptr;
    // A caller that is no window (any more) leaves the viewer without owner.
    HelpViewer* viewer = viewerFor(IsWindow(caller) ? caller : nullptr, file);
    if (!viewer)
        return nullptr;
    // Shown first, so that the index's search field can take the focus.
    const HWND hwnd = handleOf(viewer);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    BringWindowToTop(hwnd);
    switch (command) {
    case HH_DISPLAY_TOPIC:
        viewer->showPage(textOf(data));
        break;
    case HH_DISPLAY_TOC:
        viewer->showContents(textOf(data));
        break;
    case HH_DISPLAY_INDEX:
        viewer->showIndex(textOf(data));
        break;
    case HH_KEYWORD_LOOKUP:
        viewer->showKeyword(keywordsOf(data));
        break;
    case HH_ALINK_LOOKUP:
        viewer->showAlink(keywordsOf(data));
        break;
    default:
        break;
    }
    return hwnd;
}

HelpViewer* HelpViewers::viewerFor(HWND caller, const std::string& file)
{
    const std::string key = canonical(file);
    if (const auto found = m_viewers.find(key); found != m_viewers.end()) {
        if (auto* viewer = dynamic_cast<HelpViewer*>(widgetOf(found->second)))
            return viewer;
        m_viewers.erase(found);
    }
    std::unique_ptr<HelpFile> opened = HelpFile::open(file);
    if (!opened) {
        const HelpTexts& texts = helpTextsFor(GetUserDefaultLangID());
        MessageBoxA(caller, withArgument(texts.cannotOpen, file).c_str(), texts.messageTitle,
            MB_OK | MB_ICONEXCLAMATION);
        return nullptr;
    }
    const std::string caption
        = opened->title().empty() ? helpTextsFor(opened->lcid()).caption : opened->title();
    registerViewerClass();
    const HWND hwnd = CreateWindowExA(0, kViewerClass, caption.c_str(), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
        CW_USEDEFAULT, kViewerWidth, kViewerHeight, caller, nullptr, nullptr, &opened);
    auto* viewer = dynamic_cast<HelpViewer*>(widgetOf(hwnd));
    if (viewer)
        m_viewers[key] = hwnd;
    return viewer;
}

void HelpViewers::closeAll()
{
    for (const auto& [file, hwnd] : m_viewers)
        if (IsWindow(hwnd))
            DestroyWindow(hwnd);
    m_viewers.clear();
}

} // namespace win::detail
