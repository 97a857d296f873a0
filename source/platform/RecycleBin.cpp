#include "platform/RecycleBin.h"

#if JUCE_WINDOWS
 #include <windows.h>
 #include <shellapi.h>

 #include <cwchar>
 #include <vector>
#endif

namespace platform
{
bool binKeepsFilesFrom (const DriveBinFacts& drive) noexcept
{
    return drive.kind == DriveBinFacts::DriveKind::fixed && drive.binAnswers && ! drive.binTurnedOff;
}

#if JUCE_WINDOWS
namespace
{
// "C:\", "\\server\share\" or the folder a volume is mounted on; empty when the system cannot say.
juce::String volumeRootOf (const juce::File& file)
{
    const auto path = file.getFullPathName();
    const auto* wide = path.toWideCharPointer();
    // The root is never longer than the path itself.
    std::vector<WCHAR> root (std::wcslen (wide) + 2, 0);
    if (path.isEmpty() || GetVolumePathNameW (wide, root.data(), (DWORD) root.size()) == 0)
        return {};
    return juce::String (root.data());
}

bool registryFlagIsSet (HKEY hive, const juce::String& key, const wchar_t* name)
{
    HKEY opened = nullptr;
    if (RegOpenKeyExW (hive, key.toWideCharPointer(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return false;

    DWORD type = 0, value = 0, size = sizeof (value);
    const bool set = RegQueryValueExW (opened, name, nullptr, &type, reinterpret_cast<LPBYTE> (&value), &size) == ERROR_SUCCESS
                     && type == REG_DWORD && value != 0;
    RegCloseKey (opened);
    return set;
}

// The policy that turns every bin off, or the user's "Don't move files to the Recycle Bin" for
// this volume (kept under the volume's GUID).
bool binIsTurnedOff (const juce::String& root)
{
    const juce::String policies ("Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer");
    if (registryFlagIsSet (HKEY_CURRENT_USER, policies, L"NoRecycleFiles")
        || registryFlagIsSet (HKEY_LOCAL_MACHINE, policies, L"NoRecycleFiles"))
        return true;

    WCHAR volume[MAX_PATH] {}; // "\\?\Volume{GUID}\"
    if (GetVolumeNameForVolumeMountPointW (root.toWideCharPointer(), volume, MAX_PATH) == 0)
        return false;
    const auto guid = juce::String (volume).fromFirstOccurrenceOf ("Volume", false, false).upToFirstOccurrenceOf ("\\", false, false);
    return guid.isNotEmpty()
           && registryFlagIsSet (HKEY_CURRENT_USER,
                                 "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\BitBucket\\Volume\\" + guid,
                                 L"NukeOnDelete");
}
} // namespace

DriveBinFacts getDriveBinFacts (const juce::File& file)
{
    DriveBinFacts facts;
    const auto root = volumeRootOf (file);
    if (root.isEmpty())
        return facts;

    switch (GetDriveTypeW (root.toWideCharPointer()))
    {
        case DRIVE_FIXED:     facts.kind = DriveBinFacts::DriveKind::fixed; break;
        case DRIVE_REMOVABLE: facts.kind = DriveBinFacts::DriveKind::removable; break;
        case DRIVE_REMOTE:    facts.kind = DriveBinFacts::DriveKind::network; break;
        default:              facts.kind = DriveBinFacts::DriveKind::other; break;
    }

    SHQUERYRBINFO bin {};
    bin.cbSize = sizeof (bin);
    facts.binAnswers = SHQueryRecycleBinW (root.toWideCharPointer(), &bin) == S_OK;
    facts.binTurnedOff = binIsTurnedOff (root);
    return facts;
}

bool moveToRecycleBin (const juce::File& file)
{
    if (! binKeepsFilesFrom (getDriveBinFacts (file)))
        return false;

    // The shell takes a list of paths, each ended by a zero, the list by a second one.
    const auto path = file.getFullPathName();
    const auto* wide = path.toWideCharPointer();
    std::vector<wchar_t> from (wide, wide + std::wcslen (wide));
    from.insert (from.end(), 2, 0);

    SHFILEOPSTRUCTW operation {};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.data();
    // FOF_WANTNUKEWARNING overrides FOF_NOCONFIRMATION for a file the bin would not keep: the shell
    // asks before it destroys it, where without it the file would be gone without a word.
    operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT | FOF_WANTNUKEWARNING;
    return SHFileOperationW (&operation) == 0 && ! operation.fAnyOperationsAborted && ! file.exists();
}
#endif
} // namespace platform
