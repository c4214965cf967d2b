#include "win/test/modal_script.h"

#include "win/layer_state.h"

namespace win::test {

ModalScript::ModalScript()
{
    auto& state = detail::LayerState::get();
    m_previous = state.modalScript;
    state.modalScript = this;
}

ModalScript::~ModalScript()
{
    detail::LayerState::get().modalScript = m_previous;
}

ModalScript& ModalScript::answer(int result, std::string text)
{
    m_answers.push_back({result, std::move(text)});
    return *this;
}

std::optional<ModalAnswer> ModalScript::take(const ModalCall& call)
{
    m_calls.push_back(call);
    if (m_answers.empty())
        return std::nullopt;
    ModalAnswer next = std::move(m_answers.front());
    m_answers.pop_front();
    return next;
}

} // namespace win::test
