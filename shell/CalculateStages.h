#pragma once
// The points a Calculate run passes, for tests that stop or kill the program
// at a chosen one and look at what is left on disk. Nothing is called when
// no observer is set.

#include <functional>
#include <string_view>

namespace calculate_stage {
inline constexpr std::string_view BackupMade = "backup-made";      // the verified backup copy exists
inline constexpr std::string_view FolderProbed = "folder-probed";  // the project folder takes new files
inline constexpr std::string_view Validated = "validated";         // the input passed its checks
inline constexpr std::string_view Saved = "saved";                 // the new workbook replaced the project file
inline constexpr std::string_view Finished = "finished";           // the backup copy is gone, the run is over

inline std::function<void(std::string_view stage)> observer;

inline void Reached(std::string_view stage)
{
    if (observer)
        observer(stage);
}
}  // namespace calculate_stage
