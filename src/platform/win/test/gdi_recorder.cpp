#include "win/test/gdi_recorder.h"

#include "win/gdi/state/gdi_call.h"

#include <algorithm>

namespace win::test {

namespace {

std::string joined(const std::string& name, const std::vector<long long>& values, char open, char close)
{
    std::string text = name;
    text += open;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += ',';
        text += std::to_string(values[i]);
    }
    text += close;
    return text;
}

} // namespace

std::string GdiCallRecord::text() const
{
    std::string result = joined(name, args, '(', ')');
    if (!textArg.empty()) {
        result.insert(result.size() - 1, (args.empty() ? "\"" : ",\"") + textArg + '"');
    }
    return result;
}

std::string GdiCallRecord::deviceText() const
{
    return joined(name, device, '[', ']');
}

GdiRecorder::~GdiRecorder()
{
    for (HDC hdc : std::vector<HDC>(m_attached))
        detach(hdc);
}

bool GdiRecorder::attach(HDC hdc)
{
    detail::DeviceContext* dc = detail::gdiState().dc(hdc);
    if (!dc)
        return false;
    dc->observer = this;
    if (std::find(m_attached.begin(), m_attached.end(), hdc) == m_attached.end())
        m_attached.push_back(hdc);
    return true;
}

void GdiRecorder::detach(HDC hdc)
{
    if (detail::DeviceContext* dc = detail::gdiState().dc(hdc); dc && dc->observer == this)
        dc->observer = nullptr;
    std::erase(m_attached, hdc);
}

std::vector<GdiCallRecord> GdiRecorder::calls(std::string_view name) const
{
    std::vector<GdiCallRecord> found;
    std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(found),
        [name](const GdiCallRecord& each) { return each.name == name; });
    return found;
}

std::vector<std::string> GdiRecorder::texts(const std::vector<std::string>& names) const
{
    std::vector<std::string> result;
    for (const GdiCallRecord& each : m_calls) {
        if (names.empty() || std::find(names.begin(), names.end(), each.name) != names.end())
            result.push_back(each.text());
    }
    return result;
}

size_t GdiRecorder::called(HDC hdc, detail::GdiCall call)
{
    m_calls.push_back(
        {hdc, std::move(call.name), std::move(call.args), std::move(call.text), std::move(call.device)});
    return m_calls.size() - 1;
}

void GdiRecorder::deviceValues(size_t call, std::vector<long long> values)
{
    if (call < m_calls.size())
        m_calls[call].device = std::move(values);
}

} // namespace win::test
