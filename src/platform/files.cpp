#include "platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace vh::platform {
namespace fs = std::filesystem;

std::string NativePath(const std::string& path) {
  std::string native = path;
  for (char& c : native) {
    if (c == '\\') c = '/';
  }
  return native;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(NativePath(path), ec);
}

namespace {

// What tells a file on disk from its kept copy: a rewrite changes its size
// or change time, a replacement (written beside and renamed over) its inode.
struct Identity {
  dev_t device;
  ino_t inode;
  off_t size;
  struct timespec modified, changed;

  bool operator==(const Identity& o) const {
    return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
           changed.tv_nsec == o.changed.tv_nsec;
  }
};

struct KeptFile {
  std::string native;  // the path as the system spells it
  Identity identity;
  std::chrono::steady_clock::time_point checked;
  std::vector<std::string> lines;
  unsigned uses = 0;
};

constexpr std::chrono::milliseconds kRecheckAfter{500};
constexpr unsigned kUsesBetweenClockReads = 64;

std::unordered_map<std::string, KeptFile>& Kept() {
  static std::unordered_map<std::string, KeptFile> kept;
  return kept;
}

// Kept by the path as the game names it; a write under either spelling drops it.
void Forget(const std::string& path) {
  if (Kept().empty()) return;
  const std::string native = NativePath(path);
  for (auto it = Kept().begin(); it != Kept().end();) {
    it = it->second.native == native ? Kept().erase(it) : std::next(it);
  }
}

long long g_disk_room_for_tests = -1;

FileChangeHook& ChangeHook() {
  static FileChangeHook hook;
  return hook;
}

// Called before each system call that changes a file, with the native path
// it changes.
void Changing(const std::string& native) {
  if (ChangeHook()) ChangeHook()(native);
}

}  // namespace

void SetFileChangeHookForTests(FileChangeHook hook) { ChangeHook() = std::move(hook); }

void SetDiskRoomForTests(long long bytes) { g_disk_room_for_tests = bytes; }

bool NothingAt(const std::string& path) {
  struct stat info;
  return lstat(NativePath(path).c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

bool RemoveFile(const std::string& path) {
  Forget(path);
  const std::string native = NativePath(path);
  Changing(native);
  return unlink(native.c_str()) == 0;
}

bool RenameFile(const std::string& from, const std::string& to) {
  Forget(from);
  Forget(to);
  const std::string native = NativePath(to);
  Changing(native);
  return std::rename(NativePath(from).c_str(), native.c_str()) == 0;
}

bool MakeFolder(const std::string& path) {
  std::error_code ec;
  const std::string native = NativePath(path);
  Changing(native);
  fs::create_directories(native, ec);
  return fs::is_directory(native, ec);
}

bool FolderNames(const std::string& path, std::unordered_set<std::string>& names) {
  names.clear();
  std::error_code ec;
  fs::directory_iterator it(NativePath(path), ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) names.insert(it->path().filename().string());
  if (ec) names.clear();
  return !ec;
}

namespace {

std::string g_unreadable_for_tests;

FileReadHook& ReadHook() {
  static FileReadHook hook;
  return hook;
}

// Called each time this layer looks on the disk for a file to read.
void Reading(const std::string& native) {
  if (ReadHook()) ReadHook()(native);
}

bool ReadLinesImpl(const std::string& path, std::vector<std::string>& lines, bool count_final_empty) {
  lines.clear();
  const std::string native = NativePath(path);
  Reading(native);
  if (!g_unreadable_for_tests.empty() && native == g_unreadable_for_tests) return false;
  std::ifstream in(native, std::ios::binary);
  if (!in) return false;
  std::string text;
  try {
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    // A folder opens like a file but fails at the first read; so does a file
    // the disk cannot give back. Neither has lines to offer.
    return false;
  }
  size_t start = 0;
  for (;;) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      std::string last = text.substr(start);
      if (!last.empty() && last.back() == '\r') last.pop_back();
      if (count_final_empty || !last.empty()) lines.push_back(last);
      break;
    }
    std::string one = text.substr(start, end - start);
    if (!one.empty() && one.back() == '\r') one.pop_back();
    lines.push_back(one);
    start = end + 1;
  }
  return true;
}


}  // namespace

