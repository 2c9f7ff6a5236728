// The Sandbox build kept between runs: every player-placed cell is stored under one settings key as
// escaped JSON, and placed again when the scene is composed.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/blocks/BlocksCommunication.h"
#include "game/frame/settings/SerializableVector3Int.h"
#include "game/items/ItemsList.h"

namespace vg {

class GridUserData : public Component {
public:
    // The stored object: parallel arrays of cells and item ids, and their count.
    struct GridDataObject {
        std::vector<SerializableVector3Int> Keys;
        std::vector<std::string> Values;
        int Entries = 0;
    };

    explicit GridUserData(std::string saveKey) : _saveKey(std::move(saveKey)) {}

    const std::string& SaveKey() const { return _saveKey; }
    // False only while a save runs.
    bool Available() const { return _available; }

    // Both borrowed for the scene's life.
    void Initialize(BlocksCommunication* blocksCommunication, const ItemsList* itemsList);
    // Writes every player block under the key at once. Blocks whose id is not valid UTF-8 cannot be
    // written as JSON: they are left out, with an error in the log, and the rest is stored.
    void Save();
    // Places the stored entries again, in order; an unknown or non-block id ends the load there.
    // Text that is not the stored form ends it with an error in the log. The stored text is never changed.
    void Load();

    // The stored form: compact JSON with every double quote written as "&quot;".
    static std::string ToStoredText(const GridDataObject& data);
    // False, with the reason, for text that is not valid JSON of the stored object.
    static bool TryParseStoredText(const std::string& text, GridDataObject& data, std::string& error);

private:
    std::string _saveKey;
    bool _available = true;
    BlocksCommunication* _blocksCommunication = nullptr;
    const ItemsList* _itemsList = nullptr;
};

}  // namespace vg
