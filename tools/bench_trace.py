"""Turns a trace of one game run into the script the benchmark's floor
(tools/bench_floor.cpp) replays.

The trace is strace's, taken as

    strace -qq -e signal=none -xx -s 8 -X raw -o <trace> vharne

(one process, every string in hex, every constant a number). The script keeps,
in order, every call the run made on its files, folders and standard streams:
opens, reads, writes, seeks, looks (stat, access), folder listings, renames,
links, removals, new folders, closes, and the few process calls that go with
them (the process id a temporary's name takes, the file mask, a sleep). It
leaves out the process's own making (the loader and the libraries it maps,
which the floor's own start makes too), its memory and its signal handlers. A
call the script has no record for stops the conversion, so that the floor
never silently does less than the game.

The script is binary, so that the floor reads it in one go: the 8 bytes
"vhfloor1", then one record a call, each
    int32 op, fd, fd2, parts, path size, path2 size; int64 a, b, result
(little-endian), the two paths each with a closing 0, `parts` int64 lengths
(of a writev or readv), and zeros up to a multiple of 8 bytes. `fd` and `fd2`
are the traced descriptors (-100 for the working folder); `result` is the
traced result, -1 for a failure.
"""

import re
import struct

MAGIC = b"vhfloor1"
# The order of bench_floor.cpp's Op.
OPS = ["open", "read", "pread", "write", "pwrite", "writev", "readv", "close", "lseek", "stat", "statx", "access",
       "fcntl", "ioctl", "getdents", "ftruncate", "fsync", "fdatasync", "rename", "link", "unlink", "mkdir",
       "getpid", "geteuid", "getegid", "getuid", "getgid", "umask", "sleep"]
RECORD = struct.Struct("<6i3q")

AT_FDCWD = -100
AT_SYMLINK_NOFOLLOW = 0x100
AT_REMOVEDIR = 0x200
AT_EMPTY_PATH = 0x1000

# The process's own making, memory and signal handlers: the floor's start
# makes its own; none of it touches a file of the game.
PROCESS_CALLS = {
    "execve", "brk", "mmap", "munmap", "mprotect", "mremap", "madvise", "arch_prctl", "set_tid_address",
    "set_robust_list", "rseq", "prlimit64", "getrandom", "futex", "rt_sigaction", "rt_sigprocmask",
    "sigaltstack", "exit_group", "exit",
}

# Where the loader finds the libraries: the floor's own start reads these too.
LOADER_PATHS = (b"/etc/ld.so.", b"/lib/", b"/lib64/", b"/usr/lib/", b"/usr/lib64/")

LINE = re.compile(r"^(\w+)\((.*)\)\s+= (-?\w+|\?)")


def split_args(text):
    """The top-level arguments of a call, apart at the commas outside braces,
    brackets and quotes."""
    args, depth, quoted, start = [], 0, False, 0
    for at, char in enumerate(text):
        if quoted:
            quoted = char != '"'
        elif char == '"':
            quoted = True
        elif char in "{[":
            depth += 1
        elif char in "}]":
            depth -= 1
        elif char == "," and depth == 0:
            args.append(text[start:at].strip())
            start = at + 1
    if text.strip():
        args.append(text[start:].strip())
    return args


def path_of(arg):
    # A hex string, "\x49\x74..." (strace prints a path whole, never cut).
    if not (arg.startswith('"') and arg.endswith('"')):
        raise ValueError(f"not a path: {arg}")
    return bytes(int(h, 16) for h in re.findall(r"\\x([0-9a-f]{2})", arg[1:-1]))


def number(arg):
    # strace writes a mode in octal with a leading 0 ("0666").
    if re.fullmatch(r"-?0[0-7]+", arg):
        return int(arg, 8)
    return int(arg, 0)


