// Faults planted on purpose under the settings that the library, the bench and the examples share, which the lint must
// find. It is never built.
namespace planted {

int _Reserved = 0;  // lint finds clang-diagnostic-reserved-identifier

int divides(int value) {
  int zero = 0;
  return value / zero;  // lint finds clang-analyzer-core.DivideZero
}

}  // namespace planted
