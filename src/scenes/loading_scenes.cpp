/*
 * Builds the two screens that are shown while something loads, both from the same backdrop, logo
 * and progress panel. The boot scene first creates the objects for texts, tables and services, and
 * then a LoadGame that is given "Menu"; the load scene has a bar besides the number. In both, bind
 * ties the elements to fields of the loader, which reports its progress through them.
 */
#include "scenes/loading_scenes.h"

#include "engine/world.h"
#include "localization/localization_sync.h"
#include "menus/loading.h"
#include "menus/logo.h"
#include "services/start_services.h"
#include "state/settings.h"
#include "utilities/tables/update_tables.h"

namespace Tessavon {
namespace {

const Vec2 barSize{760, 30};

/// The landscape with the logo, and below it a panel for the progress, which is returned.
ui::Element& loadingScreen() {
    ui::Element& canvas = ui::canvas("Loading");
    backdrop(canvas);
    logo(canvas).at(anchor::centre, {0, 150});
    return ui::plate(canvas, "Progress", theme::panel.round())
        .at(anchor::bottom, {0, 110})
        .row(theme::gap)
        .pad(theme::margin, 18);
}

// The fixed width keeps the bar beside it in place while the text grows from "0%" to "100%".
ui::Element& percentage(ui::Element& parent) {
    return ui::text(parent, "0%", theme::buttonText).width(110);
}

} // namespace

void buildBootScene() {
    engine::Objects& objects = engine::world().objects;
    objects.create("LocalizationSync").add<LocalizationSync>([] { Settings.CheckUpdate(); });
    objects.create("UpdateTables").add<Utilities::UpdateTables>();
    startServices();
    // The screen is built before LoadGame exists, since C++17 evaluates the object of a call
    // before its arguments.
    percentage(loadingScreen()).bind(objects.create("LoadGame").add<LoadGame>("Menu").TextLoad);
}

void buildLoadScene() {
    auto& loader = engine::world().objects.create("LoadScene").add<LoadScene>();
    ui::Element& progress = loadingScreen();
    ui::Element& track = ui::plate(progress, "Track", theme::track).size(barSize.x, barSize.y);
    ui::image(track, ui::boxSprite(theme::bar, barSize)).bind(loader.IconLoad);
    percentage(progress).bind(loader.TextLoad);
}

} // namespace Tessavon
