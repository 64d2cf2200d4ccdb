#pragma once
struct App;

void copyToTmp(App& app);
void restFromTmp(App& app);
