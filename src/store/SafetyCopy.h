#pragma once
// The safety copy: the five data files copied to .TMP files beside them.
struct App;

// Copies the five data files to their .TMP files (after every reservation).
void copyToTmp(App& app);
// Copies the five .TMP files back over the data files. When any of them is
// missing nothing is touched and the missing copy is reported.
void restFromTmp(App& app);
// The main menu's "restHard": confirm, then restFromTmp.
void restHard(App& app);
