// Faults planted on purpose in the tests' tree, which the lint must find: it is never built.
#include <string>
#include <utility>

namespace planted {

// <vector> is not included: only a tree whose files each parse the headers that they name finds it.
std::vector<int> numbers;  // lint finds clang-diagnostic-error

std::size_t movedFrom() {
  std::string text = "planted";
  std::string taken = std::move(text);
  return text.size() + taken.size();  // lint finds bugprone-use-after-move
}

}  // namespace planted
