#pragma once

namespace grove::Ui {

/// Puts every canvas in front of the camera and lays it out. The engine does so before it draws; call it to read
/// positions that depend on a change made in this frame.
void LayOut();

// For the engine.
void HandleInput();
void Reset();

}  // namespace grove::Ui
