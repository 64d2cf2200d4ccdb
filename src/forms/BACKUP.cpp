#include "forms/BACKUP.h"

#include "App.h"

Backup::Backup() : ui::Form("Backup", "") {}

void bindBackup(App& app) { (void)app; }
