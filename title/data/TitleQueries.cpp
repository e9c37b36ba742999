/*
 * Constant texts and pictures of four questions, each carrying its own id.
 */
#include "title/data/TitleQueries.h"

// Id 4 has no row, so an id is no index: id 5 stands at index 3.
const TitleQueryEntry kTitleQueries[kTitleQueryCount] = {
    {1, "query_finish_app_msg", "query_finish_btn_other", "query_finish_btn_yes", "query_finish_btn_no",
     "tu_img_finish.png"},
    {2, "query_review_msg", "query_review_btn_ok", "query_review_btn_after", "query_review_btn_never",
     "tu_img_review.png"},
    {3, "query_review_jump_msg", nullptr, "query_review_btn_yes", "query_review_btn_no", "tu_img_review.png"},
    {5, "query_dura_continue_msg", nullptr, "query_dura_btn_yes", "query_dura_btn_no", "tu_img_finish.png"},
};
