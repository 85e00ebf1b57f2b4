// The parts of the tower defense's resources, each made by the file of its name.
#pragma once

namespace assets::tdef {

struct MapPlan;

void makeMap(const MapPlan& plan);
void makeMonsters();
void makeTowers();
void makeAmmo();
void makeEffects();
/// The tower bases and the decorations.
void makeFixtures();
void makeControls();
void makeTips();

}  // namespace assets::tdef
