#pragma once
namespace vh {
// The player's turn-based battle against the opponent record.
void Combat();
// The battle header, drawn twice a turn; it applies the lasting effects.
void BattleMenu();
// Books the opponent in Op_Name as a special kill: PlayerName + " Killed " +
// Op_Name + " in " + RegionName, after a line break unless SpecialKills is
// empty. Combat books every boss it kills; encounters book their named
// leaders who are no bosses.
void BookSpecialKill();
// A pain sound for a human opponent.
void CombatHitSound();
// The pit fight between the opponent record and the second fighter.
void NpcCombat();
// One pit-fight strike in the direction of Randomiser (0: the opponent
// record strikes the second fighter, 1: the reverse).
void OpAttack();
// The pit fight's health header.
void NpcBattleMenu();
}  // namespace vh
