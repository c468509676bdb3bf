#pragma once

// Text pictures are painted at 96 dpi whatever the screen says, so that the preview, a GUI
// batch and a headless script run give the same pixels.
constexpr int PictureDotsPerMeter = 3780;

// Font set-up for the engine, once per process (later calls do nothing): "Arial", the
// default family of text watermarks, resolves to the metric-compatible "Liberation Sans".
void SetupFonts();
