// Records the addresses opened in tests instead of opening anything.
#pragma once

#include "win/shell/url_open.h"

#include <string>
#include <vector>

namespace win::test {

// While it lives, every address that OpenUrl accepts is recorded here and
// reports success. Recorders nest: the innermost one records.
class UrlRecorder : public UrlOpener {
public:
    UrlRecorder();
    ~UrlRecorder() override;
    UrlRecorder(const UrlRecorder&) = delete;
    UrlRecorder& operator=(const UrlRecorder&) = delete;

    // Every address so far, oldest first.
    const std::vector<std::string>& urls() const { return m_urls; }

    bool open(const std::string& url) override;

private:
    std::vector<std::string> m_urls;
    UrlOpener* m_previous = nullptr;
};

} // namespace win::test
