#pragma once
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace vh::platform {

// Paths as the game writes them ("Music\menu.wav") with "/" in place of "\".
std::string NativePath(const std::string& path);

bool FileExists(const std::string& path);
// True only when nothing at all stands at the path: no file, folder or link
// (false too when the system cannot tell).
bool NothingAt(const std::string& path);
// Removes a file or a link; a folder is never removed.
bool RemoveFile(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);
bool MakeFolder(const std::string& path);
// The names standing in a folder (files, folders, links alike), read in one
// listing. False, with `names` empty, when the folder cannot be listed.
bool FolderNames(const std::string& path, std::unordered_set<std::string>& names);

// Reads every line of a text file into `lines`, a trailing carriage return
// stripped from each. Reading to the end of the file the way the game counts
// lines: a final line break is followed by one more, empty, line, and an empty
// file is one empty line. False when the file cannot be opened.
bool ReadAllLines(const std::string& path, std::vector<std::string>& lines);
// The same, but a final line break adds no empty line and an empty file has
// no lines (for the item files, one line a record).
bool ReadRecordLines(const std::string& path, std::vector<std::string>& lines);
// Tests make the line reads of one file fail as those of a file that is there
// but cannot be read, which no permission does for root ("" for none). The
// file itself is left as it is.
void SetUnreadableFileForTests(const std::string& path);

// A file the game reads over and over (name lists, item tables, book texts),
// its lines as ReadAllLines gives them, read once and then kept in memory for
// as long as the file on disk is unchanged (same file, size and change
// times); every write through this layer drops the kept copy at once. Null
// when the file cannot be opened. The lines stay valid until the next call.
const std::vector<std::string>* ContentLines(const std::string& path);
// Drops every kept file (tests that write content files behind the game's back).
void ForgetContentFiles();
// Tests: called each time this layer looks on the disk for a file to read (a
// kept content file only when it is looked at again), with its native path.
using FileReadHook = std::function<void(const std::string& native_path)>;
void SetFileReadHookForTests(FileReadHook hook);

// Appends text as it is, whole or not at all: a missing file is made whole
// under a temporary name and put in place (never left empty), an existing
// one takes the text at its end and is cut back to its old size when the
// write stops part way. False when the text could not be added.
bool AppendText(const std::string& path, const std::string& text);
// The file emptied, or made as an empty file when missing.
bool EmptyFile(const std::string& path);
// The file written anew with `text` as ReplaceFile does; when it is already
// exactly that (a plain file, one link, these bytes, the owner and
// permissions a new file gets) it is left standing instead, as a new file
// costs the disk more than a look. False when the new file cannot be written.
bool WriteAnew(const std::string& path, const std::string& text);
// Replaces the whole file: written to a temporary file beside it, then renamed
// over it, so an interrupted write never leaves half a file. Every temporary
// file is the process's own ("<file>.<pid>.<n>.writing", made exclusively),
// so two games writing one file never write into one temporary.
bool ReplaceFile(const std::string& path, const std::string& content);
// Creates a new file only if none exists: written whole under a temporary
// name, then put in place under its own without replacing anything that
// stands there, so the file is whole or absent. False when something exists
// already or the file cannot be written; a false return leaves no file.
bool CreateNewFile(const std::string& path, const std::string& content);
// Removes the temporary files of this layer standing in these folders whose
// game is gone (read from the name: "Save1.txt.4242.0.writing" is process
// 4242's, and so is "Save1.txt.4242.writing", as numbered saves once named
// theirs; only a temporary of a ".txt" file, as every file the game writes
// is): no process has the id in the name, or it is this process's
// own (so call it before the process writes anything). A temporary file whose
// id a running process has is left for a later start, even should that
// process be another program that took a dead game's id.
void RemoveLeftoverTemporaries(const std::vector<std::string>& folders);

// Size in bytes, -1 when missing.
long long FileSize(const std::string& path);
// Cuts a file back to `size` bytes (rolling back an append).
bool TruncateFile(const std::string& path, long long size);

// Tests: called before every system call through which this layer changes a
// file (making, emptying, writing, renaming, linking, removing or cutting it,
// or making a folder), with the native path that call changes. What the disk
// holds at that moment is what a process ended there would leave.
using FileChangeHook = std::function<void(const std::string& native_path)>;
void SetFileChangeHookForTests(FileChangeHook hook);
// Tests: the disk has room for only this many more bytes written through
// this layer (-1: the disk's own room; 0: a full disk). A write takes what
// fits and the next one fails as on a full disk, while files can still be
// made, emptied, renamed, cut and removed, as on a real one.
void SetDiskRoomForTests(long long bytes);

// A name made safe for use inside a file name: no control characters, no
// / \ : * ? " < > |, capped at about 200 bytes on a UTF-8 boundary, never
// empty, "." or ".." (those become "_").
std::string SafeFileName(const std::string& name);

}  // namespace vh::platform
