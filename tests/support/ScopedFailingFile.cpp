/*
 * Mounts a tiny FUSE file system with one file in its root and answers the kernel's requests from
 * a thread of the same process. The constructor does the set-up in steps and stops at the first
 * that fails, leaving the reason in the error text. Once mounted, the thread polls the device and
 * a pipe, turning each request into one reply, until the destructor unmounts, writes to the pipe
 * and joins it.
 */
#include "ScopedFailingFile.h"

#include <errno.h>
#include <fcntl.h>
#include <linux/fuse.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "ScopedTmpfs.h"

namespace tidemark::test {
namespace {

constexpr std::uint64_t kFile = 2;  // the node id of the one file; the root is 1

// Any node other than the file is described as a read-only directory.
fuse_attr AttributesOf(std::uint64_t node, std::size_t size) {
  fuse_attr attr{};
  attr.ino = node;
  attr.size = node == kFile ? size : 0;
  attr.mode = node == kFile ? S_IFREG | 0444 : S_IFDIR | 0555;
  attr.nlink = node == kFile ? 1 : 2;
  attr.blksize = 4096;
  return attr;
}

}  // namespace

TScopedFailingFile::TScopedFailingFile(const std::filesystem::path& dir, const std::string& name, std::string bytes)
    : dir_(dir), path_(dir / name), name_(name), bytes_(std::move(bytes)) {
  if (::geteuid() != 0) {
    error_ = "not root";
    return;
  }
  if (!OwnMountNamespace()) {
    error_ = std::string("no mount namespace of our own: ") + std::strerror(errno);
    return;
  }
  device_ = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
  if (device_ < 0 || ::pipe2(stop_, O_CLOEXEC) != 0) {
    error_ = std::string("no /dev/fuse: ") + std::strerror(errno);
    return;
  }
  // The kernel reads rootmode as octal: 40000 is the directory type bit.
  const std::string options = "fd=" + std::to_string(device_) + ",rootmode=40000,user_id=0,group_id=0";
  if (::mount("tidemark-test", dir.c_str(), "fuse", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
    error_ = std::string("mount -t fuse failed: ") + std::strerror(errno);
    return;
  }
  // Started last, so a joinable thread also tells the destructor that the mount succeeded.
  server_ = std::thread([this] { Serve(); });
}

TScopedFailingFile::~TScopedFailingFile() {
  if (server_.joinable()) {
    ::umount2(dir_.c_str(), MNT_DETACH);
    (void)!::write(stop_[1], "x", 1);
    // The join comes before the closing below, since Serve uses these descriptors until it
    // returns.
    server_.join();
  }
  for (int fd : {device_, stop_[0], stop_[1]}) {
    if (fd >= 0) ::close(fd);
  }
}

void TScopedFailingFile::Serve() {
  std::vector<char> request(FUSE_MIN_READ_BUFFER + (1 << 20));
  for (;;) {
    pollfd waits[2] = {{device_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
    if (::poll(waits, 2, -1) < 0 && errno == EINTR) continue;
    if (waits[1].revents != 0 || (waits[0].revents & (POLLERR | POLLHUP)) != 0) return;
    const ssize_t n = ::read(device_, request.data(), request.size());
    if (n < 0 && (errno == EINTR || errno == ENOENT)) continue;  // ENOENT: a request withdrawn
    // The cast keeps the comparison signed; against a plain sizeof, n = -1 would turn into a huge
    // value and pass as a full header.
    if (n < ssize_t(sizeof(fuse_in_header))) return;
    fuse_in_header in;
    std::memcpy(&in, request.data(), sizeof in);
    const char* body = request.data() + sizeof in;

    int error = 0;
    std::string reply;
    const auto put = [&reply](const auto& value) { reply.append(reinterpret_cast<const char*>(&value), sizeof value); };
    switch (in.opcode) {
      case FUSE_INIT: {
        fuse_init_in init;
        std::memcpy(&init, body, sizeof init);
        fuse_init_out out{};
        out.major = FUSE_KERNEL_VERSION;
        out.minor = FUSE_KERNEL_MINOR_VERSION;
        out.max_readahead = init.max_readahead;
        out.max_write = 4096;
        put(out);
        break;
      }
      case FUSE_LOOKUP:
        if (in.nodeid == FUSE_ROOT_ID && name_ == body) {
          fuse_entry_out out{};
          out.nodeid = kFile;
          out.attr = AttributesOf(kFile, bytes_.size());
          put(out);
        } else {
          error = -ENOENT;
        }
        break;
      case FUSE_GETATTR: {
        fuse_attr_out out{};
        out.attr = AttributesOf(in.nodeid, bytes_.size());
        put(out);
        break;
      }
      case FUSE_OPEN: {
        // Past the page cache, so that every read of the reader comes here as it is.
        fuse_open_out out{};
        out.open_flags = FOPEN_DIRECT_IO;
        put(out);
        break;
      }
      case FUSE_READ: {
        fuse_read_in read;
        std::memcpy(&read, body, sizeof read);
        // The offset decides, not a count of reads. For a file of 5 bytes, a read of 4096 at
        // offset 0 gets the 5 bytes, and the next at offset 5 gets EIO where end of file would be
        // expected.
        if (read.offset == 0) reply = bytes_.substr(0, read.size);
        else error = -EIO;
        break;
      }
      case FUSE_FLUSH:
      case FUSE_RELEASE:
        break;
      case FUSE_FORGET:
      case FUSE_BATCH_FORGET:
      case FUSE_INTERRUPT:
        // Continues the outer loop, skipping the reply code after the switch.
        continue;  // these get no answer
      default:
        error = -ENOSYS;
    }
    if (error != 0) reply.clear();
    fuse_out_header out{};
    // The length counts the header too: 16 bytes plus 5 of data give 21.
    out.len = std::uint32_t(sizeof out + reply.size());
    out.error = error;
    out.unique = in.unique;
    // Header and data are joined because the device takes each reply as a single write.
    std::string answer(reinterpret_cast<const char*>(&out), sizeof out);
    answer += reply;
    (void)!::write(device_, answer.data(), answer.size());
  }
}

}  // namespace tidemark::test
