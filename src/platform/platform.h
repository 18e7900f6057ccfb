#pragma once
// The small layer that stands in for the console, keyboard, sound and shell
// commands of the platform the game was first written for. Game code talks to
// these functions only; nothing else includes a terminal or sound header.
//
// console.h  text, colour attributes, clear, key wait
// input.h    the four reads of standard input, end of input, key polling
// random.h   the 15-bit generator and its seed
// numbers.h  decimal factors, saturation, number formats, leading integers
// files.h    line reads, appends, replacement through a temporary file
// sound.h    the three play modes, volume, the back ends
#include "platform/console.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/sound.h"