def convert(trace_path, script_path):
    """Writes the script; returns how many calls it holds."""
    fds = {0, 1, 2}  # the traced descriptors whose calls are replayed
    out = [MAGIC]
    count = 0

    def emit(op, fd=0, fd2=0, path=b"", path2=b"", a=0, b=0, result=0, parts=()):
        nonlocal count
        record = RECORD.pack(OPS.index(op), fd, fd2, len(parts), len(path), len(path2), a, b, result)
        record += path + b"\0" + path2 + b"\0" + b"".join(struct.pack("<q", part) for part in parts)
        out.append(record + b"\0" * (-len(record) % 8))
        count += 1

    def ours(path, dirfd=AT_FDCWD):
        if path.startswith(b"/"):
            return not path.startswith(LOADER_PATHS)
        return dirfd == AT_FDCWD or dirfd in fds

    with open(trace_path) as trace:
        for raw in trace:
            m = LINE.match(raw)
            if not m:
                raise ValueError(f"cannot read the trace line: {raw.rstrip()}")
            name, args, result = m.group(1), split_args(m.group(2)), m.group(3)
            ret = -1 if result == "?" else number(result)
            if name in PROCESS_CALLS:
                if name in ("mmap", "mremap") and len(args) > 4 and number(args[4]) in fds:
                    raise ValueError(f"the floor has no replay for a mapped file: {raw.rstrip()}")
                continue
            if name in ("getpid", "geteuid", "getegid", "getuid", "getgid"):
                emit(name)
            elif name == "umask":
                emit("umask", a=number(args[0]))
            elif name in ("nanosleep", "clock_nanosleep"):
                times = re.search(r"tv_sec=(\d+), tv_nsec=(\d+)", m.group(2))
                emit("sleep", a=int(times.group(1)), b=int(times.group(2)))
            elif name in ("open", "openat", "creat"):
                if name == "openat":
                    dirfd, path, rest = number(args[0]), path_of(args[1]), args[2:]
                else:
                    dirfd, path, rest = AT_FDCWD, path_of(args[0]), args[1:]
                flags = 0x241 if name == "creat" else number(rest[0])  # O_WRONLY|O_CREAT|O_TRUNC
                mode = number(rest[-1]) if name == "creat" or len(rest) > 1 else 0
                if ret >= 0:
                    fds.discard(ret)
                if not ours(path, dirfd):
                    continue
                emit("open", fd=dirfd, path=path, a=flags, b=mode, result=ret)
                if ret >= 0:
                    fds.add(ret)
            elif name in ("newfstatat", "statx", "stat", "lstat", "fstat"):
                if name == "fstat":
                    dirfd, path = number(args[0]), b""
                elif name in ("stat", "lstat"):
                    dirfd, path = AT_FDCWD, path_of(args[0])
                else:
                    dirfd, path = number(args[0]), path_of(args[1])
                if not (dirfd in fds if path == b"" else ours(path, dirfd)):
                    continue  # the loader's, on a library it opened
                if name == "statx":
                    emit("statx", fd=dirfd, path=path, a=number(args[2]), b=number(args[3]), result=ret)
                else:
                    flags = {"newfstatat": lambda: number(args[3]), "stat": lambda: 0,
                             "lstat": lambda: AT_SYMLINK_NOFOLLOW, "fstat": lambda: AT_EMPTY_PATH}[name]()
                    emit("stat", fd=dirfd, path=path, a=flags, result=ret)
            elif name in ("access", "faccessat", "faccessat2"):
                if name == "access":
                    dirfd, path, mode, flags = AT_FDCWD, path_of(args[0]), number(args[1]), 0
                else:
                    dirfd, path, mode = number(args[0]), path_of(args[1]), number(args[2])
                    flags = number(args[3]) if name == "faccessat2" else 0
                if ours(path, dirfd):
                    emit("access", fd=dirfd, path=path, a=mode, b=flags, result=ret)
            elif name in ("rename", "renameat", "renameat2", "link", "linkat"):
                if name in ("rename", "link"):
                    olddir, old, newdir, new, flags = AT_FDCWD, path_of(args[0]), AT_FDCWD, path_of(args[1]), 0
                else:
                    olddir, old, newdir, new = number(args[0]), path_of(args[1]), number(args[2]), path_of(args[3])
                    flags = number(args[4]) if len(args) > 4 else 0
                if ours(old, olddir) or ours(new, newdir):
                    emit("link" if name.startswith("link") else "rename", fd=olddir, fd2=newdir, path=old, path2=new,
                         a=flags, result=ret)
            elif name in ("unlink", "unlinkat", "rmdir"):
                if name == "unlinkat":
                    dirfd, path, flags = number(args[0]), path_of(args[1]), number(args[2])
                else:
                    dirfd, path, flags = AT_FDCWD, path_of(args[0]), AT_REMOVEDIR if name == "rmdir" else 0
                if ours(path, dirfd):
                    emit("unlink", fd=dirfd, path=path, a=flags, result=ret)
            elif name in ("mkdir", "mkdirat"):
                if name == "mkdirat":
                    dirfd, path, mode = number(args[0]), path_of(args[1]), number(args[2])
                else:
                    dirfd, path, mode = AT_FDCWD, path_of(args[0]), number(args[1])
                if ours(path, dirfd):
                    emit("mkdir", fd=dirfd, path=path, a=mode, result=ret)
            else:
                # The rest act on a descriptor.
                fd = number(args[0]) if args else -1
                if fd not in fds:
                    if name in ("read", "pread64", "close", "lseek", "fcntl", "ioctl"):
                        continue  # the loader's, on a library it opened
                    raise ValueError(f"the floor has no replay for: {raw.rstrip()}")
                if name in ("read", "write"):
                    emit(name, fd=fd, a=number(args[2]), result=ret)
                elif name in ("pread64", "pwrite64"):
                    emit(name[:-2], fd=fd, a=number(args[2]), b=number(args[3]), result=ret)
                elif name in ("writev", "readv"):
                    parts = [int(length) for length in re.findall(r"iov_len=(\d+)", args[1])]
                    if len(parts) != number(args[2]):
                        raise ValueError(f"the trace cut the parts of: {raw.rstrip()}")
                    emit(name, fd=fd, result=ret, parts=parts)
                elif name == "close":
                    emit("close", fd=fd, result=ret)
                    if fd > 2:
                        fds.discard(fd)
                elif name == "lseek":
                    emit("lseek", fd=fd, a=number(args[1]), b=number(args[2]), result=ret)
                elif name == "fcntl":
                    cmd = number(args[1])
                    if cmd in (0, 0x406):  # F_DUPFD, F_DUPFD_CLOEXEC
                        raise ValueError(f"the floor has no replay for a duplicated descriptor: {raw.rstrip()}")
                    emit("fcntl", fd=fd, a=cmd, b=number(args[2]) if len(args) > 2 else 0, result=ret)
                elif name == "ioctl":
                    emit("ioctl", fd=fd, a=number(args[1]), result=ret)
                elif name == "getdents64":
                    emit("getdents", fd=fd, a=number(args[2]), result=ret)
                elif name == "ftruncate":
                    emit("ftruncate", fd=fd, a=number(args[1]), result=ret)
                elif name in ("fsync", "fdatasync"):
                    emit(name, fd=fd, result=ret)
                else:
                    raise ValueError(f"the floor has no replay for: {raw.rstrip()}")
    with open(script_path, "wb") as script:
        script.write(b"".join(out))
    return count
