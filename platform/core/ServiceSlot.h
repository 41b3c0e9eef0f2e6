#pragma once

namespace velnora {

// The replaceable instance of a service (dialogs, clipboard, launcher...): null means
// the real one. Tests put a fake in place; the program never does.
template <typename Service> class ServiceSlot
{
public:
    static Service *replacement() { return s_replacement; }
    static void set(Service *service) { s_replacement = service; }
    // Called by a service that goes away, so that the slot never names a dead one.
    static void release(Service *service)
    {
        if (s_replacement == service)
            s_replacement = nullptr;
    }

private:
    static inline Service *s_replacement = nullptr;
};

// Puts a service in place while the object lives, then restores the one before.
template <typename Service> class ScopedService
{
public:
    explicit ScopedService(Service *service)
        : m_service(service), m_previous(ServiceSlot<Service>::replacement())
    {
        ServiceSlot<Service>::set(service);
    }
    ~ScopedService()
    {
        if (ServiceSlot<Service>::replacement() == m_service)
            ServiceSlot<Service>::set(m_previous);
    }
    ScopedService(const ScopedService &) = delete;
    ScopedService &operator=(const ScopedService &) = delete;

private:
    Service *m_service;
    Service *m_previous;
};

// For a service that is its own implementation, such as a set of hooks the program fills
// at start-up: the replacement in the slot, else the program's one instance.
template <typename Service> Service &replacementOrOwn()
{
    if (Service *replacement = ServiceSlot<Service>::replacement())
        return *replacement;
    static Service own;
    return own;
}

} // namespace velnora
