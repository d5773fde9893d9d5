#include "project/TextFile.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace tidemark {

bool IsTextChar(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("\r\n !'/\\#*.").find(c) != std::string_view::npos;
}

namespace {

// Looked for without a way out early, a byte-wide mark for many bytes at once, which the
// compiler makes a few instructions for many bytes: text is the rule.
[[gnu::always_inline]] inline bool ScanForControlBytes(const char* bytes, std::size_t size) {
  unsigned char controls = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    controls |= static_cast<unsigned char>((c < 32) & (c != '\t') & (c != '\r') & (c != '\n'));
  }
  return controls != 0;
}

// Each module's head is tested when the project is read and again when it is loaded: where
// the processor has AVX2, the same loop made for it takes twice the bytes at once. Chosen at
// the first call rather than by the loader (an ifunc), whose choice runs before a sanitizer's
// runtime is ready.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) bool ScanForControlBytesAvx2(const char* bytes, std::size_t size) {
  return ScanForControlBytes(bytes, size);
}

bool HoldsControlBytes(const char* bytes, std::size_t size) {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  return avx2 ? ScanForControlBytesAvx2(bytes, size) : ScanForControlBytes(bytes, size);
}
#else
bool HoldsControlBytes(const char* bytes, std::size_t size) { return ScanForControlBytes(bytes, size); }
#endif

}  // namespace

bool IsTextBytes(std::string_view bytes) {
  if (bytes.empty() || !IsTextChar(bytes.front())) return false;
  const std::size_t end = std::min(bytes.size(), TextTestSize);
  // The end-of-file mark may end the text.
  const std::size_t tested = end == bytes.size() && bytes.back() == 26 ? end - 1 : end;
  return !HoldsControlBytes(bytes.data(), tested);
}

bool IsTextFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  std::string head(TextTestSize + 1, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return !in.bad() && IsTextBytes(head);
}

}  // namespace tidemark
