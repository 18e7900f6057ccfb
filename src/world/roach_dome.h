#pragma once
// The cockroach racing dome's booth, open to the tests: the bet and the race
// follow each other without any roll between them.
namespace vh {

// One race: all five roaches roll on every run, in chart order, until one of
// them rolls 0; the first such roach wins. Returns its chart number, 1 to 5.
int RoachRace();
// The betting booth, from its clear to its key wait: the chart, the bet, the
// race and the payout.
void BettingBooth();

}  // namespace vh
