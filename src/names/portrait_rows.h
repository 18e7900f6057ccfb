/*
 * Holds the weighted pictures from which a random face is assembled, and the compile-time sums
 * that keep their weights in check. Names::Aliens rolls one slot number for each row, bounded by
 * SlotCount, and keeps these numbers in globals, so the same face can be drawn again later.
 * DrawingAt then turns a slot number back into a drawing by walking the row and subtracting
 * weights. The order of the drawings therefore decides which slot numbers belong to which picture,
 * while the weights alone decide the odds.
 */
#pragma once
// The drawings of the stranger's portrait, one table a row of the face. A
// drawing fills `slots` slots of its row, so it comes up that much more often;
// a face is one slot of every row. The eye and mouth rows give each drawing
// its hurt form, and the eye row marks three-eyed (3) and one-eyed (1) faces.
#include <array>
#include <cstddef>
#include <string_view>

namespace vh {

// One weighted picture of one row. The same shape serves all seven rows, so DrawingAt and
// RollLayer work on each of them; rows without a hurt form or a mark fill those fields with "" and
// 0.
struct PortraitDrawing {
  // Written as a raw string with the delimiter p, so backslashes, quotes and brackets stand as
  // they print; only the sequence that closes the literal cannot appear inside. Leading blanks are
  // part of the picture and line the rows up. The line break is not included, as PrintRow adds it.
  std::string_view plain;
  // Names::Aliens reads this for the eyes and the mouth alone, and prints it as it stands. A
  // drawing added to either of those rows without a hurt form would leave an empty line in a hurt
  // face.
  std::string_view hurt;  // empty in the rows that have no hurt form
  // Has to be positive. DrawingAt takes a drawing when the remaining slot number is below this
  // value, so one with 0 slots could never be picked.
  int slots;
  // Names::Aliens copies a mark other than 0 into AlienMutant when it draws the plain eyes. A hurt
  // drawing leaves AlienMutant as it was, and a new face first resets it to 0.
  int mark;
};

// Serves twice: at compile time in the checks below, and in RollLayer as the bound of the roll. A
// drawing added to a row thus widens the roll by itself, with no separate bound to update.
template <std::size_t N>
constexpr int SlotCount(const std::array<PortraitDrawing, N>& drawings) {
  int total = 0;
  // Adds weights, not drawings: the mouth row has 16 drawings of 4 slots each and gives 64. The
  // highest slot number is one less than the sum.
  for (const auto& drawing : drawings) total += drawing.slots;
  return total;
}

// Divided by SlotCount of the same row, the result is the chance of a mark. Asking for mark 0
// counts the ordinary drawings, which for the eyes makes 221.
template <std::size_t N>
constexpr int MarkedSlots(const std::array<PortraitDrawing, N>& drawings, int mark) {
  int total = 0;
  for (const auto& drawing : drawings) {
    if (drawing.mark == mark) total += drawing.slots;
  }
  return total;
}

// Row 1, the crown: hair, spikes, bands, crests.
inline constexpr auto kCrownRow = std::to_array<PortraitDrawing>({
    //  drawing  slots  mark
    {R"p(    (((()))))p", "", 6, 0},
    {R"p(    ^^^^^^^^)p", "", 6, 0},
    {R"p(    ////\\\\)p", "", 6, 0},
    {R"p(    ||||||||)p", "", 6, 0},
    {R"p(    ~~~~~~~~)p", "", 6, 0},
    {R"p(    ########)p", "", 6, 0},
    {R"p(    %%%%%%%%)p", "", 6, 0},
    {R"p(    ,,,,,,,,)p", "", 6, 0},
    {R"p(    ________)p", "", 6, 0},
    {R"p(     ______)p", "", 6, 0},
    {R"p(    /\/\/\/\)p", "", 6, 0},
    {R"p(   /\/\/\/\/\)p", "", 5, 0},
    {R"p(    {{{{}}}})p", "", 5, 0},
    {R"p(    [======])p", "", 5, 0},
    {R"p(    <<<<>>>>)p", "", 5, 0},
    {R"p(      |||||)p", "", 5, 0},
    {R"p(     ||||||)p", "", 5, 0},
    {R"p(    ********)p", "", 5, 0},
    {R"p(    @@@@@@@@)p", "", 5, 0},
    {R"p(    mmmmmmmm)p", "", 5, 0},
    {R"p(    WWWWWWWW)p", "", 5, 0},
    {R"p(    _/\/\/\_)p", "", 5, 0},
    {R"p(   _|^^^^^^|_)p", "", 5, 0},
    {R"p(  ____________)p", "", 5, 0},
    {R"p(    ;;;;;;;;)p", "", 5, 0},
    {R"p(    ==+==+==)p", "", 5, 0},
    {R"p(    (\/\/\/))p", "", 5, 0},
    {R"p(     /^^^^^\)p", "", 5, 0},
    {R"p(    oOoOoOoO)p", "", 5, 0},
    {R"p(    (((||))))p", "", 5, 0},
    {R"p(  \\\\||||////)p", "", 5, 0},
    {R"p(     _||||_)p", "", 5, 0},
});
// 11 drawings of 6 slots and 21 of 5 make 66 + 105 = 171. Slot 70, for example, passes the first
// eleven, leaving 70 - 66 = 4, which is below 5, so the twelfth drawing is taken.
static_assert(SlotCount(kCrownRow) == 171);

// Row 2, the brow.
inline constexpr auto kBrowRow = std::to_array<PortraitDrawing>({
    //  drawing  slots  mark
    {R"p(   {{       }})p", "", 5, 0},
    {R"p(   {{~     ~}})p", "", 5, 0},
    {R"p(   {{  <o>  }})p", "", 5, 0},
    {R"p(   {{-     -}})p", "", 5, 0},
    {R"p(   {{=     =}})p", "", 5, 0},
    {R"p(   {{\     /}})p", "", 5, 0},
    {R"p(   {{/     \}})p", "", 5, 0},
    {R"p(   {{ ~~ ~~ }})p", "", 5, 0},
    {R"p(   {{  ___  }})p", "", 5, 0},
    {R"p(   {{   +   }})p", "", 5, 0},
    {R"p(   {{   x   }})p", "", 5, 0},
    {R"p(   {{ ^   ^ }})p", "", 5, 0},
    {R"p(   {{ _   _ }})p", "", 5, 0},
    {R"p(   {{  |||  }})p", "", 4, 0},
    {R"p(   {{  (o)  }})p", "", 4, 0},
    {R"p(   {{ -- -- }})p", "", 4, 0},
    {R"p(   {{,,   ,,}})p", "", 4, 0},
    {R"p(   {{  ~~~  }})p", "", 4, 0},
    {R"p(   {{ \\ // }})p", "", 4, 0},
    {R"p(   {{ >   < }})p", "", 4, 0},
    {R"p(   {{  [#]  }})p", "", 4, 0},
    {R"p(   {{::   ::}})p", "", 4, 0},
    {R"p(   {{  ***  }})p", "", 4, 0},
    {R"p(   {{      }})p", "", 4, 0},
    {R"p(   {{     }})p", "", 4, 0},
    {R"p(   {{ =====}})p", "", 4, 0},
});
// 13 drawings of 5 slots and 13 of 4 make 65 + 52. Three of them are bare brows that differ only
// in width; with 5, 4 and 4 slots they come up together 13 times in 117, or one face in nine.
static_assert(SlotCount(kBrowRow) == 117);

// Row 3, the eyes; hurt, every eye is a cross. Mark 3 three eyes, 1 one eye.
inline constexpr auto kEyeRow = std::to_array<PortraitDrawing>({
    //  drawing / hurt form  slots  mark
    {R"p(   {)0     0(})p", R"p(   {)X     X(})p", 11, 0},
    {R"p(   {)o     o(})p", R"p(   {)x     x(})p", 11, 0},
    {R"p(   {)O     O(})p", R"p(   {)X     X(})p", 11, 0},
    {R"p(   {)@     @(})p", R"p(   {)X     X(})p", 11, 0},
    {R"p(   {)*     *(})p", R"p(   {)X     X(})p", 11, 0},
    {R"p(   {)0     o(})p", R"p(   {)X     x(})p", 11, 0},
    {R"p(   {)-     0(})p", R"p(   {)X     X(})p", 11, 0},
    {R"p(   {)^     ^(})p", R"p(   {)X     X(})p", 11, 0},
    {R"p(   {)o>   <o(})p", R"p(   {)x>   <x(})p", 11, 0},
    {R"p(   {)(0) (0)(})p", R"p(   {)(X) (X)(})p", 11, 0},
    {R"p(   {)[o] [o](})p", R"p(   {)[x] [x](})p", 11, 0},
    {R"p(   {)<0> <0>(})p", R"p(   {)<X> <X>(})p", 10, 0},
    {R"p(   {) 0   0 (})p", R"p(   {) X   X (})p", 10, 0},
    {R"p(   {)  o o  (})p", R"p(   {)  x x  (})p", 10, 0},
    {R"p(   {)=0   0=(})p", R"p(   {)=X   X=(})p", 10, 0},
    {R"p(   {)Q     Q(})p", R"p(   {)X     X(})p", 10, 0},
    {R"p(   {)9     6(})p", R"p(   {)X     X(})p", 10, 0},
    {R"p(   {)%     %(})p", R"p(   {)X     X(})p", 10, 0},
    {R"p(   {)0_   _0(})p", R"p(   {)X_   _X(})p", 10, 0},
    {R"p(   {)'o   o'(})p", R"p(   {)'x   x'(})p", 10, 0},
    {R"p(   {)-o   o-(})p", R"p(   {)-X   X-(})p", 10, 0},
    {R"p(   {  0 0 0  })p", R"p(   {  X X X  })p", 9, 3},
    {R"p(   {   ***   })p", R"p(   {   XXX   })p", 8, 3},
    {R"p(   {)0  0  0(})p", R"p(   {)X  X  X(})p", 8, 3},
    {R"p(   {)o  o  o(})p", R"p(   {)x  x  x(})p", 8, 3},
    {R"p(   {)O  o  O(})p", R"p(   {)X  x  X(})p", 8, 3},
    {R"p(   {) @ @ @ (})p", R"p(   {) X X X (})p", 8, 3},
    {R"p(   {)(0)0(0)(})p", R"p(   {)(X)X(X)(})p", 8, 3},
    {R"p(   {   {O}   })p", R"p(   {   {X}   })p", 3, 1},
    {R"p(   {    *    })p", R"p(   {    X    })p", 3, 1},
    {R"p(   {)  (0)  (})p", R"p(   {)  (X)  (})p", 2, 1},
    {R"p(   {)   @   (})p", R"p(   {)   X   (})p", 2, 1},
});
// 11 drawings of 11 slots, 10 of 10, then the marked ones with 57 and 10. Slots 0 to 220 are thus
// ordinary eyes, 221 to 277 three-eyed and 278 to 287 one-eyed.
static_assert(SlotCount(kEyeRow) == 288);

// Row 4, the ears at both ends and the nose between.
inline constexpr auto kNoseRow = std::to_array<PortraitDrawing>({
    //  drawing  slots  mark
    {R"p(  [   )o o(   ])p", "", 7, 0},
    {R"p(  @   )o o(   @)p", "", 7, 0},
    {R"p(  [    (_)    ])p", "", 7, 0},
    {R"p(  @    (_)    @)p", "", 7, 0},
    {R"p(  [    /_\    ])p", "", 7, 0},
    {R"p(  @    /_\    @)p", "", 7, 0},
    {R"p(  [     V     ])p", "", 7, 0},
    {R"p(  @     V     @)p", "", 7, 0},
    {R"p(  [    |_|    ])p", "", 7, 0},
    {R"p(  @    |_|    @)p", "", 7, 0},
    {R"p(  [    <_>    ])p", "", 7, 0},
    {R"p(  @    <_>    @)p", "", 7, 0},
    {R"p(  [    ),(    ])p", "", 7, 0},
    {R"p(  @    ),(    @)p", "", 7, 0},
    {R"p(  [     ^     ])p", "", 7, 0},
    {R"p(  @     ^     @)p", "", 7, 0},
    {R"p(  [    ( )    ])p", "", 7, 0},
    {R"p(  [   )   (   ])p", "", 7, 0},
    {R"p(  [     L     ])p", "", 7, 0},
    {R"p(  @     J     @)p", "", 7, 0},
    {R"p(  [    \_/   ])p", "", 7, 0},
    {R"p(  @    \_/   @)p", "", 7, 0},
    {R"p(  [  ~)o o(~  ])p", "", 7, 0},
    {R"p(  [[  )o o(  ]])p", "", 7, 0},
    {R"p(  @@   (_)   @@)p", "", 7, 0},
    {R"p(  [     v    ])p", "", 7, 0},
    {R"p(  @   (   )   @)p", "", 6, 0},
    {R"p(  [    ;_;    ])p", "", 6, 0},
});
// 26 drawings of 7 slots and 2 of 6 make 182 + 12. The ears are drawn into the same text as the
// nose, so an ear style cannot be rolled apart from its nose: each pairing needs an entry of its
// own.
static_assert(SlotCount(kNoseRow) == 194);

// Row 5, the cheeks.
inline constexpr auto kCheekRow = std::to_array<PortraitDrawing>({
    //  drawing  slots  mark
    {R"p(   {{       }})p", "", 6, 0},
    {R"p(   {{.     .}})p", "", 5, 0},
    {R"p(   {{*     *}})p", "", 5, 0},
    {R"p(   {{~     ~}})p", "", 5, 0},
    {R"p(   {{#     #}})p", "", 5, 0},
    {R"p(   {{ '   ' }})p", "", 5, 0},
    {R"p(   {{,     ,}})p", "", 5, 0},
    {R"p(   {{=     =}})p", "", 5, 0},
    {R"p(   {{\\   //}})p", "", 5, 0},
    {R"p(   {{ ||  | }})p", "", 5, 0},
    {R"p(   {{x      }})p", "", 5, 0},
    {R"p(   {{ o   o }})p", "", 5, 0},
    {R"p(   {{      }})p", "", 5, 0},
    {R"p(   {{        }})p", "", 5, 0},
    {R"p(   {{%     %}})p", "", 5, 0},
    {R"p(   {{ :   : }})p", "", 5, 0},
});
// The first drawing has 6 slots and the other 15 have 5 each, so 6 + 75. The bare cheeks come in
// three widths with 6, 5 and 5 slots, 16 of the 81 in all.
static_assert(SlotCount(kCheekRow) == 81);

// Row 6, the mouth; hurt, strained.
inline constexpr auto kMouthRow = std::to_array<PortraitDrawing>({
    //  drawing / hurt form  slots  mark
    {R"p(    \-------/)p", R"p(    \~~~~~~~/)p", 4, 0},
    {R"p(    \_______/)p", R"p(    \~~~~~~~/)p", 4, 0},
    {R"p(    \=======/)p", R"p(    \~=~=~=~/)p", 4, 0},
    {R"p(    \vvvvvvv/)p", R"p(    \^v^v^v^/)p", 4, 0},
    {R"p(    \WWWWWWW/)p", R"p(    \MMMMMMM/)p", 4, 0},
    {R"p(    \ ----- /)p", R"p(    \ ~~~~~ /)p", 4, 0},
    {R"p(    \  ___  /)p", R"p(    \  /^\  /)p", 4, 0},
    {R"p(    \  ( )  /)p", R"p(    \  (O)  /)p", 4, 0},
    {R"p(    \ \___/ /)p", R"p(    \ /~~~\ /)p", 4, 0},
    {R"p(    \|||||||/)p", R"p(    \|~|~|~|/)p", 4, 0},
    {R"p(    \--+-+--/)p", R"p(    \~~+~+~~/)p", 4, 0},
    {R"p(    \  -o-  /)p", R"p(    \  ~O~  /)p", 4, 0},
    {R"p(    \_/\_/\_/)p", R"p(    \~/\~/\~/)p", 4, 0},
    {R"p(    \------/)p", R"p(    \~~~~~~/)p", 4, 0},
    {R"p(    \--------/)p", R"p(    \~~~~~~~~/)p", 4, 0},
    {R"p(    \ ~~~~~ /)p", R"p(    \ ^^^^^ /)p", 4, 0},
});
// All 16 mouths weigh 4, so each has one chance in 16. Different mouths may share a hurt form, as
// the first two do, so the hurt text does not identify the drawing; the slot number kept in the
// layer does.
static_assert(SlotCount(kMouthRow) == 64);

// Row 7, chin, beard or neck.
inline constexpr auto kChinRow = std::to_array<PortraitDrawing>({
    //  drawing  slots  mark
    {R"p(      {+++})p", "", 4, 0},
    {R"p(      {___})p", "", 4, 0},
    {R"p(      {---})p", "", 4, 0},
    {R"p(      {vvv})p", "", 4, 0},
    {R"p(      {|||})p", "", 4, 0},
    {R"p(      {~~~})p", "", 4, 0},
    {R"p(     {{###}})p", "", 4, 0},
    {R"p(     {/|||\})p", "", 4, 0},
    {R"p(    {\\|||//})p", "", 4, 0},
    {R"p(      {=o=})p", "", 4, 0},
    {R"p(      (___))p", "", 4, 0},
    {R"p(       \__/)p", "", 4, 0},
    {R"p(      {;;;})p", "", 4, 0},
    {R"p(      {***})p", "", 4, 0},
    {R"p(     {{   }})p", "", 4, 0},
    {R"p(      |   |)p", "", 4, 0},
    {R"p(      {WWW})p", "", 4, 0},
});
// 17 drawings of equal weight. With all weights alike, the drawing's index is the slot number
// divided by 4: slot 30 gives index 7, the eighth drawing.
static_assert(SlotCount(kChinRow) == 68);

// One drawing of 9 slots and six of 8. The row's total alone would not notice a slot moved from a
// marked drawing to an ordinary one; this check does. The share is 57 in 288, close to one face in
// five.
static_assert(MarkedSlots(kEyeRow, 3) == 57);
// Two drawings of 3 slots and two of 2, so 10 in 288, or about one face in 29. Changing a weight
// in the eye row may call for new figures both here and in the row's own total.
static_assert(MarkedSlots(kEyeRow, 1) == 10);

}  // namespace vh
