// Strangers and traders met on the road: the witch hut, the roving trader
// and the man in black, each in the form its region calls for.
#include <string>
#include <vector>

#include "combat/battle.h"
#include "combat/creature_table.h"
#include "combat/creatures.h"
#include "combat/state.h"
#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "inventory/inventory.h"
#include "inventory/state.h"
#include "items/item_files.h"
#include "items/state.h"
#include "platform/numbers.h"
#include "steps/encounter_steps.h"
#include "world/encounters.h"
#include "world/state.h"

namespace vh {

namespace {

using platform::SaturatingAdd;
using platform::SaturatingMul;
using platform::ScaleByFactor;

// ---- witch hut ----

void Omens() {
  // One of three lines at equal odds; whichever is shown, the player gains experience equal to his
  // intelligence.
  switch (RollR(3)) {
    case 0:
      Con() << "You notice a rock with the words 'Are you alone?' scratched into it\n";
      break;
    case 1:
      Con() << "you hear a strange but very distant cackle\n";
      break;
    default:
      Con() << "a slightly burnt piece of paper blows through the wind and lands near you, it reads 'Curse these "
               "vharne, no man's land is for the dead'\n";
      break;
  }
  XpNote(player_Int);
}

// Reached when the player agrees to pay with less than 10 coins. Of ten rolls, 9 costs health and
// all the money, 5 to 8 cost the money alone, and 0 to 4 cost nothing. The opening line has no
// line end, because each branch finishes the sentence.
void MadWomanShortChanged() {
  Con() << "you do not have enough to pay the mad woman, she screeches that you are a fool";
  const int roll = RollR(10);
  if (roll == 9) {
    LoseHp(5);
    Con() << " and scratches your face knocking you to the ground, when you get back up you realise she is gone and "
             "so is what little money you had left";
    // No cause of death here: the pass's death check takes the life.
    if (player_Hp <= 0) {
      Con() << ", though the scratch was small it managed to clip a vital blood vessel and within minutes you are "
               "dead";
    }
    // The loss is printed before the purse is emptied; the other way round it would read as a loss
    // of 0. The theft below keeps the same order.
    Con() << "\n[-" << player_Money << " Money] [-5 HP]\n";
    player_Money = 0.0f;
  } else if (roll >= 5) {
    Con() << " and snatches your money making off into the distance\n";
    Con() << "[-" << player_Money << " Money]\n";
    player_Money = 0.0f;
  } else {
    Con() << " and runs off into the distance screaming unintelligible nonsense\n";
  }
}

void RobTheMadWoman() {
  Frame();
  Con() << "Sensing your motive the mad woman lunges for you\n";
  // Nine times in ten she is an ordinary mad woman who leaves nothing. One time in ten she is the
  // real witch, with a preset and a reward of her own.
  if (RollR(10) != 0) {
    MakePreset(34);
    Combat();
    if (Flee == 0) {
      Con() << "with the mad woman dead you search her corpse but find little of use\n";
      KeyWait();
    }
    return;
  }
  MakePreset(35);
  Combat();
  if (Flee != 0) return;
  Con() << "with the witch of the vharne dead the clouds clear and you feel stronger\n";
  // With Level1forever set, a level-up is no fitting prize, so strength is given in its place,
  // capped at the largest int.
  if (Level1forever == 1) {
    Note("+10 Str");
    player_Str = SaturatingAdd(player_Str, 10);
  } else {
    Note("+ instant levelup");
    // Experience is put exactly at the requirement; the level itself is not granted in this
    // function. The die's last face in DieOfDisgrace does the same.
    xp = reqxp;
  }
  KeyWait();
}

void MadWoman() {
  // Raider blood adds the robbery as answer 2 and pushes Ignore to 3, so the flag shapes the menu
  // and also has to be tested when the answer is read.
  const bool raider = RaiderBlood == 1;
  std::vector<ChoiceOption> options = {{"1) Pay her"}};
  for (const ChoiceOption& o : PerkOption(raider, "2) Rob her [Raider Blood]")) options.push_back(o);
  options.push_back({raider ? "3) Ignore" : "2) Ignore"});
  const int choice = ChoicePrompt({"a mad woman approaches you and claims to be the wild witch of the wasteland, she "
                                   "says she will heal all your wounds for the low price of 10 coins"},
                                  options);
  if (choice == 1) {
    // Exactly 10 coins are enough. With 9.5 the player goes to MadWomanShortChanged, where he may
    // lose all of it.
    if (player_Money >= 10.0f) {
      Frame();
      Con() << "The mad woman rubs some kind of red paste over your skin, she claims to have gotten it from some "
               "nomadic mountain men. Soon she is gone and you wipe away to paste to see that your cuts have healed "
               "and your bruises have subsided.\n";
      Con() << "[-10 Money] [+Full HP]\n";
      player_Hp = player_Hp_Max;
      player_Money -= 10.0f;
    } else {
      MadWomanShortChanged();
    }
    return;
  }
  // Without raider blood answer 2 means Ignore and must fall through to the parting line.
  if (raider && choice == 2) {
    RobTheMadWoman();
    return;
  }
  Frame();
  if (!raider) Frame();
  Con() << "The mad woman spits at you and runs away into some distant ruins cursing your name, you are confused as "
           "you never told her your name to begin with\n";
}

// What lives in a Hellzone witch hut, by its kind.
struct HutKind {
  const char* text;
  int most;  // inhabitants 1 to most; 0: none
  const char* name;
  double stats;  // strength, health and agility factor
  double experience;
  int loot_k;  // a loot roll of (Looter + k) plus 1; 0: the strange meat pile
};

//  text                                                                    most  name  stats  xp  loot
const HutKind kHutKinds[7] = {
    {"it looks abandoned", 0, "", 1.0, 1.0, 0},
    {"the walls are laced with corpses and there are several dripping pikes surrounding it with the heads of young "
     "children skewered on top of them",
     5, "Cannibalistic Mad Woman", 1.5, 2.5, 0},
    {"the hut is painted jet black and is surrounded by several flat stones with numeral marked skulls atop them", 3,
     "Dark Priestess", 2.5, 3.5, 10},
    {"the hut is made of thatched dry wood but it gives off an eerily uneasy feeling, there is a dried mutant head "
     "hanging from the doorway",
     1, "Wasteland Witch", 3.0, 5.0, 15},
    {"The hut is large and cackling can be heard from inside", 5, "Wasteland Witch", 3.0, 5.0, 15},
    {"The hut has two red banners, one either side of the door red with a yellow circle in the centre of it", 3,
     "Lady of the Sun", 3.0, 5.0, 15},
    {"The hut looks as though it wouldn't stand a light breeze", 6, "Mad Woman", 1.0, 1.0, 3},
};

// Each phrase ends in a comma and a space, as the description of the hut follows it directly in
// the prompt.
std::string HutPlace() {
  if (IsType("Desert")) return "nested amongst a small sandy hill, ";
  if (IsType("City-Ruins")) return "hidden in the carcass of an old skyscraper, ";
  if (IsType("Craters")) return "laying openly among the crater rock, ";
  if (IsType("Mountains")) return "nested in among some rock and dry brush, ";
  return "";
}

// The cannibal's larder replaces the loot pile: 10 to 49 strange meats.
void StrangeMeatPile() {
  const int count = Roll(40) + 10;
  // The count is at least 10, so the conversion to an unsigned size cannot turn a negative number
  // into a huge one. The pile has to be replaced before LootInventory opens it.
  ReplaceLoot(std::vector<std::string>(static_cast<size_t>(count), "Strange Meat.1.1.10.2."));
  // Clears the purse, so that money left from an earlier encounter is not found among the meat.
  // The hut's ordinary loot and the blood weapon do the same.
  MerchantMoney = 0.0f;
  LootInventory();
}

// A single roll picks a row of kHutKinds, and that row fixes everything after it: the description,
// how many live there, how strong they are and what they leave. Declining, an empty hut and a lost
// or fled fight each return early, and WitchHut ends the area.
void HellzoneWitchHut() {
  // Must match the length of kHutKinds: 0 is the abandoned hut, 6 the last row.
  const int witch_type = RollR(7);
  const HutKind& kind = kHutKinds[witch_type];
  if (ChoicePrompt({"You notice a smokey hut " + HutPlace() + kind.text}, {{"1) Enter the hut"}, {"2) Move on"}}) !=
      1) {
    return;
  }
  Frame();
  Con() << "you head inside the hut to confront what lies within\n";
  // A most of 5 gives 1 to 5 inhabitants. A most of 1 or 0 is taken as it stands, without a roll,
  // so a single witch is certain and 0 still means an empty hut.
  const int inhabitants = kind.most > 1 ? Roll(kind.most) + 1 : kind.most;
  if (inhabitants == 0) {
    Con() << "you go inside but find the shack completely abandoned\n";
    XpNote(player_Int);
    KeyWait();
    return;
  }
  if (!FightEachAfresh(
          inhabitants,
          [&kind] {
            // Each opponent starts from a new creature before the factors are applied. Without
            // this the factors would build on one another: at 3.0 the second witch would have nine
            // times the strength.
            MakeCreature(kWastelanderKind);
            Op_Name = kind.name;
            Op_Str = ScaleByFactor(Op_Str, kind.stats);
            Op_Hp = ScaleByFactor(Op_Hp, kind.stats);
            Op_Agi = ScaleByFactor(Op_Agi, kind.stats);
            Op_xp = ScaleByFactor(Op_xp, kind.experience);
          },
          {}, {}, RaiderCount::kKept)) {
    // Without a full victory there is no loot and no experience from the hut itself.
    return;
  }
  // Row 0 has a 0 here as well, but it has no inhabitants and has already returned, so only the
  // cannibals' hut comes this way.
  if (kind.loot_k == 0) {
    Con() << "with the " << Op_Name << "'s all dead you examine the hut and find piles upon piles of strange meat\n";
    KeyWait();
    StrangeMeatPile();
  } else {
    Con() << "with the " << Op_Name << "'s all dead you examine the hut and find a few things\n";
    KeyWait();
    MerchantMoney = 0.0f;
    // For a witch, whose loot_k is 15, a Looter of 2 gives 1 to 17.
    DropLoot(kAnyKind, LootRoll(kind.loot_k));
  }
  xp = SaturatingAdd(xp, player_Int);
  KeyWait();
}

// ---- roving trader ----

struct TraderKind {
  int loot_type;
  const char* suffix;
  const char* message;
};

//  roll  stock        title                     what the player sees
const TraderKind kTraderKinds[7] = {
    {kAnyKind, " Roving Merchant",
     "you spot someone pushing an old trolley down the road, they call out to you claiming to be a merchant"},
    {kAnyKind, " Trader",
     "you spot someone laden with pouches, pockets and bags filled with various junk and treasures, they appear to be "
     "a trader and offers you their wares"},
    {kWeaponLoot, " Weapon Merchant",
     "you spot someone with a heap of weapons protruding from their back, many more strapped to their waste and chest, "
     "they are a weapon merchant and offer to trade with you"},
    {kFoodLoot, " Food Merchant",
     "you spot someone pushing an old trolley down the road, they call out to you claiming to have tons of food for "
     "sale"},
    {kBookLoot, " Roaming Librarian",
     "you spot a roaming merchant with a hanging light above their head arching forward, they are pushing a bellhop "
     "full of books, upon seeing you they grin and wave offering you a trade"},
    {kPlantLoot, " Wandering Herbalist",
     "you spot someone carrying a few heaps of herbs roots and fungus, they offer you a trade but warn that these are "
     "freshly picked and their effects unknown"},
    {kVialLoot, " Mutant Maker",
     "you spot someone walking towards you, they are clearly a mutant and offer to provide the means for you to "
     "become one too"},
};

// The three texts that turn an ordinary merchant into a specialist; word is what FactoryStock is
// asked for.
struct FactoryTrader {
  const char* word;
  const char* suffix;
  const char* message;
};

// The length has to match the RollR(3) in TravellingMerchant.
const FactoryTrader kFactoryTraders[3] = {
    {"Bong", " Stoner Merchant",
     "you spot a merchant wandering towards you, he is smoking a big pipe as he approached and offers you his wares"},
    {"Toy", " Toy Merchant",
     "you spot someone wandering towards you, they are carrying a few children's toys and are wearing face paint, "
     "they look terrifying"},
    {"Upgrade", " Upgrade Merchant",
     "you spot a merchant wandering towards you, they are carrying several valuable upgrade packs and kits and offer "
     "to trade with you, claiming that he can upgrade your weapon to be much stronger"},
};

// Fills in one MerchantSetup and hands it to MeetMerchant, which runs the meeting. The table row
// decides only the stock, title and message; quantities, money and price divisor are the same for
// all of them.
void TravellingMerchant() {
  const int roll = RollR(8);
  // Rolls 0 to 6 are rows of the table. A 7 has no row and borrows row 0, which gives the factory
  // trader below something to fall back on and keeps the index in range.
  const TraderKind& kind = kTraderKinds[roll < 7 ? roll : 0];
  MerchantSetup setup{.no_guards = 0,
                      .loot_type = kind.loot_type,
                      .loot_quant = 12,
                      .loot_quant_min = 2,
                      .money_max = 900.0f,
                      .money_min = 100.0f,
                      .suffix = kind.suffix,
                      .message = kind.message,
                      .multi_divisor = 9362.0};
  if (roll == 7) {
    const FactoryTrader& factory = kFactoryTraders[RollR(3)];
    // Stock, title and message change together, and only when the stock is there. On a false
    // result the borrowed row 0 stays whole, and the player meets the plain roving merchant.
    if (FactoryStock(factory.word)) {
      setup.loot_type = kFactoryLoot;
      setup.suffix = factory.suffix;
      setup.message = factory.message;
    }
  }
  MeetMerchant(setup);
}

// What is left of a Hellzone caravan, gathered with its money. The drops set
// no kind of their own in the old rules; any kind is what a caravan carries.
void GatherCaravan(int k, float low, float high) {
  ShopClosed = 0;
  // With a k of 6, a Looter of 0 and a Prosperity of 2 this asks for 3 to 8. The money is not set
  // here but handed over as a function for DropLoot to run, with both limits copied into it.
  DropLoot(kAnyKind, SaturatingAdd(LootRoll(k), Prosperity), [low, high] { LootMoney(low, high, true); });
}

// Supplies the text and two ways to gather the goods, the second slightly richer in both loot and
// money; which of them runs is up to HellzoneCaravan.
void Caravan() {
  HellzoneCaravan(
      "You find the carcass of a trader and bits of his guards, it's not certain what killed them but it wasn't "
      "after their goods, they never stood a chance",
      [] { GatherCaravan(6, 60.0f, 500.0f); }, [] { GatherCaravan(7, 70.0f, 550.0f); });
}

// ---- man in black ----

void BlackBloodCurse() {
  Con() << "The fighting is over but his body cannot be found, all that is left is a note drenched completely in "
           "blood, 'Curses to you wastelander, your blood will boil'\n";
  Con() << "[-20 Hp]\n";
  KeyWait();
  // Taken after the note has been read. No cause of death is named here, in contrast to SellBlood.
  LoseHp(20);
}

// Fought in place of the menu once the player has attacked a man in black. BlackBloodAttack is not
// cleared by winning, so later meetings are hostile too.
void BlackBloodRevenge() {
  Frame();
  Con() << "A man in black strides in your direction, much like the one you met earlier, in an eerily demonic voice "
           "you hear him shout 'Death to those who defy the Black-Bloods'\n";
  KeyWait();
  MakePreset(2);
  Combat();
  if (Flee == 0) BlackBloodCurse();
}

// One offer: the health taken, the coins given and the receipt line. The menu in SellBlood repeats
// the same numbers as text, so a changed offer has to be changed there as well.
struct BloodSale {
  int hp;
  float money;
  const char* note;
};

// Larger sales pay better: 10 HP brings 2 coins a point, 50 HP brings 2.6, and 99 HP slightly over
// 3.
const BloodSale kBloodSales[4] = {
    {10, 20.0f, "[+$20] [-10 HP]"},
    {25, 55.0f, "[+$55] [-25 HP]"},
    {50, 130.0f, "[+$130] [-50 HP]"},
    {99, 300.0f, "[+$300] [-99 HP]"},
};

void SellBlood() {
  Frame();
  const int choice = ChoicePrompt(
      {"The man in black offers numerous options for your blood"},
      {{"1) 10 HP for $20"}, {"2) 25 HP for $55"}, {"3) 50 HP for $130"}, {"4) 99 HP for $300"}, {"5) go back"}});
  // Going back is 5. The check also keeps the index below within the four offers.
  if (choice < 1 || choice > 4) return;
  const BloodSale& sale = kBloodSales[choice - 1];
  Con() << "you feel a slight sting and it's all over, the man hands you your coins\n" << sale.note << "\n";
  KeyWait();
  LoseHp(sale.hp);
  AddMoney(sale.money);
  // A sale is never refused for low health: selling 50 HP with 50 left is paid for, and then
  // kills. The test comes after the loss, as only then is it known what remains.
  if (player_Hp < 1) DieOf("The Man in Black");
}

void DieOfDisgrace() {
  // Twice the level plus 5, so level 3 gives 11. Both steps saturate, so a huge level cannot turn
  // the gain negative.
  const int boost = SaturatingAdd(SaturatingMul(2, player_Level), 5);
  // One string serves the offer and the later note, so what is promised and what is reported
  // agree.
  const std::string b = std::to_string(boost);
  if (ChoicePrompt({"You ask about the die of Disgrace, the man in black seems amused, 'roll the die and you shall "
                    "receive $50, should it land on one, you die, two, double your max health, three and your max "
                    "health is halved, four and I'll increase your strength by " +
                        b + ", 5 and I'll increase your intelligence by " + b + ", 6 and you level up"},
                   {{"1) Roll the Die"}, {"2) go back"}}) != 1) {
    return;
  }
  Con() << "The man in black hands you $50 and the Die of Disgrace, ";
  // Paid before the die falls, so the $50 comes with each result, good or bad.
  AddMoney(50.0f);
  switch (RollR(6)) {
    case 0:
      Con() << "you throw the dice and watch, time seems to slow as it lands on a skull\n";
      KeyWait();
      // No break is needed, as DieOf does not return; if it did, control would run on into the
      // doubling below.
      DieOf("The Die of Disgrace");
    case 1:
      Con() << "you throw the dice and watch, it lands on a red heart and you begin to feel healthier\n";
      Note("MAX HP DOUBLED");
      // Only the maximum doubles; current health stays where it was.
      player_Hp_Max = SaturatingMul(player_Hp_Max, 2);
      KeyWait();
      break;
    case 2:
      Con() << "you throw the dice and watch, it lands on a half-red half-black heart and you begin to feel ill\n";
      Note("MAX HP HALVED");
      KeyWait();
      // Maximum and current health are checked separately, each before its own halving, and 2 or
      // less of either is fatal. A 3 becomes 1, since whole division drops the remainder.
      if (player_Hp_Max <= 2) DieOf("The Die of Disgrace");
      player_Hp_Max /= 2;
      if (player_Hp <= 2) DieOf("The Die of Disgrace");
      player_Hp /= 2;
      break;
    case 3:
      Con() << "you throw the dice and watch, it lands on a thick and strong arched arm and you begin to feel "
               "stronger\n";
      Note("+" + b + " Str");
      player_Str = SaturatingAdd(player_Str, boost);
      KeyWait();
      break;
    case 4:
      Con() << "you throw the dice and watch, it lands on a brain and you begin to feel smarter\n";
      Note("+" + b + " Int");
      player_Int = SaturatingAdd(player_Int, boost);
      KeyWait();
      break;
    default:
      Con() << "you throw the dice and watch, it lands on an upward facing green arrow, you level up\n";
      KeyWait();
      xp = reqxp;
      break;
  }
}

// Trades half the maximum health for one weapon. It can be repeated while the maximum is at least
// 100: from 200 the player can buy two, going to 100 and then 50.
void BloodWeapon() {
  if (ChoicePrompt({"You ask about blood-weapons, the man in black seems amused, 'give me half of your max health and "
                    "I will craft you a fine weapon through methods taught from Quezlar'"},
                   {{"1) Craft a Blood-Weapon (Requires you to have a minimum of 100HP)"}, {"2) go back"}}) != 1) {
    return;
  }
  // The maximum is what counts, not current health, so a badly hurt player passes this check and
  // may die below.
  if (player_Hp_Max < 100) {
    Con() << "you need at least 100MAXHP to do this\n";
    KeyWait();
    return;
  }
  player_Hp_Max /= 2;
  // Halving 1 would leave 0, so this is treated as death, while 2 becomes 1 and survives.
  if (player_Hp <= 1) {
    Con() << "you feel a sharp pain and shorty after, die\n";
    KeyWait();
    DieOf("The Man in Black");
  }
  player_Hp /= 2;
  Con() << "You feel a sharp pain, it feels as though the man in black has plunged his hand into your chest, you fall "
           "for a moment, as you rise you notice he has something in his hands\n";
  KeyWait();
  // Set before DropLoot, so the flag already stands while the single weapon is being made.
  BloodWep = 1;
  MerchantMoney = 0.0f;
  DropLoot(kWeaponLoot, 1);
}

void AttackTheManInBlack() {
  Frame();
  // Attacked once is attacked for good, a flight included.
  BlackBloodAttack = 1;
  MakePreset(2);
  Combat();
  // A flight skips both the curse and the rise of BloodBoil, but not the lasting hostility set
  // above.
  if (Flee != 0) return;
  BlackBloodCurse();
  BloodBoil = SaturatingAdd(BloodBoil, 1);
}

// Returns to the menu after each service, so the player can sell blood, roll and craft in one
// meeting. Only attacking or leaving ends the loop.
void BlackBloodMenu() {
  bool black_blood_trade = true;
  while (black_blood_trade) {
    const int choice = ChoicePrompt(
        [] {
          // Frame is called inside the prompt's function, so the screen is drawn as part of asking
          // and not once ahead of the loop.
          Frame();
          Con() << "a man dressed all in black strides towards you, he offers you a few services though he warns you "
                   "that he deals in nothing but blood\n";
        },
        {{"1) Trade blood for coins"},
         {"2) Roll the Die of Disgrace"},
         {"3) Create a blood weapon"},
         {"4) attack him"},
         {"5) leave"}});
    switch (choice) {
      case 1:
        SellBlood();
        break;
      case 2:
        DieOfDisgrace();
        break;
      case 3:
        BloodWeapon();
        break;
      case 4:
        // The meeting is over whichever way the fight goes, so the flag is dropped before it
        // starts.
        black_blood_trade = false;
        AttackTheManInBlack();
        break;
      default:
        Con() << "You move on, seconds after leaving you look back but the man in black as gone\n";
        black_blood_trade = false;
        KeyWait();
        break;
    }
  }
}

}  // namespace

// The region decides the form: the mad woman among people, a hut to fight through in a Hellzone,
// and mere omens elsewhere. Only the mad woman depends on a chance roll, and when it fails nothing
// is drawn and the area is not ended.
void WitchHut() {
  if (PeopledRegion()) {
    if (!ChanceRoll(10, 1)) return;
    Frame();
    MadWoman();
  } else if (IsSubtype("Hellzone")) {
    Frame();
    HellzoneWitchHut();
  } else {
    Frame();
    Omens();
  }
  EndArea();
}

void RovingTrader() {
  // The factory word lasts for this encounter only, whatever way it ends.
  FactoryStockScope factory_word;
  Frame();
  // A peopled region is tested first, then Hellzone; anything else gets only the empty cart.
  if (PeopledRegion()) {
    TravellingMerchant();
  } else if (IsSubtype("Hellzone")) {
    Caravan();
  } else {
    Con() << "you pass by an old rusty upturned shopping cart left among some dust\n";
  }
  EndArea();
}

void ManInBlack() {
  // Both checks come before anything is drawn. There is no Frame here, because the revenge and the
  // menu each begin with their own.
  if (!NeitherNomansNorDead() || !ChanceRoll(5, 0)) return;
  // The flag set by AttackTheManInBlack shuts the menu, and with it all his services, for as long
  // as it stays at 1.
  if (BlackBloodAttack == 1) {
    BlackBloodRevenge();
  } else {
    BlackBloodMenu();
  }
  EndArea();
}

}  // namespace vh
