// Times the creature sites whose band lies far from the kinds they force,
// over many seeds, through the real generator. Run in a game folder (the
// name lists are read from it):
//
//   bench_creatures [seeds] [far|spread] [pass_cap boss_calls]
//
// Prints one line a site: the median and worst time of a call, the median,
// 99th percentile and largest count of passes, the most generator calls one
// site made (the raider boss) and how many ran into a bound (the pass cap,
// or the boss waiver). "spread" adds the ordinary sites of every level.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "combat/creatures.h"
#include "combat/state.h"
#include "core/state.h"
#include "platform/console.h"
#include "platform/random.h"
#include "player/game_reset.h"

namespace {

struct Site {
  std::string name;
  const char* type;
  const char* subtype;
  int level;
  int kind;  // 0: the raider-boss helper, -1: any kind
};

// The far sites first (a weak kind forced into a strong band), then ordinary
// ones for the spread: a random kind and the raider boss at every level.
std::vector<Site> Sites(bool spread) {
  std::vector<Site> sites = {
      {"raider boss, Titan 9", "Desert", "Titan", 9, 0},
      {"ant, Titan 9", "Desert", "Titan", 9, 10},
      {"cockroach, Titan 9", "Desert", "Titan", 9, 8},
      {"wasp, Titan 9", "Desert", "Titan", 9, 16},
      {"fly, Titan 9", "Desert", "Titan", 9, 15},
      {"rat, Titan 9", "Desert", "Titan", 9, 9},
      {"guard (33), Titan 9", "Desert", "Titan", 9, 33},
      {"raider, Titan 9", "Desert", "Titan", 9, 13},
      {"ant, Hellzone 9", "Desert", "Hellzone", 9, 10},
      {"rat, City-Ruins 9", "City-Ruins", "", 9, 9},
  };
  if (!spread) return sites;
  for (int level = 1; level <= 9; ++level) {
    for (const char* subtype : {"", "Titan"}) {
      const std::string where = std::string(*subtype ? "Titan " : "level ") + std::to_string(level);
      sites.push_back({"any kind, " + where, "City-Ruins", subtype, level, -1});
      sites.push_back({"raider boss, " + where, "Desert", subtype, level, 0});
    }
  }
  sites.push_back({"any kind, Hellzone", "Desert", "Hellzone", 5, -1});
  return sites;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vh;
  const int seeds = argc > 1 ? std::atoi(argv[1]) : 200;
  const bool spread = argc > 2 && std::string(argv[2]) == "spread";
  if (argc > 4) SetCreatureBounds({std::atoi(argv[3]), std::atoi(argv[4])});
  platform::SetPlainConsoleForTests(true);
  const CreatureBounds bounds = CurrentCreatureBounds();
  std::printf("bounds: pass cap %d, boss calls before the waiver %d; %d seeds a site\n", bounds.pass_cap,
              bounds.boss_calls_before_waiver, seeds);
  std::printf("%-24s %9s %9s %8s %8s %8s %6s %6s\n", "site", "median ms", "worst ms", "passes", "p99", "max",
              "calls", "capped");
  const char* only = std::getenv("BENCH_SITE");  // a part of the site names to run alone
  for (const Site& site : Sites(spread)) {
    if (only != nullptr && site.name.find(only) == std::string::npos) continue;
    std::vector<double> times;
    std::vector<long long> passes;
    long long most_calls = 0;
    int capped = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
      // Each seed runs three times, the same work each time: its quickest
      // run is its time, so that the machine's hiccups are not taken for it.
      double quickest = 0;
      CreatureWork before{}, after{};
      for (int run = 0; run < 3; ++run) {
        ResetToStart();
        platform::Srand(static_cast<unsigned int>(seed));
        RegionType = site.type;
        RegionSubtype = site.subtype;
        RegionLevel = site.level;
        before = CreatureWorkDone();
        const auto start = std::chrono::steady_clock::now();
        if (site.kind == 0) {
          MakeRaiderBoss();
        } else {
          if (site.kind > 0) ForceMonster = site.kind;
          MonsterGenerator();
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        after = CreatureWorkDone();
        if (run == 0 || ms < quickest) quickest = ms;
      }
      times.push_back(quickest);
      const long long calls = after.calls - before.calls;
      passes.push_back(after.passes - before.passes);
      most_calls = std::max(most_calls, calls);
      // A boss made by the waiver, or a call that ran into the pass cap.
      if (site.kind == 0 ? after.boss_waivers > before.boss_waivers : passes.back() > bounds.pass_cap) ++capped;
    }
    std::sort(times.begin(), times.end());
    std::sort(passes.begin(), passes.end());
    const size_t n = times.size();
    std::printf("%-24s %9.3f %9.3f %8lld %8lld %8lld %6lld %6d\n", site.name.c_str(), times[n / 2], times[n - 1],
                passes[n / 2], passes[std::min(n - 1, n * 99 / 100)], passes[n - 1], most_calls, capped);
  }
  return 0;
}
