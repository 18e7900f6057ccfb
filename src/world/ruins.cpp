// City-Ruins ruin encounters: what lies among the ruins of the old cities
// (the flaming bus, the dumpster, the teepee, the graffiti), and the two that
// turn up in any region (the unexploded nuke and the barbed wire fence).
#include <string>
#include <vector>

#include "combat/battle.h"
#include "combat/creature_table.h"
#include "combat/creatures.h"
#include "combat/state.h"
#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "items/state.h"
#include "platform/numbers.h"
#include "player/sound_control.h"
#include "steps/encounter_steps.h"
#include "world/encounters.h"

namespace vh {

namespace {

using platform::SaturatingMul;

// A line printed where the cursor stands: no screen of its own, no wait, and
// the area stays unused.
void TextOnly(const std::string& text) { Con() << text << "\n"; }

// The dog-like beasts of the packs and the corpse eater, by a roll of 5; the
// first is the dog, which only MonsterOfKind can ask for.
void MakePackBeast() {
  static const int kPackKinds[5] = {kDogKind, kWolfKind, kMongrelKind, kHoundKind, kMuttKind};
  // RollR(5) gives 0 to 4, exactly the indexes of the table: 0 picks kDogKind, 4 picks kMuttKind.
  // If a kind is added or removed, the roll has to change with the table, or it reads past the end
  // or leaves a kind out.
  MonsterOfKind(kPackKinds[RollR(5)]);
}

// ---- 121 baseball raiders ----

void BaseballGang() {
  // The raiders' fight, entered from BaseballRaiders once the region has passed its checks. The
  // caller ends the area afterwards, whether the fight was won or not.
  Frame();
  Con() << "You pass an old ruined baseball pitch, you have to look twice before you realise there are a group of men "
           "playing baseball, they notice you and charge out swinging their baseball bats\n";
  KeyWait();
  // The second function puts the prefix in front of the name the raider already has, so it needs a
  // made opponent to work on. A false result leaves at once, so the region level drops only after
  // a finished fight.
  if (!GangFight([] { return 9; }, [] { Op_Name = "Homerun " + Op_Name; })) return;
  Con() << "with the baseball raiders dead " << RegionName << " is now safer\n";
  Note("-1 Region Level");
  // The caller let the player in only with RegionLevel above 5, so a region that stood at 6 comes
  // out at 5 and its next baseball pitch is the deserted one.
  --RegionLevel;
}

// ---- 137 unexploded nuke ----

std::string NukePlace() {
  // The first matching type wins, and a region of another type falls through to the last return.
  // The result is set into the middle of the prompt in UnexplodedNuke.
  if (IsType("Desert")) return " embedded in the sand";
  if (IsType("Craters")) return " embedded in the crater";
  if (IsType("Mountains")) return " embedded in the mountainside";
  if (IsType("City-Ruins")) return " embedded into the side of a large building";
  return "";
}

// The attribute is a promise to the compiler that control does not come back, and it holds because
// the last call, DieOf, ends the game's pass. A path that fell out of the end would be undefined
// behaviour, so DieOf has to stay last.
[[noreturn]] void NukeGoesOff() {
  PlaySync("Music\\Sounds\\boom.wav");
  Cls();
  Title();
  Con() << "\n";
  Con() << "               Congratulations\n";
  KeyWait();
  Con() << "           you have won the Wasteland Prize for Self-Inflicted Extinction, awarded only to those who "
           "remove themselves from the world by their own folly\n";
  KeyWait();
  DieOf("An Unexploded Nuke");
}

// ---- 140 barbed wire fence ----

const std::string kBarbedWireSlip = "You pass by a barbed wire fence but slip ";
//                          H   M  cause    death
const Trap kTrapBarbedWire{{20, 0, nullptr, TrapDeath::kPassEnd},
                           {kBarbedWireSlip + "and catch yourself on it, it pierces your skin and stings to no end",
                            kBarbedWireSlip + "and catch yourself on it, it pierces your skin and hits an artery, you "
                                              "are dead soon after",
                            kBarbedWireSlip + "and scrape yourself on it, it stings but you move on",
                            kBarbedWireSlip + "and scrape yourself on it, the wound is relatively minor but it's "
                                              "enough to kill you",
                            kBarbedWireSlip + "almost catching yourself, you manage to avoid it leave unscathed",
                            ""}};

// ---- 143 rusty dumpster ----

void DumpsterLoot() {
  // One more than Looter, so a Looter of 2 asks for 3. The sum stops at the largest int instead of
  // wrapping to a negative quantity. There is no wait in here; callers place their own around it.
  DropLoot(kAnyKind, platform::SaturatingAdd(Looter, 1));
}

// Three outcomes: an abandoned nest in a Dead region, otherwise an even chance of a whole nest or
// a single rat. Only the single rat leads to loot; the group fight pays nothing here, however it
// ends.
void RatNest() {
  if (IsSubtype("Dead")) {
    Con() << "looking inside you see what seemed to have been a rat's nest, it's been long since abandoned\n";
    KeyWait();
    return;
  }
  if (RollR(2) == 1) {
    // Roll(10) gives 0 to 9, so a nest holds 3 to 12 rats; a roll of 4 makes 7.
    const int rats = Roll(10) + 3;
    // The creature is made before the line is printed, because the line reads Op_Name.
    MakeCreature(kRatKind);
    Con() << "looking inside you see " << rats << " " << Op_Name << "'s inside, it's a rat's nest\n";
    KeyWait();
    GroupFight(rats);
    return;
  }
  MakeCreature(kRatKind);
  Con() << "Looking inside you see a " << Op_Name << " living inside\n";
  Combat();
  // A flight returns without text or wait, and the nest stays unsearched.
  if (Flee != 0) return;
  Con() << "with the " << Op_Name << " dead you search his nest and find\n";
  KeyWait();
  DumpsterLoot();
  KeyWait();
}

// In Nomans and Dead regions the hermit is already a corpse and gives experience equal to the
// player's intelligence. Elsewhere he fights. Every branch meets at the one key wait at the end,
// so a branch waits for itself only where it needs a further pause.
void DumpsterHermit() {
  if (!NeitherNomansNorDead()) {
    Con() << "looking inside you find a dead hermit\n";
    XpNote(player_Int);
  } else {
    Con() << "looking inside you find a sleeping hermit, he awakes and upon seeing you screams and attacks\n";
    KeyWait();
    MakePreset(23);
    Combat();
    if (Flee != 0) {
      Con() << "you run from the hermit who shouts 'And stay the hell out!'\n";
    } else {
      Con() << "with the hermit dead you rummage through the dumpster finding something\n";
      KeyWait();
      DumpsterLoot();
    }
  }
  KeyWait();
}

// The shared opening of the trap's texts. It has to stay above kTrapDumpster: both are built at
// program start in the order they are written, and the trap joins this string into its own.
const std::string kDumpsterHand = "you rummage through the dumpster catching your hand ";
//                        H   M  cause    death
const Trap kTrapDumpster{{10, 0, nullptr, TrapDeath::kGameOverAsItIs},
                         {kDumpsterHand + "badly on broken glass, the cut stings",
                          kDumpsterHand + "on broken glass, the cut stings and you die soon after",
                          kDumpsterHand + "on broken glass, the cut stings",
                          kDumpsterHand + "on broken glass, the cut stings and some of the dumpster water gets "
                                          "inside, you die soon after",
                          "looking inside you see lots of broken glass and avoid it",
                          ""}};

// DumpsterContents comes here on one roll in ten, and the first check lets one in ten of those
// through, so an opened dumpster holds the party once in a hundred times.
void TeaParty() {
  if (RollR(10) != 0) {
    Con() << "looking inside you that it's completely empty\n";
    KeyWait();
    return;
  }
  // The perk opens at exactly 75 intelligence and is kept in a flag, because it decides the menu,
  // the highest answer and the meaning of answer 3. All of them must agree.
  const bool regulator = player_Int >= 75;
  std::vector<ChoiceOption> options = {{"1) Drink tea with them"}, {"2) Attack them"}};
  for (const ChoiceOption& o : PerkOption(regulator, "3) Hand me the Atomic Regulator!!! [75 Intelligence]")) {
    options.push_back(o);
  }
  options.push_back({""});
  options.push_back({regulator ? "4) Move on" : "3) Move on"});
  const int choice = ChoicePrompt(
      {"As you flip the lid you are shocked at what you see, there are several midget mutants having a tea party "
       "among the junk, one of them tips his top hat and says 'Ah... you're a little late but no matter, care for "
       "some tea?'"},
      options, regulator ? 4 : 3);
  if (choice == 1) {
    Con() << "you sip the tea, it tastes strange... YOU FEEL FUNNY\n";
    XpNote(player_Int);
    Drugged = 1;
    // The count is assigned, not added, so it replaces whatever was left of an earlier one.
    DruggedCount = 999;
  } else if (choice == 2) {
    Con() << "you try to attack them but they seem to vanish before your eyes... strange\n";
    XpNote(player_Int);
  } else if (choice == 3 && regulator) {
    Con() << "The mutant with the top hat looks at you suspiciously, 'you win this time Doctor... but the winds of the "
             "vharne are changing' he warns while waving his large mutant finger at you, you slam the dumpster shut "
             "and move on\n";
    Note("+5 Atom Capsules");
    XpNote(IntTimes(100));
    // Note takes ready-made text, so the amount stands in two places; a changed reward needs both
    // the text and this number changed.
    AddTo(Atom, 5);
  }
  KeyWait();
}

// Ten equally likely finds, with 9 falling to the default. Cases that print a plain line wait for
// a key themselves, while the nest, the hermit and the tea party do their own waiting, so a wait
// added after the switch would make the player press twice.
void DumpsterContents() {
  switch (RollR(10)) {
    case 0:
      Con() << "you rummage through the dumpster finding something\n";
      KeyWait();
      // DumpsterLoot does not wait, so the key waits on either side keep the find's text and what
      // follows the loot apart.
      DumpsterLoot();
      KeyWait();
      break;
    case 1:
      Con() << "looking inside you find a single can\n";
      Note("+1 Scrap");
      XpNote(player_Int);
      AddTo(Scrap, 1);
      KeyWait();
      break;
    case 2:
      Con() << "looking inside you find a smelling decayed corpse\n";
      XpNote(player_Int);
      KeyWait();
      break;
    case 3:
      Con() << "looking inside you find a few bones and a human-like skull\n";
      XpNote(player_Int);
      KeyWait();
      break;
    case 4:
      RatNest();
      break;
    case 5:
      // No upper bound: a level-9 region goes to 10.
      Con() << "looking inside you find alarmingly large heap of bones and skulls\n";
      Note("+1 Region Level");
      XpNote(player_Int);
      ++RegionLevel;
      KeyWait();
      break;
    case 6:
      DumpsterHermit();
      break;
    case 7:
      TrapRoll(kTrapDumpster);
      break;
    case 8:
      Con() << "looking inside you see that it's completely empty\n";
      KeyWait();
      break;
    default:
      TeaParty();
      break;
  }
}

// ---- 164 rubble teepee ----

// The rabid child of the teepee, made an insane mutant in a Hellzone region.
void MutateTeepeeChild() {
  // Works on the opponent that stands in the Op_ fields, so it must run after MakePreset(42) and
  // once per preset: a strength of 10 becomes 20, and a second call would make it 40 and repeat
  // the name prefix. Saturating products keep huge values from wrapping. Experience is left as it
  // was.
  Op_Str = SaturatingMul(Op_Str, 2);
  Op_Agi = SaturatingMul(Op_Agi, 2);
  Op_Hp = SaturatingMul(Op_Hp, 2);
  Op_Name = "Insane Mutant " + Op_Name;
}

// Shared by the kick and the search, which differ only in the text.
void TeepeeThings(const std::string& text) {
  Con() << text << "\n";
  KeyWait();
  // With a Looter of 0 this is Roll(4) + 2, so 2 to 5; with a Looter of 3 it is 2 to 8. Looter
  // widens the range, while the least stays at 2.
  DropLoot(kAnyKind, Roll(platform::SaturatingAdd(Looter, 4)) + 2);
}

//                                  name      agi str hp  xp  boss  replace
constexpr TitanUpgrade kTeepeeTitan{" Titan", 12, 12, 25, 25, true, false};

// Outcome 3 of both tables: a titan in a Titan region, nothing elsewhere.
void TeepeeTitan() {
  if (!IsSubtype("Titan")) {
    Con() << "You look around but nothing happens, you move on.\n";
    KeyWait();
    return;
  }
  // The generator comes first, since the upgrade is applied to the opponent it has just made, and
  // the line below prints the name after both.
  MonsterGenerator();
  ApplyTitanUpgrade(kTeepeeTitan);
  Con() << "As the teepee falls an angry " << Op_Name << " charges out in a frenzy\n";
  KeyWait();
  Combat();
  // Running from the titan forfeits the teepee's contents.
  if (Flee != 0) return;
  Con() << "with the " << Op_Name << " dead, you notice the teepee holds a few things\n";
  // Richer than TeepeeThings: a Looter of 0 gives Roll(6) + 4, so 4 to 9 against 2 to 5 there.
  DropLoot(kAnyKind, Roll(platform::SaturatingAdd(Looter, 6)) + 4);
}

// Cases 0 to 3 are the events; 4 to 9 share the default, so six kicks in ten bring nothing.
void KickTheTeepee() {
  switch (RollR(10)) {
    case 0:
      // In Nomans and Dead regions this outcome is simply lost: there is no reroll, no text and no
      // wait, and RubbleTeepee goes straight on to end the area. The children below are handled
      // the same way.
      if (!NeitherNomansNorDead()) break;
      Con() << "Soonafter the teepee falls an angry mad man emerges from a nearby ruined house and charges for you.\n";
      KeyWait();
      MakePreset(41);
      Combat();
      if (Flee != 0) {
        Con() << "you run away as the mad man screams unintelligibly at you\n";
      } else {
        Con() << "with the Mad Man dead you leave\n";
      }
      KeyWait();
      break;
    case 1: {
      if (!NeitherNomansNorDead()) break;
      // The preset is made before the branch, as the Hellzone side changes it and both sides hand
      // it to the same GroupFight.
      MakePreset(42);
      int children;
      if (IsSubtype("Hellzone")) {
        // A Hellzone pack numbers 8 to 12; the ordinary group below numbers 3 to 5.
        children = Roll(5) + 8;
        Con() << "Soonafter the teepee falls a large pack angry and insane mutant children emerge from a nearby ruined "
                 "house and charges for you.\n";
        KeyWait();
        MutateTeepeeChild();
      } else {
        children = Roll(3) + 3;
        Con() << "Soonafter the teepee falls a group angry children emerge from a nearby ruined house and charges for "
                 "you.\n";
        KeyWait();
      }
      GroupFight(children);
      break;
    }
    case 2:
      TeepeeThings("As the teepee falls you find some things inside.");
      break;
    case 3:
      TeepeeTitan();
      break;
    default:
      Con() << "you look around but nothing happens, you move on.\n";
      KeyWait();
      break;
  }
}

// Built at program start ahead of the mine trap that joins it into its texts, so it has to stay
// above kTrapTeepeeMine.
const std::string kTeepeeBlast = "Almost immediately afterwards it explodes";

//  trap                       H   M   cause            death
const Trap kTrapSpikeTrap    {{30, 10, "Spike Trap",    TrapDeath::kCause},
                              {"The spike cuts your head but you consider yourself lucky",
                               "The spike embeds right in your head, killing you instantly",
                               "The spike cuts your arm a little bit but it could have been worse",
                               "The spike cuts your arm, it kills you soon after",
                               "The spike misses you completely, relieved you move on",
                               "-10 MAX HP"}};
// The 20 in the second column is repeated in the last text, \"-20 MAX HP\", as the 10 of the spike
// trap is in its own; change the number and the text together.
const Trap kTrapTeepeeMine   {{40, 20, "Landmine Trap", TrapDeath::kCause},
                              {kTeepeeBlast + " and sends you flying, you survive",
                               kTeepeeBlast + " and sends your burned corpse hurling back into the streets",
                               kTeepeeBlast + ", knocking you back, you get off with relatively small wounds",
                               kTeepeeBlast + ", knocking you back and killing you instantly",
                               kTeepeeBlast + " but you somehow miraculously manage to avoid getting hurt",
                               "-20 MAX HP"}};

// Twelve equal outcomes: 0 to 6 hold something, and 7 to 11 share the default, so five searches in
// twelve find an empty teepee. The fights here are against one opponent, where the kick can bring
// a group.
void SearchTheTeepee() {
  switch (RollR(12)) {
    case 0:
      // A Dead region has nothing alive to jump out, so the roll passes without text. Unlike the
      // child below, this outcome still happens in Nomans.
      if (IsSubtype("Dead")) break;
      // The flag goes up before MonsterGenerator runs, so it already stands while the opponent is
      // made. Moving it below the call would set it too late for this fight.
      if (IsSubtype("Nomans")) NoMan = 1;
      MonsterGenerator();
      Con() << "you look inside the teepee and see an angry " << Op_Name << " who jumps out at you.\n";
      KeyWait();
      Combat();
      break;
    case 1:
      if (!NeitherNomansNorDead()) break;
      MakePreset(42);
      if (IsSubtype("Hellzone")) {
        Con() << "you look inside the teepee and see an angry insane mutant child who jumps out at you.\n";
        KeyWait();
        // The text and its wait come first; the doubled numbers only have to be in place by the
        // time Combat starts.
        MutateTeepeeChild();
      } else {
        Con() << "you look inside the teepee and see an angry child who jumps out at you.\n";
        KeyWait();
      }
      Combat();
      break;
    case 2:
      TeepeeThings("you look inside the teepee and find some things inside.");
      break;
    case 3:
      TeepeeTitan();
      break;
    case 4:
      Con() << "you look inside the teepee and find the rotted corpse of a child.\n";
      KeyWait();
      break;
    case 5:
      Con() << "you look inside the teepee, a large wooden spike shoots up at you.\n";
      // The wait shows the warning on its own, before TrapRoll decides and prints how it ended.
      KeyWait();
      TrapRoll(kTrapSpikeTrap, false);
      break;
    case 6:
      Con() << "you look inside the teepee and hear a beep before spotting a landmine.\n";
      KeyWait();
      TrapRoll(kTrapTeepeeMine, false);
      break;
    default:
      Con() << "you look inside but it's empty, you move on.\n";
      KeyWait();
      break;
  }
}

// ---- 165 corpse eater ----

void CorpseEaterLoot() {
  // Prints the name as the last fight left it, so in a Hellzone the player reads the longer undead
  // name here.
  Con() << "With the " << Op_Name << " dead you loot the corpse he was eating\n";
  KeyWait();
  LootMoney(10.0f, 50.0f);
  // LootRoll adds its argument to Looter as the bound of the roll and adds 1 to the result, so a
  // Looter of 0 gives 1 to 5.
  DropLoot(kAnyKind, LootRoll(5));
}

// One fight, or two in a Hellzone, where the beaten beast rises again. CorpseEaterLoot is reached
// only when no fight on the way was fled.
void FightTheCorpseEater() {
  Con() << "The " << Op_Name << " growls at you, protecting his meal before charging at you\n";
  KeyWait();
  Combat();
  if (Flee != 0) {
    if (IsSubtype("Hellzone")) {
      Con() << "you flee, hearing demonic screams behind you, you manage to escape\n";
    } else {
      Con() << "you flee and notice you were not chased\n";
    }
    KeyWait();
    return;
  }
  if (IsSubtype("Hellzone")) {
    Con() << "With the " << Op_Name << " dead you you go to loot the dead corpse he was eating, however the " << Op_Name
          << "'s corpse rises and roars and attacks you\n";
    KeyWait();
    Op_Name = "Undead Demonic " + Op_Name;
    // Health is set outright and not multiplied, so it does not depend on what the first fight
    // left in Op_Hp. Strength, agility and experience are scaled from the values still standing,
    // which is why no new creature is made in between.
    Op_Hp = 1000;
    Op_Str = SaturatingMul(Op_Str, 3);
    Op_Agi = SaturatingMul(Op_Agi, 3);
    Op_xp = SaturatingMul(Op_xp, 5);
    Combat();
    // Fleeing the second fight ends without a line of its own, and the corpse stays unlooted even
    // though the first fight was won.
    if (Flee != 0) return;
  }
  CorpseEaterLoot();
}

// ---- 166 graffiti wall ----

// The words on the wall, by a roll of 27; 8 names the person made for it.
std::string GraffitiLine(int roll, const std::string& person) {
  // One entry for each result of RollR(27), 0 to 26. Entry 8 is a null pointer because its words
  // need a name; moving lines about would shift that place away from the 8 tested below.
  static const char* const kWords[27] = {
      "the words 'Told you we were dead'",
      "a picture of a big nuclear bomb hitting the world",
      "the words 'Wrong way go back'",
      "a picture of a soldier in a gas mask in front of a dark red sky and a ruined city-skyline",
      "a picture of a smiling skull",
      "the word 'Food'",
      "the words 'Repent, the end is near'",
      "the words 'Too late, the end is here'",
      nullptr,
      "the word 'Irony'",
      "the words 'WE DID IT'",
      "the words 'I destroyed the world and all i got was this lousy loin cloth!'",
      "the words 'Look behind you!'",
      "the words 'Bad Wolf'",
      "a picture of a huge mushroom cloud with a group of people holding hands within it",
      "the words 'No more gas'",
      "the words 'Then there was one'",
      "the words 'Disco STILL sucks'",
      "the words 'Darwin called it, only the fittest are left'",
      "the word 'Hahahahaha'",
      "the words 'Mutate and survive!'",
      "the words 'The end wuz here'",
      "the words 'Satan wuz here'",
      "the words 'Can't we all just get along'",
      "the words 'Welcome to hell'",
      "the words 'Free Ashgrave, outlaw of the old picture shows'",
      "the word 'Die'",
  };
  // The test for 8 has to come before the table is read: building a string from the null entry
  // would be undefined behaviour.
  const std::string words = roll == 8 ? "the word 'Told you so " + person + "'" : kWords[roll];
  return "you pass by a wall with " + words + " spray painted on it";
}

}  // namespace

void FlamingBus() {
  // Turned away before Frame, so nothing is drawn and EndArea is not called. The other encounters
  // in these ruins begin with the same kind of early return.
  if (!IsType("City-Ruins") || RegionLevel < 4) return;
  Frame();
  Con() << "You pass a flaming bus on the side of the road\n";
  // One bus in ten has something inside; otherwise the line above is the whole encounter.
  if (RollR(10) == 0) {
    MakeNonHuman();
    // The name and numbers are changed after MakeNonHuman has filled them in and before the text
    // and the fight use them. A beast with 40 health comes out with 120.
    Op_Name = "Flaming " + Op_Name;
    Op_Hp = SaturatingMul(Op_Hp, 3);
    Op_xp = SaturatingMul(Op_xp, 2);
    Con() << "From within the burning bus emerges a " << Op_Name << "\n";
    Combat();
  }
  EndArea();
}

void BrokenRadio() {
  if (!IsType("City-Ruins")) return;
  Frame();
  if (ChoicePrompt({"You find an old broken radio"}, {{"1) Salvage the radio"}, {"2) Leave"}}) == 1) {
    // 1 to 5 scrap, kept in a variable so that the printed amount and the amount added are the
    // same roll.
    const int scrap = RollR(5) + 1;
    Con() << "You scrap the radio for " << scrap << " Scrap\n";
    KeyWait();
    AddTo(Scrap, scrap);
  }
  EndArea();
}

// The Nomans and Dead test comes first, so the level does not matter there. Elsewhere levels up to
// 5 show the deserted pitch, and 6 and above bring the raiders. Only the raiders clear the screen
// and reach EndArea; both text lines return before it.
void BaseballRaiders() {
  if (!IsType("City-Ruins")) return;
  if (!NeitherNomansNorDead()) {
    TextOnly("you pass an old scorched baseball pitch, the fences are bent or collapsed and the pitch is almost "
             "unrecognisable");
    return;
  }
  if (RegionLevel <= 5) {
    TextOnly("you an old abandoned baseball pitch, its fences are laced with skulls and corpses, there are streaks of "
             "blood all across the pitch and a pile of old rotting heads in the corner");
    return;
  }
  BaseballGang();
  EndArea();
}

// Not tied to a region type, only to the chance roll; the type merely picks the words for the
// place.
void UnexplodedNuke() {
  if (!ChanceRoll(15)) return;
  Frame();
  const bool strip = player_Int >= 70;
  std::vector<ChoiceOption> options = {{"1) Kick it"}};
  for (const ChoiceOption& o : PerkOption(strip, "2) Strip the Atomic module from within [70 Intelligence]")) {
    options.push_back(o);
  }
  options.push_back({strip ? "3) Ignore" : "2) Ignore"});
  const int answer = ChoicePrompt(
      {"you pass a strange object " + NukePlace() + " you soon realise that it's an unexploded nuclear bomb"}, options);
  // This call does not return, so neither the strip below nor EndArea runs after a kick.
  if (answer == 1) NukeGoesOff();
  // Below 70 intelligence answer 2 is Ignore, so the flag must be tested with it, or the player
  // would strip the bomb by walking past.
  if (answer == 2 && strip) {
    AddTo(Atom, 1);
    Con() << "You carefully strip the bomb of its volatile Atomic compounds\n";
    Note("+1 Atom Capsule");
    XpNote(IntTimes(300));
  }
  EndArea();
}

// Only scenery, but it clears the screen and ends the area, where a TextOnly line does neither.
void BrokenGlassPiles() {
  if (!IsType("City-Ruins")) return;
  Frame();
  Con() << "You notice piles of broken glass all over the place\n";
  EndArea();
}

void RuinedBrickWall() {
  if (!IsType("City-Ruins")) return;
  Frame();
  Con() << "You pass by a ruined brick wall\n";
  EndArea();
}

void BarbedWireFence() {
  if (!ChanceRoll(4)) return;
  // Drawn before the header, which can change Randomiser (a drugged player's
  // colours, a level-up), and kept for the outcome.
  const int outcome = RollR(3);
  Frame();
  if (outcome == 0) {
    // Run only to get a name for the corpse; no fight follows, though the Op_ fields are
    // overwritten.
    MonsterGenerator();
    Con() << "You pass by a barbed wire fence and find a dead " << Op_Name << " skewered on it\n";
  } else if (outcome == 1) {
    Con() << "You pass by a barbed wire fence\n";
  } else {
    TrapRoll(kTrapBarbedWire, false);
  }
  EndArea();
}

void RustyDumpster() {
  if (!IsType("City-Ruins")) return;
  Frame();
  if (ChoicePrompt({"you spot a rusty dumpster next to a collapsed ruin"}, {{"1) Look inside"}, {"2) Move on"}}) == 1) {
    DumpsterContents();
  }
  EndArea();
}

// The pack needs at least level 2. A Dead region has only bones, which give experience and no
// fight.
void DogPack() {
  if (RegionLevel < 2 || !IsType("City-Ruins")) return;
  Frame();
  if (IsSubtype("Dead")) {
    Con() << "you find the bones of what seems to have been a pack of dogs or wolves\n";
    XpNote(player_Int);
  } else {
    // Three to seven dogs: Roll(5) gives 0 to 4. The beast is rolled once, so the whole pack is of
    // one kind.
    const int dogs = Roll(5) + 3;
    MakePackBeast();
    Con() << "You hear a strange sound, alarmed you turn to see that you have encountered a pack of " << dogs << " "
          << Op_Name << "'s who rush at you\n";
    KeyWait();
    GroupFight(dogs);
  }
  EndArea();
}

void RubbleTeepee() {
  if (!IsType("City-Ruins")) return;
  Frame();
  // The answer is kept: a fight in the kick's table leaves its own last
  // number in Randomiser, which must never reach the search table.
  const int answer =
      ChoicePrompt({"You see a teepee constructed out of rubble and pipes in the middle of the road"},
                   {{"1) Kick it over"}, {"2) Search it"}, {"3) Move on"}});
  if (answer == 1) {
    KickTheTeepee();
  } else if (answer == 2) {
    SearchTheTeepee();
  }
  EndArea();
}

void CorpseEater() {
  if (!IsType("City-Ruins") || IsSubtype("Dead")) return;
  Frame();
  // Made before the prompt, since both the question and the first option print Op_Name. Moving on
  // leaves this beast in the Op_ fields without a fight.
  MakePackBeast();
  if (ChoicePrompt({"You see a " + Op_Name + " eating a dead corpse, he doesn't seem to notice you"},
                   {{"1) Attack the " + Op_Name}, {"2) Move on"}}) == 1) {
    FightTheCorpseEater();
  }
  EndArea();
}

void GraffitiWall() {
  if (!IsType("City-Ruins")) return;
  Frame();
  Grave().Npc_Name();
  // The name is made and copied on each visit, although only a roll of 8 uses it, and GraffitiLine
  // gets both values and draws nothing itself.
  const std::string person = Grave().NpcName;
  Con() << GraffitiLine(RollR(27), person) << "\n";
  EndArea();
}

}  // namespace vh
