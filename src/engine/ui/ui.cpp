/*
 * Passes the engine's calls on to the canvases and to one shared finger tracker, which Reset
 * starts afresh.
 */
#include "engine/ui/ui.h"

#include "engine/ui/canvas.h"
#include "engine/ui/fingers.h"

namespace grove::Ui {
namespace {

Fingers g_fingers;

}  // namespace

void LayOut() {
    for (Canvas* canvas : Canvas::All()) canvas->Refresh();
}

void HandleInput() {
    g_fingers.Update();
}

void Reset() {
    g_fingers = {};
}

}  // namespace grove::Ui
