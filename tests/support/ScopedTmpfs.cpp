/*
 * Mounts a tmpfs on construction and detaches it on destruction, after moving the calling thread
 * into a private mount namespace.
 */
#include "ScopedTmpfs.h"

#include <errno.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstring>

namespace tidemark::test {

bool OwnMountNamespace() {
  // The static runs this once per process and keeps the outcome, a failure included. Making the
  // tree private stops later mounts from propagating back to the original namespace.
  static const bool done =
      ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  return done;
}

TScopedTmpfs::TScopedTmpfs(const std::filesystem::path& dir, const std::string& data, unsigned long flags)
    : dir_(dir), data_(data) {
  if (::geteuid() != 0) {
    error_ = "not root";
  } else if (!OwnMountNamespace()) {
    error_ = std::string("no mount namespace of our own: ") + std::strerror(errno);
  } else if (::mount("tmpfs", dir.c_str(), "tmpfs", flags, data.c_str()) != 0) {
    error_ = std::string("mount -t tmpfs failed: ") + std::strerror(errno);
  }
}

std::string TScopedTmpfs::RemountReadOnly() {
  if (!error_.empty()) return error_;
  // A failure here is only returned, leaving error_ empty, so the destructor still unmounts.
  if (::mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, data_.c_str()) != 0) {
    return std::string("mount -o remount,ro failed: ") + std::strerror(errno);
  }
  return {};
}

TScopedTmpfs::~TScopedTmpfs() {
  if (error_.empty()) ::umount2(dir_.c_str(), MNT_DETACH);
}

}  // namespace tidemark::test
