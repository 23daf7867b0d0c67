/*
 * Builds the inputs for camera tests and reads results back out. Byte bodies are put together
 * value by value through the frame stream, Sub3D and Sub2D shape them into camera sub-streams, and
 * Written returns the bytes a camera produces, so a test can compare the two. Held keeps a camera
 * for the length of a test, and Near compares points and directions within a tolerance.
 */
#pragma once
// Cameras and camera bodies built by hand for the camera tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ZEMFrm2DCamera.h"
#include "ZEMFrm3DCamera.h"
#include "ZEMFrmStream.h"
#include "ZEMIReframeCamera.h"
#include "ZEMTestSupport.h"

inline ZEMUnicodeString Name(const char* utf8) { return ZEMUnicodeString::FromUTF8(utf8); }

// A camera held for the test: released at the end.
template <class T>
class Held {
public:
  // Takes over the caller's reference without adding one, so the camera must not be released by
  // the test as well. Copying is deleted because two holders would release the same reference
  // twice.
  explicit Held(T* camera) : _camera(camera) {}
  ~Held() { _camera->Release(); }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  T* operator->() const { return _camera; }
  T* get() const { return _camera; }
  ZEMICamera* camera() const { return _camera; }

private:
  T* _camera;
};

inline ZEMIReframeCamera_var Reframe(ZEMBaseUnknown* camera) { return ZEMIReframeCamera_var(camera); }
inline std::vector<float> Box(ZEMBaseUnknown* camera) {
  // The -9 values are markers: a coordinate that Get2DBoundingBox leaves alone comes back as -9 in
  // the vector.
  float b[4] = {-9, -9, -9, -9};
  Reframe(camera)->Get2DBoundingBox(&b[0], &b[1], &b[2], &b[3]);
  return {b, b + 4};
}

inline ::testing::AssertionResult Near(const ZEMMathDirection& a, const ZEMMathDirection& b, double eps = 1e-12) {
  if (std::abs(a.GetX() - b.GetX()) <= eps && std::abs(a.GetY() - b.GetY()) <= eps &&
      std::abs(a.GetZ() - b.GetZ()) <= eps)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.GetX() << ", " << a.GetY() << ", " << a.GetZ() << ") vs ("
                                       << b.GetX() << ", " << b.GetY() << ", " << b.GetZ() << ")";
}
inline ::testing::AssertionResult Near(const ZEMMathPoint& a, const ZEMMathPoint& b, double eps = 1e-12) {
  return Near(a - ZEMMathPoint(), b - ZEMMathPoint(), eps);
}

// Bytes of a body or a sub-stream, written with the frame stream.
class Body {
public:
  Body& U16(unsigned short v) { return Put([v](ZEMFrmStream& s) { s.WriteUShort(v); }); }
  Body& U32(unsigned int v) { return Put([v](ZEMFrmStream& s) { s.WriteULong(v); }); }
  Body& I32(int v) { return Put([v](ZEMFrmStream& s) { s.WriteLong(v); }); }
  Body& F64(double v) { return Put([v](ZEMFrmStream& s) { s.WriteDouble(v); }); }
  Body& Str(const char* v) { return Put([v](ZEMFrmStream& s) { s.WriteString(v); }); }
  Body& Raw(const std::vector<unsigned char>& bytes) {
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
    return *this;
  }
  // A record: name, type, the sub-stream's length and bytes.
  Body& Record(const char* name, unsigned int type, const std::vector<unsigned char>& sub) {
    // The length counts the sub-stream alone, not the name, the type or the length field itself.
    return Str(name).U32(type).U32(static_cast<unsigned int>(sub.size())).Raw(sub);
  }
  const std::vector<unsigned char>& bytes() const { return _bytes; }

private:
  template <class F>
  Body& Put(F write) {
    // Each value gets a stream of its own, and its bytes are appended to the body.
    ZEMFrmStream s;
    write(s);
    return Raw({s.GetBuffer(), s.GetBuffer() + s.GetLength()});
  }
  std::vector<unsigned char> _bytes;
};

// A 3D sub-stream of 100 bytes.
inline std::vector<unsigned char> Sub3D(std::vector<double> values, int reframe = 0) {
  Body b;
  for (double v : values) b.F64(v);
  // Twelve doubles and the closing 4-byte integer give 12 * 8 + 4 = 100 bytes.
  return b.I32(reframe).bytes();
}
// origin (1, 2, 3), direction (0, 0, -2), zenith (0, 3, 0), focus 5, angle 30, zoom 2.
inline std::vector<unsigned char> Sample3D(int reframe = 0) {
  return Sub3D({1, 2, 3, 0, 0, -2, 0, 3, 0, 5, 30, 2}, reframe);
}
inline std::vector<unsigned char> Sub2D(double x, double y, double scale, int reframe,
                                        std::vector<double> box = {}) {
  Body b;
  // 3 * 8 + 4 = 28 bytes without a box; a box of four values makes it 60.
  b.F64(x).F64(y).F64(scale).I32(reframe);
  for (double v : box) b.F64(v);
  return b.bytes();
}

// A camera's WriteToStream bytes.
inline std::vector<unsigned char> Written(ZEMICamera* camera) {
  void* buffer = nullptr;
  unsigned int length = 0;
  camera->WriteToStream(&buffer, length);
  std::vector<unsigned char> bytes(static_cast<unsigned char*>(buffer), static_cast<unsigned char*>(buffer) + length);
  // The camera hands over a malloc buffer; it is freed after the copy, and only when a length was
  // reported.
  std::free(length ? buffer : nullptr);
  return bytes;
}
