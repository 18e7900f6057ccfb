/*
 * Runs RegionChoice and WriteRegionPlants and checks the globals, the music and the plants file
 * they leave. The printed offers are parsed back into OfferLine records, so a test can compare the
 * region entered with the one offered. Run plays one choice from a reset state with a fixed seed,
 * and the same seed and preparation print the same offers again. Find relies on this: it searches
 * seeds for an offer with the wanted traits, and the test then runs that seed once more to pick
 * it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/state.h"
#include "items/state.h"
#include "platform/sound.h"
#include "player/game_reset.h"
#include "shell/region_choice.h"
#include "support/game_fixture.h"
#include "support/text.h"

namespace vh {
namespace {

using test::CountOf;

// One offer as read from its printed line; subtype stays empty when the type has no such prefix.
struct OfferLine {
  int number = 0;
  std::string name;
  int level = 0;
  std::string subtype;
  std::string type;
  int size = 0;
};

// Empty text, a sign or a blank fails, so std::stoi is not handed a field without a number.
bool Digits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// "   N) name (Level L T Region) (S Areas)", T being [subtype-]type.
std::optional<OfferLine> ParseOffer(const std::string& text) {
  const std::string areas = " Areas)";
  // In "   2) Dustwell (Level 3 Trap-Desert Region) (12 Areas)" close is 4, level 14 and region
  // 35. That gives number "2", middle "3 Trap-Desert" and size "12". The last two marks are
  // searched from the end, so a bracket in a name does not mislead them.
  const size_t close = text.find(") ");
  const size_t level = text.rfind(" (Level ");
  const size_t region = text.rfind(" Region) (");
  // The length test has to stand before the compare, since the subtraction would wrap on a line
  // shorter than the ending.
  if (text.rfind("   ", 0) != 0 || close == std::string::npos || level == std::string::npos ||
      region == std::string::npos || level < close || region < level || text.size() < areas.size() ||
      text.compare(text.size() - areas.size(), areas.size(), areas) != 0) {
    return std::nullopt;
  }
  OfferLine offer;
  const std::string number = text.substr(3, close - 3);
  const std::string size = text.substr(region + 10, text.size() - areas.size() - region - 10);
  const std::string middle = text.substr(level + 8, region - level - 8);
  const size_t blank = middle.find(' ');
  if (!Digits(number) || !Digits(size) || blank == std::string::npos) return std::nullopt;
  offer.number = std::stoi(number);
  offer.name = text.substr(close + 2, level - close - 2);
  offer.level = std::stoi(middle.substr(0, blank));
  offer.type = middle.substr(blank + 1);
  for (const char* subtype : {"Titan", "Stormy", "Nomans", "Warzone", "Dead", "Hellzone", "Trap"}) {
    // The hyphen is part of the match, so only a real prefix is cut off: "Trap-Desert" becomes
    // subtype Trap and type Desert.
    const std::string head = std::string(subtype) + "-";
    if (offer.type.rfind(head, 0) == 0) {
      offer.subtype = subtype;
      offer.type = offer.type.substr(head.size());
    }
  }
  offer.size = std::stoi(size);
  return offer;
}

// Lines that are not offers are skipped, so the whole output of a choice can be passed in. The
// offers keep their printed order, which puts offer N at index N - 1.
std::vector<OfferLine> ParseOffers(const std::string& out) {
  std::vector<OfferLine> offers;
  std::istringstream lines(out);
  for (std::string one; std::getline(lines, one);) {
    if (auto offer = ParseOffer(one)) offers.push_back(*offer);
  }
  return offers;
}

// name + ".6." + value + "." + effect + "." + magnitude + ".", plain decimals.
bool IsPlantLine(const std::string& text) {
  // "Ash Thistle.6.9.14.2." splits at 11 and leaves "9.14.2.", which the three rounds below use
  // up. A dot before the split means that the 6 found is a later field and not the type, so the
  // line is refused.
  const size_t type = text.find(".6.");
  if (type == std::string::npos || text.substr(0, type).find('.') != std::string::npos) return false;
  std::string rest = text.substr(type + 3);
  for (int field = 0; field < 3; ++field) {
    const size_t dot = rest.find('.');
    if (dot == std::string::npos || !Digits(rest.substr(0, dot))) return false;
    // A lone 0 passes, but a leading zero as in "07" does not.
    if (dot > 1 && rest[0] == '0') return false;
    rest = rest.substr(dot + 1);
  }
  return rest.empty();
}

class RegionChoiceTest : public test::GameTest {
 protected:
  void SetUp() override {
    test::GameTest::SetUp();
    // The game does not make this folder itself, and without it the plants file is not written.
    std::filesystem::create_directories("Items");
  }

  // One region choice from a fresh state: `prepare` sets the state up, the
  // player picks `pick` and declines the save.
  std::string Run(unsigned seed, int pick, const std::function<void()>& prepare = [] {}) {
    // The order matters: prepare follows the reset so that its values stand when the choice
    // starts, and the seed is set after both so that the offers depend on nothing drawn earlier.
    ResetToStart();
    prepare();
    Seed(seed);
    sound_->played.clear();
    SetInput(std::to_string(pick) + "\n2\n");
    RegionChoice();
    return TakeOutput();
  }

  // A seed and offer number whose offer fits, searched over the first seeds.
  std::optional<std::pair<unsigned, OfferLine>> Find(const std::function<bool(const OfferLine&)>& fits,
                                                     const std::function<void()>& prepare) {
    for (unsigned seed = 1; seed <= 3000; ++seed) {
      // Picking 1 is enough here, as the offers are all printed before the answer is read. A
      // caller that wants the found region entered has to run again with its number.
      for (const OfferLine& offer : ParseOffers(Run(seed, 1, prepare))) {
        if (fits(offer)) return std::pair{seed, offer};
      }
    }
    return std::nullopt;
  }
};

TEST_F(RegionChoiceTest, OfferCountsFollowTheExplorerPerk) {
  struct Case {
    int explorer, fewest, most;
  };
  // Each level of the perk raises the fewest offers by one, from 2 to 5, while the most stays 5.
  // Comparing whole sets checks both ends and that no count between them is left out over the 80
  // seeds.
  for (auto [explorer, fewest, most] : {Case{0, 2, 5}, Case{1, 3, 5}, Case{2, 4, 5}, Case{3, 5, 5}}) {
    std::set<int> counts;
    for (unsigned seed = 1; seed <= 80; ++seed) {
      const std::string out = Run(seed, 1, [explorer = explorer] { Explorer = explorer; });
      const int offers = static_cast<int>(ParseOffers(out).size());
      counts.insert(offers);
      EXPECT_NE(out.find("You have a choice of " + std::to_string(offers) + " regions to start in\n\n"),
                std::string::npos);
      // Each offer switched the music to its own track.
      int tracks = 0;
      // Adding the comparison counts 1 for each looping sound, so the equality also rules out any
      // other looping track during the choice.
      for (const auto& sound : sound_->played) tracks += sound.mode == platform::PlayMode::kLooping;
      EXPECT_EQ(tracks, offers);
    }
    std::set<int> expected;
    for (int n = fewest; n <= most; ++n) expected.insert(n);
    EXPECT_EQ(counts, expected) << "Explorer " << explorer;
  }
}

TEST_F(RegionChoiceTest, FirstRegionOfALifeIsSmallAndStartsTheCharacter) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    // Explorer 3 fixes the number of offers at five. RegionExplored starts at 4 so that the 0
    // expected below has to come from the choice.
    const std::string out = Run(seed, 2, [] {
      Explorer = 3;
      RegionExplored = 4;
      RegionVisit = "";
    });
    const auto offers = ParseOffers(out);
    ASSERT_EQ(offers.size(), 5u);
    for (const OfferLine& offer : offers) {
      EXPECT_GE(offer.level, 1);
      EXPECT_LE(offer.level, 3);
      EXPECT_GE(offer.size, 5);
      EXPECT_LE(offer.size, 14);
    }
    const OfferLine& chosen = offers[1];
    EXPECT_EQ(RegionName, chosen.name);
    EXPECT_EQ(RegionLevel, chosen.level);
    EXPECT_EQ(RegionType, chosen.type);
    EXPECT_EQ(RegionSubtype, chosen.subtype);
    EXPECT_EQ(RegionSize, chosen.size);
    EXPECT_EQ(RegionExplored, 0);
    EXPECT_EQ(Region, 1);
    // A first region leaves the character at level 1; after a cleared region, as in the next test,
    // the level is kept.
    EXPECT_EQ(player_Level, 1);
    EXPECT_EQ(Factions, 0);
    EXPECT_EQ(FactionType, 5);
    EXPECT_FALSE(FactA.empty());
    EXPECT_FALSE(FactB.empty());
    EXPECT_EQ(LootQuant, 0);
    // The intro comes after the offers and names the chosen region.
    EXPECT_LT(out.find("   5) "), out.find("  You walk towards " + chosen.name + "\n"));
  }
}

TEST_F(RegionChoiceTest, OpeningAfterAClearedRegionNamesIt) {
  const std::string out = Run(3, 1, [] {
    RegionCount = 1;
    AreaCount = 4;
    RegionName = "Dustwell";
    player_Level = 6;
  });
  EXPECT_NE(out.find("Having passed through Dustwell you now have a choice of regions\n\n   1) "), std::string::npos);
  EXPECT_EQ(player_Level, 6);
}

TEST_F(RegionChoiceTest, AnswersOutsideTheOffersAreAskedAgain) {
  ResetToStart();
  Explorer = 3;
  // 0, 6 and a word are each refused, 3 is taken and 2 declines the save. No seed is set, so the
  // expected name is read from the output.
  SetInput("0\n6\nnorth\n3\n2\n");
  RegionChoice();
  const std::string out = TakeOutput();
  EXPECT_EQ(CountOf(out, "[ERROR: PLEASE ENTER BETWEEN 1 AND 5]\n"), 3);
  EXPECT_EQ(RegionName, ParseOffers(out)[2].name);
}

// The size bands: journey phrase, faction slots and plant count, through the
// whole choice.
TEST_F(RegionChoiceTest, SizeBandsSetTheJourneyFactionsAndPlants) {
  struct Case {
    int size;
    const char* phrase;
    int factions;
    int plant_bound;
  };
  // The sizes stand in pairs on either side of each band's edge: 75 and 74, 50 and 49, 25 and 24,
  // 10 and 9.
  const Case cases[] = {
      {75, " the far expanding vharne of ", 3, 5},     {74, " the expansive vharne of ", 3, 4},
      {50, " the expansive vharne of ", 3, 4},         {49, " the sizeable vharne of ", 2, 3},
      {25, " the sizeable vharne of ", 2, 3},          {24, " the small stretched waste of ", 1, 2},
      {10, " the small stretched waste of ", 1, 2},    {9, " the little patch of vharne known as ", 1, 1},
  };
  // A first region has at most 14 areas, so this sets up a later one. RegionVisit ends in "into"
  // because the journey phrase, which begins with a blank, is added to it.
  const auto later_life = [] {
    Explorer = 3;
    AreaCount = 5;
    RegionVisit = "Ann travelled through Dustwell into";
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("size " + std::to_string(c.size));
    auto found = Find(
        [&](const OfferLine& offer) {
          // Nomans and Dead regions get no factions whatever their size, so they would break the
          // slot check below.
          return offer.size == c.size && offer.type != "Craters" && offer.subtype != "Nomans" && offer.subtype != "Dead";
        },
        later_life);
    ASSERT_TRUE(found.has_value());
    Run(found->first, found->second.number, later_life);
    EXPECT_EQ(RegionVisit, "Ann travelled through Dustwell into" + std::string(c.phrase) + RegionName);
    const int slots[3] = {FactType1, FactType2, FactType3};
    // Slots fill from the first and 0 means empty: at size 49, with two factions, slots 1 and 2
    // are set and slot 3 is 0.
    for (int n = 0; n < 3; ++n) EXPECT_EQ(slots[n] != 0, n < c.factions) << "slot " << n + 1;
    const std::string plants = ReadFile("Items/RegionPlants.txt");
    // No line break follows the last plant, so there is one more line than there are breaks.
    const int lines = CountOf(plants, "\n") + 1;
    EXPECT_GE(lines, 1);
    EXPECT_LE(lines, c.plant_bound);
    EXPECT_NE(plants.back(), '\n');
    // The global line still holds the plant made last, which has to be the one that ends the file.
    EXPECT_EQ(plants.substr(plants.size() - line.size()), line);
  }
}

TEST_F(RegionChoiceTest, NomansAndDeadRegionsGetNoFactions) {
  for (const char* subtype : {"Nomans", "Dead"}) {
    // The slots start out filled so that the zeros below show they were cleared. Only the types
    // are: the old name stays, so a name alone does not mean that a slot is in use.
    const auto prepare = [] {
      Explorer = 3;
      AreaCount = 5;
      FactType1 = 2;
      FactType3 = 4;
      FactName1 = "Old Slot";
    };
    auto found = Find([&](const OfferLine& offer) { return offer.subtype == subtype && offer.type == "Desert"; },
                      prepare);
    ASSERT_TRUE(found.has_value()) << subtype;
    Run(found->first, found->second.number, prepare);
    EXPECT_EQ(RegionSubtype, subtype);
    EXPECT_EQ(FactType1, 0);
    EXPECT_EQ(FactType2, 0);
    EXPECT_EQ(FactType3, 0);
    EXPECT_EQ(FactName1, "Old Slot");
    EXPECT_EQ(Factions, 0);
  }
}

// 1 to the bound plants, one line each, a line break only between lines.
TEST_F(RegionChoiceTest, PlantsFileHoldsOneToTheBoundLines) {
  for (auto [size, bound] : {std::pair{99, 5}, {75, 5}, {60, 4}, {30, 3}, {12, 2}, {9, 1}, {1, 1}}) {
    RegionSize = size;
    std::set<int> counts;
    // Over 200 seeds both the lowest and the highest count have to turn up. For sizes 9 and 1 the
    // two are the same, so each file holds exactly one plant.
    for (unsigned seed = 1; seed <= 200; ++seed) {
      Seed(seed);
      WriteRegionPlants();
      const std::string plants = ReadFile("Items/RegionPlants.txt");
      std::vector<std::string> lines;
      std::istringstream in(plants);
      for (std::string one; std::getline(in, one);) lines.push_back(one);
      counts.insert(static_cast<int>(lines.size()));
      ASSERT_FALSE(plants.empty());
      EXPECT_NE(plants.back(), '\n');
      for (const std::string& one : lines) EXPECT_TRUE(IsPlantLine(one)) << one;
      EXPECT_EQ(lines.back(), line);
      EXPECT_EQ(LootQuant, 0);
    }
    EXPECT_EQ(*counts.begin(), 1) << size;
    EXPECT_EQ(*counts.rbegin(), bound) << size;
  }
}

// Without the Items folder the plant generator reports its missing tables
// and the plants file is skipped: no folder is made and nothing stops.
TEST_F(RegionChoiceTest, PlantsFileWithoutItemsFolderIsSkipped) {
  std::filesystem::remove_all("Items");
  // Size 40 allows up to three plants, so there is something to write and only the folder is
  // lacking.
  RegionSize = 40;
  WriteRegionPlants();
  EXPECT_FALSE(std::filesystem::exists("Items"));
  EXPECT_TRUE(TakeOutput().find("ERROR LOADING PLANTS\n") != std::string::npos);
}

}  // namespace
}  // namespace vh
