#pragma once

#include <QString>

// An open folder through which files are named relative to it (the *at calls), so that a folder on the way
// that is swapped for a symbolic link after the folder was opened cannot redirect them. Move-only.
class TFolderHandle
{
public:
    TFolderHandle() = default;
    ~TFolderHandle();
    TFolderHandle(TFolderHandle&& other) noexcept;
    TFolderHandle& operator=(TFolderHandle&& other) noexcept;

    // Opens an absolute folder the ordinary way, links on its path followed.
    static TFolderHandle Open(const QString& folder);
    // Opens an absolute folder component by component from "/", following no symbolic link: a link on the
    // way fails with ELOOP.
    static TFolderHandle OpenWithoutLinks(const QString& folder);

    // The folder at a relative path below this one, each component opened without following a link and,
    // with create, made (mode 0777 less the umask) when missing. A component ".." fails with EXDEV: nothing
    // below may lead out of this folder.
    TFolderHandle SubFolder(const QString& relative, bool create) const;

    bool IsOpen() const { return fd >= 0; }
    // The descriptor, opened with O_PATH: good as the folder of *at calls, not for reading.
    int Fd() const { return fd; }
    // The errno of the failed open.
    int Error() const { return error; }

private:
    TFolderHandle(int fd, int error) : fd(fd), error(error) {}
    static TFolderHandle Walk(int start, const QString& relative, bool create);

    int fd = -1;
    int error = 0;
};
