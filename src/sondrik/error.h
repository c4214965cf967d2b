// Failures inside the library: a message id and its arguments. The C API turns
// them into text in the language chosen at the time of the failure.
#pragma once

#include "messages.h"
#include "number_text.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sondrik {

struct Error {
    // A failure at a point of a transformation: the point and the file's
    // name (owned by the transformer, which outlives the failure's text) are
    // kept as they are, and become the text's arguments only when the text
    // is wanted. Painting a view transforms every cell, and most fail.
    struct AtPoint {
        double lon;
        double lat;
        const std::string* fileName;
    };

    MessageId id;
    std::vector<std::string> args; // replace %1, %2, ... in the message text
    std::optional<AtPoint> at; // when set, the arguments are its

    // The text's arguments: args, or the point's longitude, latitude and file.
    std::vector<std::string> arguments() const;
};

inline Error makeError(MessageId id, std::vector<std::string> args = {})
{
    return Error{id, std::move(args), std::nullopt};
}

inline Error pointError(MessageId id, double lon, double lat, const std::string& fileName)
{
    return Error{id, {}, Error::AtPoint{lon, lat, &fileName}};
}

inline std::vector<std::string> Error::arguments() const
{
    if (!at)
        return args;
    return {shortest(at->lon), shortest(at->lat), *at->fileName};
}

// A value or the reason there is none.
template<typename T> class Result {
public:
    Result(T value)
        : m_data(std::move(value))
    { }
    Result(Error error)
        : m_data(std::move(error))
    { }

    bool ok() const { return std::holds_alternative<T>(m_data); }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<T>(m_data); }
    const T& value() const { return std::get<T>(m_data); }
    T&& release() { return std::get<T>(std::move(m_data)); }
    const Error& error() const { return std::get<Error>(m_data); }

private:
    std::variant<T, Error> m_data;
};

// For operations that have no value of their own.
struct Done { };
using Status = Result<Done>;
inline Status success()
{
    return Done{};
}

} // namespace sondrik
