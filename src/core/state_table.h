#pragma once
// Game variables are declared in tables, one row a variable:
//
//   X(type, name, start value, at death)
//
// where "at death" is Reset (ResetGame puts the start value back) or Keep
// (the value carries over into the next life). From one table come the
// variable itself, its start value (ResetToStart, for tests) and its death
// value (ResetGame), so the three can never disagree.
#include <string>

#define VH_STATE_DECLARE(type, name, start, death) inline type name = start;
#define VH_STATE_START(type, name, start, death) name = start;
#define VH_STATE_DEATH_Reset(type, name, start) name = start;
#define VH_STATE_DEATH_Keep(type, name, start)
#define VH_STATE_DEATH(type, name, start, death) VH_STATE_DEATH_##death(type, name, start)
