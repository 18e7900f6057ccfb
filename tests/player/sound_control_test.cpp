/*
 * Checks which sound files are played, in what mode and how often, by reading the list that the
 * fixture's sound_ records instead of listening. Music is chosen from globals and loops, while a
 * guitar song is a run of random notes played one after another. The song can also draw a dance
 * between notes, so its tests watch AlienDance, which must be back at 0 however the song ends.
 */
#include "player/sound_control.h"

#include <gtest/gtest.h>

#include "core/control.h"
#include "core/state.h"
#include "names/state.h"
#include "platform/random.h"
#include "support/game_fixture.h"

namespace vh {
namespace {

using platform::PlayMode;

class SoundTest : public test::GameTest {};

TEST_F(SoundTest, SoundtrackPicksTheTrack) {
  struct Case { int track; const char* type; const char* subtype; int sound_gone; const char* played; };
  for (auto [track, type, subtype, sound_gone, played] : {
           // Tracks 1 and 2 are fixed, and 3 goes by the region. Hellzone replaces the crater
           // track, while a subtype such as Stormy changes nothing. An empty last field means that
           // no sound is expected.
           Case{1, "", "", 0, "Music/town.wav"},
           Case{2, "", "", 0, "Music/dungeon.wav"},
           Case{3, "Desert", "", 0, "Music/desert.wav"},
           Case{3, "Mountains", "", 0, "Music/mountain.wav"},
           Case{3, "City-Ruins", "", 0, "Music/city.wav"},
           Case{3, "Craters", "", 0, "Music/crater.wav"},
           Case{3, "Craters", "Hellzone", 0, "Music/hellzone.wav"},
           Case{3, "Desert", "Stormy", 0, "Music/desert.wav"},
           Case{3, "desert", "", 0, ""},  // compared exactly
           Case{3, "", "", 0, ""},        // no region yet
           Case{0, "Desert", "", 0, ""},
           Case{4, "Desert", "", 0, ""},
           Case{1, "", "", 1, ""},
           Case{3, "Desert", "Hellzone", 1, ""},
       }) {
    // All rows share one recorder, so the sound of the row before has to be dropped first.
    sound_->played.clear();
    Soundtrack = track, RegionType = type, RegionSubtype = subtype, SoundGone = sound_gone;
    SetSoundtrack();
    if (*played == '\0') {
      EXPECT_TRUE(sound_->played.empty()) << track << " " << type << " " << subtype << " " << sound_gone;
    } else {
      ASSERT_EQ(sound_->played.size(), 1u) << track << " " << type;
      EXPECT_EQ(sound_->played[0].path, played);
      EXPECT_EQ(sound_->played[0].mode, PlayMode::kLooping);
    }
  }
}

TEST_F(SoundTest, MenuMusicIgnoresSoundGone) {
  // The same flag silences SetSoundtrack in the table above.
  SoundGone = 1;
  PlayMenuMusic();
  ASSERT_EQ(sound_->played.size(), 1u);
  EXPECT_EQ(sound_->played[0].path, "Music/menu.wav");
  EXPECT_EQ(sound_->played[0].mode, PlayMode::kLooping);
}

TEST_F(SoundTest, GuitarSongIsTenToThirtyRandomNotes) {
  int shortest = 100, longest = 0;
  bool lowest = false, highest = false;
  for (unsigned seed = 1; seed <= 300; ++seed) {
    Seed(seed);
    // Replays the draws PlayGuitar makes from the same seed: first the length, then one per note.
    // A remainder of 0 gives 10 notes and 20 gives 30. An extra or reordered draw in the song
    // would shift all that follow.
    const int notes = platform::Rand() % 21 + 10;
    std::vector<std::string> expected;
    for (int n = 0; n < notes; ++n) expected.push_back("Music/Guitar/G" + std::to_string(platform::Rand() % 29 + 1) + ".wav");
    sound_->played.clear();
    Seed(seed);
    PlayGuitar();
    // Fatal on purpose, since the loop below indexes both lists up to the same length.
    ASSERT_EQ(sound_->played.size(), expected.size()) << "seed " << seed;
    for (size_t n = 0; n < expected.size(); ++n) {
      EXPECT_EQ(sound_->played[n].path, expected[n]) << "seed " << seed << " note " << n;
      EXPECT_EQ(sound_->played[n].mode, PlayMode::kSynchronous);
      lowest = lowest || expected[n] == "Music/Guitar/G1.wav";
      highest = highest || expected[n] == "Music/Guitar/G29.wav";
    }
    shortest = std::min(shortest, notes);
    longest = std::max(longest, notes);
    EXPECT_EQ(AlienDance, 0);
  }
  // The random range must be reached at both ends, in length and in note number, or an off-by-one
  // would go unnoticed.
  EXPECT_EQ(shortest, 10);
  EXPECT_EQ(longest, 30);
  EXPECT_TRUE(lowest && highest);
  EXPECT_EQ(TakeOutput(), "");  // no dance without AlienDance
}

TEST_F(SoundTest, DancingBardIsRedrawnAfterEveryNote) {
  Region = 1;
  AlienDance = 1;
  PlayGuitar();
  const std::string out = TakeOutput();
  size_t dances = 0;
  const std::string line = "\nyou sit and listen and the wasteland bard plays his music\n";
  for (size_t at = out.find(line); at != std::string::npos; at = out.find(line, at + 1)) ++dances;
  // One dance per note, whatever length the song happened to have.
  EXPECT_EQ(dances, sound_->played.size());
  EXPECT_EQ(AlienDance, 0);

  // With AsciiGone set nothing is drawn, but the flag must be cleared all the same.
  AlienDance = 1;
  AsciiGone = 1;
  PlayGuitar();
  EXPECT_EQ(TakeOutput(), "");
  EXPECT_EQ(AlienDance, 0);
}

TEST_F(SoundTest, DeathDuringTheSongStillEndsTheDance) {
  Region = 1;
  AlienDance = 1;
  player_Hp = 0;  // the header drawn after the first note ends the life
  EXPECT_THROW(PlayGuitar(), LifeOver);
  EXPECT_EQ(sound_->played.size(), 1u);
  // The exception leaves PlayGuitar in the middle of the song, so the flag has to be cleared on
  // that way out too, or the next song would dance.
  EXPECT_EQ(AlienDance, 0);
}

}  // namespace
}  // namespace vh
