#pragma once

class TfrmMain;

// For bench/start.sh: with ZORVANE_MEASURE_START set, prints when the window
// is first drawn and when the first screen of both picture lists has its
// thumbnails (milliseconds since the epoch), then
//   first   quits;
//   all     waits for every thumbnail and prints the longest wait of the
//           window's thread meanwhile, then quits;
//   remove  removes the selected packet picture, the question answered Yes,
//           prints when the window answers again, then quits.
// Without the variable it does nothing.
void MeasureStart(TfrmMain& window);
