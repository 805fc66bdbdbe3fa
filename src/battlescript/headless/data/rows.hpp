#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>

namespace battlescript::headless {

/// A row gives its value to each of its keys.
template <class Key, class Value>
struct Row {
  std::initializer_list<Key> keys;
  Value value;
};

template <class Key, class Value, std::size_t N>
Value lookUp(const Row<Key, Value> (&rows)[N], Key key, Value otherwise) {
  for (const auto& row : rows) {
    if (std::find(row.keys.begin(), row.keys.end(), key) != row.keys.end()) return row.value;
  }
  return otherwise;
}

}  // namespace battlescript::headless
