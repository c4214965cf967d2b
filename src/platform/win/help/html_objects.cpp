#include "win/help/html_objects.h"

#include <QString>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>

namespace win::detail {

namespace {

// The class id of HTML Help's ActiveX control, which carries a page's ALinks.
constexpr std::string_view kHelpControl = "clsid:1e2a7bd0-dab9-11d0-b93a-00c04fc99f9e";

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string_view trimmedOfSpace(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

void appendCodePoint(std::string& out, std::uint32_t code)
{
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = 0xFFFD;
    const auto character = static_cast<char32_t>(code);
    out += QString::fromUcs4(&character, 1).toStdString();
}

// Character references of an attribute value: the named ones help files
// use and the numeric ones; anything else stays as written.
std::string decoded(std::string_view text)
{
    static const std::map<std::string, std::uint32_t, std::less<>> named = {{"amp", '&'}, {"lt", '<'},
        {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}, {"auml", 0xE4}, {"ouml", 0xF6},
        {"uuml", 0xFC}, {"Auml", 0xC4}, {"Ouml", 0xD6}, {"Uuml", 0xDC}, {"szlig", 0xDF}};
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text[at] == '&' ? text.find(';', at) : std::string_view::npos;
        if (end == std::string_view::npos || end - at > 10) {
            out += text[at++];
            continue;
        }
        const std::string_view name = text.substr(at + 1, end - at - 1);
        std::uint32_t code = 0;
        bool known = false;
        if (name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x' || name[1] == 'X';
            const std::string_view digits = name.substr(hex ? 2 : 1);
            known = !digits.empty();
            for (char c : digits) {
                const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                    : hex && std::isxdigit(static_cast<unsigned char>(c))
                    ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                    : -1;
                if (digit < 0 || code > 0x10FFFF) {
                    known = false;
                    break;
                }
                code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
            }
        } else if (const auto found = named.find(name); found != named.end()) {
            code = found->second;
            known = true;
        }
        if (!known) {
            out += text[at++];
            continue;
        }
        appendCodePoint(out, code);
        at = end + 1;
    }
    return out;
}

struct Tag {
    std::string name; // lower case, "/ul" for an end tag
    std::map<std::string, std::string> attributes; // names lower case, values decoded
};

// Reads the tag that starts at text[at] == '<'; `at` moves past it.
Tag readTag(std::string_view text, std::size_t& at)
{
    Tag tag;
    std::size_t i = at + 1;
    const auto nameEnd = [&](std::size_t from) {
        while (from < text.size() && !isSpace(text[from]) && text[from] != '>' && text[from] != '=')
            ++from;
        return from;
    };
    std::size_t end = nameEnd(i);
    tag.name = asciiLower(text.substr(i, end - i));
    i = end;
    while (i < text.size() && text[i] != '>') {
        if (isSpace(text[i]) || text[i] == '/') {
            ++i;
            continue;
        }
        end = nameEnd(i);
        if (end == i) { // a stray "="
            ++i;
            continue;
        }
        const std::string name = asciiLower(text.substr(i, end - i));
        i = end;
        while (i < text.size() && isSpace(text[i]))
            ++i;
        std::string value;
        if (i < text.size() && text[i] == '=') {
            ++i;
            while (i < text.size() && isSpace(text[i]))
                ++i;
            if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
                const char quote = text[i];
                const std::size_t close = text.find(quote, i + 1);
                const std::size_t stop = close == std::string_view::npos ? text.size() : close;
                value = decoded(text.substr(i + 1, stop - i - 1));
                i = stop == text.size() ? stop : stop + 1;
            } else {
                std::size_t stop = i;
                while (stop < text.size() && !isSpace(text[stop]) && text[stop] != '>')
                    ++stop;
                value = decoded(text.substr(i, stop - i));
                i = stop;
            }
        }
        tag.attributes.emplace(name, std::move(value));
    }
    at = i < text.size() ? i + 1 : text.size();
    return tag;
}

std::string attribute(const Tag& tag, const std::string& name)
{
    const auto found = tag.attributes.find(name);
    return found == tag.attributes.end() ? std::string() : found->second;
}

// Comments and the contents of script and style elements hold no tags.
std::size_t skipRaw(std::string_view text, std::size_t at, const Tag& tag)
{
    if (tag.name != "script" && tag.name != "style")
        return at;
    const std::size_t end = asciiLower(text.substr(at)).find("</" + tag.name);
    return end == std::string::npos ? text.size() : at + end;
}

} // namespace

std::string asciiLower(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
        [](unsigned char c) { return c < 0x80 ? static_cast<char>(std::tolower(c)) : static_cast<char>(c); });
    return result;
}

std::vector<std::string> splitKeywords(std::string_view keywords)
{
    std::vector<std::string> result;
    while (!keywords.empty()) {
        const std::size_t end = std::min(keywords.find(';'), keywords.size());
        if (const std::string_view keyword = trimmedOfSpace(keywords.substr(0, end)); !keyword.empty())
            result.emplace_back(keyword);
        keywords.remove_prefix(std::min(end + 1, keywords.size()));
    }
    return result;
}

std::vector<std::string> HtmlObject::values(std::string_view name) const
{
    std::vector<std::string> found;
    for (const auto& [paramName, value] : params)
        if (paramName == name)
            found.push_back(value);
    return found;
}

std::vector<HtmlListEvent> htmlListEvents(std::string_view html)
{
    std::vector<HtmlListEvent> events;
    bool inObject = false; // the last event is an object whose params are being read
    std::size_t at = 0;
    while ((at = html.find('<', at)) != std::string_view::npos) {
        if (html.substr(at, 4) == "<!--") {
            const std::size_t end = html.find("-->", at + 4);
            at = end == std::string_view::npos ? html.size() : end + 3;
            continue;
        }
        const Tag tag = readTag(html, at);
        at = skipRaw(html, at, tag);
        if (tag.name == "ul") {
            events.push_back({HtmlListEvent::Kind::ListStart, {}});
            inObject = false;
        } else if (tag.name == "/ul") {
            events.push_back({HtmlListEvent::Kind::ListEnd, {}});
            inObject = false;
        } else if (tag.name == "object") {
            events.push_back({HtmlListEvent::Kind::Object,
                {asciiLower(attribute(tag, "type")), asciiLower(attribute(tag, "classid")), {}}});
            inObject = true;
        } else if (tag.name == "/object") {
            inObject = false;
        } else if (tag.name == "param" && inObject) {
            events.back().object.params.emplace_back(
                asciiLower(attribute(tag, "name")), attribute(tag, "value"));
        }
    }
    return events;
}

std::vector<std::string> alinkKeywordsOf(std::string_view html)
{
    std::vector<std::string> keywords;
    for (const HtmlListEvent& event : htmlListEvents(html)) {
        if (event.kind != HtmlListEvent::Kind::Object || event.object.classId != kHelpControl)
            continue;
        for (const std::string& value : event.object.values("alink name"))
            for (std::string& keyword : splitKeywords(value))
                keywords.push_back(std::move(keyword));
    }
    return keywords;
}

} // namespace win::detail
