// The capture keys' work: a screenshot of the 480 by 420 picture, and an
// animated GIF recording of it written frame by frame while it runs.
#pragma once
#include <string>

// Saves the picture as "screenshot.bmp" in the save folder; nothing without one.
void SaveScreenshot();
// Starts "recording.gif" in the save folder. False (no recording) without a
// folder or when the file cannot be made.
bool StartRecording();
bool StartRecordingTo(const std::string& path);
// Adds the picture as the next frame, shown for durationMs milliseconds.
void RecordFrame(int durationMs);
// Finishes the file so that it is complete; nothing when none runs.
void StopRecording();
bool IsRecording();
// A frame's delay in GIF's 1/100 s, rounded to the nearest: 33 ms is stored
// as 3 (30 ms) and 16 ms as 2 (20 ms).
int GifDelayFor(int durationMs);
