// The pieces of the C++20 library that the engine uses and that some
// libraries still lack (the WebAssembly build's libc++ 13 among them):
// floating-point std::to_chars and std::from_chars, the array form of
// std::make_unique_for_overwrite, and std::bit_cast. Where the library has
// them, by its feature-test macros, the names below are the library's own
// and the build is the same as without this header; elsewhere they are
// supplied here, with the same results.
#pragma once

#include <bit>
#include <charconv>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <version>

#if !defined(__cpp_lib_to_chars)
#include "text/charconv_bridge.h"
#endif

namespace ravok::compat {

using std::from_chars;
using std::to_chars;
#if !defined(__cpp_lib_to_chars)
using charconv_bridge::from_chars;
using charconv_bridge::to_chars;
#endif

#if defined(__cpp_lib_smart_ptr_for_overwrite)
using std::make_unique_for_overwrite;
#else
// An array of `n` elements left uninitialised (default-initialised).
template <class T>
requires std::is_unbounded_array_v<T> std::unique_ptr<T> make_unique_for_overwrite(std::size_t n) {
  return std::unique_ptr<T>(new std::remove_extent_t<T>[n]);
}
#endif

#if defined(__cpp_lib_bit_cast)
using std::bit_cast;
#else
// The object representation of `from` read as a `To` of the same size.
template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
#endif

}  // namespace ravok::compat
