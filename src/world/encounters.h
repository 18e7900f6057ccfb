#pragma once
// The encounter handlers of the exploration loop, by family. Each family
// lives in a file of its own; encounter_table.cpp maps the numbers to them.
namespace vh {

// Finds along the way (finds.cpp).
void OldCoins();
void LiveBullets();
void WeaponsOnTheFloor();
void LockpickStash();
void LockedCrate();
void GlassVials();

// The ending and the region exits (ending.cpp).
void TheEnding();
void CityRuinsExit();
void AnyRegionExit();
void MountainsExit();
void CratersExit();

// Beasts, titans and signs of danger (beasts.cpp).
void BattleRemnants();
void DistantExplosion();
void DistantRoar();
void RaiderBand();
void WaspNest();
void LevelNineTitan();
void GoliathTitan();
void Goliath();

// Strangers and traders (strangers.cpp).
void WitchHut();
void RovingTrader();
void ManInBlack();

// Desert encounters, the car frame to the acid pool (desert.cpp).
void CharredCarFrame();
void EmptyPlain();
void CowSkull();
void DesertBeast();
void DesertFootprints();
void BuriedRibcage();
void BuriedObject();
void NomadSettlement();
void DeadCactus();
void NomadHut();
void DriedWell();
void SnakePit();
void DuneView();
void StrangeTracks();
void CrucifixRow();
void CrashedAlien();
void AcidPool();

// Desert encounters, the desert devil to the lone nomad (desert_far.cpp).
void DesertDevilAttack();
void DesertDungeon59();
void DesertDungeon60();
void WitheredShrub();
void OpenGrave();
void BuriedSkull();
void CarPile();
void BrokenSandTimer();
void OldTire();
void Tumbleweed();
void DyingNomad();
void DesertDungeon73();
void RustyBoat();
void DesertSandstorm();
void SandmanAmbush();
void LoneNomad();

// City-Ruins ruin encounters (ruins.cpp).
void FlamingBus();
void BrokenRadio();
void BaseballRaiders();
void UnexplodedNuke();
void BrokenGlassPiles();
void RuinedBrickWall();
void BarbedWireFence();
void RustyDumpster();
void DogPack();
void RubbleTeepee();
void CorpseEater();
void GraffitiWall();

// Corpses, graves and the dirt pile (corpses.cpp).
void RoadsideCorpse();
void StrangeDirtPile();
void MakeshiftGrave();
void OldCarcass();

// Climbs and storms (crossings.cpp).
void MountainClimb();
void StormCrossing();

// Omens and no man's land (omens.cpp).
void Buzzards();
void WarningSign();
void NoMansVoices();
void NoMansPresence();

// City-Ruins street encounters (city_streets.cpp).
void RoadPothole();
void BonePile();
void RuinedStorefront();
void BrokenGlass();
void RaiderOutpost();
void ThrownBottles();
void RuinNomads();
void RovingWeaponsMerchant();
void CollapsedSkyscraper();
void CharredBuildings();

// Mountain encounters (mountains.cpp).
void MountainWreck();
void MountainPeak();
void FallenBoulder();
void BeggingHermit();
void InsaneMiner();
void MountainLions();
void DeadHiker();
void DeadMountainMan();
void IronLump();
void PebbleTower();
void TheMonk();
void FallingRocks();
void JaggedRock();
void MinedVein();
void OldRailTrack();

// Crater and titan encounters (craters.cpp).
void ScorchedCraterRock();
void ScorchedRuins();
void CharredRemains();
void CraterBeast();
void AcidPuddle();
void CraterTitan();
void ScrappedMine();
void DeadCraterBeasts();
void InnerCrater();
void TitanPack();
void DancingTitan();
void WoundedTitan();
void TitanKing();
void OldPillar();
void TitanSkullHive();

// Faction patrols of slots 1, 2 and 3 (faction_patrols.cpp).
void FactionPatrol1();
void FactionPatrol2();
void FactionPatrol3();

// The raider toll gate, the sinkhole and the wall of bones (raider_lands.cpp).
void RaiderTollGate();
void Sinkhole();
void WallOfBones();

// The reaver toll post, the war's traces and remains found anywhere
// (reavers_and_warzone.cpp).
void ReaverTollPost();
void MilitaryCheckpoint();
void Battlefield();
void Trenches();
void Watchtower();
void FalloutShelter();
void EggShells();

// The cockroach racing dome (roach_dome.cpp).
void RoachDome();

// The roving herbalist, the Waremaster and the wandering bard
// (wanderers.cpp).
void RovingHerbalist();
void Waremaster();
void WanderingBard();

// The mailman, the mutant hunters and the desert oasis
// (mail_hunters_oasis.cpp).
void Mailman();
void MutantHunters();
void DesertOasis();

}  // namespace vh
