#pragma once

#include <array>
#include <cstddef>
#include <cstdlib>
#include <initializer_list>

namespace battlescript {

/// Up to `Capacity` values in one cell of a constexpr table, written as `{8, 5, 1, 3}`. Too many do not compile there,
/// and anywhere else stop the program.
template <class T, std::size_t Capacity = 8>
class ShortList {
 public:
  constexpr ShortList() = default;
  constexpr ShortList(std::initializer_list<T> values) {
    if (values.size() > Capacity) std::abort();
    for (const T& value : values) values_[size_++] = value;
  }

  [[nodiscard]] constexpr const T* begin() const { return values_.data(); }
  [[nodiscard]] constexpr const T* end() const { return values_.data() + size_; }
  [[nodiscard]] constexpr std::size_t size() const { return size_; }
  [[nodiscard]] constexpr bool empty() const { return size_ == 0; }
  [[nodiscard]] constexpr const T& operator[](std::size_t index) const { return values_[index]; }
  [[nodiscard]] constexpr const T& back() const { return values_[size_ - 1]; }

 private:
  std::array<T, Capacity> values_{};
  std::size_t size_ = 0;
};

}  // namespace battlescript
