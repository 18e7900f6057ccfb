#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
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

bool RemoveFile(const std::string& path) {
  Forget(path);
  const std::string native = NativePath(path);
  Changing(native);
  return std::remove(native.c_str()) == 0;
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

bool AppendText(const std::string& path, const std::string& text) {
  Forget(path);
  const std::string native = NativePath(path);
  Changing(native);  // the open makes a missing file
  std::ofstream out(native, std::ios::binary | std::ios::app);
  if (!out) return false;
  Changing(native);
  out << text;
  out.flush();
  return static_cast<bool>(out);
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

// `content` written whole into a temporary file made (or emptied) with
// `mode`; false, with the temporary file gone again, when it cannot be.
bool WriteTemporary(const std::string& temp, const std::string& content, mode_t mode) {
  Changing(temp);
  Descriptor out(open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
  if (out.fd() < 0) return false;
  bool written = true;
  size_t done = 0;
  while (written && done < content.size()) {
    Changing(temp);
    const ssize_t n = write(out.fd(), content.data() + done, content.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n == 0 || errno != EINTR) {
      written = false;
    }
  }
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
  const std::string temp = native + ".writing";
  if (!WriteTemporary(temp, content, 0666)) return false;
  Changing(native);
  if (std::rename(temp.c_str(), native.c_str()) != 0) {
    Changing(temp);
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

bool CreateNewFile(const std::string& path, const std::string& content) {
  Forget(path);
  const std::string native = NativePath(path);
  // A name of this process's own: two games saving at once never write into
  // one temporary file.
  const std::string temp = native + "." + std::to_string(getpid()) + ".writing";
  return WriteTemporary(temp, content, 0644) && PlaceWithoutReplacing(temp, native);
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
