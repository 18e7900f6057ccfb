#!/usr/bin/env bash
# The benchmark: builds the game in Release and prints, as ratios measured
# side by side in one run,
#   - start-up to the title and out ("4") with sound off, against a C++
#     hello-world started the same way;
#   - the same start-up with sound on, the median and the slowest of 30
#     starts against hello-world's (on a machine without a sound device, what
#     finding there is none costs);
#   - 10,000 developer-mode passes and a long session of random answers, both
#     through a pipe, against a program that writes the same bytes in the
#     same writes (the writes are taken from one run under strace);
#   - for each creature site far from its band, the median and worst time of
#     a generator call over many seeds, with the passes it took.
# Not part of the test command. The game folder is a fresh copy of data/ in
# the temporary folder (TMPDIR=/dev/shm puts it in memory, apart from the
# disk's own cost of the item files the game rewrites).
#
#   bash tools/bench.sh [creature seeds]      (default 500)
#
# VHARNE_BENCH_GAME=<binary> times another build of the game in the first
# four lines (an older one, to compare).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VHARNE_BENCH_BUILD:-$root/build-bench}"
seeds="${1:-500}"
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

for tool in python3 strace; do
  command -v "$tool" >/dev/null || { echo "bench.sh needs $tool" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if ! { cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVHARNE_TESTS=OFF -DVHARNE_BENCH=ON &&
       cmake --build "$build" -j"$jobs"; } >"$work/build.log" 2>&1; then
  cat "$work/build.log" >&2
  exit 1
fi
cp -r "$root/data" "$work/game"

python3 - "$build" "$work" "$seeds" <<'EOF'
import os, random, re, subprocess, sys, time

build, work, seeds = sys.argv[1], sys.argv[2], sys.argv[3]
game = os.path.join(work, "game")
env = dict(os.environ, VHARNE_SEED="7", VHARNE_AUDIO="off")
vharne = os.environ.get("VHARNE_BENCH_GAME") or os.path.join(build, "vharne")

def run(argv, stdin_path, out=subprocess.DEVNULL, extra_env=None, piped=True):
    with open(stdin_path, "rb") as stdin:
        if not piped:
            start = time.perf_counter()
            subprocess.run(argv, stdin=stdin, stdout=out, stderr=subprocess.DEVNULL, cwd=game, env=extra_env or env)
            return time.perf_counter() - start
        # Through a pipe, as a player's terminal would not be: `cat` reads it.
        start = time.perf_counter()
        game_proc = subprocess.Popen(argv, stdin=stdin, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     cwd=game, env=extra_env or env)
        sink = subprocess.Popen(["cat"], stdin=game_proc.stdout, stdout=out)
        game_proc.stdout.close()
        game_proc.wait()
        sink.wait()
        return time.perf_counter() - start

def side_by_side(a, b, runs):
    # Alternated, so that both see the same machine; the quickest run of each
    # counts, as the one least disturbed by whatever else the machine does.
    ta, tb = [], []
    for _ in range(runs):
        ta.append(run(*a))
        tb.append(run(*b))
    return min(ta), min(tb)

def write_floor(name, stdin_path, runs):
    trace = os.path.join(work, name + ".trace")
    transcript = os.path.join(work, name + ".out")
    with open(stdin_path, "rb") as stdin, open(transcript, "wb") as out:
        subprocess.run(["strace", "-f", "-qq", "-e", "trace=write", "-e", "signal=none", "-s", "0", "-o", trace,
                        vharne], stdin=stdin, stdout=out, stderr=subprocess.DEVNULL, cwd=game, env=env)
    sizes = os.path.join(work, name + ".sizes")
    with open(trace) as t, open(sizes, "w") as s:
        for line in t:
            m = re.search(r"write\(1, .*\) = (\d+)", line)
            if m:
                s.write(m.group(1) + "\n")
    floor = [os.path.join(build, "bench_floor"), transcript, sizes]
    t_game, t_floor = side_by_side(([vharne], stdin_path), (floor, stdin_path), runs)
    return t_game, t_floor, os.path.getsize(transcript)

# Start-up: the title and out.
title = os.path.join(work, "title.in")
open(title, "w").write("4\n")
hello = [os.path.join(build, "bench_hello")]
t_game, t_hello = side_by_side(([vharne], title, subprocess.DEVNULL, None, False),
                               (hello, title, subprocess.DEVNULL, None, False), 41)
print(f"start-up, sound off:      {t_game * 1000:8.2f} ms   hello-world {t_hello * 1000:8.2f} ms   ratio {t_game / t_hello:5.2f}")

# Start-up with sound on: every start counts here, as a wait that comes in
# some starts only is what the slowest shows.
sound_on = {k: v for k, v in env.items() if k != "VHARNE_AUDIO"}
t_game, t_hello = [], []
for _ in range(30):
    t_game.append(run([vharne], title, subprocess.DEVNULL, sound_on, False))
    t_hello.append(run(hello, title, subprocess.DEVNULL, None, False))
t_game.sort()
t_hello.sort()
median = lambda times: (times[14] + times[15]) / 2
print(f"start-up, sound on:       {median(t_game) * 1000:8.2f} ms   hello-world {median(t_hello) * 1000:8.2f} ms   "
      f"ratio {median(t_game) / median(t_hello):5.2f}   (median of 30; slowest {t_game[-1] * 1000:.2f} ms, "
      f"hello-world {t_hello[-1] * 1000:.2f} ms)")

# Developer mode: 10,000 passes of an empty encounter number.
dev = os.path.join(work, "dev.in")
open(dev, "w").write("616\n1\nBench\n1\n2\n" + "10\n" * 10000)
t_game, t_floor, size = write_floor("dev", dev, 15)
print(f"10,000 developer passes:  {t_game * 1000:8.2f} ms   write floor {t_floor * 1000:8.2f} ms   ratio {t_game / t_floor:5.2f}   ({size} bytes)")

# A long session of random answers, as a player mashing keys would give;
# never a 4, which at the title after a death would end the session.
pick = random.Random(7)
answers = ["1", "Bench"]
for _ in range(20000):
    kind = pick.randrange(100)
    answers.append(str(1 + pick.randrange(3)) if kind < 60 else str(pick.choice([0, 1, 2, 3, 5, 6])) if kind < 70 else
                   "0" if kind < 78 else "" if kind < 85 else "x" if kind < 88 else str(1 + pick.randrange(2)))
play = os.path.join(work, "play.in")
open(play, "w").write("\n".join(answers) + "\n")
t_game, t_floor, size = write_floor("play", play, 5)
print(f"random play:              {t_game * 1000:8.2f} ms   write floor {t_floor * 1000:8.2f} ms   ratio {t_game / t_floor:5.2f}   ({size} bytes)")
sys.stdout.flush()

# Creature sites.
subprocess.run([os.path.join(build, "bench_creatures"), seeds, "far"], cwd=game, check=True)
EOF
