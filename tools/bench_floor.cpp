// The write floor of the benchmark: writes a recorded transcript to standard
// output in the same writes the game made, and nothing else.
//
//   bench_floor <transcript> <sizes>
//
// `sizes` holds the byte count of each write, one a line.
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  std::ifstream text_in(argv[1], std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(text_in)), std::istreambuf_iterator<char>());
  std::ifstream sizes(argv[2]);
  size_t at = 0;
  for (long long size = 0; sizes >> size && at < text.size();) {
    size_t left = static_cast<size_t>(size);
    if (left > text.size() - at) left = text.size() - at;
    while (left > 0) {
      const ssize_t done = write(STDOUT_FILENO, text.data() + at, left);
      if (done <= 0) return 1;
      at += static_cast<size_t>(done);
      left -= static_cast<size_t>(done);
    }
  }
  return 0;
}
