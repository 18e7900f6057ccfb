// Climbs and storms: the mountain climb (foot by foot) and the storm crossing
// (yard by yard). Each crossing rolls its length, then runs one screen a step
// with the distance left and a two-frame picture, and the step procedure
// rolls what happens on that step.
#include "world/crossings.h"

#include <array>
#include <string>

#include "combat/state.h"
#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "platform/numbers.h"
#include "player/game_over.h"
#include "steps/encounter_steps.h"
#include "world/encounters.h"
#include "world/state.h"

namespace vh {

namespace {

// ---- the pictures ----

// Climb 1 shows the first frame and sets it to 0; anything else shows the
// second and adds 1. Climbs and storms share the switch, and it carries over
// from one crossing to the next.
bool FirstFrame() {
  // The two frames alternate while Climb stays at 0 or 1: from 0 the second frame shows and Climb
  // becomes 1, and the next call shows the first frame and puts it back to 0. Each call flips the
  // switch, so a screen may call this only once.
  if (Climb == 1) {
    Climb = 0;
    return true;
  }
  // The saturating add stops a large carried-over count at the type's limit instead of letting it
  // overflow.
  Climb = platform::SaturatingAdd(Climb, 1);
  return false;
}

using Picture = std::array<const char*, 6>;

// Two hands on the rock face; in the second frame the other hand has reached
// higher.
constexpr Picture kClimbLeftUp = {
    R"(       _ _ _                                )",
    R"(      | | | |_                              )",
    R"(      |       |              _ _ _          )",
    R"(   ___\      /____________ _| | | |_ _______ )",
    R"(  /  .  `---'   .    ..  |        |   .   \ )",
    R"( /__..______.______.___..\________/__..____\)",
};
constexpr Picture kClimbRightUp = {
    R"(                                 _ _ _      )",
    R"(                              _| | | |     )",
    R"(          _ _ _              |       |     )",
    R"(   _____ _| | | |_ __________\      /____   )",
    R"(  /  .  |        |   .   ..  `---'   .  \  )",
    R"( /__..__\________/__..______.______.___.\ )",
};

constexpr std::array<const char*, 6> kStormCloud = {
    R"(          .--~~~--.       .--~~--.        )",
    R"(      .-~~          ~~--~~        ~-.     )",
    R"(    (      ~~  ~       ~~    ~~      )    )",
    R"(   (    ~~        ~~~         ~~~     )   )",
    R"(    `-.__    ~~         ~~      __.-'     )",
    R"(         `~~--.....____.....--~~'         )",
};
constexpr std::array<const char*, 3> kRainFirst = {
    R"(      /  /   /  /   /  /   /  /   /       )",
    R"(    /  /   /  /   /  /   /  /   /  /      )",
    R"(  /  /   /  /   /  /   /  /   /  /        )",
};
constexpr std::array<const char*, 3> kRainSecond = {
    R"(     /  /   /  /   /  /   /  /   /  /     )",
    R"(   /   /  /   /  /   /  /   /  /   /      )",
    R"(  /  /   /  /  /   /  /   /  /   /  /     )",
};

void ClimbPicture() {
  // A range-for evaluates its range once, so FirstFrame runs once for the whole picture, not once
  // a row. Moving the call into the loop body would flip the frame between rows and mix the two
  // drawings.
  for (const char* row : FirstFrame() ? kClimbLeftUp : kClimbRightUp) Con() << row << "\n";
}

void StormPicture() {
  // The frame is chosen once and kept. The cloud is the same in both frames, and only the three
  // rows of rain beneath it change.
  const bool first = FirstFrame();
  for (const char* row : kStormCloud) Con() << row << "\n";
  for (const char* row : first ? kRainFirst : kRainSecond) Con() << row << "\n";
}

// ---- climb events ----

// Whether the Mountaineer perk turns this bad event away (a fresh roll then
// follows, and nothing is shown).
bool MountaineerAvoids() {
  Randomiser = 0;
  // Level 1 turns the event away on one of the three results, level 2 on two of them (1 and 2),
  // and level 3 without rolling. Any other value, 0 included, never does.
  switch (Mountaineer) {
    case 1: return RollR(3) == 2;
    case 2: return RollR(3) >= 1;
    case 3: return true;
    default: return false;
  }
}

// One way of falling. The damage applies whether or not the player lives, while the survival
// phrase and max_loss count only when hp is left afterwards. With player_Level 5, the first row
// gives Roll(50) + 80, so even the lowest roll costs 80.
struct FallRow {
  const char* phrase;
  int f;  // the damage bound is player_Level x f ...
  int e;  // ... plus e
  const char* survived;
  int max_loss;
};

//  phrase                                  f   e   survival phrase                                    max loss
constexpr std::array<FallRow, 2> kFalls = {{
    {", the fall is lethal causing you ",    10, 80, ", you manage to survive but with severe wounds",      40},
    {", the fall is deadly causing you ",     7, 60, ", you manage to survive but with severe wounds",      30},
}};

// Runs one fall from a kFalls row and builds its sentence piece by piece on one line, so each
// phrase brings its own comma and only the last piece ends the line.
void Fall() {
  Con() << "You slip and fall";
  // RollR(2) gives 0 or 1, which are the two indices of kFalls. A row added to the table needs the
  // roll raised with it, or the new row is never picked.
  const FallRow& row = kFalls[static_cast<size_t>(RollR(2))];
  const int damage = Roll(platform::SaturatingMul(player_Level, row.f)) + row.e;
  Con() << row.phrase << damage << " damage";
  LoseHp(damage);
  // Tested after LoseHp, because the loss decides how the sentence ends. The survival text and the
  // Max Hp loss below rely on GameOver not coming back, which StormKills also promises through its
  // noreturn mark.
  if (player_Hp <= 0) {
    Con() << ", you die on impact\n";
    KeyWait();
    GameOver();
  }
  Con() << row.survived << "\n";
  Note("-" + std::to_string(row.max_loss) + " Max Hp");
  LoseMaxHp(row.max_loss);
  KeyWait();
}

// Picks arm, leg, chest or head. All four cost hp, and each but the chest makes a second roll for
// a lasting loss: Str for the arm, Agi for the leg, xp for the head. The extra key wait belongs to
// that second message, since the climb loop waits after each step anyway.
void Cut() {
  switch (RollR(4)) {
    case 0: {
      const int n = Roll(10) + 1;
      Con() << "You cut your arm on a rock doing " << n << " damage\n";
      Note("-" + std::to_string(n) + " hp");
      LoseHp(n);
      if (Roll(3) == 0) {
        Con() << "Shortly after the cut your arm begins to swell\n";
        Note("-2 Str");
        LoseStr(2);
        KeyWait();
      }
      break;
    }
    case 1: {
      const int n = Roll(9) + 1;
      Con() << "You cut your leg on a rock doing" << n << " damage\n";
      Note("-" + std::to_string(n) + " hp");
      LoseHp(n);
      if (Roll(3) == 0) {
        Con() << "Shortly after the cut your leg begins to swell\n";
        Note("-2 Agi");
        LoseAgi(2);
        KeyWait();
      }
      break;
    }
    case 2: {
      const int n = Roll(7) + 1;
      Con() << "You cut your chest on a rock doing " << n << " damage\n";
      Note("-" + std::to_string(n) + " hp");
      LoseHp(n);
      break;
    }
    default: {
      const int n = Roll(14) + 1;
      Con() << "You bang your head on a rock doing" << n << " damage\n";
      Note("-" + std::to_string(n) + " hp");
      LoseHp(n);
      if (Roll(3) == 0) {
        Con() << "Shortly after the bump your head begins to ache\n";
        // Keeps xp from going below zero. With exactly 50 the subtraction leaves 0, while with 49
        // the other branch sets it to 0 and says so.
        if (xp >= 50) {
          Note("-50 xp");
          xp -= 50;
        } else {
          Note("xp set to zero");
          xp = 0;
        }
        KeyWait();
      }
      break;
    }
  }
}

// Takes a rolled sum, at least 2, or the whole purse when it holds no more than that.
void CoinsLost() {
  const int amount = Roll(100) + 2;
  // Equality counts as losing everything, so the subtraction below runs only when something is
  // left. With 40.5 in the purse, a roll of 41 empties it and a roll of 40 leaves 0.5.
  if (static_cast<float>(amount) >= player_Money) {
    Con() << "All of your coins slip out of your pocket as you climb\n";
    player_Money = 0.0f;
  } else {
    Con() << "A bunch of coins slip out of your pocket and tumble down the mountain\n";
    Note("-$" + std::to_string(amount));
    player_Money -= static_cast<float>(amount);
  }
  // Written as a negated test so that NaN is caught too: NaN fails every comparison, so it passes
  // the check above, survives the subtraction and is set to 0 here. A plain test for less than
  // zero would let it through.
  if (!(player_Money >= 0.0f)) player_Money = 0.0f;
}

// One result in three is a miss, and the other two cost a single point of Str or Agi. No hp is
// lost in this event.
void FallingRock() {
  switch (RollR(3)) {
    case 0:
      Con() << "a rock from above falls down but misses you\n";
      break;
    case 1:
      Con() << "a rock from above falls down hitting you in the arm\n";
      Note("-1 Str");
      LoseStr(1);
      break;
    default:
      Con() << "a rock from above falls down hitting you in the leg\n";
      Note("-1 Agi");
      LoseAgi(1);
      break;
  }
}

// A few things wedged in the rock: Looter + 3 items, no money.
void Crevice() {
  Con() << "you notice something in a small rocky crevice";
  KeyWait();
  // The count grows by one for each point of Looter, so Looter at 2 gives five items.
  DropLoot(kAnyKind, Looter + 3);
}

void Training() {
  if (RollR(2) == 0) {
    Con() << "You feel the climbing has made you stronger\n";
    Note("+1 Str");
    AddTo(player_Str, 1);
  } else {
    Con() << "You feel the climbing has made you more agile\n";
    Note("+1 Agi");
    AddTo(player_Agi, 1);
  }
}

// The climb's opening line, by the height rolled.
const char* ClimbOpening(int feet) {
  // The bands are tested from the top down, so each line needs only its lower limit: 13 and up, 10
  // to 12, 6 to 9, 3 to 5, and the rest. A climb of 9 feet fails the first two tests and gets the
  // plain stretch of rock. Reordering the tests would hide the higher bands.
  if (feet >= 13) return "you begin to climb up the mountain over a huge long stretch of rock";
  if (feet >= 10) return "you begin to climb up the mountain over a large stretch of rock";
  if (feet >= 6) return "you begin to climb up the mountain over a stretch of rock";
  if (feet >= 3) return "you begin to climb up the mountain over a little stretch of rock";
  return "you begin to climb up the mountain over a small chunk of rock";
}

// ---- storm events ----

[[noreturn]] void StormKills(const char* text) {
  // The text finishes a sentence the caller has left open on the screen, so it has to bring its
  // own leading comma or space.
  Con() << text << "\n";
  KeyWait();
  GameOver();
}

// The line stays open until the outcome is known: StormKills ends it on a death, the last print
// ends it otherwise. Both hits start at 5 damage, but the head's roll has the wider bound, 15
// against 5.
void AirborneRock() {
  Con() << "You get hit by an airborne rock";
  int n = 0;
  if (RollR(2) == 0) {
    n = Roll(5) + 5;
    Con() << ", It hits you in the chest for " << n << " damage";
  } else {
    n = Roll(15) + 5;
    Con() << ", It hits you in the head for " << n << " damage";
  }
  LoseHp(n);
  if (player_Hp <= 0) StormKills(", you die on impact");
  Con() << ", you continue on\n";
  KeyWait();
}

void SweptBack() {
  Con() << "You get swept back into the storm\n";
  const int n = Roll(2) + 1;
  Note("+" + std::to_string(n) + " Yards left");
  // The crossing loop has already taken this step's yard off. With 6 yards on the screen the count
  // is 5 here, so a push of 1 only brings it back to 6, and a larger one leaves the player further
  // in than before.
  EncounterPop += n;
}

void Blown() {
  Con() << "You get blown";
  const int n = Roll(2) + 1;
  // Comes on top of the yard the loop has taken off, and may carry the count below zero, which
  // both this test and the loop treat as out of the storm. With 1 yard on the screen the count is
  // already 0 here, so any blow is an escape.
  EncounterPop -= n;
  if (EncounterPop > 0) {
    Con() << " towards the edge of the storm\n";
    Note("-" + std::to_string(n) + " Yards left");
  } else {
    Con() << " out of the storm\n";
    Note("Escaped the storm");
  }
}

// Even odds of a hard or a light fall. The death test waits until both branches have applied their
// losses, and the notes wait until the player is known to live, so they don't break into the
// sentence.
void Thrown() {
  Con() << "You are thrown onto your back";
  const bool hard = RollR(2) == 0;
  int n = 0;
  if (hard) {
    n = Roll(25) + 15;
    Con() << ", you fall hard, taking " << n << " damage";
    LoseHp(n);
    // Only the hard fall lowers the maximum as well; its note is held back until the sentence is
    // finished.
    LoseMaxHp(5);
  } else {
    n = Roll(5) + 3;
    Con() << ", you fall, taking " << n << " damage";
    LoseHp(n);
  }
  if (player_Hp <= 0) StormKills(" and you die on impact");
  Con() << " but you continue on\n";
  Note("-" + std::to_string(n) + "Hp");
  if (hard) Note("-5 Max Hp");
  KeyWait();
}

const char* StormOpening(int yards) {
  // Works from the top down like ClimbOpening: 10 yards or more is large, 6 to 9 has no size word,
  // 3 to 5 is little, and 1 or 2 is tiny.
  if (yards >= 10) return "you get caught in a large storm";
  if (yards >= 6) return "you get caught in a storm";
  if (yards >= 3) return "you get caught in a little storm";
  return "you get caught in a tiny storm";
}

}  // namespace

void Climbing() {
  Loop1 = 1;
  // A local flag: the crevice's loot screen may use Loop1 itself.
  bool choosing = true;
  while (choosing) {
    const int event = RollR(13);
    // Events 0 to 3 are the bad ones, and the perk is rolled only for them because of the
    // short-circuit. A turned-away event rolls all 13 again and can land on a bad one again. At
    // Mountaineer 3 the loop therefore ends only on event 4 or higher. New bad events must be
    // numbered within this range to be avoidable.
    if (event <= 3 && MountaineerAvoids()) continue;
    switch (event) {
      case 0: Fall(); break;
      case 1: Cut(); break;
      case 2: CoinsLost(); break;
      case 3: FallingRock(); break;
      case 4: Crevice(); break;
      // Reads much like the miss in FallingRock, but it is an event of its own that costs nothing
      // and isn't subject to the perk.
      case 5: Con() << "a rock falls down from above but misses you\n"; break;
      case 6: Con() << "a gust of wind almost dislodges you from the mountain\n"; break;
      case 7: Con() << "you climb further up the mountain\n"; break;
      case 8: Con() << "you pull yourself up the mountain\n"; break;
      case 9: Con() << "you get over another large chunk of rock\n"; break;
      case 10: Con() << "you climb further up the mountain\n"; break;
      case 11: Con() << "you haul yourself up another few feet\n"; break;
      default: Training(); break;
    }
    // Cleared only after the event has run, so Loop1 is still 1 when the event starts.
    Loop1 = 0;
    choosing = false;
  }
  Loop1 = 1;
}

void Storming() {
  Loop1 = 1;
  const int event = RollR(8);
  // Cleared before the event, the reverse of Climbing. No perk applies to storms, so one roll
  // decides the step and no loop is needed.
  Loop1 = 0;
  switch (event) {
    case 0: AirborneRock(); break;
    case 1: SweptBack(); break;
    case 2: Blown(); break;
    case 3: Con() << "You press on through the storm\n"; break;
    case 4: Con() << "You dash through some forceful winds\n"; break;
    case 5: Con() << "You manage to push further on through the storm\n"; break;
    case 6: Con() << "You make a run through the storm\n"; break;
    default: Thrown(); break;
  }
  Loop1 = 1;
}

void MountainClimb() {
  if (!IsType("Mountains")) return;
  Frame();
  // The added 1 gives at least one foot, so the loop below runs at least once. EncounterPop is
  // shared state: Climbing's events must leave it alone for the climb to keep its rolled length.
  EncounterPop = Roll(15) + 1;
  Con() << ClimbOpening(EncounterPop) << "\n";
  KeyWait();
  // Each step takes one foot off, and no climb event adds any back.
  while (EncounterPop > 0) {
    Cls();
    Separator();
    Con() << EncounterPop << " Feet left to climb\n";
    Separator();
    ClimbPicture();
    Separator();
    // Taken off after the height is printed, so the screen shows the distance before this step. A
    // climb of 3 shows 3, 2 and 1, then the summit text.
    --EncounterPop;
    Climbing();
    EnterWait();
  }
  Frame();
  Con() << "you make it to the top of your climb and continue on along the mountain\n";
  KeyWait();
  Region = 0;
}

void StormCrossing() {
  // Goes by the subtype, where the climb goes by the type, so the storm isn't tied to one kind of
  // region.
  if (!IsSubtype("Stormy")) return;
  Frame();
  EncounterPop = Roll(10) + 1;
  Con() << StormOpening(EncounterPop) << "\n";
  KeyWait();
  // Has to test for more than zero, not for a difference from zero, because Blown can step past
  // it. SweptBack can add yards, so the rolled length doesn't limit the number of steps.
  while (EncounterPop > 0) {
    Cls();
    Separator();
    Con() << EncounterPop << " Yards before you're clear of the storm\n";
    Separator();
    StormPicture();
    Separator();
    // Must come before Storming. Blown decides between drifting and escaping by what is left after
    // this yard. Taken off later, a blow of 1 at 2 yards would announce yards still to go and then
    // end the crossing.
    --EncounterPop;
    Storming();
    EnterWait();
  }
  Frame();
  Con() << "you make it out of the storm and continue on\n";
  KeyWait();
  Region = 0;
}

}  // namespace vh
