/*
 * Constant rows of the backup page: two buttons without a slot, one plain text and five buttons
 * that each name a save slot.
 */
#include "title/data/BackupEntries.h"

// The first two rows share one offset, so they overlap if both are visible.
const BackupEntry kBackupEntries[kBackupEntryCount] = {
    {0, -120, 0, 15003, "cu_panel_thin.png", "backup_save", 32, engine::Color3B(0, 0, 0)},
    {0, -120, 0, 15004, "cu_panel_thin.png", "backup_reset", 32, engine::Color3B(0, 0, 0)},
    {0, -220, 0, 0, nullptr, "backup_restore", 24, engine::Color3B(255, 255, 255)},
    {0, -300, 2, 15005, "cu_panel_thin.png", "backup_onsave", 32, engine::Color3B(0, 0, 0)},
    {0, -400, 1, 15006, "cu_panel_thin.png", "backup_onboot", 32, engine::Color3B(0, 0, 0)},
    {0, -500, 6, 15009, "cu_panel_thin.png", "backup_v0202", 32, engine::Color3B(0, 0, 0)},
    {0, -600, 5, 15008, "cu_panel_thin.png", "backup_v0201", 32, engine::Color3B(0, 0, 0)},
    {0, -700, 4, 15007, "cu_panel_thin.png", "backup_v0200", 32, engine::Color3B(0, 0, 0)},
};
