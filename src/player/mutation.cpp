/*
 * Turns radiation and vials into changes of the player's state. RadCheck compares Rads with fixed
 * bands, moves RadEffect to the matching stage and takes the one-time losses of the two lowest
 * stages. MutateMenu turns the vial's colour into a rating and the rating into a table (good, bad
 * or super); Draw then picks a row that can still be taken, and Mutate raises its counter, runs
 * its change and prints its text. Some counters, such as Skullrot and Toughening, do their work
 * later, in the lasting effects. Both paths can end in GameOver.
 */
#include "player/mutation.h"

#include "combat/state.h"
#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "platform/numbers.h"
#include "player/game_over.h"
#include "player/sound_control.h"

namespace vh {

using platform::SaturatingAdd;
using platform::SaturatingMul;

namespace {

// --- radiation ---

struct RadBand {
  int from;  // lowest Rads of the band
  int stage;
  const char* message;
};
// Tested from the top; below 50 the stage stays as it was.
constexpr RadBand kRadBands[] = {
    {500, 4, "you have gained High Level Radiation Poisoning"},
    {250, 3, "you have gained Radiation Poisoning"},
    {100, 2, "you have gained Low Level Radiation Poisoning"},
    {50, 1, "you have gained Light Radiation Poisoning"},
};

// Each loss applies only above 1, so neither stat can be brought below 1, and one already there
// gets no note.
void LightLosses() {
  if (player_Str > 1) {
    Note("-1 Str");
    --player_Str;
  }
  if (player_Agi > 1) {
    Note("-1 Agi");
    --player_Agi;
  }
}

// Health goes first, and death is checked before the stats are touched; the cause is stored before
// GameOver is called.
void LowLevelLosses() {
  Note("-20 Hp");
  player_Hp = SaturatingAdd(player_Hp, -20);
  if (player_Hp <= 0) {
    Op_Name = "Low Level Radiation Poisoning";
    GameOver();
  }
  // Above 3 the loss leaves at least 1, as 4 becomes 1. From 3 down the subtraction would reach 0
  // or less, so the stat is set to 1 instead.
  if (player_Str > 3) {
    Note("-3 Str");
    player_Str -= 3;
  } else {
    Note("Str set to 1");
    player_Str = 1;
  }
  if (player_Agi > 3) {
    Note("-3 Agi");
    player_Agi -= 3;
  } else {
    Note("Agi set to 1");
    player_Agi = 1;
  }
}

// --- mutation tables ---

// A ten-point burn of health and maximum health; health at 0 or below ends
// the life without naming a cause.
void Burn() {
  player_Hp = SaturatingAdd(player_Hp, -10);
  player_Hp_Max = SaturatingAdd(player_Hp_Max, -10);
  if (player_Hp <= 0) GameOver();
}

enum class BurnAt { kNever, kBeforeWait, kAfterWait };

// Halving strength or agility keeps it at least 1: both are modulo bounds of
// every strike.
int HalvedStat(int stat) { return stat / 2 < 1 ? 1 : stat / 2; }

// Clears only the counters: the lower reqxp and CritChance that earlier ranks brought stay, and
// Refusal, which reads the counters, lets the ranks be bought again.
void Dementia() { QuickLearner = MadSkills = Escapist = CritTime = Tracker = 0; }
void ArmTumor() { player_Str = HalvedStat(player_Str); }
void LegTumor() { player_Agi = HalvedStat(player_Agi); }
// Swaps strength and agility with Randomiser as the spare place, so the last roll is lost; the
// draw that led here has already used it.
void Confusion() {
  Randomiser = player_Agi;
  player_Agi = player_Str;
  player_Str = Randomiser;
}
// reqxp can be huge already (the level-1-forever mode sets 999999999).
void BrainDamage() {
  player_Int = player_Int <= 1 ? 1 : player_Int / 2;
  reqxp = SaturatingMul(reqxp, 2);
}
void SevereBrainDamage() {
  // The guard reaches up to 2 because 2 / 3 would give 0; 3 is the first value that divides to 1.
  player_Int = player_Int <= 2 ? 1 : player_Int / 3;
  // 999999999 * 5 is past 2147483647, the top of a 32-bit int, so the product has to saturate.
  reqxp = SaturatingMul(reqxp, 5);
}
void ExtraLegGrown() { player_Agi = SaturatingMul(player_Agi, 2); }
// Its row allows three of these, so a strength of 10 can grow to 30, 90 and 270.
void SuperMutation() { player_Str = SaturatingMul(player_Str, 3); }

// One row a mutation. `counter` (when set) rises by 1 and the mutation can
// be taken only while it is below `limit` (0: no limit). The sentence and the
// note shown are picked by the counter's new value: the first entry at 1,
// the second at 2 and so on, the last one standing for every later value.
struct Mutation {
  // Null for a mutation that keeps no count: it can be drawn again without limit and shows its
  // first texts.
  int* counter;
  int limit;
  void (*change)();
  int weight;
  BurnAt burn;
  const char* sentences[3];
  const char* notes[3];
};

// clang-format off
const Mutation kGoodMutations[] = {
    // counter     limit change weight burn
    {&MutantTail,  3, nullptr, 5, BurnAt::kNever,
     {"[You fell a strange sensation in your spine as it extends out into a moveable tail]",
      "[You feel your tail grow thick and strong and watch as sharp spikes grow out of it]",
      "[You feel your tail grow even thicker as it splits into three different parts]"},
     {"[+Lizards Tail]", "[+Dragons Tail]", "[+Tri-Pronged Dragons Tail]"}},
    {&RadExpul,    0, nullptr, 2, BurnAt::kNever,
     {"[You feel as though your body is slowly rejecting radiation from your body]"}, {"[+Rad Expulsion]"}},
    {&BrainGrowth, 0, nullptr, 2, BurnAt::kNever,
     {"[You feel your head ache for a moment, you feel a little more enlightened]"}, {"[+Brain Growth]"}},
    {&Claws,       0, nullptr, 5, BurnAt::kNever,
     {"[Your fingernails grow into a claw-like state]", "[Your claws extend further and sharper]"}, {"[+Claws]"}},
    {&Fangs,       0, nullptr, 4, BurnAt::kNever,
     {"[Your teeth grow into a sharp fangs, it takes some getting used to]",
      "[Your Fangs extend further and sharper]"},
     {"[+Fangs]"}},
    {&RadPower,    5, nullptr, 3, BurnAt::kNever,
     {"[You begin to feel stronger, you not hit harder based on how many rads you have]",
      "[Your rad power power ability grows stronger]"},
     {"[+Rad Power]"}},
};

const Mutation kBadMutations[] = {
    {nullptr,      0, Dementia, 0, BurnAt::kNever,
     {"[You forget a few things, you think]"}, {"[+Dementia]"}},
    {nullptr,      0, ArmTumor, 2, BurnAt::kNever,
     {"[You feel an incredibly sharp pain as a growth manifests on your arm]"}, {"[+Arm Tumor]"}},
    {nullptr,      0, LegTumor, 2, BurnAt::kNever,
     {"[You feel an incredibly sharp pain as a growth manifests on your leg]"}, {"[+Leg Tumor]"}},
    {nullptr,      0, nullptr, 3, BurnAt::kAfterWait,
     {"[Your skin feels more sensitive and a patch of it goes bumpy and red]"}, {"[+Rad Rash]"}},
    {nullptr,      0, nullptr, 3, BurnAt::kNever,
     {"[You feel a bit of the skin on your head go funny]"}, {"[+Slight Deformity]"}},
    {&BloodParal,  1, nullptr, 1, BurnAt::kNever,
     {"[You feel a horrible pain inside yourself as your blood freezes and speed up]"}, {"[+Blood Paralysis]"}},
    {nullptr,      0, Confusion, 1, BurnAt::kNever,
     {"[Your brain feels muddled, you get your skills mismatched]"}, {"[+Confusion]"}},
    {nullptr,      0, BrainDamage, 1, BurnAt::kNever,
     {"[Your head feels funny]"}, {"[+Brain Damage]"}},
    {nullptr,      0, SevereBrainDamage, 1, BurnAt::kNever,
     {"[Your head feels funny]"}, {"[+Severe Brain Damage]"}},
    {&Skullrot,    0, nullptr, 3, BurnAt::kNever,
     {"[You instantly feel nauseous and ill]"}, {"[+Skullrot]"}},
    {&Brainrot,    0, nullptr, 3, BurnAt::kNever,
     {"[You instantly feel nauseous and ill]"}, {"[+Brainrot]"}},
    {nullptr,      0, nullptr, 3, BurnAt::kBeforeWait,
     {"[You feel a horrific searing pain for a moment]"}, {"[+Toxic Burn]"}},
    {&Skinrot,     0, nullptr, 3, BurnAt::kNever,
     {"[You instantly feel sore across your body]"}, {"[+Skinrot]"}},
    {&SearSkinrot, 0, nullptr, 3, BurnAt::kNever,
     {"[You instantly feel a searing pain across your body]"}, {"[+Searing Skinrot]"}},
};

const Mutation kSuperMutations[] = {
    {&BloatBrain,  0, nullptr, 10, BurnAt::kNever,
     {"[You feel your head growing exponentially, it hurts for a moment and suddenly you gain clarity]"},
     {"[+Bloat Brain]"}},
    {&ExtraLeg,    1, ExtraLegGrown, 30, BurnAt::kNever,
     {"[You feel a slight pain as an extra leg grows out of your waist, you can move much faster now]"},
     {"[+Extra Leg]"}},
    {&SuperMute,   3, SuperMutation, 25, BurnAt::kNever,
     {"[You feel pain all over, and then very little for a moment, when you open your eyes you notice you have "
      "grown tremendously]"},
     {"[+Super Mutation]"}},
    {&RegBlood,    1, nullptr, 1, BurnAt::kNever,
     {"[Your body feels strange]"}, {"[+Regenerative Blood]"}},
    {&Toughening,  0, nullptr, 1, BurnAt::kNever,
     {"[You feel your pain threshold has changed, you understand your body more now]"}, {"[+Toughening]"}},
    {&Skilled,     0, nullptr, 1, BurnAt::kNever,
     {"[You feel a head ache for a moment but soon after you feel as though you are picking things up much "
      "easier]"},
     {"[+Unnaturally Skilled]"}},
    {&RadAbsorp,   0, nullptr, 4, BurnAt::kNever,
     {"[Your skin pores begin to itch but soon you feel better as though your skin is absorbing radiation "
      "away]"},
     {"[+Rad Absorption]"}},
};
// clang-format on

template <size_t N>
constexpr int CountOf(const Mutation (&)[N]) {
  return static_cast<int>(N);
}

// A limit of 3 lets the row through at counters 0, 1 and 2, so Mutate can bring it to 3 but not
// past it.
bool CanTake(const Mutation& mutation) {
  return mutation.counter == nullptr || mutation.limit == 0 || *mutation.counter < mutation.limit;
}

// Missing entries are null and are stepped over: Claws at 4 starts at index 2, finds nothing and
// falls back to the second sentence, while its note comes from index 0. The first entry must
// therefore be set in each row.
const char* ByStage(const char* const (&texts)[3], int stage) {
  int index = stage < 1 ? 0 : (stage > 3 ? 2 : stage - 1);
  while (index > 0 && texts[index] == nullptr) --index;
  return texts[index];
}

// Far more draws than any table needs; past them the first mutation that can
// still be taken is given, and every table has one without a limit.
constexpr int kMaxDraws = 10000;

// Rolls again when a row is used up, so its chance passes to the remaining ones. The result is a
// reference into the table, not a copy.
const Mutation& Draw(const Mutation* table, int size) {
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    const Mutation& drawn = table[RollR(size)];
    if (CanTake(drawn)) return drawn;
  }
  for (int n = 0; n < size; ++n) {
    if (CanTake(table[n])) return table[n];
  }
  return table[0];
}

// The counter rises before the texts are chosen, so the first time shows stage 1. A burn before
// the wait can end the life while the text is still unread; one after it comes once the key wait
// is over.
void Mutate(const Mutation& mutation) {
  int stage = 1;
  if (mutation.counter != nullptr) {
    *mutation.counter = SaturatingAdd(*mutation.counter, 1);
    stage = *mutation.counter;
  }
  if (mutation.change != nullptr) mutation.change();
  VialEffect = 0;
  Mutations = SaturatingAdd(Mutations, mutation.weight);
  Con() << ByStage(mutation.sentences, stage) << "\n";
  Con() << ByStage(mutation.notes, stage) << "\n";
  if (mutation.burn == BurnAt::kBeforeWait) Burn();
  KeyWait();
  if (mutation.burn == BurnAt::kAfterWait) Burn();
}

}  // namespace

