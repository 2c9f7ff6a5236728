/*
 * Turns the hub's JSON into a HubLayout and throws a DataError when an entry breaks a rule.
 * LoadHubLayout goes through the same file twice: LoadCourseLayout takes the ground from it, then
 * the raw JSON is loaded for the portals, floaters and showcase. Portals are required, while
 * floaters and the showcase may be left out. The readers build a `where` string for each entry, so
 * that an error can name its place in the file.
 */
#include "scenes/parts/HubLayout.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Errors.h"
#include "engine/services/JsonFile.h"

namespace vg::scenes {

namespace {

constexpr float MaxTravel = 64;
constexpr float MaxSeconds = 600;

// Portals are sorted into one slot per mode, so their order in the file does not matter: with Obby
// listed first and BedWars last, BedWars still becomes layout.portals[0].
void ReadPortals(const nlohmann::json& root, const std::string& path, HubLayout& layout) {
    const nlohmann::json* list = ReadLayoutList(root, "portals", path);
    if (!list)
        throw DataError(path + ": \"portals\" must list the four portals");
    std::vector<std::optional<HubPortal>> byMode(std::size(HubModes));
    int index = 0;
    for (const auto& entry : *list) {
        std::string where = path + ": portals[" + std::to_string(index++) + "]";
        const nlohmann::json& mode = ReadLayoutField(entry, "mode", where);
        // A mode that is not a string takes the same end value as an unknown name, so both reach
        // the one error below and get<std::string>() is never tried on another type.
        auto known = mode.is_string()
                         ? std::find(std::begin(HubModes), std::end(HubModes), mode.get<std::string>())
                         : std::end(HubModes);
        if (known == std::end(HubModes))
            throw DataError(where + ": \"mode\" must be one of BedWars, Sandbox, OnlyUp, Obby");
        auto& slot = byMode[static_cast<size_t>(known - std::begin(HubModes))];
        if (slot)
            throw DataError(where + ": a second portal to " + *known);
        slot = HubPortal{*known, ReadLayoutCell(ReadLayoutField(entry, "at", where), where + ".at")};
    }
    // Duplicates were refused above, so an empty slot here means that a mode was never listed.
    for (size_t i = 0; i < byMode.size(); ++i) {
        if (!byMode[i])
            throw DataError(path + ": \"portals\" has no portal to " + HubModes[i]);
        layout.portals.push_back(*byMode[i]);
    }
}

void ReadFloaters(const nlohmann::json& root, const std::string& path, HubLayout& layout) {
    const nlohmann::json* list = ReadLayoutList(root, "floaters", path);
    if (!list)
        return;
    int index = 0;
    for (const auto& entry : *list) {
        std::string where = path + ": floaters[" + std::to_string(index++) + "]";
        const nlohmann::json& block = ReadLayoutField(entry, "block", where);
        if (!block.is_string() || block.get<std::string>().empty())
            throw DataError(where + ": \"block\" must name a block");
        HubFloater floater;
        floater.block = block.get<std::string>();
        floater.from = ReadLayoutCell(ReadLayoutField(entry, "from", where), where + ".from");
        floater.to = ReadLayoutCell(ReadLayoutField(entry, "to", where), where + ".to");
        floater.travel =
            ReadLayoutPoint(ReadLayoutField(entry, "travel", where), where + ".travel", MaxTravel);
        // The entry is const, and operator[] on a const JSON object must not be given a missing
        // key, hence the contains test. Without the key the floater keeps its default of 4.
        if (entry.contains("seconds"))
            floater.seconds = ReadLayoutNumber(entry["seconds"], where + ".seconds", 0.1f, MaxSeconds);
        // The box serves only to count cells: 64 pass, 65 are refused.
        CourseBox box{floater.block, floater.from, floater.to};
        if (box.CellCount() > MaxFloaterCells)
            throw DataError(where + ": " + std::to_string(box.CellCount()) + " cells, more than the " +
                            std::to_string(MaxFloaterCells) + " a floater may have");
        layout.floaters.push_back(std::move(floater));
    }
}

}  // namespace

HubLayout LoadHubLayout(const std::string& path) {
    HubLayout layout;
    // The island itself is read and checked as a course is.
    layout.ground = LoadCourseLayout(path);
    nlohmann::json root = LoadJsonFile(path);
    ReadPortals(root, path, layout);
    ReadFloaters(root, path, layout);
    if (root.contains("showcase")) {
        const std::string where = path + ": showcase";
        HubShowcase showcase{ReadLayoutCell(ReadLayoutField(root["showcase"], "at", where), where + ".at")};
        if (root["showcase"].contains("yaw"))
            showcase.yaw = ReadLayoutNumber(root["showcase"]["yaw"], where + ".yaw", -360, 360);
        layout.showcase = showcase;
    }
    return layout;
}

}  // namespace vg::scenes
