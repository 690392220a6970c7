#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace kelvo {

// An allocator whose containers leave new elements default-initialised: a vector of doubles
// resized by it is not zeroed. The sample series of a Monte-Carlo run are filled by the worker
// threads, so their pages are first touched, and mapped, by the threads in parallel instead of
// by one loop of zeros before the run.
template <class T> class UninitialisedAllocator : public std::allocator<T> {
  public:
    template <class U> struct rebind {
        using other = UninitialisedAllocator<U>;
    };

    UninitialisedAllocator() = default;
    template <class U> UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}

    template <class U> void construct(U* place) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void*>(place)) U;
    }

    template <class U, class... Args> void construct(U* place, Args&&... args)
    {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};

} // namespace kelvo
