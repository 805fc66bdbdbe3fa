#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "battlescript/core/event.hpp"
#include "battlescript/core/host.hpp"

namespace battlescript::detail {

/// A handler with its types taken off. The closure belongs to the script.
struct Handler {
  void (*call)(const void* closure, Host& host, const Argument* arguments) = nullptr;
  const void* closure = nullptr;

  explicit operator bool() const { return call != nullptr; }
  void operator()(Host& host, const Argument* arguments) const { call(closure, host, arguments); }
};

/// What a function or a lambda takes: its host, and the parameters after it.
template <class H, class... Params>
struct Takes {
  using HostType = H;

  static constexpr bool fits(Name signature) { return signature.starts_with(kSignature<Params...>); }

  template <class Fn>
  static void call(const void* closure, Host& host, const Argument* arguments) {
    unpack(*static_cast<const Fn*>(closure), static_cast<H&>(host), arguments, std::index_sequence_for<Params...>{});
  }

  template <class Fn, std::size_t... I>
  static void unpack(const Fn& fn, H& host, [[maybe_unused]] const Argument* arguments, std::index_sequence<I...>) {
    fn(host, arguments[I].template as<Params>()...);
  }
};

template <class H, class... Params>
Takes<H, Params...> takes(void (*)(H&, Params...));

template <class Lambda, class H, class... Params>
Takes<H, Params...> takes(void (Lambda::*)(H&, Params...) const);

template <class Lambda>
auto takes(const Lambda&) -> decltype(takes(&Lambda::operator()));

template <class Fn>
using TakesOf = decltype(takes(std::declval<Fn>()));

}  // namespace battlescript::detail

namespace battlescript {

/// A function or lambda that takes `H&` and then `Params` exactly, of which it may leave trailing ones out.
template <class Fn, class H, class... Params>
concept HandlerFor = std::is_same_v<typename detail::TakesOf<Fn>::HostType, H> &&
    detail::TakesOf<Fn>::fits(kSignature<Params...>);

}  // namespace battlescript
