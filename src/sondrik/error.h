// Failures inside the library: a message id and its arguments. The C API turns
// them into text in the language chosen at the time of the failure.
#pragma once

#include "messages.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sondrik {

struct Error {
    MessageId id;
    std::vector<std::string> args; // replace %1, %2, ... in the message text
};

inline Error makeError(MessageId id, std::vector<std::string> args = {})
{
    return Error{id, std::move(args)};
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
