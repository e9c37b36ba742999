/*
 * Notices changes in the save folder by comparing a text listing of its files with the listing at
 * the last sync, and asks the page to sync when they differ.
 */
#include "web/host/WebStorage.h"

#include <emscripten.h>

#include <filesystem>
#include <system_error>

namespace {

EM_JS(void, page_storage_sync, (), { Module.zellrunStorage.sync(); });

}  // namespace

namespace web {

std::string WebStorage::listing() const {
    std::string text;
    std::error_code error;
    // The error_code forms end the walk on failure instead of throwing, so a folder that cannot be
    // opened gives an empty listing.
    for (std::filesystem::recursive_directory_iterator it(m_folder, error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        const auto size = static_cast<unsigned long long>(it->file_size(error));
        const auto time = static_cast<long long>(it->last_write_time(error).time_since_epoch().count());
        text += it->path().string() + ' ' + std::to_string(size) + ' ' + std::to_string(time) + '\n';
    }
    return text;
}

void WebStorage::syncIfChanged() {
    std::string now = listing();
    if (now == m_synced) return;
    m_synced = std::move(now);
    page_storage_sync();
}

}  // namespace web
