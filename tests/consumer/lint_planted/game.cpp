// A fault planted on purpose in the small game's tree, which the lint must find. It is never built.
namespace planted {

int divides(int value) {
  int zero = 0;
  return value / zero;  // lint finds clang-analyzer-core.DivideZero
}

}  // namespace planted
