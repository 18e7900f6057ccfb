// The floor of the benchmark: replays, in order, the calls one run of the
// game made on its files, folders and standard streams, and nothing else: the
// same opens, reads, writes, seeks, looks, folder listings, renames, links,
// removals and closes, the same byte counts in the same writes (the bytes
// themselves are filler). tools/bench_trace.py makes the script from a trace
// of that run and describes its records. Run in a fresh copy of the game
// folder the traced run started from, with the same standard input.
//
//   bench_floor <script>
//
// Ends with 0 when every call gave the traced result (the same count, or
// success where the game's succeeded), else names the first that did not and
// ends with 3.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

// The order of OPS in bench_trace.py.
enum class Op : int32_t {
  kOpen, kRead, kPread, kWrite, kPwrite, kWritev, kReadv, kClose, kLseek, kStat, kStatx, kAccess, kFcntl,
  kIoctl, kGetdents, kFtruncate, kFsync, kFdatasync, kRename, kLink, kUnlink, kMkdir, kGetpid, kGeteuid,
  kGetegid, kGetuid, kGetgid, kUmask, kSleep, kCount
};
const char* const kNames[] = {
    "open",  "read",  "pread",    "write",     "pwrite", "writev",    "readv",  "close",  "lseek",   "stat",
    "statx", "access", "fcntl",   "ioctl",     "getdents", "ftruncate", "fsync", "fdatasync", "rename", "link",
    "unlink", "mkdir", "getpid",  "geteuid",   "getegid", "getuid",    "getgid", "umask",  "sleep"};
static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<size_t>(Op::kCount));

struct Record {
  Op op;
  int32_t fd, fd2, parts, path_size, path2_size;
  int64_t a, b, result;
};
static_assert(sizeof(Record) == 48);

constexpr char kMagic[] = "vhfloor1";
constexpr size_t kMagicSize = sizeof(kMagic) - 1;

