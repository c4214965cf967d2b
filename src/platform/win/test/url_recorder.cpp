#include "win/test/url_recorder.h"

namespace win::test {

UrlRecorder::UrlRecorder()
    : m_previous(setUrlOpener(this))
{ }

UrlRecorder::~UrlRecorder()
{
    setUrlOpener(m_previous);
}

bool UrlRecorder::open(const std::string& url)
{
    m_urls.push_back(url);
    return true;
}

} // namespace win::test
