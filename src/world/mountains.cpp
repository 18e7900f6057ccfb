// Mountain encounters: wrecks and rail tracks to strip for scrap, hermits,
// monks and lions, falling rocks and the peak half-way up.
#include <string>

#include "combat/battle.h"
#include "combat/creatures.h"
#include "combat/state.h"
#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "inventory/inventory.h"
#include "inventory/state.h"
#include "items/loot.h"
#include "items/state.h"
#include "steps/encounter_steps.h"
#include "world/encounters.h"

namespace vh {

namespace {

// This number goes to MakeCreature, while the ones below go to MakePreset. They are separate
// numberings and must not be swapped.
constexpr int kMountainLionKind = 51;

//  preset numbers of the mountain folk
constexpr int kInsaneMiner = 3;
// The three hermits are the opponents HermitOfRoll chooses between; the begging hermit himself has
// no preset until he is attacked.
constexpr int kMountainHermit = 31;
constexpr int kHelplessMountainHermit = 32;
constexpr int kHardyMountainHermit = 33;
constexpr int kMountainMonk = 39;
constexpr int kScavenger = 40;

// ---- the wreck ----

struct Wreck {
  // Completes "You find an old rusted ... hanging off the mountain", while the salvage word is
  // used in both the option and the result line.
  const char* name;     // what hangs off the mountain
  const char* salvage;  // the word of the salvage lines
  int bound;            // scrap 1 to bound
};

//  roll  wreck         salvage word   bound
const Wreck kWrecks[7] = {
    {"car",        "Car",         250},
    {"truck",      "truck",       700},
    {"rigger",     "rigger",      1500},
    {"motorbike",  "motorbike",   120},
    {"caravan",    "caravan",     650},
    {"helicopter", "helicopter",  525},
    {"plane",      "plane",       2250},
};

// ---- the begging hermit ----

struct Gift {
  // Compared with and taken from player_Money, which holds dollars as a floating-point number.
  float price;
  int bag_chance;  // a roll of this must come up 0 for the bag
  int bag_k;       // the bag holds Looter + k items
  int bag_xp;      // experience with the bag: this times Int
  bool refusal_ends;
};

//  choice  price  bag chance  bag k  xp  a refusal ends
const Gift kGifts[3] = {
    {1.0f,   25, 1, 20, false},
    {2.0f,   15, 2, 40, true},
    {100.0f,  5, 3, 60, false},
};

// Gives the hermit his gift; false when the prompt is to come back.
bool GiveTheHermit(const Gift& gift) {
  // The check comes before the payment so that the gift cannot push the player's money below zero.
  // Having exactly the price is enough.
  if (player_Money < gift.price) {
    Con() << "You go to hand the hermit the money before you realise you don't have it, he looks sad\n";
    // Failing to pay $2 ends the meeting, while failing to pay $1 or $100 brings the question
    // back, as the last column of the table says.
    return gift.refusal_ends;
  }
  player_Money -= gift.price;
  // The money is gone by now, whatever the roll. A dollar earns the bag 1 time in 25, $100 1 time
  // in 5.
  if (RollR(gift.bag_chance) != 0) {
    Con() << "The hermit thanks you\n";
    XpNote(player_Int);
    return true;
  }
  Con() << "The hermit graciously thanks you and from a small stash in the bushes he produces a bag and hands it to "
           "you\n";
  KeyWait();
  // With Looter at 2, the $100 gift drops 5 items and the $1 gift 3.
  DropLoot(kAnyKind, Looter + gift.bag_k);
  XpNote(IntTimes(gift.bag_xp));
  return true;
}

// Preset and purse are chosen together, so the reward after the fight belongs to the hermit who
// was fought.
struct HermitKind {
  int preset;
  int purse_bound;  // the purse is 5 to purse_bound + 4 dollars
};

// The hermit who fights back, by a roll of 10: 0 the helpless one, 1 the
// plain one, 2 to 9 the hardy one.
HermitKind HermitOfRoll(int roll) {
  if (roll == 0) return {kHelplessMountainHermit, 50};
  if (roll == 1) return {kMountainHermit, 15};
  return {kHardyMountainHermit, 30};
}

// Picks the hermit, fights him and pays out his purse only if the player stayed to the end.
// BeggingHermit closes the encounter afterwards, even after a flight.
void AttackTheHermit() {
  // The roll outlives the preset and the fight, which overwrite Randomiser.
  const HermitKind kind = HermitOfRoll(RollR(10));
  MakePreset(kind.preset);
  Combat();
  if (Flee != 0) return;
  // The helpless hermit carries $5 to $54, the plain one $5 to $19 and the hardy one $5 to $34.
  const int purse = Roll(kind.purse_bound) + 5;
  Con() << "With the " << Op_Name << " dead, you search his corpse and find a few dollars\n";
  Con() << "[+$" << purse << "]\n";
  AddMoney(static_cast<float>(purse));
}

// ---- the monk ----

//  roll  what the monk does when spoken to
const char* const kMonkSayings[19] = {
    "he hums louder",
    "he does a handstand with his eyes closed and holds it for a few seconds",
    "he chuckles",
    "he speaks but his voice is quiet and barely discernible from the wind",
    "he speaks 'The vharne are no place for mercy, the society has collapsed'",
    "he speaks 'You will find only death as you walk'",
    "he speaks 'Only death is certain'",
    "he speaks 'We are dying every day, moving closer to our time'",
    "he speaks 'Repetition and automation is the decay of the soul'",
    "he speaks 'Our world is a simulation, created by a sadistic tyrant and spread across a vast network of energy we "
    "could sparcely understand for the purpose of the chemical release of pleasure in the minds of his peers'",
    "he speaks 'Some of the beasts in this wasteland are quite spectacular, others are just wrong'",
    "he speaks 'Solitude is good for a while but few men can stand it forever'",
    "he speaks 'Your brain is the window to your escape into the ether, do not destroy it or you will close the "
    "gateway'",
    "he speaks 'Some of what I say may seem like some kind of poignant filler to amuse you, but read into it, consider "
    "it with an open mind and you may learn it to be true'",
    "he speaks 'One may find enlightenment in the strangest of places'",
    "he speaks 'Water is the answer to life, none could live without it, within it we will find the key to life'",
    "he speaks 'Life loses value if it does not decay eventually, perhaps the same is to be said for civilisation, its "
    "a shame we are to suffer as the last of our ancestors but one can appreciate the beauty of it'",
    "he makes a clicking sound which echoes very peculiarly off the cliff edge",
    "he makes a humming sound which amplifies to an alarming level",
};

// ---- falling rocks and the jagged rock ----

const std::string kFallingRock = "Almost immediately afterwards a huge rock falls down ";
// Like kFallingRock, this must be defined before the trap that joins it to its texts, since
// file-scope strings are built in order.
const std::string kJaggedCut = "you slip and cut yourself on a jagged rock, ";

//  trap                        H   M  cause             death
const Trap kTrapFallingRock   {{70, 0, "Fallen Boulder", TrapDeath::kCause},
                               {kFallingRock + "and hits you hard",
                                kFallingRock + "and crushes you to death",
                                kFallingRock + "and hits you slightly",
                                kFallingRock + "it barely catches you, but the wound is enough to kill you",
                                kFallingRock + "but luckily it completely misses you",
                                ""}};
// The fifth text does not use the shared opening, because that one already says the player was cut
// and this is the outcome where he is not.
const Trap kTrapJaggedRock    {{20, 0, "Jagged Rock",    TrapDeath::kCause},
                               {kJaggedCut + "the cut is serious and the wound is painful, you move on",
                                kJaggedCut + "the cut is serious and the wound soon proves fatal",
                                kJaggedCut + "it hurts but you move on",
                                kJaggedCut + "it's not a serious cut but it kills you none the less",
                                "you slip and almost cutting yourself on a huge jagged rock, luckily you manage to "
                                "narrowly avoid it",
                                ""}};

// ---- the old rail track ----

const char* const kPlainTrack = "You find the remnants an old rail track that seems to have once lead towards a mine";

// One place for the two options of the tracks that can be salvaged directly; 1 means salvage. The
// scavenger's track has options of its own and does not use it.
int SalvagePrompt(const std::string& text) {
  return ChoicePrompt({text}, {{"1) Salvage the track"}, {"2) Leave"}});
}

// Scrap from the track: 1 to bound pieces, the line, the key wait.
void ScrapTheTrack(int bound, const std::string& before, const std::string& after) {
  // Rolled once, so the number shown is the number added: a bound of 45 gives 1 to 45 pieces. The
  // caller supplies the words around it, blanks included.
  const int scrap = Roll(bound) + 1;
  Con() << before << scrap << after << "\n";
  KeyWait();
  AddTo(Scrap, scrap);
}

// The harmless track. Its prompt is word for word that of the mined track and of the one with a
// hidden box, so the player cannot tell them apart before salvaging.
void PlainTrack() {
  if (SalvagePrompt(kPlainTrack) == 1) ScrapTheTrack(45, "You scrap the track for ", " Scrap");
}

// OldRailTrack comes here only in a Stormy region. The prompt admits that most of the track is
// gone, and the bound drops from 45 to 25 to match.
void StormWreckedTrack() {
  if (SalvagePrompt(std::string(kPlainTrack) +
                    ", most of it has been destroyed by a storm but there is still some left") == 1) {
    ScrapTheTrack(25, "You scrap the remnants of the track for ", " Scrap");
  }
}

// Words for the shared landmine trap as it goes off under a track. They must keep the order of the
// other traps: badly hurt, killed, lightly hurt, killed by the lighter hit, unharmed.
TrapTexts TrackMineTexts() {
  const std::string beep =
      "As you begin to scrap the remnants of the track you hear a high pitched beeping sound, ";
  const std::string blast = beep + "before you know it the track explodes, ";
  // Four texts build on the explosion, but the unharmed one uses only the beep, since there the
  // mine does not go off.
  return {blast + "you are hurt but you survive",
          blast + "killing you with it",
          blast + "luckily the blast happens farther down the tracks and you leave with relatively minor wounds",
          blast + "the blast happens far from you but the shrapnel kills you instantly",
          beep + "it's a landmine but it has rusted and doesn't work properly",
          ""};
}

// Salvaging this track yields no scrap even if the mine fails; the trap is the whole outcome.
// Leaving avoids it.
void MinedTrack() {
  if (SalvagePrompt(kPlainTrack) == 1) TrapRoll(kTrapLandmine, TrackMineTexts(), false);
}

// The scavenger, his purse and his pile, set up afresh each time his prompt is
// shown. His pile asks for any kind, like every other drop of the mountains.
void SetUpTheScavenger() {
  // The preset comes first because the name given two lines further down replaces the one it set.
  MakePreset(kScavenger);
  Grave().Npc_Name();
  Op_Name = Grave().NpcName + " the Scavenger";
  EncounterPop = 1;
  LootMoney(10.0f, 50.0f);
  // GenerateLoot takes no arguments, so the kind and the amount must be in these shared variables
  // before it runs.
  LootType = kAnyKind;
  LootQuant = LootRoll(5);
  GenerateLoot();
}

// Called only after a won fight. The pile was already generated when the scavenger was set up, so
// this menu just decides whether to open it and whether to scrap the track.
void LootTheScavenger() {
  const int choice = ChoicePrompt(
      [] {
        Frame();
        Con() << "With " << Op_Name << " Dead you are free to loot his corpse\n";
      },
      {{"1) Loot " + Op_Name + "'s Corpse and Salvage the Track"},
       {"2) Loot " + Op_Name + "'s Corpse and move on"},
       {"3) Ignore " + Op_Name + "'s Corpse but Salvage the Track"},
       {"4) Ignore " + Op_Name + "'s Corpse and move on"}});
  // The corpse and the track are independent: 1 takes both, 2 the corpse, 3 the track, and 4
  // neither.
  switch (choice) {
    case 1:
      // Looting comes before the scrap, and the frame is drawn again afterwards so that the
      // salvage line does not follow on from the loot screen.
      LootInventory();
      Frame();
      ScrapTheTrack(45, "After looting the corpse you scrap what you can from the track taking ", " Scrap");
      break;
    case 2:
      LootInventory();
      break;
    case 3:
      Frame();
      ScrapTheTrack(45, "Ignoring the corpse you scrap what you can from the track taking ", " Scrap");
      break;
    default:
      break;
  }
}

void ScavengedTrack() {
  const int choice = ChoicePrompt(
      [] {
        // Set up inside the drawing function, so a prompt shown twice rolls a new name, purse and
        // pile. The fight and the loot then use the last set, whose name is the one on screen.
        SetUpTheScavenger();
        Con() << kPlainTrack << ", it's currently in the process of being picked clean by a lone scavenger\n";
      },
      {{"1) Attack"}, {"2) Move on"}});
  if (choice == 1) {
    // The menu for the corpse appears only when GroupFight reports success; after a flight there
    // is neither loot nor scrap.
    if (GroupFight(1)) LootTheScavenger();
    return;
  }
  Con() << "the scavenger waves you goodbye as you get on your way\n";
  KeyWait();
}

// The box comes to light only by clearing the track, so leaving at the first prompt misses it
// without a hint. Scrap already taken is kept even when the box is left shut.
void TrackWithAHiddenBox() {
  if (SalvagePrompt(kPlainTrack) != 1) return;
  ScrapTheTrack(45, "You scrap the track for ", " Scrap");
  if (ChoicePrompt({"In clearing away the track you find a hidden box of loot"},
                   {{"1) Search the box"}, {"2) Move on"}}) != 1) {
    return;
  }
  // The box holds money as well as goods, and both are settled only after the player chooses to
  // search it.
  LootMoney(5.0f, 60.0f);
  const int items = LootRoll(5);
  DropLoot(kAnyKind, items);
}

}  // namespace

void MountainWreck() {
  // The type check stands before the frame and EndArea, as in the other encounters below: in the
  // wrong region the call shows nothing and leaves the area unused.
  if (!IsType("Mountains")) return;
  Frame();
  // The roll of 0 to 6 is used directly as the index, so the 7 must change together with the
  // length of the table.
  const Wreck& wreck = kWrecks[RollR(7)];
  if (ChoicePrompt({std::string("You find an old rusted ") + wreck.name + " hanging off the mountain"},
                   {{std::string("1) Salvage Scrap from the ") + wreck.salvage}, {"2) Leave"}}) == 1) {
    // From 1 up to the wreck's bound: a motorbike gives at most 120 scrap, a plane up to 2250.
    const int scrap = Roll(wreck.bound) + 1;
    Con() << "You take " << scrap << " Scrap from the " << wreck.salvage << "\n";
    AddTo(Scrap, scrap);
  }
  KeyWait();
  EndArea();
}

// The pass forces this number when a Mountains region is exactly half
// explored; it tests the same condition itself.
void MountainPeak() {
  // Integer division rounds down, so a region of size 25 has its peak at 12 explored. The test is
  // for equality, and the peak is not shown at any later count.
  if (!IsType("Mountains") || RegionExplored != RegionSize / 2) return;
  Frame();
  Con() << "You finally reach the peak of " << RegionName << "\n";
  EndArea();
}

void FallenBoulder() {
  if (!IsType("Mountains")) return;
  Frame();
  Con() << "You pass a fallen boulder ";
  if (RollR(2) == 1) {
    Con() << "there is a crushed human corpse underneath\n";
  } else {
    // Run only to get a creature's name into Op_Name for the text. It replaces the current
    // opponent, but no fight follows here.
    MonsterGenerator();
    Con() << "there is a crushed " << Op_Name << " under the boulder\n";
  }
  EndArea();
}

// A loop, because a player who cannot pay may be asked again. Paying, attacking or leaving ends
// it, and so does failing to pay $2.
void BeggingHermit() {
  if (!IsType("Mountains") || !NeitherNomansNorDead()) return;
  Frame();
  // A local flag: the inventory's guitar and the fight may change Loop1.
  bool begging = true;
  while (begging) {
    const int answer = ChoicePrompt({"You bump into a roving Mountain Hermit he smiles at you and asks if you could "
                                     "spare a dollar or two"},
                                    {{"1) Give him $1"},
                                     {"2) Give him $2"},
                                     {"3) Give him $100"},
                                     {"4) Attack him"},
                                     {"5) Leave"}});
    if (answer >= 1 && answer <= 3) {
      // Answers 1 to 3 map to table rows 0 to 2. GiveTheHermit returns true when the meeting is
      // over, hence the negation.
      begging = !GiveTheHermit(kGifts[answer - 1]);
    } else {
      if (answer == 4) AttackTheHermit();
      begging = false;
    }
    // Shared by all the answers; it also lets the line about missing money be read before the
    // prompt returns.
    KeyWait();
  }
  EndArea();
}

// The player gets no choice: where the conditions hold, the fight starts at once. Its result is
// not looked at, so fleeing uses the area just as winning does.
void InsaneMiner() {
  if (!IsType("Mountains") || !IsSubtype("Nomans") || RegionLevel < 3) return;
  Frame();
  Con() << "You find an insane miner smashing his pickaxe into the mountainside";
  MakePreset(kInsaneMiner);
  Combat();
  EndArea();
}

void MountainLions() {
  if (!IsType("Mountains")) return;
  Frame();
  if (RegionLevel >= 2 && !IsSubtype("Dead")) {
    // 3 to 7 lions. Level 1 regions and Dead ones get the abandoned den instead.
    const int lions = Roll(5) + 3;
    // Made before the text, which needs Op_Name, and before GroupFight.
    MakeCreature(kMountainLionKind);
    Con() << "You hear a growling sound and turn to see a bone laden mountain lion den nested among the mountain rocks "
             "with "
          << lions << " " << Op_Name << "'s leaping out to meet you\n";
    KeyWait();
    GroupFight(lions);
  } else {
    Con() << "You find what seems to have been an animal den, its laden with old dusty bones and skulls\n";
  }
  EndArea();
}

// Scenery only, from region level 3 up: a line of text and the area is used, with no search and no
// reward.
void DeadHiker() {
  if (!IsType("Mountains") || RegionLevel < 3) return;
  Frame();
  Con() << "You find a dead hiker among some rocks, it's not clear what killed him\n";
  EndArea();
}

void DeadMountainMan() {
  if (!IsType("Mountains") || RegionLevel < 3) return;
  Frame();
  Con() << "You find a completely naked dead mountain man, his head is almost completely crushed\n";
  EndArea();
}

// A free find without a prompt: one iron and experience of 5 times Int, so 20 Int brings 100.
void IronLump() {
  if (!IsType("Mountains") || RegionLevel < 3) return;
  Frame();
  Con() << "You kick at a rock along the path, but realize it is a piece of Iron\n";
  Note("+1 Iron");
  XpNote(IntTimes(5));
  AddTo(IronQuant, 1);
  EndArea();
}

void PebbleTower() {
  if (!IsType("Mountains")) return;
  Frame();
  Con() << "You find a strange little tower about shoulder height made out of small pebbles, perhaps it's a "
           "gravemarker\n";
  XpNote(IntTimes(2));
  EndArea();
}

void TheMonk() {
  // The chance roll stands last, so it is made only in a region where the monk can appear at all.
  // Failing it leaves the area unused.
  if (!IsType("Mountains") || !NeitherNomansNorDead() || !ChanceRoll(9, 1)) return;
  // A local flag: the inventory's guitar and the fight may change Loop1.
  bool sitting = true;
  // Speaking is the one answer that keeps the loop going, so the player can ask again as often as
  // he likes. Sayings are drawn afresh each time and may repeat.
  while (sitting) {
    Frame();
    const int answer = ChoicePrompt({"You find a brown-robed man sat legs crossed and overlooking the vharne on a "
                                     "protruding rock, he is humming quietly with his eyes closed"},
                                    {{"1) Push him"}, {"2) Attack him"}, {"3) Try to speak to him"}, {"4) Move on"}});
    switch (answer) {
      case 1:
        Con() << "You push the man over the mountain, he does not scream and you do not hear anything hit the ground, "
                 "after waiting a few moments you move on\n";
        // Pushing him skips the fight altogether and still earns experience of twice Int, whereas
        // this code adds none for attacking.
        XpNote(IntTimes(2));
        KeyWait();
        sitting = false;
        break;
      case 2:
        MakePreset(kMountainMonk);
        Combat();
        // Fleeing skips the closing line, but the visit ends either way.
        if (Flee == 0) {
          Con() << "With the monk dead things seem worse some how\n";
          KeyWait();
        }
        sitting = false;
        break;
      case 3:
        // The roll gives 0 to 18, one for each of the 19 sayings; a longer table needs a larger
        // roll.
        Con() << kMonkSayings[RollR(19)] << "\n";
        KeyWait();
        break;
      default:
        sitting = false;
        break;
    }
  }
  EndArea();
}

// In most mountain regions the sign is only scenery. A rock comes down only in a Hellzone or from
// region level 8 up, and there the player has no way to decline.
void FallingRocks() {
  if (!IsType("Mountains")) return;
  Frame();
  Con() << "You notice a sign warning of falling rocks\n";
  if (IsSubtype("Hellzone") || RegionLevel >= 8) {
    // Lets the sign be read before the trap's text, which begins with "Almost immediately
    // afterwards".
    KeyWait();
    TrapRoll(kTrapFallingRock, false);
  }
  EndArea();
}

// Happens without a prompt in any Mountains region; the trap roll alone decides between a bad cut,
// a light one and a narrow escape.
void JaggedRock() {
  if (!IsType("Mountains")) return;
  Frame();
  TrapRoll(kTrapJaggedRock, false);
  EndArea();
}

void MinedVein() {
  if (!IsType("Mountains")) return;
  Frame();
  Con() << "You find what seemed to have been a large vein of ore, it's been mined clean\n";
  EndArea();
}

// Picks one of five equally likely tracks and hands over to its function. Those functions return
// without closing the area, which is done once at the bottom.
void OldRailTrack() {
  if (!IsType("Mountains")) return;
  Frame();
  // The content outlives the prompts, which overwrite Randomiser.
  const int content = RollR(5);
  switch (content) {
    case 0:
      PlainTrack();
      break;
    case 1:
      // Outside a storm this track is nothing: the header alone, and the area
      // is not used.
      if (!IsSubtype("Stormy")) return;
      // From here on the stormy track is handled like the others, and the area is used even if the
      // player leaves the scrap behind.
      StormWreckedTrack();
      break;
    case 2:
      MinedTrack();
      break;
    case 3:
      ScavengedTrack();
      break;
    default:
      TrackWithAHiddenBox();
      break;
  }
  EndArea();
}

}  // namespace vh
