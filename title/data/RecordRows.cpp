/*
 * Constant lines of the records panel, a title row and seven value rows 60 units apart.
 */
#include "title/data/RecordRows.h"

// Counts use a floating-point format too, so each value must be passed as a double.
const RecordRow kRecordRows[kRecordRowCount] = {
    {70, 485, 52, nullptr, nullptr, RecordRow::kNone},
    {40, 420, 40, "rec_item_total_score", "%.0f", RecordRow::kScore},
    {20, 360, 40, "rec_item_total_score_rate", "%.1f%%", RecordRow::kScoreRate},
    {40, 300, 40, "rec_item_total_stars", "%.0f", RecordRow::kStars},
    {20, 240, 40, "rec_item_total_stars_rate", "%.1f%%", RecordRow::kStarsRate},
    {40, 180, 40, "rec_item_cleared_level", "%.0f", RecordRow::kCleared},
    {40, 120, 40, "rec_item_star5_level", "%.0f", RecordRow::kStar5},
    {10, 60, 40, "rec_item_try_count", "%.0f", RecordRow::kTries},
};
