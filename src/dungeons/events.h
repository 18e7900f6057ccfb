#pragma once
// The families of dungeon events; DungeonEncounters dispatches to them by its
// roll of 42. Each checks its own condition and does nothing when it fails.
namespace vh::dungeon {

// Locks: the door, the crate, the laboratory strongroom, the locked rooms
// and the vault.
void LockedDoor();
void LockedCrate();
void LabStrongroom();
void Armory();
void Kitchen();
void MedicalBay();
void Library();
void Vault();

// Factory events, only in a factory with a product.
void AssemblyLine();
void Shipment();
void Collector();
void CrateOfGoods();
void DefectiveBin();

}  // namespace vh::dungeon
