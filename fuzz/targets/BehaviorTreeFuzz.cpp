// A bot's behaviour tree (assets/bots/*.json), read against the game's task vocabulary: any text
// is a tree or a DataError naming the file and the node.
#include "engine/core/Errors.h"
#include "engine/services/JsonFile.h"
#include "engine/services/bt/BehaviorTreeAsset.h"
#include "engine/services/bt/TaskRegistry.h"
#include "fuzz/FuzzSupport.h"
#include "game/bots/tasks/BotTasks.h"

using namespace vg;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TaskRegistry registry;
    static const bool registered = [] {
        fuzz::SilenceLog();
        RegisterBotTasks(registry);
        return true;
    }();
    (void)registered;
    try {
        nlohmann::json root = ParseJson(fuzz::AsText(data, size), "fuzz/tree.json");
        (void)BehaviorTreeAsset::Parse(root, "fuzz/tree.json", registry);
    } catch (const DataError&) {
    }
    return 0;
}
