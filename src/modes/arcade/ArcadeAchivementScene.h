// The list of the best Arcade runs, and the way into the Arcade game.
#pragma once

#include "core/records/ArcadeRecord.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "modes/screens/select/PagedScreen.h"

namespace vortle {

class ArcadeAchivementScene : public PagedScreen {
public:
    static engine::Scene* scene() { return engine::Scene::createWith<ArcadeAchivementScene>(); }
    ArcadeAchivementScene() : PagedScreen("ArcadeAchivementScene") {}
    bool init() override;

    void onTouchEnded(const engine::Touch& touch) override;

private:
    void addButtons();
    void initRightLabel();
    void addRow(int index, ArcadeRecord record);

    void menuNextCallback(engine::MenuItem* sender);
    void menuMusicCallback(engine::MenuItem* sender);
    void goBack() override;
    void logPage() const;
};

}  // namespace vortle
