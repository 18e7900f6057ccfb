/*
 * Checks eating plants and drinking vials from the inventory screen. The main test works by
 * snapshot: Apply writes a known set of player figures to the globals, Run eats the plant, and
 * Current reads the globals back for comparison with a copy that the test case has changed by
 * hand. As the whole set is compared, an effect that touches a figure it should leave alone fails
 * too. The remaining tests cover floors on stats, death by plant, the menus and vials.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "combat/state.h"
#include "core/control.h"
#include "core/state.h"
#include "inventory/item_screen_fixture.h"
#include "player/mutation.h"

namespace vh {
namespace {

// The figures a plant can change.
struct Figures {
  // The defaults are the starting point of each effect row. Harmful conditions start at 1 so that
  // a cure is visible, and rads at 60 so that some can be taken away.
  int hp = 50, hp_max = 100, str = 5, agi = 5, intel = 5, xp = 0, rads = 60, drugged = 0, drugged_count = 0;
  int mutations = 0, skinrot = 1, blood_boil = 1, blood_paral = 1, skullrot = 1, sear_skinrot = 1, brainrot = 1;
  bool operator==(const Figures&) const = default;
};

void Apply(const Figures& f) {
  player_Hp = f.hp;
  player_Hp_Max = f.hp_max;
  player_Str = f.str;
  player_Agi = f.agi;
  player_Int = f.intel;
  xp = f.xp;
  Rads = f.rads;
  Drugged = f.drugged;
  DruggedCount = f.drugged_count;
  Mutations = f.mutations;
  Skinrot = f.skinrot;
  BloodBoil = f.blood_boil;
  BloodParal = f.blood_paral;
  Skullrot = f.skullrot;
  SearSkinrot = f.sear_skinrot;
  Brainrot = f.brainrot;
}

// Filled by position, so the order must follow the fields of Figures. They are all plain int, so a
// swap would compile and quietly compare the wrong figures.
Figures Current() {
  return {player_Hp, player_Hp_Max, player_Str, player_Agi, player_Int, xp,      Rads,        Drugged,
          DruggedCount, Mutations, Skinrot,   BloodBoil,  BloodParal, Skullrot, SearSkinrot, Brainrot};
}

// Lets a failed comparison print the figures by name; the six digits after rots follow the field
// order.
std::ostream& operator<<(std::ostream& out, const Figures& f) {
  return out << "hp " << f.hp << "/" << f.hp_max << " str " << f.str << " agi " << f.agi << " int " << f.intel
             << " xp " << f.xp << " rads " << f.rads << " drugged " << f.drugged << "/" << f.drugged_count
             << " mutations " << f.mutations << " rots " << f.skinrot << f.blood_boil << f.blood_paral << f.skullrot
             << f.sear_skinrot << f.brainrot;
}

class PlantTest : public test::ItemScreenTest {
 protected:
  void SetUp() override {
    test::ItemScreenTest::SetUp();
    // 60 rads is already the light stage, so small changes move no stage.
    Rads = 60;
    // Runs the radiation check once here and drops its text, so a stage message does not turn up
    // in a test's own output.
    RadCheck();
    TakeOutput();
  }
};

struct EffectCase {
  int effect;
  // Some effects scale it: 4 gives 20 xp under effect 3 and 40 under effect 4, and 3 sets a
  // drugged count of 12 under effect 20.
  int magnitude;
  const char* message;  // after "The Ashroot"
  // Edits the expected figures only; the globals are changed by eating.
  std::function<void(Figures&)> change;
};

// The 27 effects of eating, at 50 of 100 health, 5 in every stat, 60 rads and
// every harmful condition set.
TEST_F(PlantTest, TheEffectsOfEating) {
  // Healing stops at the maximum, 50 + 80 giving 100, though the text still says 80. Stat changes
  // apply in full up to 4, while the 5 and 9 tried here act as 1. Effect 18 lowers health along
  // with the maximum, but 19 raises the maximum alone. Effect 26 changes its text when the
  // magnitude takes all 60 rads, and 27 clears them with a magnitude of 1. Effect 28 does nothing,
  // yet the plant is still eaten.
  const EffectCase cases[] = {
      {1, 20, " heals for 20 Hp", [](Figures& f) { f.hp = 70; }},
      {1, 80, " heals for 80 Hp", [](Figures& f) { f.hp = 100; }},
      {2, 10, " hurts you for 10 Hp", [](Figures& f) { f.hp = 40; }},
      {3, 4, " gives you 20 xp", [](Figures& f) { f.xp = 20; }},
      {4, 4, " gives you 40 xp", [](Figures& f) { f.xp = 40; }},
      {5, 2, " weakens you for 2 Str", [](Figures& f) { f.str = 3; }},
      {5, 9, " weakens you for 1 Str", [](Figures& f) { f.str = 4; }},
      {6, 4, " increases your Str by 4", [](Figures& f) { f.str = 9; }},
      {6, 5, " increases your Str by 1", [](Figures& f) { f.str = 6; }},
      {7, 3, " weakens you for 3 Agi", [](Figures& f) { f.agi = 2; }},
      {8, 2, " increases your Agi by 2", [](Figures& f) { f.agi = 7; }},
      {9, 4, " weakens you for 4 Int", [](Figures& f) { f.intel = 1; }},
      {10, 3, " increases your Int by 3", [](Figures& f) { f.intel = 8; }},
      {11, 1, " cures your Skinrot", [](Figures& f) { f.skinrot = 0; }},
      {12, 1, " cures your blood boil", [](Figures& f) { f.blood_boil = 0; }},
      {13, 1, " cures your blood paralysis", [](Figures& f) { f.blood_paral = 0; }},
      {14, 1, " cures your Skullrot", [](Figures& f) { f.skullrot = 0; }},
      {15, 1, " causes a slight deformity in your skin", [](Figures& f) { f.mutations = 3; }},
      {16, 1, " cures your SearSkinrot", [](Figures& f) { f.sear_skinrot = 0; }},
      {17, 1, " cures your Brainrot", [](Figures& f) { f.brainrot = 0; }},
      {18, 10, " causes 10 damage to your Max Hp", [](Figures& f) { f.hp = 40; f.hp_max = 90; }},
      {19, 10, " Increases your Max Hp for 10", [](Figures& f) { f.hp_max = 110; }},
      {20, 3, " makes you feel funny", [](Figures& f) { f.drugged = 1; f.drugged_count = 12; }},
      {21, 5, " heals for 5 Hp", [](Figures& f) { f.hp = 55; }},
      {22, 5, " hurts you for 5 Hp", [](Figures& f) { f.hp = 45; }},
      {23, 5, " heals for 5 Hp", [](Figures& f) { f.hp = 55; }},
      {24, 5, " hurts you for 5 Hp", [](Figures& f) { f.hp = 45; }},
      {25, 3, " gives you 3 rads", [](Figures& f) { f.rads = 63; }},
      {26, 40, " removes 40 rads", [](Figures& f) { f.rads = 20; }},
      {26, 60, " removes all your rads", [](Figures& f) { f.rads = 0; }},
      {27, 1, " removes all your rads", [](Figures& f) { f.rads = 0; }},
      {28, 1, " has no effect", [](Figures&) {}},
  };
  for (const EffectCase& c : cases) {
    const Figures before;
    // Written anew for each row, so no row starts from what the last plant did.
    Apply(before);
    Figures expected = before;
    c.change(expected);
    WriteFile("Inventory.txt", "Ashroot.6.12." + std::to_string(c.effect) + "." + std::to_string(c.magnitude) +
                                   ".\nJerky.1.6.30.4.\n");
    const std::string out = Run("1\n1\n0\n");
    EXPECT_TRUE(Has(out, std::string("The Ashroot") + c.message + "\n")) << c.effect << "\n" << out;
    EXPECT_EQ(Current(), expected) << "effect " << c.effect << " magnitude " << c.magnitude;
    EXPECT_EQ(ReadFile("Inventory.txt"), "Jerky.1.6.30.4.\n") << c.effect;
  }
}

// Lowering effects stop where a stat would break what divides by it.
TEST_F(PlantTest, LoweredStatsStopAtTheirFloor) {
  struct Case {
    int effect, before, after;
    const char* message;
  };
  // The magnitude is 4 in each row. Str and Agi stop at 1, and the text gives the real loss: 3
  // falls to 1, reported as 2. Int has no such floor, as 2 falls to -2, but at 0 it is left alone.
  for (const Case& c : {
           Case{5, 1, 1, " has no effect"}, Case{5, 0, 0, " has no effect"}, Case{5, 3, 1, " weakens you for 2 Str"},
           Case{7, 1, 1, " has no effect"}, Case{7, 2, 1, " weakens you for 1 Agi"},
           Case{9, 0, 0, " has no effect"}, Case{9, 2, -2, " weakens you for 4 Int"},
       }) {
    player_Str = player_Agi = player_Int = 5;
    // A reference to the global, so the check after Run reads the new value.
    int& stat = c.effect == 5 ? player_Str : c.effect == 7 ? player_Agi : player_Int;
    stat = c.before;
    WriteFile("Inventory.txt", "Ashroot.6.12." + std::to_string(c.effect) + ".4.\n");
    const std::string out = Run("1\n1\n0\n");
    EXPECT_TRUE(Has(out, std::string("The Ashroot") + c.message + "\n")) << out;
    EXPECT_EQ(stat, c.after) << c.effect << " from " << c.before;
  }
}

TEST_F(PlantTest, DeadlyPlantsEndTheLifeNamingThePlant) {
  struct Case {
    int effect, hp;
    const char* message;
    int hp_max_after;
  };
  // Health of exactly 10 does not survive a loss of 10, and Op_Name then holds the plant's name as
  // the cause.
  for (const Case& c : {Case{2, 10, "The Ashroot hurts you for 10 Hp, killing you\n", 100},
                        Case{18, 10, "The Ashroot causes 10 damage to your Max Hp, killing you\n", 90}}) {
    player_Hp = c.hp;
    player_Hp_Max = 100;
    WriteFile("Inventory.txt", "Ashroot.6.12." + std::to_string(c.effect) + ".10.\n");
    SetInput("1\n1\n0\n");
    EXPECT_THROW(Inventory(), LifeOver);
    EXPECT_TRUE(Has(TakeOutput(), c.message)) << c.effect;
    EXPECT_EQ(Op_Name, "Ashroot");
  }
  // 11 health survives 10.
  player_Hp = 11;
  WriteFile("Inventory.txt", "Ashroot.6.12.2.10.\n");
  Run("1\n1\n0\n");
  EXPECT_EQ(player_Hp, 1);
}

TEST_F(PlantTest, PlantAndVialScreensAndDrops) {
  const std::string sep = std::string(78, '-');
  // The vial's negative value is shown as $0.
  WriteFile("Inventory.txt", "Ashroot.6.12.1.5.\nGreen Vial.7.-100.1.\n");
  std::string out = Run("1\n0\n2\n0\n0\n");
  EXPECT_TRUE(Has(out, " - Ashroot\n   - Value ($12)\n" + sep + "\n1) Eat it\n2) Drop it\n\n0) Back\n")) << out;
  EXPECT_TRUE(Has(out, " - Green Vial\n   - Value ($0)\n" + sep + "\n1) Drink it\n2) Drop it\n\n0) Back\n")) << out;
  // Dropping item 2 first keeps the plant at number 1 for the second drop.
  Run("2\n2\n1\n2\n0\n");
  EXPECT_EQ(ReadFile("Inventory.txt"), "");
}

TEST_F(PlantTest, DrinkingAVialMutatesThenRemovesIt) {
  WriteFile("Inventory.txt", "Jerky.1.6.30.4.\nBlack Vial.7.100.5.\n");
  MuteCount = 0;
  // Cleared so that front() is the first sound of drinking.
  sound_->played.clear();
  Run("2\n1\n0\n");
  EXPECT_EQ(MuteCount, 1);
  ASSERT_FALSE(sound_->played.empty());
  EXPECT_NE(sound_->played.front().path.find("gulp.wav"), std::string::npos);
  EXPECT_EQ(Vial, Vial5) << "the colour was replaced by its hidden rating";
  EXPECT_EQ(ReadFile("Inventory.txt"), "Jerky.1.6.30.4.\n");
}

}  // namespace
}  // namespace vh
