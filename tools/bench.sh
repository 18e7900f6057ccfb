#!/usr/bin/env bash
# The benchmark: builds the game in Release and prints, as ratios against a
# floor measured side by side in one run,
#   - start-up to the title and out ("4"), with sound off and with sound on
#     (on a machine without a sound device, what finding there is none
#     costs), with the median and the slowest start;
#   - 10,000 developer-mode passes and a long session of random answers,
#     both through a pipe;
#   - for each creature site far from its band, the median and worst time of
#     a generator call over many seeds, with the passes it took.
# A line's floor (tools/bench_floor.cpp) replays the calls one traced run of
# the game made on its files, folders and standard streams, in order: the
# same opens, reads, writes, renames, removals and looks, and the same screen
# writes, minus the game's logic. The sound-on line takes the sound-off
# floor, as the sound system's work is what it shows.
# Each ratio is the median of alternating pairs (the game, its floor, the
# game, ...; one ratio a pair), so that a busy machine slows both sides of a
# pair alike. Every run starts in a fresh copy of data/ in the temporary
# folder (TMPDIR=/dev/shm puts it in memory). Not part of the test command.
#
#   bash tools/bench.sh [creature seeds]      (default 500)
#
# VHARNE_BENCH_GAME=<binary> times another build of the game in the first
# four lines (an older one, to compare), against floors traced from it.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VHARNE_BENCH_BUILD:-$root/build-bench}"
seeds="${1:-500}"
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

"$root/tools/deps.sh" bench

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if ! { cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVHARNE_TESTS=OFF -DVHARNE_BENCH=ON &&
       cmake --build "$build" -j"$jobs"; } >"$work/build.log" 2>&1; then
  cat "$work/build.log" >&2
  exit 1
fi

python3 - "$root" "$build" "$work" "$seeds" <<'EOF'
import os, random, shutil, statistics, subprocess, sys, time

root, build, work, seeds = sys.argv[1:5]
sys.path.insert(0, os.path.join(root, "tools"))
sys.dont_write_bytecode = True  # no cache folder in tools/
import bench_trace

data = os.path.join(root, "data")
game = os.path.join(work, "game")
env = dict(os.environ, VHARNE_SEED="7", VHARNE_AUDIO="off")
sound_on = {k: v for k, v in env.items() if k != "VHARNE_AUDIO"}
vharne = os.environ.get("VHARNE_BENCH_GAME") or os.path.join(build, "vharne")
floor_binary = os.path.join(build, "bench_floor")

def fresh_folder():
    shutil.rmtree(game, ignore_errors=True)
    shutil.copytree(data, game)

def run(argv, stdin_path, run_env=env, piped=False):
    # Each run starts from the same game folder, which the clock does not see.
    fresh_folder()
    with open(stdin_path, "rb") as stdin:
        start = time.perf_counter()
        if piped:
            # Through a pipe, as a player's terminal would not be: `cat` reads it.
            proc = subprocess.Popen(argv, stdin=stdin, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                    cwd=game, env=run_env)
            sink = subprocess.Popen(["cat"], stdin=proc.stdout, stdout=subprocess.DEVNULL)
            proc.stdout.close()
            proc.wait()
            sink.wait()
        else:
            subprocess.run(argv, stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=game,
                           env=run_env)
        return time.perf_counter() - start

def floor_of(name, stdin_path):
    """The floor's command for one line: the game's run traced, its calls
    turned into a script, and one untimed replay that must give the traced
    result of every call."""
    trace = os.path.join(work, name + ".trace")
    script = os.path.join(work, name + ".script")
    fresh_folder()
    with open(stdin_path, "rb") as stdin:
        subprocess.run(["strace", "-qq", "-e", "signal=none", "-xx", "-s", "8", "-X", "raw", "-o", trace, vharne],
                       stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=game, env=env)
    calls = bench_trace.convert(trace, script)
    floor = [floor_binary, script]
    fresh_folder()
    with open(stdin_path, "rb") as stdin:
        check = subprocess.run(floor, stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, cwd=game)
    if check.returncode != 0:
        sys.exit(f"the {name} floor does not replay its trace:\n{check.stderr.decode()}")
    return floor, calls

def pairs(game_side, floor_side, count):
    times = []
    for _ in range(count):
        times.append((run(*game_side), run(*floor_side)))
    return times

def report(label, times, note=""):
    ratios = sorted(g / f for g, f in times)
    quarter = len(ratios) // 4
    t_game = statistics.median(g for g, _ in times)
    t_floor = statistics.median(f for _, f in times)
    print(f"{label:<25} {t_game * 1000:8.2f} ms   floor {t_floor * 1000:8.2f} ms   "
          f"ratio {statistics.median(ratios):5.2f}   (median of {len(times)} pairs, middle half "
          f"{ratios[quarter]:.2f} to {ratios[-1 - quarter]:.2f}{note})")
    sys.stdout.flush()

# Start-up: the title and out.
title = os.path.join(work, "title.in")
open(title, "w").write("4\n")
start_floor, calls = floor_of("title", title)
report("start-up, sound off:", pairs(([vharne], title), (start_floor, title), 41), f"; {calls} calls")

# Start-up with sound on: the slowest start shows a wait that comes in some
# starts only.
times = pairs(([vharne], title, sound_on), (start_floor, title), 31)
report("start-up, sound on:", times, f"; slowest {max(g for g, _ in times) * 1000:.2f} ms, "
       f"floor {max(f for _, f in times) * 1000:.2f} ms")

# Developer mode: 10,000 passes of an empty encounter number.
dev = os.path.join(work, "dev.in")
open(dev, "w").write("616\n1\nBench\n1\n2\n" + "10\n" * 10000)
dev_floor, calls = floor_of("dev", dev)
report("10,000 developer passes:", pairs(([vharne], dev, env, True), (dev_floor, dev, env, True), 21),
       f"; {calls} calls")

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
play_floor, calls = floor_of("play", play)
report("random play:", pairs(([vharne], play, env, True), (play_floor, play, env, True), 11), f"; {calls} calls")

# Creature sites.
fresh_folder()
subprocess.run([os.path.join(build, "bench_creatures"), seeds, "far"], cwd=game, check=True)
EOF
