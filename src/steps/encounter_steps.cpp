/*
 * Holds the building steps of encounters: screens, prompts, gains and losses, traps, fights, loot
 * and merchants. Most steps set shared globals and then call a generator, a fight or a screen that
 * works from them, so the assignments must come before the call. Prompts and rolls answer through
 * Randomiser, and fights report through Flee, where 0 means the player did not run. Sums on the
 * player's and opponent's whole numbers go through saturating arithmetic, so large values stop at
 * the limit instead of wrapping.
 */
#include "steps/encounter_steps.h"

#include "combat/battle.h"
#include "combat/creature_table.h"
#include "combat/creatures.h"
#include "combat/state.h"
#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "inventory/choice_input.h"
#include "inventory/inventory.h"
#include "inventory/state.h"
#include "inventory/trade.h"
#include "items/loot.h"
#include "items/state.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "player/game_over.h"
#include "player/header.h"
#include "player/sound_control.h"
#include "steps/pass_names.h"

namespace vh {

using platform::SaturatingAdd;
using platform::SaturatingMul;

// ---- frame ----

void Frame() {
  Cls();
  Menu();
}

void EndArea() {
  Region = 0;
  EnterWait();
}

void SceneryLine(const std::string& text) {
  Frame();
  Con() << text << "\n";
  EndArea();
}

namespace {
// Used while no PassNames has set a pointer, so Alientest() and Grave() can always return a
// reference to a living object.
Names g_spare_alientest;
Names g_spare_grave;
Names* g_alientest = nullptr;
Names* g_grave = nullptr;
}  // namespace

Names& Alientest() { return g_alientest != nullptr ? *g_alientest : g_spare_alientest; }
Names& Grave() { return g_grave != nullptr ? *g_grave : g_spare_grave; }

// Remembers both current pointers before changing them. A null argument leaves the outer object in
// force. The Names passed in must outlive this object, and nested ones must end in reverse order,
// as local variables do.
PassNames::PassNames(Names* alientest, Names* grave) : old_alientest_(g_alientest), old_grave_(g_grave) {
  if (alientest != nullptr) g_alientest = alientest;
  if (grave != nullptr) g_grave = grave;
}

PassNames::~PassNames() {
  g_alientest = old_alientest_;
  g_grave = old_grave_;
}

// ---- region tests ----

bool IsType(const char* type) { return RegionType == type; }
bool IsSubtype(const char* subtype) { return RegionSubtype == subtype; }
bool NeitherNomansNorDead() { return !IsSubtype("Nomans") && !IsSubtype("Dead"); }
bool PeopledRegion() { return NeitherNomansNorDead() && !IsSubtype("Hellzone"); }

bool ChanceRoll(int n, int must) { return RollR(n) == must; }

// ---- choice prompt ----

std::vector<ChoiceOption> PerkOption(bool condition, const std::string& text) {
  // Gives a list of one highlighted option or an empty one, so a caller can add it to its options
  // without a test of its own.
  if (!condition) return {};
  return {ChoiceOption{text, true}};
}

void PrintOptions(const std::vector<ChoiceOption>& options) {
  for (const ChoiceOption& option : options) {
    if (option.highlighted) {
      SetColour(kRoleHighlight);
      Con() << option.text << "\n";
      SetColour(kRoleNormal);
    } else {
      Con() << option.text << "\n";
    }
  }
}

int ChoicePrompt(const std::function<void()>& print_text, const std::vector<ChoiceOption>& options,
                 int max_input) {
  // Zero or less means one number for each option: two options and max_input 0 accept up to 2.
  if (max_input <= 0) max_input = static_cast<int>(options.size());
  // Cleared first, since a value left from an earlier roll would skip the loop and count as the
  // answer.
  Randomiser = 0;
  while (Randomiser == 0) {
    // Inside the loop, so text and options are printed again each time ChoiceInput leaves 0.
    if (print_text) print_text();
    PrintOptions(options);
    ChoiceInput(max_input);
  }
  return Randomiser;
}

int ChoicePrompt(const std::vector<std::string>& lines, const std::vector<ChoiceOption>& options,
                 int max_input) {
  return ChoicePrompt(
      [&lines] {
        for (const std::string& one : lines) Con() << one << "\n";
      },
      options, max_input);
}

// ---- effects on the player ----

void XpNote(long long n, XpShown shown) {
  // Affects the number shown; the xp itself is held to its limit below in either case.
  if (shown == XpShown::kCapped) n = platform::Saturate(n);
  Con() << "[+" << n << " xp]\n";
  xp = SaturatingAdd(xp, n);
}

// Widened before multiplying: 3,000,000 times 1000 is 3,000,000,000, which a 32-bit int cannot
// hold.
long long IntTimes(int k) { return static_cast<long long>(player_Int) * k; }

void AddMoney(float amount) { player_Money += amount; }

void AddTo(int& count, long long amount) { count = SaturatingAdd(count, amount); }

// Has no lower bound, unlike the losses below: zero or less is how the callers recognise a death.
void LoseHp(long long amount) { player_Hp = SaturatingAdd(player_Hp, -amount); }

namespace {
// Keeps the value at 1 or more: 3 less 5 gives -2, which becomes 1.
void LoseDownToOne(int& stat, long long amount) {
  stat = SaturatingAdd(stat, -amount);
  if (stat < 1) stat = 1;
}
}  // namespace

void LoseMaxHp(long long amount) { LoseDownToOne(player_Hp_Max, amount); }
void LoseStr(long long amount) { LoseDownToOne(player_Str, amount); }
void LoseAgi(long long amount) { LoseDownToOne(player_Agi, amount); }

// ---- the region's danger level ----

bool RaiseRegionLevel(int int_times) {
  // Only below 9: a level above 9 from elsewhere is not carried further.
  if (RegionLevel >= 9) return false;
  ++RegionLevel;
  Note("+1 Region Level");
  XpNote(static_cast<long long>(player_Int) * int_times);
  return true;
}

bool LowerRegionLevel(int int_times) {
  // The level stops at 1. At the floor there is no note and no xp, and false tells the caller
  // nothing changed.
  if (RegionLevel <= 1) return false;
  --RegionLevel;
  Note("-1 Region Level");
  XpNote(static_cast<long long>(player_Int) * int_times);
  return true;
}

// ---- trap roll ----

namespace {
void HitNote(int hit) { Con() << "[-" << hit << " HP]\n"; }

// kPassEnd simply returns, so the trap's outcome reaches the caller with player_Hp at zero or
// below, and the caller has to end the pass.
void TrapKills(const TrapSite& site) {
  switch (site.death) {
    case TrapDeath::kCause:
      KeyWait();
      // Without a cause of its own, the site's death goes under the name already in Op_Name.
      DieOf(site.cause != nullptr ? site.cause : Op_Name);
    case TrapDeath::kGameOverAsItIs:
      KeyWait();
      GameOver();
    case TrapDeath::kPassEnd:
      break;
  }
}
}  // namespace

TrapOutcome TrapRoll(const TrapSite& site, const TrapTexts& texts, bool key_wait) {
  // Of the ten rolls 0 to 9, five escape, four hit lightly and one hits heavily.
  return TrapOutcomeOf(RollR(10), site, texts, key_wait);
}

TrapOutcome TrapRoll(const Trap& trap, bool key_wait) { return TrapRoll(trap.site, trap.texts, key_wait); }

TrapOutcome TrapOutcomeOf(int roll, const Trap& trap, bool key_wait) {
  return TrapOutcomeOf(roll, trap.site, trap.texts, key_wait);
}

TrapOutcome TrapOutcomeOf(int roll, const TrapSite& site, const TrapTexts& texts, bool key_wait) {
  TrapOutcome outcome = TrapOutcome::kEscaped;
  if (roll == 9) {
    outcome = TrapOutcome::kHeavy;
    // Both losses are applied before any text, because the hit points left decide which text is
    // printed.
    LoseHp(site.heavy_hit);
    if (site.max_loss > 0) LoseMaxHp(site.max_loss);
    if (player_Hp > 0) {
      Con() << texts.heavy_survived << "\n";
      HitNote(site.heavy_hit);
      if (site.max_loss > 0) {
        Note(texts.max_note.empty() ? "-" + std::to_string(site.max_loss) + " MAXHP" : texts.max_note);
      }
    } else {
      Con() << texts.heavy_fatal << "\n";
      HitNote(site.heavy_hit);
      TrapKills(site);
    }
  } else if (roll >= 5) {
    outcome = TrapOutcome::kLight;
    // The roll is also the damage, so a light hit costs 5 to 8: a roll of 7 takes 7 hit points.
    LoseHp(roll);
    Con() << (player_Hp > 0 ? texts.light_survived : texts.light_fatal) << "\n";
    HitNote(roll);
    if (player_Hp <= 0) TrapKills(site);
  } else {
    Con() << texts.escaped << "\n";
    XpNote(player_Int);
  }
  if (key_wait) KeyWait();
  return outcome;
}

// ---- opponents and fights ----

void ApplyTitanUpgrade(const TitanUpgrade& upgrade) {
  // The suffix is either the whole new name or is added to the generated one, so it has to bring
  // its own space.
  if (upgrade.replace_name) {
    Op_Name = upgrade.suffix;
  } else {
    Op_Name += upgrade.suffix;
  }
  if (upgrade.boss) Op_Boss = 1;
  Op_Agi = SaturatingMul(Op_Agi, upgrade.agility);
  Op_Str = SaturatingMul(Op_Str, upgrade.strength);
  Op_Hp = SaturatingMul(Op_Hp, upgrade.health);
  Op_xp = SaturatingMul(Op_xp, upgrade.experience);
}

void MakeCreature(int force_monster) {
  // The generator takes no arguments; the wish is left in a global, which must be set before the
  // call. The next three work the same way.
  ForceMonster = force_monster;
  MonsterGenerator();
}

void MakeNonHuman() {
  NoMan = 1;
  MonsterGenerator();
}

void MakeMutant() {
  Op_Mutant = 1;
  MonsterGenerator();
}

void MakePreset(int preset) {
  Preset = preset;
  NpcPresets();
}

bool Fight() {
  Cls();
  Menu();
  Combat();
  return Flee == 0;
}

namespace {
// Whatever ends a group fight, a raised raider count (the surrender offer)
// does not leak into later fights, unless the caller keeps it.
struct RaiderCountEnds {
  bool ends;
  // A destructor, so the count is also cleared when a death leaves the fight by an exception.
  ~RaiderCountEnds() {
    if (ends) Op_Raider = 0;
  }
};
}  // namespace

// Fights members one after another. With 3, the count goes 3, 2, 1, and last_member runs just
// before the fight at 1. The result speaks for the last fight only: an earlier flight does not
// make it false.
bool GroupFight(int members, bool clear, const std::function<void()>& last_member, RaiderCount raider_count) {
  const RaiderCountEnds raider_count_ends{raider_count == RaiderCount::kEnds};
  EncounterPop = members;
  // Stops at exactly zero, so members must not be negative.
  while (EncounterPop != 0) {
    if (EncounterPop == 1 && last_member) last_member();
    if (clear) {
      Cls();
      Menu();
    }
    Combat();
    // A flight takes its member off inside Combat; the rest still come.
    if (Flee != 1) --EncounterPop;
  }
  return Flee == 0;
}

bool FightEachAfresh(int members, const std::function<void()>& make_member, const std::function<void()>& on_win,
                     const std::function<void()>& on_flight, RaiderCount raider_count) {
  const RaiderCountEnds raider_count_ends{raider_count == RaiderCount::kEnds};
  EncounterPop = members;
  while (EncounterPop != 0) {
    make_member();
    Combat();
    if (Flee == 1) {
      if (on_flight) {
        // With on_flight given, one flight ends the whole encounter. Without it the loop goes on
        // with a newly made opponent.
        EncounterPop = 0;
        on_flight();
      }
      continue;
    }
    // Counted down before on_win, which therefore sees how many are still to come.
    --EncounterPop;
    if (on_win) on_win();
  }
  return Flee == 0;
}

bool GangFight(const std::function<int()>& members, const std::function<void()>& after_leader) {
  // Made before members() is called, so that function can already look at the opponent. With 4
  // members, three raiders come first and the boss last.
  MakeCreature(kRaiderKind);
  return GroupFight(members(), true, [&after_leader] {
    MakeRaiderBoss();
    if (after_leader) after_leader();
  });
}

void TitanCharges(const TitanUpgrade& upgrade, const std::string& opening, int crate_items) {
  MonsterGenerator();
  // Must follow the generator, whose values it multiplies.
  ApplyTitanUpgrade(upgrade);
  Con() << opening << Op_Name << " charges at you!\n";
  KeyWait();
  Combat();
  if (Flee != 0) return;
  Con() << "The " << Op_Name << " is dead! you notice it was carrying a large crate before you encountered it\n";
  KeyWait();
  DropLoot(kAnyKind, crate_items);
}

void HellzoneCaravan(const std::string& carcass_text, const std::function<void()>& gather_carcass,
                     const std::function<void()>& gather_caravan) {
  // One roll in three finds only a carcass and no fight; the others lead to the caravan.
  if (RollR(3) == 0) {
    if (ChoicePrompt({carcass_text}, {{"1) Gather what you can"}, {"2) Move on"}}) == 1) gather_carcass();
    return;
  }
  MonsterGenerator();
  Op_Name = "Hellzone " + Op_Name;
  Con() << "You come across a battle between what seems to be a trading caravan and an " << Op_Name
        << " before you can even think, the fight is over and the " << Op_Name << " is charging for you\n";
  KeyWait();
  Combat();
  if (Flee != 0) return;
  if (ChoicePrompt({"With the " + Op_Name +
                        " dead the vharne are still for a moment, you look over and see the corpses of the merchant "
                        "and his guards"},
                   {{"1) Gather what you can"}, {"2) Move on"}}) == 1) {
    gather_caravan();
  }
}

// ---- loot ----

int LootRoll(int k) { return Roll(Looter + k) + 1; }

void LootMoney(float low, float high, bool prosperity) {
  // Serves first as the upper limit and is then overwritten with the rolled sum. A Prosperity of 3
  // raises the limit by 1500.
  MerchantMoney = high;
  if (prosperity) MerchantMoney += static_cast<float>(Prosperity) * 500.0f;
  MerchantMoney = MoneyRoll(low, MerchantMoney);
}

void DropLoot(int type, int quant, const std::function<void()>& between) {
  LootType = type;
  LootQuant = quant < 0 ? 0 : quant;
  GenerateLoot();
  // Runs once the loot exists but before the player sees it.
  if (between) between();
  LootInventory();
}

// ---- merchants ----

void SetUpMerchant(const MerchantSetup& setup) {
  NoGuards = setup.no_guards;
  LootType = setup.loot_type;
  // A merchant gets at least one item, while DropLoot allows none.
  LootQuant = setup.loot_quant < 1 ? 1 : setup.loot_quant;
  LootQuantMin = setup.loot_quant_min;
  MerchantMoney = setup.money_max;
  MerchantMoneyMin = setup.money_min;
  MerchantSuffix = setup.suffix;
  MerchantMessage = setup.message;
  // A given multiplier wins; otherwise the random number is divided first and then turned into a
  // float.
  MerchantMulti = setup.multi ? *setup.multi : static_cast<float>(platform::Rand() / setup.multi_divisor);
}

void MeetMerchant(const MerchantSetup& setup) {
  SetUpMerchant(setup);
  TraderMenu();
}

bool FactoryStock(const std::string& word) {
  FactoryItem = word;
  FactoryItemCheck();
  // In the ruined factory the ordinary loot stays in force: false means neither the loot type nor
  // the factory item was set.
  if (DungeonName == "Ruined Factory") return false;
  LootFactoryItem = FactoryItem;
  LootType = kFactoryLoot;
  return true;
}

// Clears the factory item when the scope ends, so later loot does not pick it up.
FactoryStockScope::~FactoryStockScope() { LootFactoryItem.clear(); }

// ---- death and music ----

void DieOf(const std::string& cause) {
  // The cause takes the opponent's place in Op_Name before GameOver runs.
  Op_Name = cause;
  GameOver();
}

void RegionMusic() {
  Soundtrack = 3;
  SetSoundtrack();
}

// Starts the current Soundtrack again, where RegionMusic selects number 3 first.
void MusicRestart() { SetSoundtrack(); }

}  // namespace vh