// The script whole, read with plain calls before the replay starts.
bool ReadScript(const char* path, std::vector<char>& script) {
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool ok = fstat(fd, &st) == 0;
  if (ok) script.resize(static_cast<size_t>(st.st_size));
  for (size_t at = 0; ok && at < script.size();) {
    const ssize_t got = read(fd, script.data() + at, script.size() - at);
    ok = got > 0;
    if (ok) at += static_cast<size_t>(got);
  }
  close(fd);
  return ok && script.size() >= kMagicSize && std::memcmp(script.data(), kMagic, kMagicSize) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::vector<char> script;
  if (!ReadScript(argv[1], script)) {
    std::fprintf(stderr, "bench_floor: cannot read the script %s\n", argv[1]);
    return 2;
  }
  // The buffer of every read and write, grown to the largest; the
  // descriptors that stand for the game's.
  std::vector<char> buffer(1 << 16, 'x');
  std::vector<int> fds = {0, 1, 2};
  const auto fd_of = [&](int32_t traced) {
    if (traced == AT_FDCWD) return AT_FDCWD;
    return traced >= 0 && static_cast<size_t>(traced) < fds.size() ? fds[static_cast<size_t>(traced)] : -1;
  };
  std::vector<iovec> parts;

  long long calls = 0, wrong = 0;
  char first_wrong[512] = "";
  for (size_t at = kMagicSize; at + sizeof(Record) <= script.size(); ++calls) {
    Record call;
    std::memcpy(&call, script.data() + at, sizeof(Record));
    const char* path = script.data() + at + sizeof(Record);
    const char* path2 = path + call.path_size + 1;
    const char* lengths = path2 + call.path2_size + 1;
    at += (sizeof(Record) + static_cast<size_t>(call.path_size) + static_cast<size_t>(call.path2_size) + 2 +
           8 * static_cast<size_t>(call.parts) + 7) / 8 * 8;
    const auto size = static_cast<size_t>(call.a);
    if ((call.op == Op::kRead || call.op == Op::kPread || call.op == Op::kWrite || call.op == Op::kPwrite ||
         call.op == Op::kGetdents) && size > buffer.size())
      buffer.resize(size, 'x');
    if (call.op == Op::kWritev || call.op == Op::kReadv) {
      parts.clear();
      for (int32_t part = 0; part < call.parts; ++part) {
        int64_t length = 0;
        std::memcpy(&length, lengths + 8 * part, sizeof(length));
        if (static_cast<size_t>(length) > buffer.size()) buffer.resize(static_cast<size_t>(length), 'x');
        parts.push_back({nullptr, static_cast<size_t>(length)});
      }
      for (iovec& part : parts) part.iov_base = buffer.data();
    }

    const int fd = fd_of(call.fd);
    long long got = 0;
    bool exact = false;  // the count must match, not only success
    struct stat st;
    struct termios term;
    switch (call.op) {
      case Op::kOpen:
        got = openat(fd, path, static_cast<int>(call.a), static_cast<mode_t>(call.b));
        if (got >= 0 && call.result >= 0) {
          if (static_cast<size_t>(call.result) >= fds.size()) fds.resize(static_cast<size_t>(call.result) + 1, -1);
          fds[static_cast<size_t>(call.result)] = static_cast<int>(got);
        }
        break;
      case Op::kRead: got = read(fd, buffer.data(), size); exact = true; break;
      case Op::kPread: got = pread(fd, buffer.data(), size, call.b); exact = true; break;
      case Op::kWrite: got = write(fd, buffer.data(), size); exact = true; break;
      case Op::kPwrite: got = pwrite(fd, buffer.data(), size, call.b); exact = true; break;
      case Op::kWritev: got = writev(fd, parts.data(), static_cast<int>(parts.size())); exact = true; break;
      case Op::kReadv: got = readv(fd, parts.data(), static_cast<int>(parts.size())); exact = true; break;
      case Op::kClose:
        got = close(fd);
        if (call.fd > 2 && static_cast<size_t>(call.fd) < fds.size()) fds[static_cast<size_t>(call.fd)] = -1;
        break;
      case Op::kLseek: got = lseek(fd, call.a, static_cast<int>(call.b)); exact = true; break;
      case Op::kStat: got = fstatat(fd, path, &st, static_cast<int>(call.a)); break;
      case Op::kStatx: {
        struct statx stx;
        got = statx(fd, path, static_cast<int>(call.a), static_cast<unsigned>(call.b), &stx);
        break;
      }
      case Op::kAccess: got = faccessat(fd, path, static_cast<int>(call.a), static_cast<int>(call.b)); break;
      case Op::kFcntl: got = fcntl(fd, static_cast<int>(call.a), static_cast<int>(call.b)); break;
      case Op::kIoctl: got = ioctl(fd, static_cast<unsigned long>(call.a), &term); break;
      case Op::kGetdents: got = syscall(SYS_getdents64, fd, buffer.data(), size); exact = true; break;
      case Op::kFtruncate: got = ftruncate(fd, call.a); break;
      case Op::kFsync: got = fsync(fd); break;
      case Op::kFdatasync: got = fdatasync(fd); break;
      case Op::kRename:
        got = syscall(SYS_renameat2, fd, path, fd_of(call.fd2), path2, static_cast<unsigned>(call.a));
        break;
      case Op::kLink: got = linkat(fd, path, fd_of(call.fd2), path2, static_cast<int>(call.a)); break;
      case Op::kUnlink: got = unlinkat(fd, path, static_cast<int>(call.a)); break;
      case Op::kMkdir: got = mkdirat(fd, path, static_cast<mode_t>(call.a)); break;
      case Op::kGetpid: getpid(); continue;
      case Op::kGeteuid: geteuid(); continue;
      case Op::kGetegid: getegid(); continue;
      case Op::kGetuid: getuid(); continue;
      case Op::kGetgid: getgid(); continue;
      case Op::kUmask: umask(static_cast<mode_t>(call.a)); continue;
      case Op::kSleep: {
        const timespec wait = {static_cast<time_t>(call.a), static_cast<long>(call.b)};
        nanosleep(&wait, nullptr);
        continue;
      }
      default:
        std::fprintf(stderr, "bench_floor: the script holds an unknown call %d\n", static_cast<int>(call.op));
        return 2;
    }
    if ((exact && call.result >= 0) ? got != call.result : (got < 0) != (call.result < 0)) {
      if (wrong++ == 0) {
        std::snprintf(first_wrong, sizeof(first_wrong), "%s of \"%s\" on descriptor %d gave %lld, the game's %lld",
                      kNames[static_cast<size_t>(call.op)], path, call.fd, got, static_cast<long long>(call.result));
      }
    }
  }
  if (wrong > 0) {
    std::fprintf(stderr, "bench_floor: %lld of %lld calls gave another result than the game's; the first: %s\n",
                 wrong, calls, first_wrong);
    return 3;
  }
  return 0;
}
