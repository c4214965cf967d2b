#include "frame/funclib/string_functions.h"

#include "rt/numbers.h"
#include "rt/utf8.h"
#include "win/system/sound.h"

#include <cmath>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace frame {

namespace {

// The longest token the tokenising functions take: a longer token, or one of
// exactly this length with more text after it, ends the walk, as a token
// buffer of this size that has filled up does.
constexpr std::size_t kTokenBuffer = 2048;

// Walks the tokens of a text; the token buffer's limit is left to callers.
class Tokens {
public:
    Tokens(std::string_view text, std::string_view delimiters)
        : m_text(text)
        , m_delimiters(delimiters)
    { }

    bool next(std::string_view& token)
    {
        while (m_position < m_text.size() && isDelimiter(m_text[m_position]))
            ++m_position;
        if (m_position == m_text.size())
            return false;
        const std::size_t start = m_position;
        while (m_position < m_text.size() && !isDelimiter(m_text[m_position]))
            ++m_position;
        token = m_text.substr(start, m_position - start);
        return true;
    }

    // Whether the token just read fills the buffer while the text goes on.
    bool overflowed(std::string_view token) const
    {
        return token.size() > kTokenBuffer || (token.size() == kTokenBuffer && m_position < m_text.size());
    }

private:
    bool isDelimiter(char c) const { return m_delimiters.find(c) != std::string_view::npos; }

    std::string_view m_text;
    std::string_view m_delimiters;
    std::size_t m_position = 0;
};

template<typename Collect>
void collectTokens(const std::string& text, const std::string& delimiters, int maxTokens, Collect collect)
{
    Tokens tokens(text, delimiters);
    std::string_view token;
    for (int count = 0; count < maxTokens && tokens.next(token) && !tokens.overflowed(token); ++count)
        collect(token);
}

std::string withoutLastBlank(const std::string& line)
{
    return !line.empty() && line.back() == ' ' ? line.substr(0, line.size() - 1) : line;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

double INTEG(double n)
{
    return std::trunc(n) + 0.0;
}

std::string DELTRAILZEROS(const std::string& number)
{
    if (number.empty())
        return {};
    const std::size_t first = number.find_first_not_of(' ');
    if (first == std::string::npos)
        return number;
    const char lead = number[first];
    const bool hasPoint = number.find('.') != std::string::npos;
    if (!isDigit(lead) && lead != '+' && lead != '-' && !(hasPoint && lead == '.'))
        return number;

    std::string text = number.substr(first, number.find_last_not_of(' ') - first + 1);
    if (text.front() == '+')
        text.erase(0, 1);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.erase(0, 1);

    text.erase(0, std::min(text.find_first_not_of('0'), text.size()));
    const std::size_t point = text.find('.');
    if (point == std::string::npos) {
        if (text.empty())
            text = "0";
    } else {
        if (point == 0)
            text.insert(0, 1, '0');
        const std::size_t decimalsStart = text.find('.') + 1;
        // One decimal stays; a bare point stays bare.
        while (text.size() > decimalsStart + 1 && text.back() == '0')
            text.pop_back();
    }
    return negative ? "-" + text : text;
}

std::string FASTMAKELINES(const std::string& text, int width, const std::string& indent)
{
    const long long limit = width;
    const auto indentLength = static_cast<long long>(rt::utf8::length(indent));
    std::string result;
    std::string line;
    long long lineLength = 0; // in code points, with the trailing blank
    for (const std::string& word : FASTTOKENWHITEARRAY(text, " \r\n", 1000)) {
        const auto wordLength = static_cast<long long>(rt::utf8::length(word));
        // The very first word takes the first line whatever its length.
        if (line.empty() || lineLength + 1 + wordLength <= limit) {
            line += word + ' ';
            lineLength += wordLength + 1;
            continue;
        }
        result += withoutLastBlank(line) + "\r\n";
        line = indent + word + ' ';
        lineLength = indentLength + wordLength + 1;
    }
    return result + withoutLastBlank(line);
}

std::vector<std::string> FASTTOKENWHITEARRAY(
    const std::string& text, const std::string& delimiters, int maxTokens)
{
    std::vector<std::string> tokens;
    collectTokens(
        text, delimiters, maxTokens, [&tokens](std::string_view token) { tokens.emplace_back(token); });
    return tokens;
}

std::vector<double> FASTTOKENWHITENUMBERS(
    const std::string& text, const std::string& delimiters, int maxTokens)
{
    std::vector<double> numbers;
    collectTokens(text, delimiters, maxTokens, [&numbers](std::string_view token) {
        std::string number(token);
        const std::size_t comma = number.find(',');
        if (comma != std::string::npos)
            number[comma] = '.';
        numbers.push_back(rt::Val(number));
    });
    return numbers;
}

std::string FASTTOKENWHITECOUNT3(const std::string& text, const std::string& delimiters, int index)
{
    if (index <= 0)
        return {};
    Tokens tokens(text, delimiters);
    std::string_view token;
    for (int count = 1; tokens.next(token); ++count) {
        if (count == index)
            return tokens.overflowed(token) ? std::string() : std::string(token);
    }
    return {};
}

rt::ArrayRef ACLONE2(const rt::ArrayRef& source)
{
    if (!source)
        return nullptr;
    // Every array met so far with its copy; arrays still to be filled wait
    // in `pending`, so deep nesting needs no deep recursion.
    std::unordered_map<const rt::Array*, rt::ArrayRef> copies;
    std::vector<std::pair<const rt::Array*, rt::Array*>> pending;
    const auto copyOf = [&copies, &pending](const rt::ArrayRef& array) {
        const auto found = copies.find(array.get());
        if (found != copies.end())
            return found->second;
        rt::ArrayRef copy = rt::Array::make(array->size());
        copies.emplace(array.get(), copy);
        pending.emplace_back(array.get(), copy.get());
        return copy;
    };

    rt::ArrayRef result = copyOf(source);
    while (!pending.empty()) {
        const auto [from, to] = pending.back();
        pending.pop_back();
        for (std::size_t i = from->size(); i-- > 0;) {
            const rt::Usual& element = (*from)[i];
            const rt::ArrayRef array = element.array();
            (*to)[i] = array ? rt::Usual(copyOf(array)) : element;
        }
    }
    return result;
}

int TON(const std::optional<std::string>& sound)
{
    const std::string alias = sound.value_or("SystemExclamation");
    if (!win::PlaySoundA(alias.c_str(), nullptr, win::SND_ALIAS | win::SND_ASYNC))
        win::Tone(500, 2);
    return 0;
}

} // namespace frame
