// Desert encounters, the car frame to the acid pool: what lies in the sand,
// who left the footprints, the nomads' huts and settlements, and what waits
// under the dunes. Each runs in Desert regions only.
#include <string>
#include <vector>

#include "combat/battle.h"
#include "combat/creatures.h"
#include "combat/state.h"
#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "inventory/state.h"
#include "inventory/trade.h"
#include "items/state.h"
#include "names/names.h"
#include "names/state.h"
#include "platform/numbers.h"
#include "player/mutation.h"
#include "player/sound_control.h"
#include "settlements/factions.h"
#include "settlements/town.h"
#include "steps/encounter_steps.h"
#include "world/encounters.h"

namespace vh {

namespace {

using platform::SaturatingAdd;

// Only prints the sum; the callers hand it over themselves with AddMoney, so the two must be given
// the same amount.
void MoneyNote(long long amount) { Con() << "[+$" << amount << "]\n"; }

// ---- the car frame ----

void CarFrameCorpse() {
  // Any answer other than 1 leaves without loot. Either way control goes back to CharredCarFrame,
  // which ends the area, so this function must not end it too.
  if (ChoicePrompt({"you approach the scorched car frame and notice a long dead corpse inside it"},
                   {{"1) Loot the corpse"}, {"2) Move on"}}) != 1) {
    return;
  }
  DropLoot(kAnyKind, LootRoll(5));
  Frame();
  Con() << "With the body looted you move on\n";
  XpNote(IntTimes(3));
  KeyWait();
}

// ---- the footprints ----

const std::string kFootstepsLead = "you follow the footsteps, they lead up to a ";

// The strangers who may have left the prints, by a roll of 9.
constexpr int kStrangerPresets[9] = {1, 6, 11, 19, 23, 24, 25, 35, 36};
// Must stay equal to an entry of kStrangerPresets: FootprintsStranger compares the rolled preset
// with it to choose the bard's screens over the trader's.
constexpr int kWastelandBard = 36;
// The foes, by a roll of 5.
constexpr int kFoePresets[5] = {34, 25, 24, 23, 19};

// What a dead stranger carried: 2 to 7 items plus Prosperity, and never the
// purse of the merchant set-up.
void StrangerCorpseLoot() {
  // Cleared before the drop, so that the purse SetUpMerchant may have filled doesn't come along
  // with the items. A roll of 5 with Prosperity at 3 gives 5 + 2 + 3 = 10 items.
  MerchantMoney = 0.0f;
  DropLoot(kAnyKind, SaturatingAdd(RollR(6) + 2, Prosperity));
}

// Neither fights nor looks at Flee, so it may be called only after a Combat that left Flee at 0.
void StrangerLiesDead() {
  Con() << "the " << Op_Name << " lies dead, you take what you can from the corpse\n";
  KeyWait();
  StrangerCorpseLoot();
}

void StrangerLootedAfterFight() {
  Combat();
  // There is a corpse to loot only when Flee is 0 after the fight. The same test follows each
  // fight in these encounters that has a reward.
  if (Flee != 0) return;
  Frame();
  Con() << "the " << Op_Name << " lies dead, you loot the corpse\n";
  KeyWait();
  StrangerCorpseLoot();
}

void StrangerFlees() {
  Frame();
  Con() << "The " << Op_Name << " flees into the distance\n";
  KeyWait();
}

// Strength decides whether the threat works. A stranger who gives in pays the whole merchant purse
// once, and the player then chooses what becomes of them. The money is kept whatever the choice.
void ExtortStranger() {
  // Only a strictly stronger stranger fights back, so at 12 against 12 they beg for mercy.
  if (Op_Str > player_Str) {
    Con() << "the " << Op_Name << " seems to hesitate a second before attacking you\n";
    Combat();
    if (Flee == 0) StrangerLiesDead();
    return;
  }
  Frame();
  Con() << "the " << Op_Name << " begs for mercy, then hands you $" << MerchantMoney << " and begs to be spared\n";
  Con() << "[+$" << MerchantMoney << "]\n";
  AddMoney(MerchantMoney);
  // Emptied once it is printed and paid, so the same purse can't be handed over a second time.
  MerchantMoney = 0.0f;
  const int choice = ChoicePrompt(std::vector<std::string>{}, {{"1) Let the " + Op_Name + " go"},
                                                              {"2) Demand more"},
                                                              {"3) Kill the " + Op_Name + " for the fun of it"}});
  if (choice == 1) {
    StrangerFlees();
  } else if (choice == 2) {
    // Demanding more brings no money, only a second choice between letting the stranger go and a
    // fight.
    Frame();
    if (ChoicePrompt({"The " + Op_Name + " claims to have nothing left"},
                     {{"1) Let the " + Op_Name + " go"}, {"2) Kill the " + Op_Name}}) == 1) {
      StrangerFlees();
    } else {
      StrangerLootedAfterFight();
    }
  } else {
    StrangerLootedAfterFight();
  }
}

// Offers trade, attack, extortion for those with Raider Blood, and leaving. Trading needs the
// merchant that FootprintsStranger has set up beforehand.
void StrangerScreen() {
  const bool raider = RaiderBlood == 1;
  std::vector<ChoiceOption> options = {{"1) Trade with " + Op_Name}, {"2) Attack " + Op_Name}};
  for (const ChoiceOption& o : PerkOption(raider, "3) Extort " + Op_Name + " for money [Raider Blood]")) {
    options.push_back(o);
  }
  // Leave comes last and takes the next free number, so 3 means extort with the perk and leave
  // without it.
  options.push_back({raider ? "4) Leave" : "3) Leave"});
  Frame();
  const int choice = ChoicePrompt({kFootstepsLead + Op_Name}, options);
  if (choice == 1) {
    TraderMenu();
  } else if (choice == 2) {
    Combat();
    if (Flee == 0) StrangerLiesDead();
  } else if (raider && choice == 3) {
    // The perk has to be part of the test, since a plain 3 would make a player without it extort
    // the stranger when asking to leave. Leaving matches no branch and simply returns.
    ExtortStranger();
  }
}

// The bard is drawn with a new face at every showing.
void BardPortrait() {
  GenerateAlien = 1;
  ShowPortrait();
}

void BardPlays() {
  // Set before PlayGuitar so that it is in force during the song. RegionMusic comes last to bring
  // back the region's own music.
  AlienDance = 1;
  PlayGuitar();
  RegionMusic();
}

// Pays 1 to 500, rolled here and not taken from the merchant purse. It is for a bard killed before
// he has paid; one killed after handing over his money goes through BardKilledForNothing instead.
void BardRobbed() {
  Con() << "the Wasteland Bard lies dead, you take what you can from his corpse\n";
  const int money = RollR(500) + 1;
  MoneyNote(money);
  AddMoney(static_cast<float>(money));
  KeyWait();
}

void BardKilledForNothing() {
  Combat();
  if (Flee != 0) return;
  Frame();
  Con() << "the Wasteland Bard lies dead, you check his corpse but find nothing useful\n";
  KeyWait();
}

void BardFlees() {
  Frame();
  Con() << "The Wasteland Bard flees into the distance\n";
  KeyWait();
}

// The second demand on a bard who has already paid. He has only a song left, and none of the three
// answers brings in more money.
void BardOffersASong() {
  Frame();
  const std::vector<ChoiceOption> options = {
      {"1) Accept the offer"}, {"2) Kill him"}, {"3) Let him go and spare your ears his shitty music"}};
  // The key wait comes before the number is read, every time the prompt shows.
  const int choice = ChoicePrompt(
      [&options] {
        BardPortrait();
        Con() << "The Wasteland Bard claims he has nothing left, he pulls out his old guitar and offers to play you a "
                 "song for his freedom\n";
        PrintOptions(options);
        KeyWait();
      },
      {}, static_cast<int>(options.size()));
  if (choice == 1) {
    Frame();
    BardPlays();
    Frame();
    Con() << "With the song over, the Wasteland bard flees into the distance\n";
    KeyWait();
  } else if (choice == 2) {
    BardKilledForNothing();
  } else {
    BardFlees();
  }
}

void ExtortBard() {
  // The same rule as in ExtortStranger: only a strictly stronger bard attacks. He hasn't paid at
  // this point, so winning the fight goes to BardRobbed.
  if (Op_Str > player_Str) {
    Con() << "the Wasteland Bard seems to hesitate a second before attacking you\n";
    Combat();
    if (Flee == 0) BardRobbed();
    return;
  }
  Frame();
  // Paid once: the inventory's way back shows the lines again, not the money.
  const int money = RollR(500) + 1;
  AddMoney(static_cast<float>(money));
  const int choice = ChoicePrompt(
      {"the Wasteland Bard begs for mercy, he hands you $" + std::to_string(money) + " and begs to be spared",
       "[+$" + std::to_string(money) + "]"},
      {{"1) Let him go"}, {"2) Demand more"}, {"3) Kill him for the fun of it"}});
  if (choice == 1) {
    BardFlees();
  } else if (choice == 2) {
    BardOffersASong();
  } else {
    BardKilledForNothing();
  }
}

// Shows the bard's choices and comes back to them after each song. Attacking, extorting and
// leaving all end the visit.
void BardScreen() {
  const bool raider = RaiderBlood == 1;
  std::vector<ChoiceOption> options = {{"1) Listen to his music"}, {"2) Attack him"}};
  for (const ChoiceOption& o : PerkOption(raider, "3) Extort him for money [Raider Blood]")) options.push_back(o);
  options.push_back({raider ? "4) Leave" : "3) Leave"});
  bool listening = true;
  while (listening) {
    // Cleared at the start of each round so that any choice ends the loop unless it asks for
    // another. Only the song sets it again, so the player can listen as often as they like.
    listening = false;
    Frame();
    // The portrait is drawn inside the prompt's own function, so it comes back with the text
    // whenever the prompt is shown again.
    const int choice = ChoicePrompt(
        [] {
          BardPortrait();
          Con() << kFootstepsLead << Op_Name << "\n";
        },
        options);
    if (choice == 1) {
      Frame();
      Con() << "you sit and listen and the wasteland bard plays his music\n";
      BardPlays();
      Frame();
      BardPortrait();
      Con() << "After playing the song, the wasteland bard smiles and bows\n";
      KeyWait();
      listening = true;
    } else if (choice == 2) {
      Combat();
      if (Flee == 0) BardRobbed();
    } else if (raider && choice == 3) {
      ExtortBard();
    }
  }
}

// Makes the stranger, sets them up as a merchant, then hands over to the bard's screens or the
// trader's. The set-up runs for the bard as well, though his screens offer no trade and roll their
// own money.
void FootprintsStranger() {
  const int preset = kStrangerPresets[RollR(9)];
  // Must come before SetUpMerchant, whose suffix and message are built from the Op_Name of the
  // stranger just met.
  MakePreset(preset);
  Frame();
  SetUpMerchant({.no_guards = 1,
                 .loot_type = kAnyKind,
                 .loot_quant = 6,
                 .loot_quant_min = 2,
                 .money_max = 500.0f,
                 .money_min = 100.0f,
                 .suffix = " the " + Op_Name,
                 .message = kFootstepsLead + Op_Name,
                 .multi_divisor = 10922.0});
  if (preset == kWastelandBard) {
    BardScreen();
  } else {
    StrangerScreen();
  }
}

// A stranger who attacks at once, with no choice given. Presets 19, 23, 24 and 25 are also in
// kStrangerPresets, so the same kind of traveller can turn out friendly or hostile.
void FootprintsFoe() {
  MakePreset(kFoePresets[RollR(5)]);
  Frame();
  Con() << kFootstepsLead << Op_Name << " upon seeing you they attack\n";
  Combat();
  if (Flee != 0) return;
  // Half of the corpses carry 1 to 400, and the rest nothing. The roll is made only after a fight
  // the player hasn't fled.
  if (RollR(2) == 0) {
    Con() << "the " << Op_Name << " lies dead, you take what you can from the corpse\n";
    const int money = RollR(400) + 1;
    MoneyNote(money);
    AddMoney(static_cast<float>(money));
  } else {
    Con() << "the " << Op_Name << " lies dead, you find nothing valuable on the corpse\n";
  }
  KeyWait();
}

void FootprintsSandman() {
  Frame();
  Con() << "You follow the footprints but are surprised to find they abruptly stop\n";
  KeyWait();
  // One result in three brings the Sandman, the other two only a wait. Flee needs no test after
  // this fight, because it has no reward.
  if (RollR(3) == 0) {
    Frame();
    Con() << "Soon a Sandman emerges from the sands and attacks you\n";
    KeyWait();
    MakePreset(22);
    Combat();
  } else {
    Frame();
    Con() << "you wait a while but nothing happens, you decide to ignore it and continue on\n";
    KeyWait();
  }
}

// ---- the buried object ----

void BuriedThing() {
  if (NeitherNomansNorDead()) {
    MakeNonHuman();
    Con() << "You go to pull the strange object but soon you realise your mistake and a " << Op_Name << " emerges\n";
    KeyWait();
    Combat();
  } else if (IsSubtype("Dead")) {
    Con() << "You pull the object out of the ground, it's a very rotten corpse, it's mere sight is repulsive\n";
    KeyWait();
  } else {
    // Called here for the name alone: the creature is described as a corpse, and no Combat
    // follows.
    MakeNonHuman();
    Con() << "You go to pull the strange object, its the corpse of a " << Op_Name
          << " and is well on its way to decomposition\n";
    KeyWait();
  }
}

}  // namespace

// Approaching gives one of three results: nothing, a corpse that may be looted, or bare bones.
// Each path past the Desert test, moving on included, meets at the single EndArea.
void CharredCarFrame() {
  if (!IsType("Desert")) return;
  Frame();
  if (ChoicePrompt({"You notice a charred car frame out nested in the sand and dust"},
                   {{"1) Approach it"}, {"2) Move on"}}) == 1) {
    Frame();
    switch (RollR(3)) {
      case 0:
        Con() << "you approach the car frame but there is nothing of interest to be found\n";
        KeyWait();
        break;
      case 1:
        CarFrameCorpse();
        break;
      default:
        Con() << "you approach the scorched car frame and notice bones inside it and nothing more, you move on\n";
        KeyWait();
        break;
    }
  }
  EndArea();
}

void EmptyPlain() {
  if (!IsType("Desert")) return;
  SceneryLine("You pass through an empty desert plain with nothing but the dust and the wind to accompany you");
}

void CowSkull() {
  if (!IsType("Desert")) return;
  // In a Dead region the skull never rises.
  const int roll = IsSubtype("Dead") ? 1 : RollR(5);
  Frame();
  if (roll != 0) {
    Con() << "You notice a cow skull nested in the sand\n";
    EndArea();
    return;
  }
  // Has to run before the text, which names the wearer through Op_Name.
  MonsterGenerator();
  Con() << "You notice a cow skull nested in the sand, you are about to move on when you notice something unusual, the "
           "cow skull rises from the ground, it's being worn by a "
        << Op_Name << "\n";
  KeyWait();
  Combat();
  Region = 0;
}

void DesertBeast() {
  // Needs a RegionLevel of 2 or more, so regions of the lowest level never spring this fight, and
  // neither do Dead ones.
  if (!IsType("Desert") || RegionLevel <= 1 || IsSubtype("Dead")) return;
  Frame();
  MakeNonHuman();
  Con() << "While wandering the desert a " << Op_Name << " emerges from the sands\n";
  KeyWait();
  Combat();
}

// Following the prints gives one of three even results: a stranger, a foe or a trail that stops.
// None of them ends the area, which is done once here, also for prints that are ignored.
void DesertFootprints() {
  if (!IsType("Desert") || !NeitherNomansNorDead()) return;
  Frame();
  if (ChoicePrompt({"You notice foot prints in the sand"}, {{"1) Follow them"}, {"2) Ignore them"}}) == 1) {
    switch (RollR(3)) {
      case 0: FootprintsStranger(); break;
      case 1: FootprintsFoe(); break;
      default: FootprintsSandman(); break;
    }
  }
  EndArea();
}

// Two times in three only the ribcage is seen. Otherwise a Hellzone first brings a fight, and a
// pouch may follow in regions up to level 3. The first line is left open, so each path has to
// finish it exactly once.
void BuriedRibcage() {
  if (!IsType("Desert")) return;
  Frame();
  Con() << "You find a huge ribcage buried in the sand";
  if (RollR(3) != 0) {
    Con() << "\n";
    EndArea();
    return;
  }
  // A local copy is needed because Flee may still hold the result of an earlier fight. Outside a
  // Hellzone no fight takes place here, and an old value must not cost the player the pouch.
  bool fled = false;
  if (IsSubtype("Hellzone")) {
    MonsterGenerator();
    Con() << ", there are some corpses stuffed inside, soon a big " << Op_Name
          << " emerges from the distance carrying a corpse, seeing you it drops the corpse and attacks you\n";
    Combat();
    fled = Flee != 0;
  }
  if (RegionLevel <= 3 && !fled) {
    // The prompt's text begins with a comma because it carries on the ribcage line. After a
    // Hellzone fight the pouch is offered only if the player stood their ground.
    if (ChoicePrompt({", looking inside you can see a small pouch"}, {{"1) Pull it out"}, {"2) Move on"}}) == 1) {
      Con() << "you grab the small pouch and look inside\n";
      KeyWait();
      DropLoot(kAnyKind, LootRoll(2));
    }
  } else if (!IsSubtype("Hellzone")) {
    Con() << "\n";
  }
  EndArea();
}

void BuriedObject() {
  if (!IsType("Desert")) return;
  Frame();
  if (ChoicePrompt({"You notice something strange in the sand"}, {{"1) Pull it out"}, {"2) Move on"}}) == 1) {
    Frame();
    // Even odds of a crate or of whatever BuriedThing finds for this kind of region.
    if (RollR(2) == 1) {
      Con() << "You find a little crate containing a few things\n";
      KeyWait();
      DropLoot(kAnyKind, LootRoll(4));
    } else {
      BuriedThing();
    }
  }
  Region = 0;
}

void NomadSettlement() {
  if (!IsType("Desert") || !NeitherNomansNorDead()) return;
  // The nomad town request is for this visit alone, whether or not the
  // settlement lets the player in, and whatever way the visit ends.
  struct NomadTownRequestEnds {
    ~NomadTownRequestEnds() { ForceTown = 0; }
  } request_ends;
  ForceTown = 11;
  TownPlay();
  // Cleared at once so that the request is gone before RegionMusic runs. The destructor then sets
  // the same 0 again, which changes nothing.
  ForceTown = 0;
  RegionMusic();
}

void DeadCactus() {
  if (!IsType("Desert")) return;
  SceneryLine("You pass a dead cactus");
}

void NomadHut() {
  if (!IsType("Desert")) return;
  const int slot = FirstSlotOf(1);
  // Slot 0 means no such faction is present, so the hut doesn't appear and nothing has been
  // printed or changed yet.
  if (slot == 0) return;
  const FactionSlot nomads = FactionSlotOf(slot);
  // Printed over the last screen; the clear below takes it away at once.
  Con() << "You notice a little nomad hut on the sands with the insignia of " << nomads.name << "\n";
  MakePreset(19);
  // MakePreset supplies the plain name and the faction's is put in front of it, so the order of
  // these two lines matters. A fight inside then shows the full name.
  Op_Name = nomads.name + " " + Op_Name;
  // The count drops as soon as the hut is met, before the player chooses, so it falls by one
  // whether they enter, fight or move on. The saturating add keeps it within the type's range.
  nomads.pop = SaturatingAdd(nomads.pop, -1);
  Frame();
  if (ChoicePrompt({"You notice a little nomad hut on the sands"}, {{"1) Enter it"}, {"2) Move on"}}) == 1) {
    switch (RollR(3)) {
      case 0:
        Con() << "You find a few things inside the house\n";
        KeyWait();
        DropLoot(kAnyKind, LootRoll(5));
        break;
      case 1:
        // A friend of the nomads is healed up to player_Hp_Max without a fight; anyone else has to
        // fight the nomad made above.
        if (NomadFriend != 0) {
          Con() << "As you enter you meet a fellow nomad who greets you and offers to tend to any wounds you have\n";
          player_Hp = player_Hp_Max;
          KeyWait();
        } else {
          Con() << "As you enter the hut you are met by an angry desert nomad\n";
          KeyWait();
          Combat();
        }
        break;
      default:
        Con() << "You find that the hut has been abandoned and completely stripped clean of everything valuable\n";
        KeyWait();
        break;
    }
  }
  Region = 0;
}

// Five even results, of which only the first gives anything.
void DriedWell() {
  if (!IsType("Desert")) return;
  Frame();
  if (ChoicePrompt({"You pass a dried water well"}, {{"1) Look inside"}, {"2) Move on"}}) == 1) {
    switch (RollR(5)) {
      case 0: {
        // Rolled once and kept, so that the number in the text and the number of items dropped
        // agree.
        const int items = LootRoll(9);
        Con() << "You look inside and find a little stash of " << items << " items\n";
        KeyWait();
        DropLoot(kAnyKind, items);
        break;
      }
      case 1:
        Con() << "You look inside and find a heaping pile of various human and animal bones, the smell is detestable\n";
        KeyWait();
        break;
      case 2:
        Con() << "You look inside and can see the remnants of the water that was once held here\n";
        KeyWait();
        break;
      case 3:
        Con() << "You look inside and find nothing but dry dirt\n";
        KeyWait();
        break;
      default:
        Con() << "You go to look inside but soon notice that the well has been filled in completely\n";
        KeyWait();
        break;
    }
  }
  EndArea();
}

// A Dead region has only carcasses to learn from. Elsewhere the pit bites from level 2 up, and
// below that the visit shows the header and goes straight to EndArea.
void SnakePit() {
  if (!IsType("Desert")) return;
  Frame();
  if (IsSubtype("Dead")) {
    Con() << "you find an old pit with the scorched carcasses of several snakes\n";
    XpNote(player_Int);
  } else if (RegionLevel > 1) {
    // Gives 3 to 7 snakes. The one number serves both the text and GroupFight, so the player meets
    // as many as announced.
    const int snakes = RollR(5) + 3;
    MakeCreature(12);
    Con() << "You hear a strange hissing sound, cautiously you approach but it's too late, you have encountered a snake "
             "pit with "
          << snakes << " " << Op_Name << "'s jumping out to meet you\n";
    KeyWait();
    GroupFight(snakes);
  }
  EndArea();
}

void DuneView() {
  if (!IsType("Desert")) return;
  SceneryLine("You pass over a small sand dune, you can see far across " + RegionName);
}

void StrangeTracks() {
  if (!IsType("Desert")) return;
  // Rolled before the header, which may roll a colour of its own.
  const int roll = RollR(2);
  Frame();
  Con() << "you see strange tracks in the sand\n";
  KeyWait();
  // A Dead region overrides the roll: the tracks fade there even when the roll would have brought
  // the creature. Elsewhere the two outcomes are even.
  if (IsSubtype("Dead")) {
    Con() << "you follow them but they soon fade away with the wind\n";
    KeyWait();
  } else if (roll == 1) {
    Con() << "you follow them but they soon fade away with the wind\n";
  } else {
    Frame();
    MakeNonHuman();
    Con() << "you follow them and not far from the tracks the creature that made them, the " << Op_Name
          << " charges forth\n";
    KeyWait();
    Combat();
  }
  Region = 0;
}

void CrucifixRow() {
  if (!IsType("Desert") || !AnyFactionOf(3)) return;
  SceneryLine(
      "You notice a row of crucifixes protruding from the ground, there are skulls and bones nailed or stuck to some");
}

void CrashedAlien() {
  // The region is tested first, so the rare roll is spent only in a Desert.
  if (!IsType("Desert") || !ChanceRoll(100)) return;
  Frame();
  Con() << "You notice a large shimmering blue-silver object in the sand, as you approach you see a dead creature with "
           "a bloated green head inside a strange silver suit he holds in his hands a strange object\n";
  KeyWait();
  // Must be set before the drop, which asks for a single weapon and is the object in the
  // creature's hands.
  AlienWep = 1;
  DropLoot(kWeaponLoot, 1);
  EndArea();
}

// One roll of ten decides: 9 mutates the player, 5 to 8 burn for 20 hp, and 0 to 4 are a near miss
// that teaches something.
void AcidPool() {
  if (!IsType("Desert")) return;
  Frame();
  const int roll = RollR(10);
  if (roll == 9) {
    Con() << "You pass over an unassuming strip of sand, it's a highly acidic pool of liquid, you manage to quickly slip "
             "out of it but you feel strange, you also realise that the liquid was nuclear waste\n";
    // Chosen before the menu opens, as a number from 1 to 5.
    Vial = RollR(5) + 1;
    MutateMenu();
  } else if (roll >= 5) {
    // A fixed burn, whatever the roll; the pass's death check takes a death.
    LoseHp(20);
    if (player_Hp > 0) {
      Con() << "You pass over an unassuming strip of sand, it's a highly acidic pool of radioactive liquid, your feet "
               "burn but you manage to slip out before any more damage is done\n";
    } else {
      Con() << "You pass over an unassuming strip of sand, it's a highly acidic pool of radioactive liquid, your feet "
               "burn and you fall to your knees paralysed by the pain, it's not long before you die\n";
    }
    Con() << "[-20 HP]\n";
  } else {
    Con() << "You notice a pool of strange liquid in the sand and narrowly avoid it, upon closer inspection you realise "
             "it is some kind of acidic toxic waste\n";
    XpNote(player_Int);
  }
}

}  // namespace vh
