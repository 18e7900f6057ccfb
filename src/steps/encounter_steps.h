#pragma once
// The steps every encounter of the exploration loop is built from. An
// encounter handler reads as the list of its steps with its own texts:
//
//   if (!IsType("Desert")) return;          // region tests: nothing shown
//   Frame();                                // clear and status header
//   if (ChoicePrompt({"you find ...", ""}, {{"1) Take it"}, {"2) Move on"}}) == 1) {
//     DropLoot(kAnyKind, LootRoll(5));
//   }
//   EndArea();                              // Region = 0, the Enter wait
//
// Handlers take nothing and return nothing; the table in encounter_table.cpp
// maps each encounter number to its handler.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "names/names.h"

namespace vh {

// ---- frame ----

// Opens an encounter screen: the clear and the status header.
void Frame();
// Ends an encounter that used its area: Region = 0, then the Enter wait (the
// line break a menu number left pending ends it at once). No status header
// may be drawn after this: with Region 0 it would run the region choice.
void EndArea();

// A scenery line: the frame, the one line, and the area used.
void SceneryLine(const std::string& text);

// The two name objects of the exploration: Alientest lives for the whole
// region, Grave for one pass. Outside a pass each is a spare object.
Names& Alientest();
Names& Grave();

// ---- region tests ----

bool IsType(const char* type);
bool IsSubtype(const char* subtype);
// The most common pair of tests: neither "Nomans" nor "Dead".
bool NeitherNomansNorDead();
// Where people live: neither "Nomans", "Dead" nor "Hellzone".
bool PeopledRegion();
// The encounter's own chance roll: a roll of n into Randomiser that must come
// up `must` (0 as a rule).
bool ChanceRoll(int n, int must = 0);

// ---- choice prompt ----

struct ChoiceOption {
  std::string text;          // "1) Pick it up"
  bool highlighted = false;  // unlocked by a perk or characteristic
};
// One option unlocked by a condition: shown in the highlight colour while the
// condition holds, left out otherwise.
std::vector<ChoiceOption> PerkOption(bool condition, const std::string& text);

// The choice prompt: Randomiser = 0; while it stays 0, print the lines and the
// options, then Input with MinInput 1 and MaxInput max_input (the number of
// options when 0). Choice 0 opens the inventory and the prompt comes back.
// Returns the choice (also left in Randomiser).
int ChoicePrompt(const std::vector<std::string>& lines, const std::vector<ChoiceOption>& options,
                 int max_input = 0);
// The same with a text of its own making (a portrait, a built line).
int ChoicePrompt(const std::function<void()>& print_text, const std::vector<ChoiceOption>& options,
                 int max_input = 0);
// Prints options in their colours (for prompts read by a number prompt).
void PrintOptions(const std::vector<ChoiceOption>& options);

// ---- effects on the player ----

// How XpNote prints an amount beyond the int range: as given (the
// exploration), or capped to the int range first (the dungeons).
enum class XpShown { kAsGiven, kCapped };
// "[+" n " xp]" on its own line, then n added to xp (saturated).
void XpNote(long long n, XpShown shown = XpShown::kAsGiven);
// Experience k x Int, the most common amount of an experience note.
long long IntTimes(int k);
// Money and carried counts that grow: saturated.
void AddMoney(float amount);
void AddTo(int& count, long long amount);
// Losses of health; maximum health, strength and agility never fall below 1.
void LoseHp(long long amount);
void LoseMaxHp(long long amount);
void LoseStr(long long amount);
void LoseAgi(long long amount);

// ---- the region's danger level ----

// One step up or down, within 1 to 9: the note ("[+1 Region Level]",
// "[-1 Region Level]") and player_Int x int_times experience. A step that
// cannot be taken (a level already at 9, or at 1) does nothing at all; true
// when the step was taken.
bool RaiseRegionLevel(int int_times);
bool LowerRegionLevel(int int_times);

// ---- trap roll ----

// What a trap that kills does beyond its text.
enum class TrapDeath {
  kCause,           // key wait, Op_Name = cause, GameOver
  kPassEnd,         // nothing: the pass's death check takes the life
  kGameOverAsItIs,  // key wait, GameOver with Op_Name as it is
};

struct TrapSite {
  int heavy_hit;         // H, taken on a 9
  int max_loss;          // M, taken from the maximum on a 9 (0: none)
  const char* cause;     // the cause of death (nullptr: none)
  TrapDeath death;
};

// The numbers shared by more than one site (the corpse's landmine and the
// mined track); a trap of one site only is a Trap row in that site's file.
//  site                                  H   M   cause                          death
inline constexpr TrapSite kTrapLandmine      {25, 10, "Hidden Landmine",             TrapDeath::kCause};

// The texts of one site, whole (a shared opening is the caller's to join).
struct TrapTexts {
  std::string heavy_survived;
  std::string heavy_fatal;
  std::string light_survived;
  std::string light_fatal;
  std::string escaped;
  // The note of the maximum-health loss as the site writes it ("-10 MAX HP");
  // empty gives "-" M " MAXHP".
  std::string max_note;
};

// One site's trap, whole: its numbers and its texts.
struct Trap {
  TrapSite site;
  TrapTexts texts;
};

enum class TrapOutcome { kHeavy, kLight, kEscaped };

// A roll of 10 into Randomiser: 9 the heavy hit (and the loss of maximum
// health), 5 to 8 the roll itself as the hit, 0 to 4 an escape worth
// player_Int experience. Health at 0 or below after a hit is fatal. With
// key_wait every outcome ends with a key wait.
TrapOutcome TrapRoll(const TrapSite& site, const TrapTexts& texts, bool key_wait = true);
// The same outcomes for a roll of 0 to 9 drawn by the caller (a roll kept
// from before a creature was made).
TrapOutcome TrapOutcomeOf(int roll, const TrapSite& site, const TrapTexts& texts, bool key_wait = true);
// The same two for a trap row.
TrapOutcome TrapRoll(const Trap& trap, bool key_wait = true);
TrapOutcome TrapOutcomeOf(int roll, const Trap& trap, bool key_wait = true);

// ---- opponents and fights ----

struct TitanUpgrade {
  const char* suffix;  // appended to Op_Name, or the whole name when replace_name
  int agility;
  int strength;
  int health;
  int experience;
  bool boss;
  bool replace_name;
};

// The upgrades shared by more than one site; an upgrade of one site only is a
// row in that site's file.
//  name after the upgrade                      agi  str   hp   xp  boss  replace
inline constexpr TitanUpgrade kTitan              {" Titan",           10, 10, 20, 30, true,  false};
inline constexpr TitanUpgrade kHellzoneTitan      {" Hellzone Titan",  15, 15, 25, 35, true,  false};

// Applies a row to the opponent record the generator has just filled.
void ApplyTitanUpgrade(const TitanUpgrade& upgrade);

// Opponent set-ups: the request flag, then the generator.
void MakeCreature(int force_monster);  // ForceMonster (0: any creature)
void MakeNonHuman();                   // NoMan 1
void MakeMutant();                     // Op_Mutant 1
void MakePreset(int preset);           // Preset, NpcPresets

// One fight: the clear, the status header and Combat. True when won (Flee 0);
// a lost fight never returns.
bool Fight();
// A group fight of `members` copies of the opponent record, each given back
// its health by Combat; with clear false the fights follow each other without
// the clear and header. A flight skips one member (Combat takes it off) and
// the rest still come. `last_member`, when given, runs once one member is
// left, before that fight (a leader made, a fresh raider with Op_Raider
// raised). Op_Raider is 0 afterwards, so no later fight offers a surrender.
// True when the last fight was won (Flee 0). The dungeons' fights keep the
// raider count as the last fight left it (RaiderCount::kKept).
enum class RaiderCount { kEnds, kKept };
bool GroupFight(int members, bool clear = true, const std::function<void()>& last_member = {},
                RaiderCount raider_count = RaiderCount::kEnds);
// A gang of raiders: a raider made, then its size (`members`, called once
// the raider is made, so a rolled size comes after the raider's rolls), then
// the group fight with the named leader last, made through MakeRaiderBoss;
// `after_leader` changes the leader once made (a word put before its name).
bool GangFight(const std::function<int()>& members, const std::function<void()>& after_leader = {});

// A group fight whose members are each made afresh: make_member runs before
// every fight with EncounterPop holding the members left (1: the last one).
// No clear comes before a fight; the battle screen replaces what was shown.
// A won fight takes its member off EncounterPop, then on_win runs (a faction
// loses a member). A flight takes its member off inside Combat; when
// on_flight is given, it runs and the whole fight ends there. Op_Raider is 0
// afterwards unless raider_count keeps it. True when the last fight was won
// (Flee 0).
bool FightEachAfresh(int members, const std::function<void()>& make_member,
                     const std::function<void()>& on_win = {}, const std::function<void()>& on_flight = {},
                     RaiderCount raider_count = RaiderCount::kEnds);

// A titan charging out of the dark: the generator's creature, its upgrade,
// opening + Op_Name + " charges at you!", the key wait, the fight and, when it
// was won, the crate it carried: crate_items items of any kind.
void TitanCharges(const TitanUpgrade& upgrade, const std::string& opening, int crate_items);

// What is left of a Hellzone caravan: a roll of 3 into Randomiser. On 0 the
// carcass (carcass_text and the gathering prompt); on 1 or 2 the region's
// creature, named "Hellzone " + its name, that has just torn the caravan
// apart charges, and a won fight brings the gathering prompt over the
// corpses. The gathering, when chosen, runs gather_carcass or gather_caravan.
void HellzoneCaravan(const std::string& carcass_text, const std::function<void()>& gather_carcass,
                     const std::function<void()>& gather_caravan);

// ---- loot ----

// Item type codes of a loot request.
enum LootKind {
  kAnyKind = 0,
  kFoodLoot = 1,
  kWeaponLoot = 2,
  kFactoryLoot = 3,
  kBookLoot = 5,
  kPlantLoot = 6,
  kVialLoot = 7,
};

// A roll of (Looter + k) plus 1: 1 to Looter + k items.
int LootRoll(int k);
// The money roll of a loot drop into MerchantMoney: high (plus Prosperity x
// 500 where the site honours it), then a roll between low and that.
void LootMoney(float low, float high, bool prosperity = false);
// GenerateLoot for `quant` items of `type`, the optional text between, then
// the loot screen. Flags the site needs (LootSame, AlienWep, BloodWep,
// ShopClosed) are set by the caller before the call.
void DropLoot(int type, int quant, const std::function<void()>& between = {});

// ---- merchants ----

struct MerchantSetup {
  int no_guards = 0;          // 1: the trader has no guards
  int loot_type = kAnyKind;   // the kind of stock
  int loot_quant = 1;         // the stock bound (at least 1)
  int loot_quant_min = 0;
  float money_max = 0.0f;     // the purse bounds
  float money_min = 0.0f;
  std::string suffix;         // the title, with a leading blank
  std::string message;        // the introducing sentence, no final punctuation
  double multi_divisor = 9362.0;  // MerchantMulti = rand() / this
  // A price multiplier the caller rolled itself (the dungeon merchant's roll
  // of 32768 over 7281.5557); when set, multi_divisor goes unused.
  std::optional<float> multi = std::nullopt;
};
// The merchant set-up alone, for a site that shows its own screen before the
// merchant encounter.
void SetUpMerchant(const MerchantSetup& setup);
// The merchant set-up, then the merchant encounter.
void MeetMerchant(const MerchantSetup& setup);
// A factory trader's stock: FactoryItem = word and the factory check; true
// (with LootFactoryItem and LootType 3 set) when an item bears the word.
bool FactoryStock(const std::string& word);
// Holds a factory trader's product word for one encounter: LootFactoryItem is
// emptied on every way out, a death or the end of input included.
class FactoryStockScope {
 public:
  FactoryStockScope() = default;
  FactoryStockScope(const FactoryStockScope&) = delete;
  FactoryStockScope& operator=(const FactoryStockScope&) = delete;
  ~FactoryStockScope();
};

// ---- death and music ----

// Op_Name = the cause, then GameOver.
[[noreturn]] void DieOf(const std::string& cause);
// The region's music again (after a settlement visit).
void RegionMusic();
// The music that a sound effect or the guitar stopped, restarted.
void MusicRestart();

}  // namespace vh
