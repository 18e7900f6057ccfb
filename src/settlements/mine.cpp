// A settlement's mine: the mine screen, the mining screen and the foreman.
//
// The mining screen waits for one key at a time (Space swings, Escape
// leaves) and redraws once per key, so a player who only looks at it is
// not drained by the status header's clock; every effect of a swing still
// comes once per swing.
#include <array>
#include <climits>
#include <string>

#include "combat/state.h"
#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "player/header.h"
#include "settlements/state.h"
#include "settlements/town_screens.h"

namespace vh {

namespace {

using MineFrame = std::array<const char*, 7>;

// The pick at rest (A) and through its swing (B to D); trailing blanks are
// part of each row.
constexpr MineFrame kFrameA = {{
    "           \\             ",
    "            \\            ",
    "             \\           ",
    "             \\      __|__",
    "             \\        |  ",
    "             /        |  ",
    "            /         |  ",
}};
constexpr MineFrame kFrameB = {{
    "           \\             ",
    "            \\            ",
    "             \\           ",
    "             \\   __\\__    ",
    "             \\      \\   ",
    "             /       \\   ",
    "            /         \\  ",
}};
constexpr MineFrame kFrameC = {{
    "           \\             ",
    "            \\            ",
    "             \\           ",
    "             \\  __\\__    ",
    "             \\     \\   ",
    "             /      \\   ",
    "            /        \\  ",
}};
constexpr MineFrame kFrameD = {{
    "           \\         ",
    "            \\        ",
    "             \\       ",
    "             \\_\\__   ",
    "             \\  \\    ",
    "             /   \\   ",
    "            /     \\  ",
}};

constexpr int kEscape = 27;
constexpr int kSpace = ' ';

void PrintFrame(const MineFrame& frame) {
  for (const char* row : frame) Con() << row << "\n";
}

void DrawMiningScreen() {
  Cls();
  Menu();
  Con() << "[ESC to leave]            \n";
  PrintFrame(kFrameA);
  Con() << "           [PRESS SPACE TO MINE]\n";
  if (!MineScreen.empty()) Con() << Dashes(56) << "\n" << MineScreen << "\n" << Dashes(56) << "\n";
}

int* CarriedOre(int ore_type) {
  int* const carried[] = {&CoalQuant, &IronQuant, &SilverQuant, &GoldQuant, &DiamondQuant};
  return ore_type >= 0 && ore_type <= 4 ? carried[ore_type] : nullptr;
}

void Swing() {
  MineScreen.clear();
  for (const MineFrame* frame :
       {&kFrameA, &kFrameB, &kFrameB, &kFrameC, &kFrameC, &kFrameD, &kFrameD, &kFrameC, &kFrameC, &kFrameB,
        &kFrameB, &kFrameA}) {
    Cls();
    Menu();
    PrintFrame(*frame);
  }
  const int yield = SwingYield(RollR(SwingOdds(MiningSkill)), Pickaxe);
  if (yield > 0) {
    long long gained = static_cast<long long>(yield) * OreValue;
    if (DummyMining == 1) gained *= 2;
    MineScreen += "[+" + std::to_string(yield) + " " + OreName + "]\n";
    MineScreen += "[+" + std::to_string(gained) + " xp]\n";
    xp = platform::SaturatingAdd(xp, gained);
    MiningSkill = platform::SaturatingAdd(MiningSkill, 1);
    MineQuant = platform::SaturatingAdd(MineQuant, -static_cast<long long>(yield));
    Ore = platform::SaturatingAdd(Ore, yield);
  }
  int* carried = CarriedOre(OreType);
  if (Ore != 0 && carried != nullptr) {
    *carried = platform::SaturatingAdd(*carried, Ore);
    Ore = 0;
  }
}

// The next key; on a terminal this waits in PollKey's short sleeps, so the
// wait costs no clock ticks and no processor. The terminal is back in its
// normal mode before anything is drawn or read.
int WaitForKey() {
  int key = platform::PollKey();
  while (key == -1) key = platform::PollKey();
  platform::EndPolling();
  return key;
}

struct PollingGuard {
  ~PollingGuard() { platform::EndPolling(); }
};

// The foreman buys ore at half the settlement's price.
void Foreman() {
  struct Row {
    const char* word;
    int* carried;
    const int* price;
    const char* question;
  };
  const Row rows[] = {
      {"Coal", &CoalQuant, &CoalValue, "how much Coal would you like to sell?"},
      {"Iron", &IronQuant, &IronValue, "how much Iron would you like to sell?"},
      {"Silver", &SilverQuant, &SilverValue, "how much Silver would you like to sell?"},
      {"Gold", &GoldQuant, &GoldValue, "how much Gold would you like to sell?"},
      {"Diamond", &DiamondQuant, &DiamondValue, "how many Diamonds would you like to sell?"},
  };
  for (bool open = true; open;) {
    Cls();
    Menu();
    for (int k = 0; k < 5; ++k) {
      Con() << k + 1 << ") Sell " << rows[k].word << " ($" << *rows[k].price / 2 << ") (you have "
            << *rows[k].carried << ")\n";
    }
    Con() << "\n0) Exit\n";
    Randomiser = NumberPrompt(0, 5);
    if (Randomiser == 0) {
      open = false;
      continue;
    }
    const Row& row = rows[Randomiser - 1];
    if (*row.carried < 1) continue;
    Con() << row.question << "\n";
    const int n = NumberPrompt(1, INT_MAX, "[ERROR: PLEASE ENTER A NUMBER HIGHER THAN 0]");
    Randomiser = n;
    if (n > *row.carried) continue;
    *row.carried -= n;
    const long long takings = static_cast<long long>(*row.price / 2) * n;
    player_Money += static_cast<float>(takings);
    Con() << "you sold " << n << " " << row.word << " for $" << takings << "\n";
  }
}

}  // namespace

int SwingOdds(int mining_skill) {
  //  lowest skill  bound
  static const int kOdds[][2] = {{50, 2}, {25, 3}, {15, 4}, {10, 5}, {8, 6}, {6, 7}, {4, 8}, {2, 9}};
  for (const auto& row : kOdds) {
    if (mining_skill >= row[0]) return row[1];
  }
  return 10;
}

int SwingYield(int roll, int pickaxe) {
  // Grade 2 with roll 0 finds nothing: the grades are tested as 1, above 4,
  // above 2, and grade 2 is none of them.
  //  grade:              0  1  2  3  4  5
  static const int kRoll0[] = {0, 2, 0, 4, 4, 6};
  static const int kRoll1[] = {0, 1, 3, 3, 5, 5};
  if (pickaxe < 0 || pickaxe > 5) return 0;
  if (roll == 0) return kRoll0[pickaxe];
  if (roll == 1) return kRoll1[pickaxe];
  return 0;
}

long long MinePrice() { return static_cast<long long>(MineQuant) * OreValue / 2; }

void MiningScreen() {
  PollingGuard guard;
  while (MineLoop == 1) {
    DrawMiningScreen();
    const int key = WaitForKey();
    if (key == kEscape) MineLoop = 0;
    else if (key == kSpace) Swing();
  }
}

void MineLocation() {
  for (bool open = true; open;) {
    Cls();
    Menu();
    Con() << "You enter the " << BuildingName << " and see the foreman\n1) Mine ore\n2) Speak to the foreman\n"
          << "3) buy the mine for " << MinePrice() << "\n\n0) Exit\n";
    Randomiser = NumberPrompt(0, 3);
    switch (Randomiser) {
      case 1:
        if (MineQuant < 1) {
          Con() << "This mine is depleted\n";
          KeyWait();
        } else if (Pickaxe == 0) {
          Con() << "you need a pickaxe to work the mines\n";
          KeyWait();
        } else {
          Con() << "You enter the mine and get to work\n";
          MineScreen.clear();
          MineLoop = 1;
          MiningScreen();
        }
        break;
      case 2:
        // Leaving the foreman leaves the mine as well.
        Foreman();
        Loop1 = 0;
        open = false;
        break;
      case 3: {
        // A mine worked past its ore has no price, and is never sold for one.
        const long long price = MinePrice();
        if (price >= 1 && CanAfford(static_cast<double>(price))) {
          Pay(static_cast<double>(price));
          Con() << "The foreman hands you the deed and shakes your hand, you own the mine now\n";
        }
        break;
      }
      default:
        Loop1 = 0;
        open = false;
        break;
    }
  }
}

}  // namespace vh
