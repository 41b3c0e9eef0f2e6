#pragma once

#include "ServiceSlot.h"

namespace velnora::test {

// Puts a copy of the hooks in use in place while the object lives, so that a test changes
// only the members it sets and the hooks before come back at its end.
template <typename Hooks> class ScopedHooks
{
public:
    ScopedHooks() = default;
    ScopedHooks(const ScopedHooks &) = delete;
    ScopedHooks &operator=(const ScopedHooks &) = delete;

    Hooks *operator->() { return &m_hooks; }
    Hooks &operator*() { return m_hooks; }

private:
    Hooks m_hooks = replacementOrOwn<Hooks>();
    ScopedService<Hooks> m_inPlace{&m_hooks};
};

} // namespace velnora::test
