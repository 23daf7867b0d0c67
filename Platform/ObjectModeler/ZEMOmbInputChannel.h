#pragma once
#include <cstring>
#include <string_view>

#include "ZEMObjectModelerExport.h"

// Where a container reads its stored body back from when its document opens.
class ExportedByZEMObjectModeler ZEMOmbInputChannel {
public:
  explicit ZEMOmbInputChannel(std::string_view bytes) : _bytes(bytes) {}
  // Copies up to n bytes into buffer; answers how many.
  unsigned int Read(unsigned int n, void* buffer) {
    const std::size_t count = n < _bytes.size() - _position ? n : _bytes.size() - _position;
    if (buffer && count) std::memcpy(buffer, _bytes.data() + _position, count);
    _position += count;
    return static_cast<unsigned int>(count);
  }

  // What is left to read.
  unsigned int GetRemaining() const {
    const std::size_t left = _bytes.size() - _position;
    return left > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<unsigned int>(left);
  }

private:
  std::string_view _bytes;
  std::size_t _position = 0;
};
