// City-Ruins street encounters: the pothole, the bone pile, the ruined
// storefront, broken glass, the raider outpost, thrown bottles, the ruin
// nomads, the roving weapons merchant, the collapsed skyscraper and the
// charred buildings. Each runs only in a City-Ruins region.
#include <string>
#include <vector>

#include "combat/battle.h"
#include "combat/creatures.h"
#include "combat/state.h"
#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "dungeons/dungeons.h"
#include "inventory/inventory.h"
#include "inventory/state.h"
#include "items/loot.h"
#include "items/state.h"
#include "platform/numbers.h"
#include "steps/encounter_steps.h"
#include "world/encounters.h"

namespace vh {

namespace {

using platform::SaturatingAdd;
using platform::SaturatingMul;
using platform::ScaleByFactor;

bool InCityRuins() { return IsType("City-Ruins"); }

// A hit without a cause of death: the survival or the fatal text, then the
// note. A fatal hit ends nothing here; the pass's death check takes the life
// and the grave names whoever Op_Name last held. True when still alive.
bool Hit(int damage, const std::string& survived, const std::string& fatal) {
  // The health is taken first, since the choice of text depends on what is left: exactly 0 is
  // already fatal. The note gives the full damage even when it was more than the health remaining.
  LoseHp(damage);
  const bool alive = player_Hp > 0;
  Con() << (alive ? survived : fatal) << "\n";
  Con() << "[-" << damage << " HP]\n";
  return alive;
}

// ---- 1 road pothole ----

const std::string kPotholePit =
    "you slip into a big pothole in the road, landing on top of a makeshift wooden spike pit, you badly cut your "
    "chest";
// Both openings must be defined above kTrapSpikePit, which joins them into its texts. Strings at
// namespace scope in one file are initialised in the order they are written, so moving them below
// the trap would have it read strings not yet built.
const std::string kPotholeSpikes =
    "you slip into a big pothole in the road, you narrowly avoid the makeshift wooden spikes at the bottom of it";
//                        H   M  cause    death
const Trap kTrapSpikePit{{30, 0, nullptr, TrapDeath::kPassEnd},
                         {kPotholePit,
                          kPotholePit + " and the wound proves fatal",
                          kPotholeSpikes,
                          kPotholeSpikes +
                              " however you are too wounded to survive the fall and succumb to your wounds",
                          "you notice a big pothole in the road and avoid it, there appears to be a makeshift spike "
                          "pit inside that would no doubt prove deadly if fallen on",
                          ""}};

// The pothole of every subtype but Titan and Hellzone: a roll of 10 with the
// spike pit's hits, and no wait before the Enter wait.
void PlainPothole(int roll) { TrapOutcomeOf(roll, kTrapSpikePit, false); }

// Needs the titan already made and upgraded, as TitanPothole does, because the prompt text and the
// fight both use the current opponent record.
void TrappedTitan() {
  const std::string line =
      "you find a " + Op_Name + " Trapped in a pothole trap, his is furious and tries to attack you";
  // Below 20 Int stepping aside is not on offer, so no prompt appears and the fight follows a key
  // wait.
  if (player_Int < 20) {
    Con() << line << "\n";
    KeyWait();
    Combat();
    return;
  }
  std::vector<ChoiceOption> options = {{"1) Defend yourself"}};
  // The condition is simply true because the test for 20 Int was passed above; PerkOption is
  // called for the highlight colour it gives an unlocked option.
  for (const ChoiceOption& o : PerkOption(true, "2) Step out of the Titan's Reach [20 Intelligence]")) {
    options.push_back(o);
  }
  if (ChoicePrompt({line}, options) == 1) {
    Combat();
    return;
  }
  Con() << "You manage to avoid the Titan, it screams and roars but it remains stuck in the hole\n";
  XpNote(IntTimes(3));
}

void TitanPothole() {
  // The roll is kept here: the generator overwrites Randomiser.
  const int pothole = RollR(20);
  // The titan is made before the roll is looked at, because three of the four results speak of
  // one. A plain pothole (0 to 9) comes with Op_Name holding the titan too, and since the spike
  // pit names no cause of death, that is the name a fatal fall leaves behind.
  MonsterGenerator();
  ApplyTitanUpgrade(kTitan);
  // Of the rolls 0 to 19, 19 is the dead titan, 15 to 18 the trapped one and 10 to 14 the
  // footprint. The remaining 0 to 9 are passed on as the trap roll itself, so half of the visits
  // get the usual pothole with its usual odds.
  if (pothole == 19) {
    Con() << "you find a dead " << Op_Name << " inside a large pothole trap in the road\n";
  } else if (pothole >= 15) {
    TrappedTitan();
  } else if (pothole >= 10) {
    Con() << "you find a large footprint in the road, it appears to have been left by a Titan\n";
    XpNote(player_Int);
  } else {
    PlainPothole(pothole);
  }
}

// No roll is made here: every Hellzone pothole is a fight, and its result only decides whether the
// closing line is printed.
void HellzonePothole() {
  MonsterGenerator();
  ApplyTitanUpgrade(kHellzoneTitan);
  Con() << "You hear a low-rumble sound and before you know it you are facing a huge " << Op_Name << "\n";
  KeyWait();
  Combat();
  if (Flee == 0) Con() << "The " << Op_Name << " is now dead\n";
}

// ---- 6 bone pile ----

void BoneCharge() {
  Con() << "You walk around the corner and there it is, an " << Op_Name
        << " covered in bones charges forth to try and claim his next victim\n";
  KeyWait();
  Combat();
  // LowerRegionLevel takes no step at level 1, so the claim that the region is safer would be
  // false there. BonePile has raised the level just before: entering at 4 gives 5, and a win
  // brings it back to 4, while entering at 9 stays at 9 and a win leaves 8.
  if (Flee != 0 || RegionLevel <= 1) return;
  Con() << "With the " << Op_Name << " dead the " << RegionName << " is a little safer\n";
  LowerRegionLevel(5);
  KeyWait();
}

// BonePile's description is still on the screen, so the key wait lets it be read before Frame
// clears it.
void BoneTitan() {
  KeyWait();
  Frame();
  MonsterGenerator();
  ApplyTitanUpgrade(kTitan);
  BoneCharge();
}

// The Hellzone beast among the bones is strong, but no boss.
void BoneHellspawn() {
  KeyWait();
  Frame();
  MonsterGenerator();
  // The generated figures are multiplied rather than added to, so a tougher creature gains more:
  // health 20 becomes 80. The products saturate, which keeps a large figure from overflowing into
  // a negative one.
  Op_Agi = SaturatingMul(Op_Agi, 3);
  Op_Str = SaturatingMul(Op_Str, 3);
  Op_Hp = SaturatingMul(Op_Hp, 4);
  Op_xp = SaturatingMul(Op_xp, 6);
  // Has to come after the generator, which sets the name, and before BoneCharge, which prints it.
  Op_Name = "Hellzone " + Op_Name;
  BoneCharge();
}

// ---- 9 ruined storefront ----

// The scavengers over their pile, by the roll of 3.
struct ScavengerCrew {
  const char* words;
  int size_roll;   // the group is a roll of this plus size_plus (0: one alone)
  int size_plus;
  // Given to LootRoll: with Looter 2 and a pile_k of 10 the pile holds 1 to 12 items.
  int pile_k;      // the pile is a roll of (Looter + pile_k) plus 1
  const char* leader_title;  // nullptr: the lone scavenger stays as he is
  double leader_stats;       // strength, agility and health factor
  double leader_xp;
  bool leader_boss;
};

//  words                                     size      pile  leader                    stats  xp  boss
const ScavengerCrew kScavengerCrews[3] = {
    {" a lone scavenger",                     0,  1,   5,  nullptr,                  1.0, 1.0, false},
    {" a small group of scavengers",          5,  2,  10,  " The Scavenger",         1.5, 1.5, false},
    {" a large organised crew of scavengers", 15, 4,  15,  " The Scavenger King",    3.0, 6.0, true},
};

// Runs as GroupFight's last_member step, when one member is left, so changing the shared opponent
// record touches just the final fight. A name is drawn for the lone scavenger as well, though he
// returns before it is used.
void ScavengerLeader(const ScavengerCrew& crew) {
  Grave().Npc_Name();
  if (crew.leader_title == nullptr) return;
  // Set but not cleared: for the small group's leader the flag stays as MakePreset left it.
  if (crew.leader_boss) Op_Boss = 1;
  Op_Name = Grave().NpcName + crew.leader_title;
  // The factors come from the crew's row: with 1.5 a strength of 10 becomes 15, with 3.0 it
  // becomes 30.
  Op_Str = ScaleByFactor(Op_Str, crew.leader_stats);
  Op_Agi = ScaleByFactor(Op_Agi, crew.leader_stats);
  Op_Hp = ScaleByFactor(Op_Hp, crew.leader_stats);
  Op_xp = ScaleByFactor(Op_xp, crew.leader_xp);
}

void Scavengers() {
  // Rolled once, outside the prompt, so the kind of crew stays the same however often the prompt
  // is shown; its size and its pile are what change. The roll of 0 to 2 must match the number of
  // rows.
  const ScavengerCrew& crew = kScavengerCrews[Roll(3)];
  // Captured by reference so that the size from the last showing of the prompt is the one fought.
  int members = 1;
  // Each showing of the prompt (a visit to the inventory too) finds the crew
  // and its pile anew.
  const int choice = ChoicePrompt(
      [&crew, &members] {
        MakePreset(40);
        // A size_roll of 0 marks the lone scavenger and skips the roll. The small group comes to 2
        // to 6 members and the large crew to 4 to 18.
        members = crew.size_roll == 0 ? crew.size_plus : Roll(crew.size_roll) + crew.size_plus;
        EncounterPop = members;
        LootType = kAnyKind;
        LootQuant = LootRoll(crew.pile_k);
        GenerateLoot();
        Con() << "Upon closer inspection of the old storefront you see it's in the process of being picked clean by"
              << crew.words << "\n";
      },
      {{"1) Attack"}, {"2) Move on"}});
  if (choice != 1) return;
  // With a single member he is also the last, so ScavengerLeader runs before the first fight.
  if (!GroupFight(members, true, [&crew] { ScavengerLeader(crew); })) return;
  Con() << "With the storefront clear of scavengers you proceed to claim your loot\n";
  KeyWait();
  // The pile was already generated while the prompt was shown, so the loot screen is opened
  // directly. DropLoot would generate a different one.
  LootInventory();
}

// Both storefront traders take their price factor as the footprints trader
// does (0 to 3.0).
constexpr double kStorefrontMultiDivisor = 10922.0;

MerchantSetup StorefrontMerchant() {
  // Designated initialisers must keep the order in which MerchantSetup declares its members.
  // Leaving out multi keeps it empty, which is what lets multi_divisor set the price factor.
  return {.no_guards = 1,
          .loot_type = kAnyKind,
          .loot_quant = 18,
          .loot_quant_min = 6,
          .money_max = 1500.0f,
          .money_min = 150.0f,
          .suffix = " the Wasteland Merchant",
          .message = "upon closer inspection of the old storefront you see someone, to your surprise it's occupied by "
                     "a merchant who appears to have set up shop",
          .multi_divisor = kStorefrontMultiDivisor};
}

// Reads FactionName at the moment of the call, so the faction's name has to be generated first, as
// StorefrontRaiders does.
MerchantSetup RaiderStore() {
  return {.no_guards = 1,
          .loot_type = kAnyKind,
          .loot_quant = 10,
          .loot_quant_min = 10,
          .money_max = 1500.0f,
          .money_min = 450.0f,
          .suffix = " " + FactionName + " Raider",
          .message = "The " + FactionName +
                     " claim to have a few spoils from their time raiding in the region and are willing to trade "
                     "with you, though they profess the do not often trade",
          .multi_divisor = kStorefrontMultiDivisor};
}

void CreaturePair() {
  // The one storefront fight open to a "Nomans" region, which is why that region asks the
  // generator for something that is not human.
  if (IsSubtype("Nomans")) {
    MakeNonHuman();
  } else {
    MonsterGenerator();
  }
  Con() << "Upon closer inspection of the old storefront a pair of " << Op_Name << " charge at you!\n";
  KeyWait();
  // Called without the clear, so the first fight follows the charge text directly. The result is
  // not used: a win brings no loot beyond what the fights themselves give.
  GroupFight(2, false);
}

// The store's raiders, all one raider; the last of them may surrender. The
// raider is made before the size of the gang (a roll of 6 plus `plus`) is
// rolled.
bool StoreRaiders(int plus) {
  MakePlainRaider();
  Op_Name = FactionName + " Raider";
  // The roll is an argument here, so it is drawn after MakePlainRaider has run. A plus of 1 gives
  // 1 to 6 raiders, a plus of 2 gives 2 to 7. Raising Op_Raider before the last fight is what
  // allows the surrender, and GroupFight puts it back to 0.
  return GroupFight(Roll(6) + plus, true, [] { ++Op_Raider; });
}

void TheGangsSpoils() {
  // The text goes in as the step between, so it is read after the ten items are generated and
  // before the loot screen covers it.
  DropLoot(kAnyKind, 10, [] {
    Con() << "with the gang dead you take your spoils\n";
    KeyWait();
  });
}

void RaiderStorefront() {
  // Trading can use up the stock bound and turn the purse bounds round, so
  // every trade starts from the store's own set-up.
  const MerchantSetup store = RaiderStore();
  bool raider_store_loop = true;
  while (raider_store_loop) {
    const int choice = ChoicePrompt({"you pass an old abandoned storefront, its occupied by a few raiders who call "
                                     "themselves the " +
                                     FactionName + " they can tell you are one of them and let you stay"},
                                    {{"1) Trade your spoils"}, {"2) Attack them"}, {"3) Leave"}});
    if (choice == 1) {
      MeetMerchant(store);
      // While the trader lives, continue skips the line that ends the loop and the store's prompt
      // comes back, so the player can trade as often as he likes. Killing the trader ends the
      // visit.
      if (TraderDead != 1) continue;
      Con() << "upon seeing their friend dead the rest of the raiders charge for you\n";
      KeyWait();
      // The dead trader is one raider fewer, hence the plus of 1 where a direct attack passes 2.
      // This win leads straight on, without the ten items of TheGangsSpoils.
      if (StoreRaiders(1)) {
        Con() << "with the gang dead you move on\n";
        KeyWait();
      }
    } else if (choice == 2) {
      Con() << "you prepare to attack the " << FactionName << ", they charge out to defend the storefront\n";
      KeyWait();
      if (StoreRaiders(2)) TheGangsSpoils();
    } else {
      Con() << "you leave and the raiders wave you off\n";
      KeyWait();
    }
    raider_store_loop = false;
  }
}

void RaiderGang() {
  Con() << "upon closer inspection of the old storefront you see that its occupied by a few raiders who call "
           "themselves the "
        << FactionName << " they charge out and attack you\n";
  KeyWait();
  MakePlainRaider();
  Op_Name = FactionName + " Raider";
  // The last member is remade by MakeRaiderBoss, so the gang ends with a leader instead of another
  // copy of the plain raider.
  if (GroupFight(Roll(6) + 2, true, [] { MakeRaiderBoss(); })) TheGangsSpoils();
}

void StorefrontRaiders() {
  FactionType = 2;
  // The name must exist before either branch runs, since both print FactionName and build their
  // raiders' names from it.
  Grave().FactionNameGenerator();
  if (RaiderBlood == 1) {
    RaiderStorefront();
  } else {
    RaiderGang();
  }
}

// Joined in front of all four blast texts, so it must stay defined above the trap. The trap's own
// max_note is empty, which makes a survived heavy blast print the standard "-12 MAXHP".
const std::string kStorefrontClick =
    "As you approach the store to inspect it you hear a click sound, before you know it the ";
//                          H   M   cause                        death
const Trap kTrapStorefront{{30, 12, "Exploding Storefront Trap", TrapDeath::kCause},
                           {kStorefrontClick + "storefront explodes, you are hurt but you survive",
                            kStorefrontClick + "storefront explodes, killing you with it",
                            kStorefrontClick + "storefront explodes, luckily the brunt of the blast is taken by the "
                                               "rubble and you leave with relatively minor wounds",
                            kStorefrontClick + "corpse explodes, the blast kills you instantly",
                            "As you approach the store to inspect it you hear a click sound, the storefront is rigged "
                            "to explode but the trap fails by some miraculous luck",
                            ""}};

void StorefrontTrap() {
  // Only the heavy blast that is survived waits for a key.
  if (TrapRoll(kTrapStorefront, false) == TrapOutcome::kHeavy) KeyWait();
}

void InspectStorefront() {
  Frame();
  // The region tests sit inside the cases, after the roll. A case whose test fails prints nothing
  // and the visit moves on to EndArea, so a quiet or "Dead" region makes finds rarer without
  // changing the odds of the others.
  switch (RollR(6)) {
    case 1:
      DropLoot(kAnyKind, 1, [] {
        Con() << "Upon closer inspection of the old storefront you see it has pretty much been cleared, you manage to "
                 "find something that the looters and scavengers missed\n";
        KeyWait();
      });
      XpNote(IntTimes(4));
      break;
    case 2:
      if (NeitherNomansNorDead()) Scavengers();
      break;
    case 3:
      if (NeitherNomansNorDead()) MeetMerchant(StorefrontMerchant());
      break;
    case 4:
      if (!IsSubtype("Dead") && RegionLevel >= 3) CreaturePair();
      break;
    case 5:
      if (RegionLevel >= 3 && NeitherNomansNorDead()) StorefrontRaiders();
      break;
    default:
      if (IsSubtype("Trap")) {
        StorefrontTrap();
      } else {
        Con() << "upon closer inspection of the old storefront you see that it has clearly been rummaged, there may "
                 "have been something here but now it's empty\n";
        KeyWait();
      }
      break;
  }
}

// ---- 11 broken glass ----

void GlassCut(const char* limb, const char* note, void (*lose)(long long), const int& stat) {
  // Gives 1 to 15 damage. The caller must pass a note, a loss function and a stat that belong
  // together: the stat is read through a reference to decide whether the loss applies, while the
  // function does the changing.
  const int damage = Roll(15) + 1;
  const std::string cut = std::string("You cut your ") + limb +
                          " on a piece of glass sticking out from some rubble, the cut stings but you move on";
  if (!Hit(damage, cut,
           cut + ", though soon it becomes apparent that the injury is more critical than you thought and you succumb "
                 "to your wounds")) {
    // A fatal cut stops here, before the stat roll.
    return;
  }
  // The stat is a modulo bound in every fight: it stays at 1 or more.
  if (RollR(5) == 0 && stat > 1) {
    // The note is printed under the same test as the loss. At a stat of 1 the loss function would
    // change nothing, and the player would be told of a loss that did not happen.
    Note(note);
    lose(1);
  }
}

// ---- 15 raider outpost ----

void AbandonedOutpost() {
  Con() << "you find an abandoned raider outpost, almost everything has been scrapped but you do find something\n";
  KeyWait();
  // A fixed count, Looter plus 1, not a roll up to it.
  DropLoot(kAnyKind, SaturatingAdd(Looter, 1));
}

void ChallengeARaider() {
  MakePlainRaider();
  Con() << "You ask if anyone will fight you, soon a " << Op_Name << " charges at you!\n";
  KeyWait();
  // The count of raiders must go down for a dead one and stay for one the player fled from. From
  // 15, a win gives 14; a flight has already made it 14, so the 1 added afterwards restores 15. A
  // lost fight does not return.
  Combat();
  // A flight has already taken its raider off inside Combat.
  EncounterPop = SaturatingAdd(EncounterPop, Flee == 0 ? -1 : 1);
}

void WarlordTraining() {
  // Each lesson raises the next price: at 12 Str it costs 120 coins, then 130. The product
  // saturates so that a huge strength cannot turn the price negative, and it must stay the same
  // expression as the one RaiderHub shows in its menu.
  const int price = SaturatingMul(10, player_Str);
  if (player_Money >= static_cast<float>(price)) {
    player_Money -= static_cast<float>(price);
    player_Str = SaturatingAdd(player_Str, 1);
    Con() << "The Warlord teaches you fifty new ways to crush a wastelander's skull!\n";
  } else {
    Con() << "You don't have the money\n";
  }
  KeyWait();
}

void RaiderHub() {
  Con() << "you find a small raider outpost, they recognise you and allow you entry\n";
  Separator();
  KeyWait();
  EncounterPop = Roll(15) + 10;
  // The generator of a challenge clears Loop1; the hub keeps a flag of its own.
  bool in_outpost = true;
  while (in_outpost) {
    // The screen and the options are rebuilt on every turn of the loop, so the training price
    // follows a strength just gained.
    Frame();
    const int choice = ChoicePrompt(
        {"The outpost is a small shanty settlement built into some crumbling buildings",
         "and rubble, inside there are a few handfuls of drunk and busy raiders with the",
         "occasional slave wandering about.", ""},
        {{"1) Have the Medic your wounds"},
         {"2) Challenge a Raider to a fight"},
         {"3) Train strength with the Raider Warlord (" + std::to_string(SaturatingMul(10, player_Str)) + " coins)"},
         {"4) Exit"}});
    switch (choice) {
      case 1:
        Note("Hp fully restored");
        KeyWait();
        player_Hp = player_Hp_Max;
        break;
      case 2:
        ChallengeARaider();
        break;
      case 3:
        WarlordTraining();
        break;
      default:
        in_outpost = false;
        break;
    }
  }
}

// ---- 22 ruin nomads ----

void HellzoneNomads() {
  const int choice = ChoicePrompt({"you spot a bunch of nomads slaughtering a few unarmed wastelanders, they see you "
                                   "and move closer"},
                                  {{"1) Try to run"}, {"2) Attack"}});
  // Gives 3 to 7 nomads. They are prepared before the choice is acted on because both ways can end
  // in a fight with the same group.
  const int nomads = Roll(5) + 3;
  EncounterPop = nomads;
  MakePreset(11);
  if (choice == 1) {
    // The choice had to be kept in a local: ChoicePrompt leaves it in Randomiser, and this roll
    // overwrites that. Running fails half of the time.
    if (RollR(2) == 1) {
      Con() << "you cannot get away and they attack you\n";
      GroupFight(nomads, false);
    } else {
      Con() << "you manage to get away from them through a series of alleyways\n";
      KeyWait();
    }
    return;
  }
  Frame();
  // Reached by choosing to attack, which earns the nomads' respect: the player may still walk away
  // unharmed, with no roll, where running risks a fight.
  if (ChoicePrompt({"The nomads approach and congratulate you on your bravery, 'The Wastelands these days are full of "
                    "cowards, we slaughter them as they deserve no better, but we do not kill those who show bravery "
                    "and courage, go free'"},
                   {{"1) Attack them"}, {"2) Leave"}}) == 1) {
    Con() << "Some of them grin when you go to attack them 'Such a shame to eliminate a brave soul from these "
             "vharne'\n";
    KeyWait();
    if (GroupFight(nomads, false)) {
      Con() << "You have killed the coward hunting nomads\n";
      KeyWait();
    }
  } else {
    Con() << "They wave to you as you leave\n";
    KeyWait();
  }
}

// A friend of the nomads is given a few of one thing.
struct NomadGift {
  const char* words;
  // Starts with a blank because it is printed straight after the number, as in "[+4 Scrap]".
  const char* unit;
  int* count;  // nullptr: coins
  bool ammo;   // multiplied by the AmmoMagnet perk
};

//  words               note unit    carried count  ammo
const NomadGift kNomadGifts[5] = {
    {"a few lockpicks", " Lockpicks", &Lockpicks, false},
    {"a few bullets",   " Ammo",      &Ammo,      true},
    {"some scrap",      " Scrap",     &Scrap,     false},
    {"some ore",        " Ore",       &Ore,       false},
    {"some coins",      " Coins",     nullptr,    false},
};

void NomadFriendGift() {
  const NomadGift& gift = kNomadGifts[RollR(5)];
  const int amount = Roll(5) + 2;
  // The perk counts from 1 up: AmmoMagnet 2 turns 5 bullets into 10. Testing for at least 1 keeps
  // a player without it from being given 5 x 0 = 0. The note and the count both use this figure.
  const int given = gift.ammo && AmmoMagnet >= 1 ? SaturatingMul(AmmoMagnet, amount) : amount;
  Con() << "he recognises you as a friend of the nomads and gives you " << gift.words << "\n";
  Con() << "[+" << given << gift.unit << "]\n";
  // Money is not an int like the carried counts, so the coins row has no pointer and goes through
  // AddMoney instead.
  if (gift.count != nullptr) {
    AddTo(*gift.count, given);
  } else {
    AddMoney(static_cast<float>(given));
  }
}

void TravellingNomad() {
  // No line break here: the friend's gift, the retreat and the charge each complete this sentence.
  Con() << "You spot a travelling nomad passing through the ruins,";
  if (NomadFriend == 1) {
    NomadFriendGift();
    return;
  }
  if (RollR(2) == 1) {
    Con() << " upon spotting you he sifts away into distance.\n";
    KeyWait();
    return;
  }
  Con() << " upon spotting you charges forward.\n";
  KeyWait();
  MakePreset(11);
  Combat();
}

}  // namespace

void RoadPothole() {
  if (!InCityRuins()) return;
  Frame();
  if (IsSubtype("Titan")) {
    TitanPothole();
  } else if (IsSubtype("Hellzone")) {
    HellzonePothole();
  } else {
    // The roll is drawn here and handed over, because TitanPothole shares PlainPothole with a part
    // of its own larger roll.
    PlainPothole(RollR(10));
  }
  EndArea();
}

void BonePile() {
  if (!InCityRuins()) return;
  Frame();
  Con() << "You find a large pile of bones littering the streets, they have been picked clean but they are fresh, "
           "whoever or whatever killed them is likely still lurking\n";
  // Done before the beasts are met, so that a win in BoneCharge has a raised level to bring down
  // again. Regions without a beast keep the higher level.
  RaiseRegionLevel(2);
  if (IsSubtype("Titan")) {
    BoneTitan();
  } else if (IsSubtype("Hellzone")) {
    BoneHellspawn();
  } else if (IsSubtype("Trap")) {
    KeyWait();
    Con() << "Upon closer inspection it looks like the bones belong to someone caught in an old spike trap\n";
    XpNote(IntTimes(2));
  }
  EndArea();
}

void RuinedStorefront() {
  if (!InCityRuins()) return;
  Frame();
  if (IsSubtype("Warzone")) {
    Con() << "You pass a bombed storefront, the place is rubble and there is no chance of any salvage\n";
  } else if (ChoicePrompt({"you pass a storefront, though partially ruined it still stands", ""},
                          {{"1) Inspect it"}, {"2) Move on"}}) == 1) {
    InspectStorefront();
  }
  // Every visit uses the area, whatever the storefront held.
  EndArea();
}

void BrokenGlass() {
  if (!InCityRuins()) return;
  Frame();
  switch (RollR(3)) {
    case 0:
      // The text, the note, the loss function and the stat must be changed as a set, since
      // GlassCut does not check that they match. Arm, leg and the lucky miss are equally likely.
      GlassCut("arm", "-1 Str", LoseStr, player_Str);
      break;
    case 1:
      GlassCut("leg", "-1 Agi", LoseAgi, player_Agi);
      break;
    default:
      Con() << "You narrowly avoid cutting yourself on some jagged glass, the wasteland smiles on you\n";
      XpNote(IntTimes(2));
      break;
  }
  EndArea();
}

void RaiderOutpost() {
  if (RegionLevel < 5 || !InCityRuins()) return;
  Frame();
  if (!NeitherNomansNorDead()) {
    // Left behind long ago: the area does not count and no Enter wait comes.
    AbandonedOutpost();
    return;
  }
  if (RaiderBlood == 1) {
    RaiderHub();
    EndArea();
    return;
  }
  Frame();
  // The request has to be set before DungeonGenerator is called. Players without raider blood
  // fight through the outpost as a dungeon where the others find a hub.
  ForceDungeon = 21;
  DungeonGenerator();
  EndArea();
  // EndArea's own Enter wait can be used up at once by a line break left pending by a menu number,
  // so a second wait follows. It must not be replaced by Frame, since Region is now 0.
  EnterWait();
}

void ThrownBottles() {
  if (!NeitherNomansNorDead() || !InCityRuins()) return;
  const bool hellzone = IsSubtype("Hellzone");
  // A Hellzone is open to the bottles at any level, other regions from level 7.
  if (!hellzone && RegionLevel < 7) return;
  Frame();
  const std::string corner = hellzone ? "As you turn a corner several flaming bottles smash before you, "
                                      : "As you turn a corner several bottles smash before you, ";
  // A 4 out of 0 to 4 is the near miss, so four visits in five end in a hit: 10 to 44 damage in a
  // Hellzone, 5 to 19 elsewhere.
  if (RollR(5) == 4) {
    Con() << corner << "one comes close to hitting you but you manage to get away.\n";
  } else if (hellzone) {
    const int damage = Roll(35) + 10;
    // The maximum falls whether or not the hit kills, but its note is printed after Hit and just
    // for a survivor, so it stands below the damage note.
    LoseMaxHp(5);
    if (Hit(damage, corner + "one hits you hard on the back and sets you alight, you manage to get away but not without "
                             "injury.",
            corner + "one hits you hard on the head and renders you unconscious and sets you alight. It's not long "
                     "before the dogs are set on your corpse")) {
      Note("-5 MAX HP");
    }
  } else {
    Hit(Roll(15) + 5, corner + "one hits you hard on the back.",
        corner + "one hits you hard on the head and renders you unconscious. It's not long before the dogs are set on "
                 "your corpse");
  }
  EndArea();
}

void RuinNomads() {
  if (!NeitherNomansNorDead() || !InCityRuins()) return;
  const bool hellzone = IsSubtype("Hellzone");
  // Travelling nomads appear from level 2; the Hellzone's hunters have no lower bound.
  if (!hellzone && RegionLevel < 2) return;
  Frame();
  if (hellzone) {
    HellzoneNomads();
  } else {
    TravellingNomad();
  }
  EndArea();
}

void RovingWeaponsMerchant() {
  if (!NeitherNomansNorDead() || !InCityRuins()) return;
  Frame();
  // A smaller divisor than the storefront's widens the price factor: a roll of 32767 over 8191
  // gives about 4.0, where 10922 gives about 3.0. Weapons are the whole stock, and unlike the
  // storefront traders this one has guards.
  MeetMerchant({.no_guards = 0,
                .loot_type = kWeaponLoot,
                .loot_quant = 15,
                .loot_quant_min = 3,
                .money_max = 1200.0f,
                .money_min = 100.0f,
                .suffix = " the Roving Weapons Merchant",
                .message = "You encounter a travelling weapon trader passing through the rubble, he offers to show "
                           "you his wares",
                .multi_divisor = 8191.0});
  EndArea();
}

// Scenery alone, but it still uses up the area through EndArea.
void CollapsedSkyscraper() {
  if (!InCityRuins()) return;
  Frame();
  Con() << "You pass the ruins of a collapsed skyscraper\n";
  EndArea();
}

namespace {

// The dust-covered titan: no boss mark, Op_Boss stays as the generator left it.
//                                name      agi str hp  xp  boss   replace
constexpr TitanUpgrade kDustTitan{" Titan",  3,  3,  3,  6, false, false};

}  // namespace

void CharredBuildings() {
  if (!InCityRuins()) return;
  Frame();
  if (IsSubtype("Hellzone")) {
    // The generator runs before the upgrade and the text, which need its record and its name.
    // Combat then starts without a key wait, and its result changes nothing here.
    MonsterGenerator();
    ApplyTitanUpgrade(kDustTitan);
    Con() << "You pass a charred row of buildings, they look strange, you watch as from one of them emerges a roaring "
             "dust covered "
          << Op_Name << "\n";
    Combat();
  } else {
    Con() << "You pass a charred row of buildings\n";
  }
  EndArea();
}

}  // namespace vh
