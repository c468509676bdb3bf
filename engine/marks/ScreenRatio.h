#pragma once

// The primary screen's device pixel ratio, 1 when there is no screen (headless runs).
double ScreenPixelRatio();
