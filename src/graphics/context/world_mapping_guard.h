// WorldMappingGuard: keeps a drawing context's world mapping and puts it
// back when it goes out of scope, however the scope is left. For painters
// that draw in a world system of their own on the caller's context.
#pragma once

#include "graphics/context/graphics_state.h"

namespace graphics {

class WorldMappingGuard {
public:
    explicit WorldMappingGuard(WorldMapping& world)
        : m_world(world)
        , m_kept(world)
    { }
    ~WorldMappingGuard() { m_world = m_kept; }
    WorldMappingGuard(const WorldMappingGuard&) = delete;
    WorldMappingGuard& operator=(const WorldMappingGuard&) = delete;

private:
    WorldMapping& m_world; // a field of the context, which outlives the guard
    WorldMapping m_kept;
};

} // namespace graphics
