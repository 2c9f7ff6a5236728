// The fixed keys of saved settings; scene data supplies the others (skins, play time, saved grid).
#pragma once

namespace vg::SaveKeys {

inline constexpr const char* SensitivitySaveKey = "SensitivitySaveKey";
inline constexpr const char* BestTimeScoreKey = "BestTimeScoreKey";

}  // namespace vg::SaveKeys
