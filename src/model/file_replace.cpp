#include "model/file_replace.h"

#include <atomic>
#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvo {

namespace fs = std::filesystem;

FileWriteError::FileWriteError(const fs::path& path, std::error_code code)
    : std::runtime_error(path.string() + ": " + code.message()), code_(code)
{
}

namespace {

std::error_code lastSystemError()
{
    return {errno, std::system_category()};
}

// A new file next to the target, open for writing; removed on destruction unless it has been
// renamed over the target.
class TemporaryFile {
  public:
    TemporaryFile(const fs::path& target) : target_(target)
    {
        static std::atomic<unsigned> counter{0};
        const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
        for (;;) {
            // A short name, so that a target whose name is already at the length limit of
            // the file system can still be saved.
            std::string name = ".kelvo-";
            name += std::to_string(::getpid());
            name += '-';
            name += std::to_string(counter++);
            name += ".tmp";
            path_ = folder / name;
            descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (descriptor_ >= 0)
                break;
            if (errno != EEXIST)
                throw FileWriteError(target_, lastSystemError());
        }
        struct stat previous {};
        if (::stat(target.c_str(), &previous) == 0)
            ::fchmod(descriptor_, previous.st_mode & 07777);
    }

    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    ~TemporaryFile()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        if (!renamed_)
            ::unlink(path_.c_str());
    }

    void write(std::span<const std::uint8_t> bytes)
    {
        while (!bytes.empty()) {
            const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                fail();
            }
            bytes = bytes.subspan(static_cast<std::size_t>(written));
        }
    }

    // Flushes the contents to the disk, closes the file and renames it over the target.
    void commit()
    {
        if (::fsync(descriptor_) != 0)
            fail();
        const int descriptor = descriptor_;
        descriptor_ = -1;
        if (::close(descriptor) != 0)
            fail();
        if (::rename(path_.c_str(), target_.c_str()) != 0)
            fail();
        renamed_ = true;
    }

  private:
    [[noreturn]] void fail() const { throw FileWriteError(target_, lastSystemError()); }

    fs::path target_;
    fs::path path_;
    int descriptor_ = -1;
    bool renamed_ = false;
};

// The folder entry that a write to `target` replaces: the file a symbolic link points to, so
// that the link itself survives the save.
fs::path replacedEntry(const fs::path& target)
{
    std::error_code ignored;
    if (fs::is_symlink(target, ignored)) {
        const fs::path resolved = fs::weakly_canonical(target, ignored);
        if (!ignored)
            return resolved;
    }
    return target;
}

// Makes the rename durable; a failure here leaves a complete file in place either way.
void syncFolder(const fs::path& target)
{
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

void replaceFileContents(const fs::path& target, std::span<const std::uint8_t> bytes)
{
    const fs::path entry = replacedEntry(target);
    TemporaryFile file(entry);
    file.write(bytes);
    file.commit();
    syncFolder(entry);
}

} // namespace kelvo
