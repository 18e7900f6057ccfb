#pragma once
namespace vh {
// The player's turn-based battle against the opponent record.
void Combat();
// Books the opponent as a special kill: PlayerName + " Killed " + Op_Name +
// " in " + RegionName, a line of SpecialKills (Combat does it for a boss).
void BookSpecialKill();
// The battle header, drawn twice a turn; it applies the lasting effects.
void BattleMenu();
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