void RadCheck() {
  if (Rads >= 1000) {
    if (RadTank == 0) {
      Op_Name = "Extreme Radiation Poisoning";
      GameOver();
    }
    if (Rads >= 2000) {
      Op_Name = "Massive Extreme Radiation Poisoning";
      GameOver();
    }
    // Reached with RadTank between 1000 and 1999 Rads. The stage is set without a message, and the
    // return keeps the 500 band below from setting it back to 4.
    RadEffect = 5;
    return;
  }
  for (const RadBand& band : kRadBands) {
    if (Rads < band.from) continue;
    // Repeated checks inside one band end here, with no message, loss or key wait.
    if (RadEffect == band.stage) return;
    Con() << band.message << "\n";
    // Losses depend on the stage the player comes from. Going from stage 0 straight to 120 Rads
    // takes the low-level losses without the light ones; falling from stage 3 to 2 prints the
    // message but takes nothing.
    if (band.stage == 1 && RadEffect == 0) LightLosses();
    if (band.stage == 2 && (RadEffect == 0 || RadEffect == 1)) LowLevelLosses();
    RadEffect = band.stage;
    KeyWait();
    return;
  }
}

void MutateMenu() {
  PlaySync("Music\\Sounds\\gulp.wav");
  SetSoundtrack();
  MuteCount = SaturatingAdd(MuteCount, 1);
  VialEffect = 0;
  const int ratings[] = {Vial1, Vial2, Vial3, Vial4, Vial5};
  // Vial changes its meaning here, from the colour to that colour's rating: 2 with Vial2 at 4
  // becomes 4, a certain good mutation. The colour has to be set again before the next call.
  if (Vial >= 1 && Vial <= 5) Vial = ratings[Vial - 1];
  switch (Vial) {
    // Ratings 1 to 3 raise the threshold from 10 to 50 to 90, so a good mutation (1) gains ground
    // on a bad one (2).
    case 1: VialEffect = RollR(100) <= 10 ? 1 : 2; break;
    case 2: VialEffect = RollR(100) <= 50 ? 1 : 2; break;
    case 3: VialEffect = RollR(100) <= 90 ? 1 : 2; break;
    case 4: VialEffect = 1; break;
    case 5: VialEffect = 3; break;
    // A rating outside 1 to 5 gives no mutation, though MuteCount has already risen.
    default: return;
  }
  switch (VialEffect) {
    case 1: Mutate(Draw(kGoodMutations, CountOf(kGoodMutations))); break;
    case 2: Mutate(Draw(kBadMutations, CountOf(kBadMutations))); break;
    default: Mutate(Draw(kSuperMutations, CountOf(kSuperMutations))); break;
  }
}

}  // namespace vh
