/*
 * Moves bytes between streams and keeps a growable in-memory stream. The TStream helpers work only
 * through Read, Write, Seek and Size, while TMemoryStream implements these on FBytes and
 * FPosition. FPosition may lie beyond the end of FBytes, and Read and Write each handle that case.
 */
#include "platform/rtl/Streams.h"

#include <algorithm>
#include <cstring>

namespace kalvero {

std::int64_t TStream::CopyFrom(TStream& ASource, std::int64_t ACount) {
  if (ACount <= 0) {
    ASource.SetPosition(0);
    ACount = ASource.Size();
  }
  std::int64_t done = 0;
  std::uint8_t buffer[64 * 1024];
  while (done < ACount) {
    const std::size_t want = static_cast<std::size_t>(std::min<std::int64_t>(ACount - done, sizeof buffer));
    // Read may return less than asked, so the loop goes on until ACount is reached or a read gives
    // 0.
    const std::size_t got = ASource.Read(buffer, want);
    if (got == 0) break;
    Write(buffer, got);
    done += static_cast<std::int64_t>(got);
  }
  return done;
}

std::vector<std::uint8_t> TStream::ReadRest() {
  const std::int64_t rest = std::max<std::int64_t>(0, Size() - Position());
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(rest));
  // Cuts the buffer to the bytes really read.
  bytes.resize(Read(bytes.data(), bytes.size()));
  return bytes;
}

std::size_t TMemoryStream::Read(void* ABuffer, std::size_t ACount) {
  // Must come before the subtraction below, which would wrap around for a position beyond the end.
  if (FPosition >= FBytes.size()) return 0;
  const std::size_t n = std::min(ACount, FBytes.size() - FPosition);
  std::memcpy(ABuffer, FBytes.data() + FPosition, n);
  FPosition += n;
  return n;
}

std::size_t TMemoryStream::Write(const void* ABuffer, std::size_t ACount) {
  // Without this, an empty write beyond the end would still extend the stream.
  if (ACount == 0) return 0;
  if (FPosition + ACount > FBytes.size()) FBytes.resize(FPosition + ACount);
  std::memcpy(FBytes.data() + FPosition, ABuffer, ACount);
  FPosition += ACount;
  return ACount;
}

std::int64_t TMemoryStream::Seek(std::int64_t AOffset, TSeekOrigin AOrigin) {
  std::int64_t base = 0;
  if (AOrigin == TSeekOrigin::soCurrent) base = static_cast<std::int64_t>(FPosition);
  if (AOrigin == TSeekOrigin::soEnd) base = Size();
  // Beyond the end is allowed (a later write fills the gap with zeros), before the start is not.
  FPosition = static_cast<std::size_t>(std::max<std::int64_t>(0, base + AOffset));
  return static_cast<std::int64_t>(FPosition);
}

void TMemoryStream::SetSize(std::int64_t ASize) {
  FBytes.resize(static_cast<std::size_t>(std::max<std::int64_t>(0, ASize)));
  FPosition = std::min(FPosition, FBytes.size());
}

void TMemoryStream::Clear() {
  FBytes.clear();
  FPosition = 0;
}

} // namespace kalvero
