// Byte streams with the platform's position model: a read or write starts at Position and moves it; Seek
// never fails but clamps to the stream (a negative position is 0). TMemoryStream keeps its bytes in memory
// and grows when written past its end.
#pragma once

#include "platform/rtl/Classes.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kalvero {

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
public:
  // Up to ACount bytes into ABuffer; the number read.
  virtual std::size_t Read(void* ABuffer, std::size_t ACount) = 0;
  // ACount bytes from ABuffer; the number written.
  virtual std::size_t Write(const void* ABuffer, std::size_t ACount) = 0;
  // The new position.
  virtual std::int64_t Seek(std::int64_t AOffset, TSeekOrigin AOrigin) = 0;
  virtual std::int64_t Size() const = 0;
  std::int64_t Position() { return Seek(0, TSeekOrigin::soCurrent); }
  void SetPosition(std::int64_t APosition) { Seek(APosition, TSeekOrigin::soBeginning); }
  // Copies ACount bytes (0: the whole stream from its start) from ASource; the number copied.
  std::int64_t CopyFrom(TStream& ASource, std::int64_t ACount);
  // The bytes from Position to the end (Position ends there).
  std::vector<std::uint8_t> ReadRest();
};

class TMemoryStream : public TStream {
public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::vector<std::uint8_t> ABytes) : FBytes(std::move(ABytes)) {}
  std::size_t Read(void* ABuffer, std::size_t ACount) override;
  std::size_t Write(const void* ABuffer, std::size_t ACount) override;
  std::int64_t Seek(std::int64_t AOffset, TSeekOrigin AOrigin) override;
  std::int64_t Size() const override { return static_cast<std::int64_t>(FBytes.size()); }
  // Cuts or extends (with zero bytes) the stream; Position stays unless it lies beyond the new end.
  void SetSize(std::int64_t ASize);
  void Clear();
  const std::vector<std::uint8_t>& Bytes() const noexcept { return FBytes; }
  std::string_view AsText() const noexcept {
    return {reinterpret_cast<const char*>(FBytes.data()), FBytes.size()};
  }

private:
  std::vector<std::uint8_t> FBytes;
  std::size_t FPosition = 0;
};

} // namespace kalvero
