#pragma once
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace vh::platform {

// Paths as the game writes them ("Music\menu.wav") with "/" in place of "\".
std::string NativePath(const std::string& path);

bool FileExists(const std::string& path);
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

// Appends text as it is. False when the file cannot be opened or written.
bool AppendText(const std::string& path, const std::string& text);
// The file written anew with `text` as ReplaceFile does; when it is already
// exactly that (a plain file, one link, these bytes, the owner and
// permissions a new file gets) it is left standing instead, as a new file
// costs the disk more than a look. False when the new file cannot be written.
bool WriteAnew(const std::string& path, const std::string& text);
// Replaces the whole file: written to a temporary file beside it, then renamed
// over it, so an interrupted write never leaves half a file.
bool ReplaceFile(const std::string& path, const std::string& content);
// Creates a new file only if none exists: written whole under a temporary
// name, then put in place under its own without replacing anything that
// stands there, so the file is whole or absent. False when something exists
// already or the file cannot be written; a false return leaves no file.
bool CreateNewFile(const std::string& path, const std::string& content);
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

// A name made safe for use inside a file name: no control characters, no
// / \ : * ? " < > |, capped at about 200 bytes on a UTF-8 boundary, never
// empty, "." or ".." (those become "_").
std::string SafeFileName(const std::string& name);

}  // namespace vh::platform
