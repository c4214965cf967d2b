#include "graphics/charts/array_copy.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace graphics {

rt::ArrayRef deepCopy(const rt::ArrayRef& source)
{
    if (!source)
        return nullptr;
    // Copies made so far, by the array they copy; the work list holds the
    // copies whose nested arrays still point into the source. Working from a
    // list rather than by recursion lets nesting of any depth pass.
    std::unordered_map<const rt::Array*, rt::ArrayRef> copies;
    std::vector<rt::Array*> pending;
    const auto copyOf = [&](const rt::ArrayRef& array) {
        const auto found = copies.find(array.get());
        if (found != copies.end())
            return found->second;
        auto copy = std::make_shared<rt::Array>(*array);
        copies.emplace(array.get(), copy);
        pending.push_back(copy.get());
        return copy;
    };
    rt::ArrayRef result = copyOf(source);
    while (!pending.empty()) {
        rt::Array* copy = pending.back();
        pending.pop_back();
        for (rt::Usual& element : *copy) {
            if (element.isArray() && element.array())
                element = copyOf(element.array());
        }
    }
    return result;
}

} // namespace graphics
