#pragma once
// The points a Calculate run passes, for tests that stop or kill the program
// at a chosen one and look at what is left on disk. A test hands its
// observer to RunCalculateCommand; the menu's Calculate passes none.

#include <string_view>

namespace calculate_stage {
inline constexpr std::string_view BackupMade = "backup-made";      // the verified backup copy exists
inline constexpr std::string_view FolderProbed = "folder-probed";  // the project folder takes new files
inline constexpr std::string_view Validated = "validated";         // the input passed its checks
inline constexpr std::string_view Saved = "saved";                 // the new workbook replaced the project file
inline constexpr std::string_view Finished = "finished";           // the backup copy is gone, the run is over
}  // namespace calculate_stage

class CalculateStageObserver {
public:
    virtual ~CalculateStageObserver() = default;
    virtual void Reached(std::string_view stage) = 0;
};
