// The start-up floor of the benchmark: a C++ program that prints a line and ends.
#include <iostream>

int main() {
  std::cout << "Hello" << std::endl;
  return 0;
}
