#pragma once

#include <QString>

// The user's special folders, by the shell folder ids the rest of the program uses.
inline constexpr int SpecialFolderDocuments = 5;
inline constexpr int SpecialFolderLocalAppData = 28; // the user's cache folder ($XDG_CACHE_HOME)
inline constexpr int SpecialFolderPictures = 39;

// The folder of that id with a trailing "/", or empty for an unknown id or when the system names none.
QString SpecialFolder(int id);

// The user's Downloads folder with a trailing "/": the desktop's setting, else home + "/Downloads/".
QString DownloadsFolder();
