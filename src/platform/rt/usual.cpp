#include "rt/usual.h"

namespace rt {

const std::string& Usual::text() const
{
    static const std::string empty;
    const std::string* value = std::get_if<std::string>(&m_value);
    return value ? *value : empty;
}

namespace {

// Moves the arrays among `items` to `into`, leaving nil in their place.
void detachArrays(std::vector<Usual>& items, std::vector<ArrayRef>& into)
{
    for (Usual& item : items) {
        if (item.isArray()) {
            into.push_back(item.array());
            item = Usual();
        }
    }
}

} // namespace

CodeBlock::CodeBlock(Function function)
    : m_function(function ? std::make_shared<const Function>(std::move(function)) : nullptr)
{ }

Usual CodeBlock::Eval(const std::vector<Usual>& arguments) const
{
    return m_function ? (*m_function)(arguments) : Usual();
}

Usual CodeBlock::Eval() const
{
    return Eval(std::vector<Usual>());
}

Array::~Array()
{
    // Each array in the work list dies when its last reference leaves the
    // list, and by then its own nested arrays are in the list: the nesting
    // is taken apart level by level in this loop instead of in a chain of
    // destructors.
    std::vector<ArrayRef> pending;
    detachArrays(m_items, pending);
    while (!pending.empty()) {
        ArrayRef array = std::move(pending.back());
        pending.pop_back();
        // An array that others still hold keeps its elements.
        if (array.use_count() == 1)
            detachArrays(array->m_items, pending);
    }
}

} // namespace rt
