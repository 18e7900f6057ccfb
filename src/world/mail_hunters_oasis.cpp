// The mailman in white and his letters, the mutant hunters who come for a
// heavily mutated player, and the desert oasis whose plants go straight into
// the inventory.
#include <string>
#include <vector>

#include "combat/battle.h"
#include "combat/state.h"
#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "items/generators.h"
#include "items/item_files.h"
#include "items/item_line.h"
#include "items/state.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "steps/encounter_steps.h"
#include "world/encounters.h"

namespace vh {

namespace {

using platform::SaturatingAdd;

// ---- the mailman ----

// The letters that only say something, by roll; nullptr marks a letter with
// an effect of its own (below).
const char* const kLetters[34] = {
    "the letter is blank",
    "the letter says 'An apple a day'",
    "the letter says 'Lack of respect, wrong attitude, failure to obey authority.'",
    "the letter says 'Nice tuxedo. Nice tuxedo to die in!'",
    nullptr,  // 4 a coin
    nullptr,  // 5 a curse
    nullptr,  // 6 lockpicking
    "the letter says 'If you scratch my guitar, I'll kill you.'",
    "you open the letter to find a pile of thin razor blades fall out narrowly missing you",
    "you open the letter to find a pile of thin razor blades fall out luckily missing you",
    nullptr,  // 10 razor blades
    "the letter crumbles to brittle ash before you can read it",
    "the letter says 'They call me Thunder Jack and no road has ever held me. I ride flat out with my eyes shut and "
    "my teeth bared. I am a suicide machine on two bald tyres.'",
    "the letter says 'Two men enter, one man leave!'",
    "the letter says 'Many many moons we count now, one mark on the long wall for every night. When dark come we make "
    "the fire big and we tell the tale, so nobody forget. We tell of before, when we was a people with houses and "
    "names. We tell of the quiet man who come walking out of the dust and find us little ones hiding in the pipe, and "
    "give us water and lead us here. Every night we tell it the same, word for word. And every night we light the "
    "lamps of the old town, so the ones still walking out there can see where home is. We keep the lights burning "
    "till they come home.'",
    "the letter says 'Better dead than red'",
    nullptr,  // 16 a blessing
    "the letter says 'Free range children, yes oh yes!'",
    nullptr,  // 18 a hundred coins
    "the letter says 'I am the first word and the last, the dawn of all things and their dusk. To whoever thirsts I "
    "will give from the spring of living water, and I will ask no price for it.'",
    "the letter says 'Why do you knuckle-draggers insist on doing things the hard way... very well.'",
    "the letter says 'Ring a ding ding, baby.'",
    "the letter says 'Is there any point to this world anymore'",
    "the letter says 'Tolvan know's much, tells some'",
    "the letter says 'I wish for a nuclear winter'",
    "the letter says 'The end of man was inevitable'",
    "the letter says 'You are going to die. Everyone does, the great and the small alike. Build your name as high as "
    "you like, win all the glory and fame there is to win, and still the grave is the only thing truly waiting for "
    "you",
    nullptr,  // 27 poop
    "the letter says 'The Vharne are trying to kill you, always'",
    "the letter bears the mark of a black hand simply reading the words 'We know'",
    nullptr,  // 30 a gift
    nullptr,  // 31 the player's name
    "the letter says 'Help me... the Mailman... he... he...'",
    "the letter says 'DIE' hundreds of times in red ink... at least you think it's ink",
};

struct HarmLetter {
  int roll;
  int harm;
  const char* survived;
  const char* fatal;
  const char* note;
  const char* cause;
};

//  roll harm  what survival and death read, the note and the cause
const HarmLetter kHarmLetters[3] = {
    {5, 5, "the letter says 'Curse you!' shortly after reading you begin to feel strange",
     "the letter says 'Curse you!' shortly after reading you begin to feel awful, your skin peels and you soon die a "
     "horrible death",
     "[-5 hp]", "Cursed Letter"},
    {10, 3, "you open the letter to find a pile of thin razor blades, one of them catches your skin",
     "you open the letter to find a pile of thin razor blades, one of them catches your skin, hitting a blood vessel "
     "and killing you",
     "[-3 hp]", "Razor-Blade filled letter"},
    {27, 2,
     "you open the letter to find a sheet of paper smeared in some kind of mutant animal poop, a little bit of it gets "
     "on your hands burning your skin",
     "you open the letter to find a sheet of paper smeared in some kind of mutant animal poop, a little bit of it gets "
     "on your hands burning your skin until your hands fall off, you die immediately",
     "[-2 hp]", "Mutant Animal Poop"},
};

// A letter that hurts is fatal once health is gone, with its own cause: the
// player never reads that he lived only to die of something else.
void HarmfulLetter(const HarmLetter& letter) {
  LoseHp(letter.harm);
  if (player_Hp <= 0) {
    Con() << letter.fatal << "\n" << letter.note << "\n";
    KeyWait();
    DieOf(letter.cause);
  }
  Con() << letter.survived << "\n" << letter.note << "\n";
}

void ReadLetter(int roll) {
  if (roll >= 0 && roll < 34 && kLetters[roll] != nullptr) {
    Con() << kLetters[roll] << "\n";
    return;
  }
  for (const HarmLetter& letter : kHarmLetters) {
    if (letter.roll == roll) {
      HarmfulLetter(letter);
      return;
    }
  }
  switch (roll) {
    case 4:
      Con() << "the letter says 'Have a coin, I don't need it' and a single coin falls out from inside\n";
      Note("+$1");
      AddMoney(1.0f);
      break;
    case 6:
      if (player_Lock < 50) {
        Con() << "the letter says 'If you practice you will get better at lockpicking, remember, you have to catch "
                 "the pins like the key would'\n";
        Note("+1 Lockpicking skill");
        AddTo(player_Lock, 1);
      } else {
        const int picks = Roll(25) + 25;
        Con() << "the letter says 'You are an excellent breaker of locks, I have included a few lockpicks for you'\n";
        Note("+" + std::to_string(picks) + " Lockpicks");
        AddTo(Lockpicks, picks);
      }
      break;
    case 16:
      Con() << "the letter says 'Bless you' soonafter you feel a strange energy\n";
      Note("+1 Max hp");
      AddTo(player_Hp_Max, 1);
      break;
    case 18:
      Con() << "the letter says 'What are 100 coins to a deadman' you find $100 inside the letter\n";
      Note("+$100");
      if (RegionLevel <= 8) {
        Note("+1 Region Level");
        ++RegionLevel;
      }
      AddMoney(100.0f);
      break;
    case 30:
      Con() << "the letter says 'So few in these times lend a hand to anyone, every man walks alone and takes what "
               "he can carry. It was not always so. "
            << PlayerName
            << ", take this gift from one who still keeps what mankind let fall when the world died out.'\n";
      if (Level1forever != 1) {
        Note("+ instant levelup");
        xp = reqxp;
      }
      break;
    case 31:
      Con() << "the letter says '" << PlayerName << " will die'\n";
      break;
    default:
      break;
  }
}

// ---- the mutant hunters ----

// The hunter presets: each title begins with a blank for a name in front.
constexpr int kMasterHunter = 26;
constexpr int kHunterCaptain = 27;
constexpr int kMutantBane = 28;
constexpr int kHunter = 29;
constexpr int kTheMutantHunter = 30;

void MakeHunter(int preset) {
  // No stale boss mark may book the kill a second time through Combat.
  Op_Boss = 0;
  MakePreset(preset);
}

const char* BandEnding() {
  if (IsSubtype("Nomans")) {
    return " and they claim they have travelled into these nomans lands to stop you and put and end to your vile "
           "mutant existence";
  }
  if (IsSubtype("Dead")) {
    return " and they claim they have travelled into this dead region to put and end to your vile mutant ways";
  }
  return " and they claim they are here to stop you and put and end to your vile mutant existence";
}

// The band: ordinary hunters under the band's word, led by a titled hunter
// (or, one time in four, by one more ordinary hunter). The band never uses
// the area.
void HunterBand() {
  Frame();
  Names& band = Grave();
  band.Merc_Group_Name();
  band.Npc_Name();
  const int size = Roll(9) + 2;
  Con() << "A Group of " << size << " men carrying banners of a dead mutant approach, they are the " << band.MercName
        << BandEnding() << "\n";
  bool titled_leader = false;
  FightEachAfresh(
      size,
      [&band, &titled_leader] {
        titled_leader = false;
        if (EncounterPop != 1) {
          MakeHunter(kHunter);
          Op_Name = band.MercName + Op_Name;
          return;
        }
        static const int kLeaders[3] = {kMasterHunter, kHunterCaptain, kMutantBane};
        const int leader = Roll(4);
        if (leader == 3) {
          MakeHunter(kHunter);
          Op_Name = band.MercName + Op_Name;
          return;
        }
        MakeHunter(kLeaders[leader]);
        Op_Name = band.NpcName + " The " + band.MercName + Op_Name;
        titled_leader = true;
      },
      [&titled_leader] {
        // Only a leader who died is booked; one who was fled from lives on.
        if (titled_leader) BookSpecialKill();
      });
  EnterWait();
}

// A hunter who comes alone: his kill is booked when he dies, and he uses the
// area without the Enter wait.
void LoneHunter(const std::string& approach, int preset) {
  Frame();
  Con() << approach << "\n";
  KeyWait();
  MakeHunter(preset);
  Grave().Npc_Name();
  Op_Name = Grave().NpcName + Op_Name;
  Combat();
  if (Flee == 0) BookSpecialKill();
  Region = 0;
}

// ---- the desert oasis ----

// An oasis whose plants are gone: its one option only says so.
void EmptyOasis(const std::string& text, const std::string& why) {
  while (ChoicePrompt(
             [&text] {
               Frame();
               Con() << text << "\n";
             },
             {{"x) Oasis has been cleared"}, {"2) Move on"}}, 2) == 1) {
    Con() << why << "\n";
    KeyWait();
  }
}

enum class Pull { kNothing, kWithers, kSnaps, kRotten, kCut, kOne, kTwo, kThree };

struct HarvestOdds {
  int roll;  // 0: no roll, the first outcome always
  int cut;   // the health a cut costs
  Pull outcomes[7];
};

using P = Pull;
//  Herbalist 0 to 5   roll  cut  outcome by roll 0..6
const HarvestOdds kHarvestOdds[6] = {
    {7, 10, {P::kWithers, P::kSnaps, P::kRotten, P::kCut, P::kOne, P::kOne, P::kOne}},
    {7, 8, {P::kWithers, P::kSnaps, P::kRotten, P::kCut, P::kTwo, P::kOne, P::kOne}},
    {7, 5, {P::kWithers, P::kSnaps, P::kRotten, P::kCut, P::kThree, P::kTwo, P::kOne}},
    {5, 3, {P::kSnaps, P::kRotten, P::kCut, P::kThree, P::kTwo}},
    {2, 0, {P::kThree, P::kTwo}},
    {0, 0, {P::kThree}},
};

Pull PullFor(int herbalist, int& cut) {
  cut = 0;
  if (herbalist < 0 || herbalist > 5) return Pull::kNothing;
  const HarvestOdds& odds = kHarvestOdds[herbalist];
  cut = odds.cut;
  return odds.outcomes[odds.roll > 0 ? Roll(odds.roll) : 0];
}

// The harvested copies added to the inventory in one checked rewrite; false
// (after "ERROR SAVING INVENTORY" and a key wait) when it failed, and the
// inventory is then as it was.
bool StorePlants(const std::string& plant_line, int copies) {
  std::vector<std::string> lines;
  if (!ReadItemFile(kInventoryFile, lines) && platform::FileExists(kInventoryFile)) {
    // An inventory that is there but cannot be read is never written over.
    SaveFailed();
    return false;
  }
  lines.insert(lines.end(), static_cast<size_t>(copies), plant_line);
  return RewriteItemFile(kInventoryFile, lines);
}

// One pull at the oasis; false when the inventory could not take the plants
// (the plant then stays in the ground).
bool Harvest(const std::string& plant_line) {
  int cut = 0;
  const Pull pull = PullFor(Herbalist, cut);
  const std::string note = "[-" + std::to_string(cut) + " Hp]";
  switch (pull) {
    case Pull::kNothing:
      break;
    case Pull::kWithers:
      Con() << "while pulling a " << GPName << " it withers\n";
      break;
    case Pull::kSnaps:
      Con() << "while pulling a " << GPName << " it snaps\n";
      break;
    case Pull::kRotten:
      Con() << "while pulling up the " << GPName << " you see that it's rotten\n";
      break;
    case Pull::kCut:
      LoseHp(cut);
      if (player_Hp <= 0) {
        Con() << "while pulling up the " << GPName
              << " you catch your hand on a sharp rock in the dirt, it cuts a vital artery and you die\n"
              << note << "\n";
        KeyWait();
        DieOf(GPName);
      }
      Con() << "while pulling up the " << GPName << " you catch your hand on a sharp rock in the dirt\n" << note << "\n";
      break;
    case Pull::kOne:
    case Pull::kTwo:
    case Pull::kThree: {
      const int copies = pull == Pull::kOne ? 1 : pull == Pull::kTwo ? 2 : 3;
      if (!StorePlants(plant_line, copies)) return false;
      if (copies == 1) {
        Con() << "you manage to harvest a " << GPName << "\n";
      } else {
        Con() << "you manage to harvest " << (copies == 2 ? "two " : "three ") << GPName << "\n";
      }
      break;
    }
  }
  KeyWait();
  return true;
}

void LivingOasis() {
  int plants_left = Roll(25) + 10;
  const char* description = plants_left > 24   ? "You come across a large desert Oasis full of "
                            : plants_left >= 15 ? "You come across a desert Oasis full of "
                                                : "You come across a small desert Oasis full of ";
  RegionPlants();
  // The plant's line is kept: later calls overwrite `line`.
  const std::string plant_line = line;
  if (plant_line.empty()) {
    // No plant of the region to be had: nothing grows that could be taken.
    EmptyOasis("you come across a desert Oasis that has long since been cleared",
               "there are no more plants left to harvest");
    return;
  }
  const std::string plant = GPName;
  for (;;) {
    const int choice = ChoicePrompt(
        [&] {
          Frame();
          Con() << description << plant << "\n";
          if (plants_left > 0) {
            Con() << "1) Harvest a " << plant << "(" << plants_left << ")\n";
          } else {
            Con() << "x) Oasis has been cleared\n";
          }
        },
        {{"2) Move on"}}, 2);
    if (choice != 1) return;
    if (plants_left == 0) {
      Con() << "there are no more plants left to harvest\n";
      KeyWait();
      continue;
    }
    --plants_left;
    GPName = plant;
    if (!Harvest(plant_line)) ++plants_left;
  }
}

}  // namespace

void Mailman() {
  if (!NeitherNomansNorDead() || !ChanceRoll(8)) return;
  Frame();
  if (ChoicePrompt({"A man in straight white shorts and a white shirt approaches with a pile of letters in hand, barely "
                    "noticing you he hands you one"},
                   {{"1) Open the letter"}, {"2) Throw it"}}) == 1) {
    ReadLetter(RollR(34));
  }
  Region = 0;
  KeyWait();
}

void MutantHunters() {
  if (RegionLevel <= 5 || Mutations <= 9 || player_Level <= 9) return;
  switch (RollR(5)) {
    case 0:
      HunterBand();
      break;
    case 1:
      LoneHunter(IsSubtype("Nomans")
                     ? "A lone man approaches, he announced that he is a mutant hunter and he has travelled deep into "
                       "these nomans lands to end your life"
                     : "A lone man approaches, he announced that he is a mutant hunter and he is coming for you",
                 kTheMutantHunter);
      break;
    case 2:
      LoneHunter("A lone man approaches, he is a master mutant hunter and he is coming for you", kMasterHunter);
      break;
    default:
      break;
  }
}

void DesertOasis() {
  if (!IsType("Desert")) return;
  Frame();
  switch (RollR(5)) {
    case 3:
      EmptyOasis("you come across a desert Oasis that has long since been cleared",
                 "there are no more plants left to harvest");
      break;
    case 4:
      EmptyOasis("you come across a bombed desert oasis", "all the plants here have been bombed");
      break;
    default:
      LivingOasis();
      break;
  }
  EndArea();
}

}  // namespace vh
