/*
 * Waits a second on either side of clearing the tables, then reloads the strings before it enters
 * "Start".
 */
#include "app/re_boot.h"

#include "config/core/data_manager.h"
#include "patch/init_strings.h"
#include "scene/loading_manager.h"

namespace kage {

Routine ReBoot::SetLocalJson() {
    co_await Seconds{1};
    DataManager::Instance()->Clear();
    co_await Seconds{1};
    LoadInitStrings();
    LoadingManager::Instance()->LoadLevel("Start");
}

}  // namespace kage
