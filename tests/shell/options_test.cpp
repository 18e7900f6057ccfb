/*
 * Runs OptionsMenu on typed lines and checks the text it prints, the sounds it asks for and the
 * globals it leaves behind. Choose feeds the answers in, runs the menu once and returns what was
 * printed. The switches and the volume outlast a call, so within a test each call starts from what
 * the one before it left, and some tests count on that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state.h"
#include "platform/sound.h"
#include "shell/options.h"
#include "support/game_fixture.h"
#include "support/text.h"

namespace vh {
namespace {

using test::CountOf;

using platform::PlayMode;

class OptionsTest : public test::GameTest {
 protected:
  // The text returned is that of this call alone. The recorded sounds are not cleared here, so
  // tests that count sounds call this once.
  std::string Choose(const std::string& typed) {
    SetInput(typed);
    OptionsMenu();
    return TakeOutput();
  }
  std::vector<std::string> Played(PlayMode mode) const {
    std::vector<std::string> paths;
    for (const auto& sound : sound_->played) {
      if (sound.mode == mode) paths.push_back(sound.path);
    }
    return paths;
  }
};

const std::string kDashes(66, '-');

TEST_F(OptionsTest, CaptionsInBothFormsFlipWithTheSwitches) {
  std::string out = Choose("5\n");
  EXPECT_NE(out.find("\n\n" + kDashes + "\n\n1]                     M O N S T E R     G E N E R A T O R\n\n"),
            std::string::npos);
  EXPECT_NE(out.find("5]                     D I S A B L E     A S C I I\n\n"
                     "6]                     D I S A B L E     S O U N D S\n\n"),
            std::string::npos);
  EXPECT_NE(out.find("9]                     P L A Y     G U I T A R\n\n\n0]                     E X I T\n\n" + kDashes +
                     "\n"),
            std::string::npos);
  EXPECT_EQ(AsciiGone, 1);
  EXPECT_EQ(Loop1, 1);

  // The menu is drawn before the answer is acted on, so a flip shows in the next call: ASCII reads
  // Enable here after the 5 above, while sounds still read Disable although this 6 sets SoundGone
  // to 1.
  out = Choose("6\n");
  EXPECT_EQ(out.find(kDashes), std::string::npos);
  EXPECT_NE(out.find("4]                     VOLUME SETTINGS\n\n5]                     ENABLE ASCII\n\n"
                     "6]                     DISABLE SOUNDS\n\n"),
            std::string::npos);
  const std::string tail = "PLAY GUITAR\n\n\n0]                     EXIT\n";
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
  EXPECT_EQ(SoundGone, 1);

  out = Choose("5\n");
  EXPECT_NE(out.find("6]                     ENABLE SOUNDS\n"), std::string::npos);
  EXPECT_EQ(AsciiGone, 0);
  out = Choose("6\n");
  EXPECT_NE(out.find("6]                     E N A B L E     S O U N D S\n"), std::string::npos);
  EXPECT_EQ(SoundGone, 0);
}

// The switch plays nothing and leaves the menu music as it is.
TEST_F(OptionsTest, SoundSwitchLeavesTheMusicPlaying) {
  Choose("6\n");
  // Both entries come from showing the menu; a third would be the switch's own.
  ASSERT_EQ(sound_->played.size(), 2u);
  EXPECT_EQ(sound_->played[0].path, "Music/Sounds/lockpick.wav");
  EXPECT_EQ(sound_->played[1].path, "Music/menu.wav");
  EXPECT_EQ(sound_->played[1].mode, PlayMode::kLooping);
}

TEST_F(OptionsTest, ALineWithoutANumberDrawsTheMenuAgain) {
  // The word and the blank line each bring a redraw, and 12 is a number with no item, which ends
  // the menu: three drawings, each with one lockpick sound.
  const std::string out = Choose("options\n\n12\n");
  EXPECT_EQ(CountOf(out, "8]                     F U L L     S C R E E N\n"), 3);
  EXPECT_EQ(Played(PlayMode::kSynchronous).size(), 3u);
  EXPECT_EQ(Randomiser, 12);
  EXPECT_EQ(Loop1, 1);
}

// Each preview generates again on 1, ends on 0 and asks again on anything else.
TEST_F(OptionsTest, PreviewsLoopOnOneAndEndOnZero) {
  struct Case {
    const char* typed;
    const char* first_line;
    const char* last_line;
  };
  for (auto [typed, first_line, last_line] :
       {Case{"1\n1\n2\n0\n", "Name       - ", "Level      - "}, Case{"2\n1\n2\n0\n", "Name       - ", "Value      - "},
        Case{"3\n1\n2\n0\n", "Name       - ", "Value      - "}}) {
    // The first number opens the preview and makes one, the 1 makes another, the 2 is refused
    // without a new prompt and the 0 leaves: two previews, two prompts, one error.
    const std::string out = Choose(typed);
    SCOPED_TRACE(typed);
    EXPECT_EQ(CountOf(out, first_line), 2);
    EXPECT_EQ(CountOf(out, "\n" + kDashes + "\n1) Generate Another\n0) Exit\n"), 2);
    EXPECT_EQ(CountOf(out, "[ERROR: PLEASE ENTER BETWEEN 0 AND 1]\n"), 1);
    EXPECT_NE(out.find(std::string(last_line)), std::string::npos);
    EXPECT_EQ(choice, 0);
    EXPECT_EQ(Loop1, 1);
  }
}

TEST_F(OptionsTest, VolumeSetsBothChannelsAndZeroKeepsIt) {
  struct Case {
    const char* typed;
    std::uint32_t volume;
  };
  // The order of the cases matters: the 0 in the second has to keep the 0x99999999 set by the
  // first. In the third, 7 is refused and asked again before 6 turns the volume to 0.
  for (auto [typed, volume] : {Case{"4\n3\n", 0x99999999u}, Case{"4\n0\n", 0x99999999u}, Case{"4\n7\n6\n", 0u},
                               Case{"4\n1\n", 0xFFFFFFFFu}, Case{"4\n5\n", 0x33333333u}}) {
    const std::string out = Choose(typed);
    EXPECT_EQ(sound_->volume, volume) << typed;
    EXPECT_NE(out.find("1) Max\n2) Higher\n3) High\n4) Normal\n5) Low\n6) Off\n\n0) Exit\n"), std::string::npos);
  }
}

TEST_F(OptionsTest, SoundBoardPlaysOneNoteUpAndWrapsTheLast) {
  // Note N plays file N + 1, so 1 gives G2 and 28 gives G29, while 29 wraps to G1. The 30 is
  // refused without the prompt being printed again, hence four prompts for five answers.
  const std::string out = Choose("9\n1\n28\n29\n30\n0\n");
  EXPECT_EQ(Played(PlayMode::kSynchronous),
            (std::vector<std::string>{"Music/Sounds/lockpick.wav", "Music/Sounds/lockpick.wav", "Music/Guitar/G2.wav",
                                      "Music/Guitar/G29.wav", "Music/Guitar/G1.wav"}));
  EXPECT_EQ(CountOf(out, "[ERROR: PLEASE ENTER BETWEEN 0 AND 29]\n"), 1);
  EXPECT_EQ(CountOf(out, "1-29) Play a sound\n0) Exit\n"), 4);
  // The menu music comes back only after the board.
  EXPECT_EQ(sound_->played.back().path, "Music/menu.wav");
  EXPECT_EQ(sound_->played.back().mode, PlayMode::kLooping);
  EXPECT_EQ(Loop1, 1);
}

TEST_F(OptionsTest, MusicGeneratorPlaysASongThenTheMenuMusic) {
  const std::string out = Choose("7\n");
  EXPECT_NE(out.find("Currently Playing - Randomly generated guitar song\n"), std::string::npos);
  const auto notes = Played(PlayMode::kSynchronous);
  // The menu's own lockpick sound, the item's, then 10 to 30 notes.
  ASSERT_GE(notes.size(), 12u);
  EXPECT_LE(notes.size(), 32u);
  // Indexes 0 and 1 are the lockpick sounds, so the notes start at 2.
  for (size_t n = 2; n < notes.size(); ++n) EXPECT_EQ(notes[n].rfind("Music/Guitar/G", 0), 0u);
  EXPECT_EQ(sound_->played.back().path, "Music/menu.wav");
}

TEST_F(OptionsTest, FullScreenSaysSoAndWaitsForAKey) {
  const std::string out = Choose("8\n");
  EXPECT_NE(out.find("Screen set to full size\n"), std::string::npos);
}

}  // namespace
}  // namespace vh
