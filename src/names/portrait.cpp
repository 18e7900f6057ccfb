// The stranger's portrait: seven rows, each one slot of its own table, rolled
// once for a new face and redrawn plain, hurt or dancing.
#include <array>
#include <string_view>

#include "core/roll.h"
#include "core/screens.h"
#include "core/state.h"
#include "names/names.h"
#include "names/portrait_rows.h"
#include "names/state.h"

namespace vh {

namespace {

// The drawing that fills the given slot of a row; a layer outside the row
// (never rolled so) is held to the row's ends rather than read past them.
template <std::size_t N>
const PortraitDrawing& DrawingAt(const std::array<PortraitDrawing, N>& row, int slot) {
  for (const auto& drawing : row) {
    if (slot < drawing.slots) return drawing;
    slot -= drawing.slots;
  }
  return row.back();
}

// A new face's layer: the roll of the row's slot count kept in the layer
// itself, so Randomiser is left alone.
template <std::size_t N>
void RollLayer(int& layer, const std::array<PortraitDrawing, N>& row) {
  layer = SlotCount(row);
  layer = Roll(layer);
}

void PrintRow(std::string_view text) {
  if (AlienDance == 1) Con() << " ";
  Con() << text << "\n";
}

}  // namespace

void Names::Aliens() {
  if (GenerateAlien == 1) {
    RollLayer(alienLayer1, kCrownRow);
    RollLayer(alienLayer2, kBrowRow);
    RollLayer(alienLayer3, kEyeRow);
    RollLayer(alienLayer4, kNoseRow);
    RollLayer(alienLayer5, kCheekRow);
    RollLayer(alienLayer6, kMouthRow);
    RollLayer(alienLayer7, kChinRow);
    GenerateAlien = 0;
    AlienMutant = 0;
  }

  PrintRow(DrawingAt(kCrownRow, alienLayer1).plain);
  PrintRow(DrawingAt(kBrowRow, alienLayer2).plain);
  const PortraitDrawing& eyes = DrawingAt(kEyeRow, alienLayer3);
  if (AlienHurt == 1) {
    PrintRow(eyes.hurt);
  } else {
    PrintRow(eyes.plain);
    if (eyes.mark != 0) AlienMutant = eyes.mark;
  }
  PrintRow(DrawingAt(kNoseRow, alienLayer4).plain);
  PrintRow(DrawingAt(kCheekRow, alienLayer5).plain);
  const PortraitDrawing& mouth = DrawingAt(kMouthRow, alienLayer6);
  PrintRow(AlienHurt == 1 ? mouth.hurt : mouth.plain);
  PrintRow(DrawingAt(kChinRow, alienLayer7).plain);

  AlienHurt = 0;
  if (AlienDance == 2) {
    AlienDance = 1;
  } else if (AlienDance == 1) {
    AlienDance = 2;
  }
}

void ShowPortrait() {
  if (AsciiGone == 1) return;
  Con() << "\n";
  Names portrait;
  portrait.Aliens();
  Con() << "\n";
}

}  // namespace vh
