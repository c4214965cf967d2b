// The objects of an HTML text as the help's files use them: the lists and
// the <OBJECT> elements with their <PARAM> children of a contents or index
// file, and the ALink objects of a topic page. The scan is tolerant as help
// files need: tags in any case, attributes quoted or not, </LI> and </PARAM>
// left out; everything else of the text is passed over.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace win::detail {

struct HtmlObject {
    std::string type; // the type attribute, lower case
    std::string classId; // the classid attribute, lower case
    // The <PARAM> children in their order: name (lower case) and value.
    std::vector<std::pair<std::string, std::string>> params;

    // The values of the params with that name (lower case), in their order.
    std::vector<std::string> values(std::string_view name) const;
};

struct HtmlListEvent {
    enum class Kind { ListStart, ListEnd, Object };
    Kind kind;
    HtmlObject object; // for Object
};

// The <UL> starts, </UL> ends and objects, in the order of the text.
std::vector<HtmlListEvent> htmlListEvents(std::string_view html);

// The keywords of a list separated by ";", stripped of blanks, empty ones
// left out.
std::vector<std::string> splitKeywords(std::string_view keywords);

// The text with its ASCII letters in lower case.
std::string asciiLower(std::string_view text);

// The ALink keywords of a page: the "ALink Name" params of its HTML Help
// ActiveX objects, split at ";" and stripped of blanks, in their order.
std::vector<std::string> alinkKeywordsOf(std::string_view html);

} // namespace win::detail
