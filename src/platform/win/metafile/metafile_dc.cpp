#include "win/metafile/metafile_dc.h"

#include "posix/posix_file.h"
#include "win/core/gui_thread.h"
#include "win/core/last_error.h"
#include "win/core/output_files.h"
#include "win/gdi/state/device_contexts.h"
#include "win/gdi/state/gdi_state.h"
#include "win/metafile/emf_writer.h"
#include "win/metafile/metafile_device.h"

#include <cerrno>
#include <new>
#include <string_view>

namespace win {

namespace {

using namespace detail;

// "application\0title\0\0": up to and with the two NULs that end it.
std::string descriptionOf(LPCSTR description)
{
    if (!description)
        return {};
    const char* end = description;
    while (end[0] || end[1])
        ++end;
    return std::string(description, static_cast<size_t>(end - description) + 2);
}

} // namespace

HDC CreateEnhMetaFileA(HDC reference, LPCSTR file, const RECT* frame, LPCSTR description)
{
    if (!detail::checkGuiThread())
        return nullptr;
    GdiState& gdi = gdiState();
    const DeviceContext* like = reference ? gdi.dc(reference) : nullptr;
    if (reference && !like)
        return failWith(ERROR_INVALID_HANDLE, nullptr);
    // A file that cannot be written fails now, as the caller expects of a
    // file made at once, though it is written only at the close.
    if (file && !outputWritable(file))
        return nullptr;
    // Without a reference, the screen's caps.
    auto device = std::make_unique<MetafileDevice>(deviceCapsTable(like),
        file ? std::optional<std::string>(file) : std::nullopt,
        frame ? std::optional<RECT>(*frame) : std::nullopt, descriptionOf(description));
    DeviceContext& dc = gdi.addDc(DcKind::Recording, nullptr);
    dc.recording = std::move(device);
    return dc.handle;
}

HENHMETAFILE CloseEnhMetaFile(HDC hdc)
{
    if (!detail::checkGuiThread())
        return nullptr;
    DeviceContext* dc = gdiState().dc(hdc);
    auto* device = dc ? dynamic_cast<MetafileDevice*>(dc->recording.get()) : nullptr;
    if (!device)
        return failWith(ERROR_INVALID_HANDLE, nullptr);
    EnhMetaFileHeader header;
    header.frame = device->frame();
    header.description = device->description();
    header.devicePixels = {device->deviceCaps(HORZRES), device->deviceCaps(VERTRES)};
    header.deviceMillimetres = {device->deviceCaps(HORZSIZE), device->deviceCaps(VERTSIZE)};
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    try {
        bytes = std::make_shared<const std::vector<uint8_t>>(enhMetaFileBytes(device->list(), header));
    } catch (const std::bad_alloc&) {
        // A drawing too large for memory: nothing is written.
    }
    const std::optional<std::string> file = device->file();
    DeleteDC(hdc);
    if (!bytes || bytes->size() > kEnhMetaFileSizeLimit)
        return failWith(ERROR_NOT_ENOUGH_MEMORY, nullptr);
    if (file) {
        const std::string_view view(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        if (!posix::replaceFile(*file, view, modeOf(*file)))
            return failWith(errorOfErrno(errno), nullptr);
    }
    return enhMetaFileTable().add(std::move(bytes));
}

} // namespace win
