#include "records/big5_text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace durorave {

namespace {

struct IconvCloser {
  void operator()(iconv_t cd) const { iconv_close(cd); }
};
using Converter = std::unique_ptr<std::remove_pointer_t<iconv_t>, IconvCloser>;

Converter Open(const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return nullptr;
  return Converter(cd);
}

// Converts in; on an invalid or unconvertible sequence either stops (returns
// false) or writes replacement and skips one input byte.
bool Convert(iconv_t cd, const std::string& in, std::string& out, const char* replacement) {
  char* src = const_cast<char*>(in.data());
  size_t left = in.size();
  char buffer[256];
  while (left > 0) {
    char* dst = buffer;
    size_t room = sizeof buffer;
    const size_t r = iconv(cd, &src, &left, &dst, &room);
    out.append(buffer, static_cast<size_t>(dst - buffer));
    if (r != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    if (!replacement) return false;
    out += replacement;
    ++src;
    --left;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  char* dst = buffer;
  size_t room = sizeof buffer;
  iconv(cd, nullptr, nullptr, &dst, &room);
  out.append(buffer, static_cast<size_t>(dst - buffer));
  return true;
}

}  // namespace

std::string Big5ToUtf8(const std::string& big5) {
  const Converter cd = Open("UTF-8", "BIG5-HKSCS");
  std::string out;
  if (cd) Convert(cd.get(), big5, out, "\xEF\xBF\xBD");
  return out;
}

std::optional<std::string> Utf8ToBig5(const std::string& utf8) {
  const Converter cd = Open("BIG5-HKSCS", "UTF-8");
  std::string out;
  if (!cd || !Convert(cd.get(), utf8, out, nullptr)) return std::nullopt;
  return out;
}

std::string CutBig5(const std::string& big5, size_t limit) {
  size_t end = 0;
  while (end < big5.size()) {
    // 0x81..0xFE lead a two-byte character; everything else stands alone.
    const auto byte = static_cast<unsigned char>(big5[end]);
    const size_t width = byte >= 0x81 && byte <= 0xFE ? 2 : 1;
    if (end + width > limit) break;
    end += width;
  }
  return big5.substr(0, std::min(end, big5.size()));
}

}  // namespace durorave
