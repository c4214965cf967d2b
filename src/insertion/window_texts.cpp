#include "insertion/window_texts.h"

#include "frame/globals.h"
#include "rt/paths.h"

namespace insertion {

std::string withPath(std::string_view text, std::string_view path)
{
    std::string result;
    for (char each : text) {
        if (each == '#')
            result += path;
        else
            result += each;
    }
    return result;
}

std::string dialogCaption(std::string_view text)
{
    return frame::g_title + " -- " + std::string(text);
}

std::string fileNameOf(std::string_view path)
{
    const rt::PathParts parts = rt::SplitPath(path);
    return parts.name + parts.extension;
}

} // namespace insertion
