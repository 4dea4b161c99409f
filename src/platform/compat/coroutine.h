#pragma once
// The coroutine types under one name, dt::coro, whichever header the C++ library offers:
// <coroutine>, or <experimental/coroutine> in older libraries (the web build's), which
// the compiler accepts for co_await all the same.
#if __has_include(<coroutine>)
#include <coroutine>
namespace dt::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace dt::coro
#else
#include <experimental/coroutine>
namespace dt::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace dt::coro
#endif
