#pragma once

// tanh from a 128-point table over -5..5 with linear interpolation, for the filter's two
// saturations per sample. The table is a function-local static built on first use; the
// processor touches it in its constructor so that the audio thread never builds it.

float tanhSample (float x);      // the function the table is built from: std::tanh
float lookupTanh (float x) noexcept; // input clamped to -5..5; NaN gives 0