const std::vector<std::string>* ContentLines(const std::string& path) {
  auto found = Kept().find(path);
  // A draw made at every pass of a creature call must not ask the disk (nor
  // the clock) each time: a kept file is looked at again once a moment has
  // passed, which is soon enough for a file changed by hand while the game
  // runs; the game's own writes drop the kept copy at once.
  if (found != Kept().end() && ++found->second.uses % kUsesBetweenClockReads != 0) return &found->second.lines;
  const auto now = std::chrono::steady_clock::now();
  if (found != Kept().end() && now - found->second.checked < kRecheckAfter) return &found->second.lines;
  const std::string native = NativePath(path);
  Reading(native);
  struct stat info;
  if (stat(native.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    if (found != Kept().end()) Kept().erase(found);
    return nullptr;
  }
  const Identity identity{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
  if (found != Kept().end() && found->second.identity == identity) {
    found->second.checked = now;
    return &found->second.lines;
  }
  KeptFile fresh{native, identity, now, {}, 0};
  if (!ReadLinesImpl(native, fresh.lines, true)) {
    if (found != Kept().end()) Kept().erase(found);
    return nullptr;
  }
  return &(Kept()[path] = std::move(fresh)).lines;
}

void ForgetContentFiles() { Kept().clear(); }

bool ReadAllLines(const std::string& path, std::vector<std::string>& lines) {
  return ReadLinesImpl(path, lines, true);
}

bool ReadRecordLines(const std::string& path, std::vector<std::string>& lines) {
  return ReadLinesImpl(path, lines, false);
}

void SetFileReadHookForTests(FileReadHook hook) { ReadHook() = std::move(hook); }

void SetUnreadableFileForTests(const std::string& path) {
  g_unreadable_for_tests = path.empty() ? std::string() : NativePath(path);
}

namespace {

// The permission bits a new file gets here: 0666 less the process's mask.
mode_t NewFileMode() {
  static const mode_t mode = [] {
    const mode_t mask = umask(0);
    umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
  }();
  return mode;
}

bool AlreadyWritten(const std::string& native, const std::string& text) {
  struct stat info;
  if (lstat(native.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1) return false;
  if ((info.st_mode & 07777) != NewFileMode() || info.st_uid != geteuid() || info.st_gid != getegid()) return false;
  if (static_cast<size_t>(info.st_size) != text.size()) return false;
  const int fd = open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // One byte more than expected is asked for, so a file grown since the look
  // does not pass.
  std::string current(text.size() + 1, '\0');
  size_t got = 0;
  for (;;) {
    const ssize_t n = read(fd, current.data() + got, current.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
    if (got == current.size()) break;
  }
  close(fd);
  return got == text.size() && current.compare(0, got, text) == 0;
}

// Closes a descriptor however the function holding it is left.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int fd() const { return fd_; }
  bool Close() {
    if (fd_ < 0) return true;
    const bool closed = close(fd_) == 0;
    fd_ = -1;
    return closed;
  }

 private:
  int fd_;
};

// All of `text` written to `fd` (the file `native`), each write announced.
bool WriteAll(int fd, const std::string& native, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    Changing(native);
    size_t size = text.size() - done;
    if (g_disk_room_for_tests >= 0) size = std::min(size, static_cast<size_t>(g_disk_room_for_tests));
    ssize_t n = -1;
    if (size == 0) {
      errno = ENOSPC;
    } else {
      n = write(fd, text.data() + done, size);
    }
    if (n > 0 && g_disk_room_for_tests >= 0) g_disk_room_for_tests -= n;
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n == 0 || errno != EINTR) {
      return false;
    }
  }
  return true;
}

constexpr std::string_view kTemporaryEnd = ".writing";

// The temporary files this process has made so far: the count in their names.
unsigned g_temporaries_made = 0;

// A temporary file of this process's own beside `native`, made exclusively
// with `mode` and named "<file>.<pid>.<n>.writing" in `temp`: no other game
// writes into it, and a leftover of a game gone that had this process's id is
// never written into but passed by. -1 when none can be made.
int OpenTemporary(const std::string& native, mode_t mode, std::string& temp) {
  for (int tries = 0; tries < 100; ++tries) {
    temp = native + "." + std::to_string(getpid()) + "." + std::to_string(g_temporaries_made++);
    temp += kTemporaryEnd;
    Changing(temp);
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// `content` written whole into a new temporary file beside `native`, named
// in `temp`; false, with the temporary file gone again, when it cannot be.
bool WriteTemporary(const std::string& native, const std::string& content, mode_t mode, std::string& temp) {
  Descriptor out(OpenTemporary(native, mode, temp));
  if (out.fd() < 0) return false;
  bool written = WriteAll(out.fd(), temp, content);
  if (!out.Close()) written = false;
  if (!written) {
    Changing(temp);
    unlink(temp.c_str());
  }
  return written;
}

// The last resort of a file system with neither: the name claimed by an
// exclusive create, then the whole file renamed over the empty claim (only a
// process ended between the two leaves the claim empty).
bool ClaimAndRename(const std::string& temp, const std::string& target) {
  Changing(target);
  Descriptor claim(open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  if (claim.fd() < 0) return false;
  claim.Close();
  Changing(target);
  if (std::rename(temp.c_str(), target.c_str()) == 0) return true;
  Changing(target);
  unlink(target.c_str());
  return false;
}

// Puts a whole temporary file in place under `target` unless a file or
// anything else stands there: one rename that refuses to replace, or, where
// the file system has none, a second link and the temporary one removed, or
// where it has no links either, a claimed name. The temporary file is gone
// afterwards either way.
bool PlaceWithoutReplacing(const std::string& temp, const std::string& target) {
  Changing(target);
  if (renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return true;
  bool placed = false;
  if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP) {
    Changing(target);
    placed = link(temp.c_str(), target.c_str()) == 0;
    if (!placed && (errno == EPERM || errno == ENOSYS || errno == ENOTSUP)) placed = ClaimAndRename(temp, target);
  }
  Changing(temp);
  unlink(temp.c_str());
  return placed;
}

}  // namespace

bool WriteAnew(const std::string& path, const std::string& text) {
  if (AlreadyWritten(NativePath(path), text)) return true;
  return ReplaceFile(path, text);
}

bool ReplaceFile(const std::string& path, const std::string& content) {
  Forget(path);
  const std::string native = NativePath(path);
  std::string temp;
  if (!WriteTemporary(native, content, 0666, temp)) return false;
  Changing(native);
  if (std::rename(temp.c_str(), native.c_str()) != 0) {
    Changing(temp);
    unlink(temp.c_str());
    return false;
  }
  return true;
}

bool CreateNewFile(const std::string& path, const std::string& content) {
  Forget(path);
  const std::string native = NativePath(path);
  std::string temp;
  return WriteTemporary(native, content, 0644, temp) && PlaceWithoutReplacing(temp, native);
}

bool AppendText(const std::string& path, const std::string& text) {
  Forget(path);
  const std::string native = NativePath(path);
  // Twice at most: a file that another game makes between the open and the
  // placing of a new one is appended to.
  for (int look = 0; look < 2; ++look) {
    Descriptor out(open(native.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
    if (out.fd() >= 0) {
      struct stat info;
      const off_t old_size = fstat(out.fd(), &info) == 0 && S_ISREG(info.st_mode) ? info.st_size : -1;
      if (WriteAll(out.fd(), native, text)) return out.Close();
      if (old_size >= 0) {
        // A write that stopped part way (a full disk) is cut back.
        Changing(native);
        while (ftruncate(out.fd(), old_size) != 0 && errno == EINTR) {
        }
      }
      return false;
    }
    if (errno != ENOENT) return false;
    std::string temp;
    if (WriteTemporary(native, text, 0666, temp) && PlaceWithoutReplacing(temp, native)) return true;
    if (NothingAt(native)) return false;
  }
  return false;
}

bool EmptyFile(const std::string& path) {
  Forget(path);
  const std::string native = NativePath(path);
  Changing(native);
  Descriptor out(open(native.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  return out.fd() >= 0 && out.Close();
}

namespace {

// The id in a temporary file's name (see OpenTemporary), 0 when the name is
// none of this layer's: "<file>.<pid>.<n>.writing", or "<file>.<pid>.writing"
// as numbered saves once named theirs. Every file the game writes ends in
// ".txt", so a name whose file does not (a player's "notes.123.writing") is
// none of the game's; and a ".txt" before the last number tells the two forms
// apart.
pid_t TemporaryOwner(const std::string& name) {
  constexpr std::string_view kFileEnd = ".txt";
  if (name.size() <= kTemporaryEnd.size() || !name.ends_with(kTemporaryEnd)) return 0;
  std::string rest = name.substr(0, name.size() - kTemporaryEnd.size());
  // The number at the end of `text`, its dot cut off; false when there is none.
  auto last_number = [](std::string& text, long& number) {
    const size_t dot = text.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size() || text.size() - dot > 11) return false;
    const char* first = text.data() + dot + 1;
    const char* last = text.data() + text.size();
    const auto [stop, error] = std::from_chars(first, last, number);
    if (error != std::errc() || stop != last || *first == '-' || *first == '+') return false;
    text.resize(dot);
    return true;
  };
  long pid = 0;
  if (!last_number(rest, pid)) return 0;
  if (!rest.ends_with(kFileEnd) && !last_number(rest, pid)) return 0;
  if (rest.size() <= kFileEnd.size() || !rest.ends_with(kFileEnd)) return 0;
  return pid > 0 && pid <= INT_MAX ? static_cast<pid_t>(pid) : 0;
}

// True when no running process has this id.
bool ProcessGone(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

void RemoveLeftoverTemporaries(const std::vector<std::string>& folders) {
  const pid_t self = getpid();
  for (const std::string& folder : folders) {
    std::unordered_set<std::string> names;
    if (!FolderNames(folder, names)) continue;
    for (const std::string& name : names) {
      const pid_t owner = TemporaryOwner(name);
      if (owner == 0 || (owner != self && !ProcessGone(owner))) continue;
      const std::string path = folder + "/" + name;
      struct stat info;
      if (lstat(NativePath(path).c_str(), &info) == 0 && S_ISREG(info.st_mode)) RemoveFile(path);
    }
  }
}

long long FileSize(const std::string& path) {
  std::error_code ec;
  auto size = fs::file_size(NativePath(path), ec);
  if (ec) return -1;
  return static_cast<long long>(size);
}

bool TruncateFile(const std::string& path, long long size) {
  Forget(path);
  const std::string native = NativePath(path);
  Changing(native);
  std::error_code ec;
  fs::resize_file(native, static_cast<std::uintmax_t>(size), ec);
  return !ec;
}

std::string SafeFileName(const std::string& name) {
  static const std::string kReserved = "/\\:*?\"<>|";
  std::string safe;
  for (char c : name) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127) continue;
    if (kReserved.find(c) != std::string::npos) continue;
    safe.push_back(c);
  }
  constexpr size_t kCap = 200;
  if (safe.size() > kCap) {
    size_t cut = kCap;
    // Never cut inside a UTF-8 sequence: back up to a lead byte.
    while (cut > 0 && (static_cast<unsigned char>(safe[cut]) & 0xC0) == 0x80) --cut;
    safe.resize(cut);
  }
  if (safe.empty() || safe == "." || safe == "..") safe.assign(1, '_');
  return safe;
}

}  // namespace vh::platform
