#pragma once
// The file of the host's sample document: what it holds and how it is
// written and read. Plain functions over bytes, with no frame behind them,
// so that anything (a test, a fuzz target) can read what a user's file holds.
//
// Layout (integers little-endian):
//   "OrvixDocument 1\n"
//   u32 n, the document type (n bytes, 1 to 200 bytes of [A-Za-z0-9_])
//   u32 object count, then each object's name: u32 n, n bytes of UTF-8
//     (1 to 1024 bytes, no control character)
//   u32 n, the camera body (n bytes, at most 16 MiB): the document's cameras
//     as its camera container writes them
// and nothing after it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ZEMFmuDocumentFile {
  std::string type;
  std::vector<std::string> objects;
  std::string cameraBody;
};

// The bytes of the file.
std::string ZEMFmuWriteDocumentFile(const ZEMFmuDocumentFile& file);

// Reads bytes into file: true when they hold a whole document, else false
// with why telling the first fault (file is then left empty).
bool ZEMFmuReadDocumentFile(std::string_view bytes, ZEMFmuDocumentFile& file, std::string& why);

// The same for the file at path (at most 64 MiB, regular files only).
bool ZEMFmuReadDocumentPath(const std::string& path, ZEMFmuDocumentFile& file, std::string& why);
