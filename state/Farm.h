#pragma once
// The farm: the five stages of a creature and the limits of its slot tables.
namespace mof {

// The index of each stage in StageCount and in the stage panel's lines.
enum Stage : int { StageEggs = 0, StageBabies = 1, StageChildren = 2, StageAdults = 3, StageArmoured = 4 };
constexpr int kStages = StageArmoured + 1;

// The slot tables hold slots 0-300; slot 0 is never used.
constexpr int kSlotTable = 301;
// New creatures take slots 1-199, and only those are counted.
constexpr int kLastCreatureSlot = 199;
// The farm holds at most one creature a slot: an egg purchase stops there.
constexpr int kMostCreatures = kLastCreatureSlot;
// The care loops look one slot further, at a slot that always stays empty.
constexpr int kLastCareSlot = kLastCreatureSlot + 1;
// Eggs are put only into slots 1-100, and only those are warmed.
constexpr int kLastEggSlot = 100;
// Training stops at this level.
constexpr int kTopTraining = 100;

}  // namespace mof
